#pragma once

#include "Control.h"

#include <QLabel>

// A label that owns the clicks on it: they never reach the form underneath,
// also where the label has no click handler.
class TLabel : public TControlOf<QLabel> {
    Q_OBJECT
  public:
    explicit TLabel(QWidget* parent = nullptr);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
