#pragma once

#include <QImage>
#include <QSize>

// A QImage of that many pixels in the page's pixel format, on the page memory
// of canvas/PageMemory.h; a null image when there is no memory for it.
QImage NewPageImage(QSize size);
