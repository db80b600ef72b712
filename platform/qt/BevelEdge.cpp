/*
 * Draws a bevel as nested one-pixel rings, lit on two sides and shaded on the other two, and turns
 * style names into the cut that picks which sides are lit.
 */
#include "platform/BevelEdge.h"

#include <QPainter>
#include <QString>

void DrawBevelEdge(QPainter& p, QRect r, TBevelCut cut, int width) {
    if (cut == bvNone) {
        return;
    }
    const QColor& topLeft = cut == bvRaised ? EdgeLight : EdgeDark;
    const QColor& bottomRight = cut == bvRaised ? EdgeDark : EdgeLight;
    // Each ring shrinks the rectangle by a pixel per side, and drawing stops once a side is down
    // to one pixel: a 5 x 5 rectangle with width 4 gets two rings (5, 3, then 1).
    for (int i = 0; i < width && r.width() > 1 && r.height() > 1; ++i) {
        p.setPen(topLeft);
        p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
        p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
        p.setPen(bottomRight);
        p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
        r.adjust(1, 1, -1, -1);
    }
}

TBevelCut BevelCutByName(const QString& name) {
    if (name == QLatin1String("bvLowered") || name == QLatin1String("bsLowered")) {
        return bvLowered;
    }
    if (name == QLatin1String("bvNone")) {
        return bvNone;
    }
    // Unknown and empty names count as raised.
    return bvRaised;
}
