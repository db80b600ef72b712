#pragma once

#include "platform/Control.h"

#include <QFrame>

// A panel: a coloured box with a raised outer and a lowered inner bevel that
// holds other controls and takes the clicks on its bare background.
class TPanel : public TControlOf<QFrame> {
    Q_OBJECT
  public:
    explicit TPanel(QWidget* parent = nullptr);

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
