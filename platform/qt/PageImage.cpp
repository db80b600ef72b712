/*
 * Makes a 32-bit image over page memory that FreePageMemory gets back once the last copy of the
 * image is gone; an empty size or a failed allocation yields a null image.
 */
#include "platform/PageImage.h"

#include "canvas/PageMemory.h"

QImage NewPageImage(QSize size) {
    if (size.isEmpty()) {
        return {};
    }
    const qsizetype stride = qsizetype{size.width()} * 4;
    void* bits = AllocatePageMemory(static_cast<std::size_t>(stride) *
                                    static_cast<std::size_t>(size.height()));
    if (bits == nullptr) {
        return {};
    }
    return {static_cast<uchar*>(bits), size.width(),   size.height(), stride,
            QImage::Format_RGB32,      FreePageMemory, bits};
}
