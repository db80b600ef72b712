#pragma once

#include "ComboUnit.h"

// The swatch label that shows each palette index.
inline constexpr TLabel* TJForm::*SwatchLabel[14] = {
    &TJForm::blackLabel, &TJForm::redLabel,    &TJForm::blueLabel,  &TJForm::fuchsiaLabel,
    &TJForm::aquaLabel,  &TJForm::yellowLabel, &TJForm::limeLabel,  &TJForm::whiteLabel,
    &TJForm::tealLabel,  &TJForm::oliveLabel,  &TJForm::greenLabel, &TJForm::maroonLabel,
    &TJForm::navyLabel,  &TJForm::purpleLabel,
};
