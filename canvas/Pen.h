#pragma once

#include "Types.h"

#include <cstdint>

// The raster operations of the pen (and of a solid brush).
enum TPenMode : std::uint8_t {
    pmNot,  // every covered pixel inverted; colours play no part
    pmCopy, // covered pixels take the pen (outline) or brush (interior) colour
    pmXor,  // covered pixels XOR-ed with the pen / brush colour
};

enum TBrushStyle : std::uint8_t { bsSolid, bsClear };

inline constexpr TColor clWhite = 0x00FFFFFF;
inline constexpr TColor clBlack = 0x00000000;

struct TPen {
    TPenMode Mode = pmCopy;
    int Width = 1;
    TColor Color = clBlack;
    friend bool operator==(const TPen&, const TPen&) = default;
};

// The brush keeps the class library's two rules: giving it a colour makes a clear
// brush solid, and making it clear resets its colour to white.
class TBrush {
  public:
    [[nodiscard]] TBrushStyle Style() const { return StyleValue; }
    [[nodiscard]] TColor Color() const { return ColorValue; }
    void SetStyle(TBrushStyle s) {
        StyleValue = s;
        if (s == bsClear) {
            ColorValue = clWhite;
        }
    }
    void SetColor(TColor c) {
        ColorValue = c;
        StyleValue = bsSolid;
    }
    friend bool operator==(const TBrush&, const TBrush&) = default;

  private:
    TBrushStyle StyleValue = bsSolid;
    TColor ColorValue = clWhite;
};
