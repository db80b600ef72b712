#pragma once

#include "canvas/Types.h"

#include <QColor>
#include <QString>

// The class library's colour names (clBlue, clActiveCaption, ...). The system
// colours follow the desktop palette; the others are fixed TColor values.
QColor ColorByName(const QString& name);
QColor ToQColor(TColor c);
TColor FromQColor(const QColor& c);
