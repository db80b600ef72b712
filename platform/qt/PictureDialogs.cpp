#include "platform/PictureDialogs.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>

namespace {

QString AskPictureName(QWidget* owner, const QString& proposed) {
    QFileDialog dialog(owner, QObject::tr("Save the page as a picture"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QObject::tr("PNG pictures (*.png)"));
    dialog.setDefaultSuffix(QStringLiteral("png"));
    const QFileInfo info(proposed);
    dialog.setDirectory(info.absolutePath());
    dialog.selectFile(info.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

void ShowPictureFailure(QWidget* owner, const QString& message) {
    const QString title = owner != nullptr ? owner->windowTitle() : QString();
    QMessageBox::warning(owner, title, message);
}

} // namespace

TPictureDialogs StandardPictureDialogs() {
    return {AskPictureName, ShowPictureFailure, {}};
}

QString ProposedPicturePath(const QDateTime& when, const QString& lastFolder) {
    QString folder = lastFolder;
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    }
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QDir::homePath();
    }
    const QString name =
        QStringLiteral("lumigram-%1.png").arg(when.toString(QStringLiteral("yyyyMMdd-HHmmss")));
    return QDir(folder).filePath(name);
}
