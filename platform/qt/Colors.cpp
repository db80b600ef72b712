/*
 * Converts between TColor, which holds red in its lowest byte, and QColor, and resolves colour
 * names. 0x0080FF becomes red 255, green 128, blue 0; alpha is lost on the way back.
 */
#include "platform/Colors.h"

#include "platform/core/ColorNames.h"

#include <QApplication>
#include <QPalette>

QColor ToQColor(TColor c) {
    return {static_cast<int>(c & 0xffu), static_cast<int>((c >> 8) & 0xffu),
            static_cast<int>((c >> 16) & 0xffu)};
}

TColor FromQColor(const QColor& c) {
    return static_cast<TColor>(c.red()) | (static_cast<TColor>(c.green()) << 8) |
           (static_cast<TColor>(c.blue()) << 16);
}

QColor ColorByName(const QString& name) {
    // Read on each call, so the two palette names follow a change of theme.
    const QPalette palette = QApplication::palette();
    if (name == QLatin1String("clActiveCaption")) {
        return palette.color(QPalette::Active, QPalette::Highlight);
    }
    if (name == QLatin1String("clWindowText")) {
        return palette.color(QPalette::Active, QPalette::WindowText);
    }
    TColor fixed = 0;
    if (FixedColorByName(name.toStdString(), fixed)) {
        return ToQColor(fixed);
    }
    // A name that neither the palette cases nor the fixed table knows gives the window background.
    return palette.color(QPalette::Window);
}
