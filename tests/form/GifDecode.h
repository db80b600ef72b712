#pragma once

#include <QImage>
#include <QString>
#include <functional>

// Reads a GIF with giflib and composes its frames as a viewer does, each
// image over what came before, calling `frame` with the picture so far and
// the frame's delay (hundredths of a second). False when the file cannot be
// read, or holds what the recordings never write (interlace, an image
// outside the screen, a frame without its delay, a disposal but "leave it").
bool ComposeGif(const QString& path, QSize& size,
                const std::function<void(const QImage& composed, int delayCs)>& frame);
