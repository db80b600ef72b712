/*
 * Paints the glyph named by the "picture" property at the widget's current size, and lets mouse
 * events through to what lies beneath.
 */
#include "platform/Image.h"

#include "platform/Glyphs.h"

#include <QPainter>

TImage::TImage(QWidget* parent) : QLabel(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TImage::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.drawPixmap(0, 0, GlyphPixmap(property("picture").toString(), size(), devicePixelRatioF()));
}
