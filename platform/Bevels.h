#pragma once

#include <QColor>
#include <QRect>

class QPainter;

enum TBevelCut : unsigned char { bvNone, bvLowered, bvRaised };

// The 3-D edge of a control: `width` rings inside `r`, lit from the top left.
void DrawBevelEdge(QPainter& p, QRect r, TBevelCut cut, int width);
TBevelCut BevelCutByName(const QString& name);
