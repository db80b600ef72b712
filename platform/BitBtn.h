#pragma once

#include "SpeedButton.h"

// A bitmap button: a glyph button that also takes the keyboard focus.
class TBitBtn : public TSpeedButton {
    Q_OBJECT
  public:
    explicit TBitBtn(QWidget* parent = nullptr);

  protected:
    void PaintFocus(QPainter& p) override;
};
