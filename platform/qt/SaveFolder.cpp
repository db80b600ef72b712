#include "platform/SaveFolder.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

constexpr QLatin1StringView Key("last-folder=");

} // namespace

QString SaveFolderFile() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("lumigram.conf"));
}

QString KeptSaveFolder() {
    QFile file(SaveFolderFile());
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // Written whole, so a line without its end is not this program's.
    const QString line = QString::fromUtf8(file.readLine());
    if (!line.startsWith(Key) || !line.endsWith(u'\n')) {
        return {};
    }
    return line.mid(Key.size()).chopped(1);
}

void KeepSaveFolder(const QString& folder) {
    // One line holds it: a folder whose name breaks lines is not kept.
    if (folder.contains(u'\n')) {
        return;
    }
    QDir().mkpath(QFileInfo(SaveFolderFile()).absolutePath());
    QSaveFile file(SaveFolderFile());
    if (!file.open(QIODevice::WriteOnly)) {
        return;
    }
    file.write((Key + folder + u'\n').toUtf8());
    file.commit();
}
