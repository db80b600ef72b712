// Keeping a recording on the desktop: the GIF streams into the folder the
// save dialog opens in, and the dialog of Ctrl+S, with a .gif name, asks
// where it goes once it has ended.
#include "ComboUnit/ComboUnit.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMetaObject>

namespace {

QString ProposedRecordingPath(const QString& lastFolder) {
    return ProposedPicturePath(QDateTime::currentDateTime(), lastFolder, QStringLiteral("gif"));
}

// What a recording that stopped by itself says before it is saved.
QString WhyItStopped(TRecordingEnd why) {
    switch (why) {
    case TRecordingEnd::reTimeLimit:
        return QObject::tr("The recording stopped by itself after 10 minutes.");
    case TRecordingEnd::reSizeLimit:
        return QObject::tr("The recording stopped by itself at 256 MB.");
    case TRecordingEnd::reColours:
        return QObject::tr("The recording stopped: the page showed more than 256 colours, "
                           "more than an animated GIF keeps exactly.");
    default:
        return {};
    }
}

} // namespace

bool TJForm::PrepareRecording() {
    // An ended recording still waits for its dialog.
    if (Recorder.HasRecording()) {
        return false;
    }
    Recorder.SetFolder(QFileInfo(ProposedRecordingPath(PictureDialogs.LastFolder)).absolutePath());
    return true;
}

// The dialogs are modal: they open once the event that ended the recording
// (a flush, a resize) is done with.
void TJForm::KeepRecording(TRecordingEnd why) {
    LastEnd = why;
    QMetaObject::invokeMethod(this, "SaveRecording", Qt::QueuedConnection);
}

void TJForm::SaveRecording() {
    if (LastEnd == TRecordingEnd::reFailed) {
        Recorder.Discard();
        PictureDialogs.ShowFailure(
            this, tr("The recording failed: its file could not be written. Nothing was kept."));
        return;
    }
    if (const QString words = WhyItStopped(LastEnd); !words.isEmpty()) {
        PictureDialogs.ShowFailure(this, words);
    }
    const QString path =
        PictureDialogs.AskFileName(this, ProposedRecordingPath(PictureDialogs.LastFolder));
    if (path.isEmpty()) {
        Recorder.Discard();
        return;
    }
    const QString fault = Recorder.SaveAs(path);
    if (!fault.isEmpty()) {
        PictureDialogs.ShowFailure(this, fault);
        return;
    }
    PictureDialogs.LastFolder = QFileInfo(path).absolutePath();
}
