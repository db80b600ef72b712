#pragma once

#include <string>

// The toolkit reads its scale settings (QT_SCALE_FACTOR,
// QT_SCREEN_SCALE_FACTORS, QT_FONT_DPI) from the environment while the
// application object is made, and a negative, zero, non-finite or huge value
// there crashes it or asks for gigabytes. Checked before that: returns a
// sentence naming the first bad variable and its range, or "" when all are
// sane or unset.
[[nodiscard]] std::string CheckScaleSettings();
