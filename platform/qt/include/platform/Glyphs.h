#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// Renders a vector glyph at `size` logical pixels for a device pixel ratio,
// cached, so buttons stay sharp on dense screens.
QPixmap GlyphPixmap(const QString& resource, QSize size, qreal devicePixelRatio);
