/*
 * Asks where to save a picture, reports a failed save and asks what to do with unsaved work on
 * quitting, each in a modal dialog that returns once the user has answered. The three are handed
 * out together as a set of functions. A proposed path is built here too, from a folder that exists
 * where one can be found and a name made from the time.
 */
#include "platform/PictureDialogs.h"

#include "platform/core/KeepingWords.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>

namespace {

// The proposed name's suffix tells a still picture from an animation.
QString AskPictureName(QWidget* owner, const QString& proposed) {
    const QFileInfo info(proposed);
    const bool animation = info.suffix() == QLatin1String("gif");
    QFileDialog dialog(owner, animation ? QObject::tr("Save the recording as an animation")
                                        : QObject::tr("Save the page as a picture"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(animation ? QObject::tr("GIF animations (*.gif)")
                                   : QObject::tr("PNG pictures (*.png)"));
    // Added when the typed name has no suffix: "sunset" becomes "sunset.png" for a picture.
    dialog.setDefaultSuffix(info.suffix());
    dialog.setDirectory(info.absolutePath());
    dialog.selectFile(info.fileName());
    if (dialog.exec() != QDialog::Accepted) {
        // An empty name tells the caller that the user cancelled.
        return {};
    }
    // Qt's own dialog splits a name with a double quote into several files.
    const auto* typed = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // A native dialog has no such child, so typed is null there and the dialog's own selection is
    // used.
    if (typed != nullptr && ReadsAsSeveralNames(typed->text().toStdString())) {
        // A relative name lands in the folder the dialog shows; an absolute one is kept as typed.
        return dialog.directory().filePath(typed->text());
    }
    return dialog.selectedFiles().isEmpty() ? QString() : dialog.selectedFiles().constFirst();
}

void ShowPictureFailure(QWidget* owner, const QString& message) {
    const QString title = owner != nullptr ? owner->windowTitle() : QString();
    QMessageBox::warning(owner, title, message);
}

TQuitChoice AskKeepOnQuit(QWidget* owner, const QString& question) {
    const QString title = owner != nullptr ? owner->windowTitle() : QString();
    switch (QMessageBox::question(owner, title, question,
                                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                  QMessageBox::Save)) {
    case QMessageBox::Save:
        return TQuitChoice::qcSave;
    case QMessageBox::Discard:
        return TQuitChoice::qcDiscard;
    // Cancel ends here, and so does closing the box with Escape, which Qt reports as Cancel:
    // without a clear answer the program goes on.
    default:
        break;
    }
    return TQuitChoice::qcGoOn;
}

} // namespace

TPictureDialogs StandardPictureDialogs() {
    return {AskPictureName, ShowPictureFailure, AskKeepOnQuit};
}

QString ProposedPicturePath(const QDateTime& when, const QString& lastFolder,
                            const QString& suffix) {
    QString folder = lastFolder;
    // The last folder may have been removed or renamed since, so it is checked anew; the pictures
    // folder comes next, then the home folder.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    }
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QDir::homePath();
    }
    // From year down to second, so names sort by time; there is no colon in them, which some file
    // systems refuse.
    const QString name = QStringLiteral("lumigram-%1.%2")
                             .arg(when.toString(QStringLiteral("yyyyMMdd-HHmmss")), suffix);
    return QDir(folder).filePath(name);
}
