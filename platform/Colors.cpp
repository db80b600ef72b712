/*
 * Converts between TColor and QColor and looks colours up by name. A TColor keeps red in its
 * lowest byte, and the table and both converters rely on that order. A name is tried against the
 * two palette colours first, then the table.
 */
#include "Colors.h"

#include <QApplication>
#include <QPalette>
#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<const char*, TColor>, 17> FixedColors{{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clBtnFace", 0xC0C0C0},
}};

} // namespace

QColor ToQColor(TColor c) {
    // For clMaroon, 0x000080, this gives red 128, green 0 and blue 0.
    return {static_cast<int>(c & 0xffu), static_cast<int>((c >> 8) & 0xffu),
            static_cast<int>((c >> 16) & 0xffu)};
}

TColor FromQColor(const QColor& c) {
    // Alpha is dropped, as a TColor has no place for it here.
    return static_cast<TColor>(c.red()) | (static_cast<TColor>(c.green()) << 8) |
           (static_cast<TColor>(c.blue()) << 16);
}

QColor ColorByName(const QString& name) {
    const QPalette palette = QApplication::palette();
    if (name == QLatin1String("clActiveCaption")) {
        return palette.color(QPalette::Active, QPalette::Highlight);
    }
    if (name == QLatin1String("clWindowText")) {
        return palette.color(QPalette::Active, QPalette::WindowText);
    }
    for (const auto& [colorName, value] : FixedColors) {
        if (name == QLatin1String(colorName)) {
            return ToQColor(value);
        }
    }
    // An unknown or empty name ends up as the window background, not as an error.
    return palette.color(QPalette::Window);
}
