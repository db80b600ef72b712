/*
 * Writes a PNG through a QSaveFile, so the target changes only at the commit and a failed save
 * leaves an earlier file intact; an empty result means success.
 */
#include "platform/PictureFile.h"

#include "platform/core/KeepingWords.h"

#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

namespace {

std::string Fault(const QString& path, const QString& reason) {
    return SaveFaultWords(TKept::kpPicture, QDir::toNativeSeparators(path).toStdString(),
                          reason.toStdString());
}

} // namespace

std::string WritePng(const QImage& picture, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return Fault(path, file.errorString());
    }
    QImageWriter writer(&file, "png");
    if (!writer.write(picture)) {
        // A device error, such as a full disk, names the cause more closely than the writer's own
        // message.
        const QString reason =
            file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
        file.cancelWriting();
        return Fault(path, reason);
    }
    if (!file.commit()) {
        return Fault(path, file.errorString());
    }
    return {};
}
