/*
 * Writes a picture as PNG through QSaveFile, so an existing file at the path stays as it was until
 * commit succeeds. An empty result means success, otherwise it is the message to show.
 */
#include "platform/PictureFile.h"

#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

namespace {

QString Fault(const QString& path, const QString& reason) {
    return QObject::tr("The picture could not be saved as \"%1\": %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

QString WritePng(const QImage& picture, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return Fault(path, file.errorString());
    }
    QImageWriter writer(&file, "png");
    if (!writer.write(picture)) {
        // The file's own error comes first, as a full disk says more than the encoder's general
        // complaint.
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
