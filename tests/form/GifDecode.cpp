/*
 * Reads a whole GIF into memory, then paints its images one after another onto a single canvas and
 * hands that canvas to the callback after each. ComposeGif owns the giflib handle and closes it
 * whatever Compose returns. Frames are delivered as they are composed, so a false result can
 * follow callbacks already made.
 */
#include "GifDecode.h"

#include <QFile>
#include <gif_lib.h>

namespace {

bool Compose(GifFileType* gif, QSize& size, const std::function<void(const QImage&, int)>& frame) {
    if (DGifSlurp(gif) != GIF_OK || gif->SWidth <= 0 || gif->SHeight <= 0) {
        return false;
    }
    size = {gif->SWidth, gif->SHeight};
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        const GifImageDesc& desc = image.ImageDesc;
        // An image's own colour table takes precedence over the screen's; with neither, the file
        // is refused below.
        const ColorMapObject* map = desc.ColorMap != nullptr ? desc.ColorMap : gif->SColorMap;
        GraphicsControlBlock control{};
        if (map == nullptr || DGifSavedExtensionToGCB(gif, i, &control) != GIF_OK ||
            desc.Left < 0 || desc.Top < 0 || desc.Left + desc.Width > gif->SWidth ||
            desc.Top + desc.Height > gif->SHeight || desc.Interlace ||
            control.DisposalMode != DISPOSE_DO_NOT) {
            return false;
        }
        for (int y = 0; y < desc.Height; ++y) {
            auto* row = reinterpret_cast<QRgb*>(canvas.scanLine(desc.Top + y)) + desc.Left;
            for (int x = 0; x < desc.Width; ++x) {
                const int index = image.RasterBits[y * desc.Width + x];
                // Tested before the range check, since the transparent index need not have a
                // colour in the table. Without transparency giflib sets it to -1, which no pixel
                // index equals.
                if (index == control.TransparentColor) {
                    continue; // shows what was there
                }
                if (index >= map->ColorCount) {
                    return false;
                }
                const GifColorType c = map->Colors[index];
                row[x] = qRgb(c.Red, c.Green, c.Blue);
            }
        }
        // The same canvas is drawn on again for the next image, so a callback that keeps a picture
        // should copy it.
        frame(canvas, control.DelayTime);
    }
    return true;
}

} // namespace

bool ComposeGif(const QString& path, QSize& size,
                const std::function<void(const QImage& composed, int delayCs)>& frame) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(QFile::encodeName(path).constData(), &error);
    if (gif == nullptr) {
        return false;
    }
    const bool read = Compose(gif, size, frame);
    DGifCloseFile(gif, &error);
    return read;
}
