// Keeping a picture of the page: save it as PNG, copy it to the clipboard.
// Neither touches the page, the timers or the figure state.
#include "ComboUnit/ComboUnit.h"
#include "platform/PictureFile.h"

#include <QClipboard>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>

void TJForm::SavePicture() {
    // Taken now: while the dialog is open the animation goes on drawing.
    const QImage picture = Picture(PageRect);
    if (picture.isNull()) {
        PictureDialogs.ShowFailure(this, tr("There is no page to save: the window is too small."));
        return;
    }
    const QString path = PictureDialogs.AskFileName(
        this, ProposedPicturePath(QDateTime::currentDateTime(), PictureDialogs.LastFolder));
    if (path.isEmpty()) {
        return;
    }
    const QString fault = WritePng(picture, path);
    if (!fault.isEmpty()) {
        PictureDialogs.ShowFailure(this, fault);
        return;
    }
    PictureDialogs.LastFolder = QFileInfo(path).absolutePath();
}

void TJForm::CopyPicture() {
    const QImage picture = Picture(PageRect);
    if (!picture.isNull()) {
        QGuiApplication::clipboard()->setImage(picture);
    }
}
