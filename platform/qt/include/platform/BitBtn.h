#pragma once

#include "platform/SpeedButton.h"

// A bitmap button: to the user the same glyph button as a speed button.
class TBitBtn : public TSpeedButton {
    Q_OBJECT
  public:
    explicit TBitBtn(QWidget* parent = nullptr);
};
