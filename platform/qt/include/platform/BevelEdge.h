#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// The two edge colours of every 3-D edge: lit and shaded.
inline const QColor EdgeLight(255, 255, 255);
inline const QColor EdgeDark(128, 128, 128);

enum TBevelCut : unsigned char { bvNone, bvLowered, bvRaised };

// The 3-D edge of a control: `width` rings inside `r`, lit from the top left.
void DrawBevelEdge(QPainter& p, QRect r, TBevelCut cut, int width);
TBevelCut BevelCutByName(const QString& name);
