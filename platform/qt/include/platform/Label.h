#pragma once

#include "platform/Control.h"

#include <QLabel>

// A label that owns the clicks on it: they never reach the form underneath,
// also where the label has no click handler. A label that takes the focus
// (the resource says so for those with a click handler) is pressed by Space
// or Return as by a click, and shows the focus mark.
class TLabel : public TControlOf<QLabel> {
    Q_OBJECT
  public:
    explicit TLabel(QWidget* parent = nullptr);

    // What a click does, for the keyboard and assistive technology.
    void Click() { emit clicked(); }

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
