#include "platform/Bevel.h"

#include "platform/BevelEdge.h"

#include <QPainter>

TBevel::TBevel(QWidget* parent) : QFrame(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    const bool raised = property("bevelStyle").toString() != QLatin1String("bsLowered");
    const QColor& light = EdgeLight;
    const QColor& dark = EdgeDark;
    const QRect r = rect().adjusted(0, 0, -1, -1);
    if (property("shape").toString() == QLatin1String("bsBox")) {
        // A box: one edge lit, one shaded.
        p.setPen(raised ? light : dark);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(raised ? dark : light);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        return;
    }
    // A frame: two nested outlines offset by a pixel, which reads as an etched groove
    // (lowered) or ridge (raised).
    const QRect inner = r.adjusted(1, 1, 0, 0);
    const QRect outer = r.adjusted(0, 0, -1, -1);
    p.setPen(raised ? dark : light);
    p.drawRect(inner);
    p.setPen(raised ? light : dark);
    p.drawRect(outer);
}
