/*
 * Lets the button take focus by Tab or click, and rings it with dots while it has it.
 */
#include "BitBtn.h"

#include <QPainter>

TBitBtn::TBitBtn(QWidget* parent) : TSpeedButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void TBitBtn::PaintFocus(QPainter& p) {
    if (hasFocus()) {
        QPen pen(Qt::black);
        pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}
