/*
 * Brings pictures and ended recordings to where the user wants them, and holds back a close of the
 * form while a recording objects to it. A picture is copied from the form first and then written
 * under the name asked for. An ended recording goes through KeepRecording, which either settles it
 * at once on quitting or leaves it to the timer Later, whose timeout calls SaveRecording. Both
 * ways share AskPath for the name and Saved for remembering the folder and telling the user.
 */
#include "platform/Keeper.h"

#include "platform/Form.h"
#include "platform/PictureFile.h"
#include "platform/Recorder.h"
#include "platform/SaveFolder.h"
#include "platform/core/KeepingWords.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

// The time is read at each call, so every proposal is made from the current moment.
QString ProposedPath(const QString& suffix) {
    return ProposedPicturePath(QDateTime::currentDateTime(), KeptSaveFolder(), suffix);
}

} // namespace

void TKeeper::SavePicture(TRect device) {
    // Taken now: while the dialog is open the animation goes on drawing.
    const QImage picture = Form.DevicePicture(device);
    const QString path = AskPath(TKept::kpPicture);
    if (path.isEmpty()) {
        return;
    }
    if (const std::string fault = WritePng(picture, path); !fault.empty()) {
        ShowFailure(fault);
        return;
    }
    Saved(path);
}

void TKeeper::CopyPicture(TRect device) {
    QGuiApplication::clipboard()->setImage(Form.DevicePicture(device));
}

bool TKeeper::PrepareRecording() {
    // An ended recording still waits for its dialog.
    if (Recorder.HasRecording()) {
        return false;
    }
    const QString proposed = ProposedPath(QStringLiteral("gif"));
    // Only the folder of the proposal is used here; AskPath proposes a name afresh once the
    // recording has ended.
    Recorder.SetFolder(QFileInfo(proposed).absolutePath());
    return true;
}

TKeeper::TKeeper(TForm& form, TRecorder& recorder) : Form(form), Recorder(recorder) {
    Later.setSingleShot(true);
    // The form as context drops the connection when it is destroyed. The lambda reads LastEnd and
    // LastWords when the timer fires, not when it is connected.
    QObject::connect(&Later, &QTimer::timeout, &Form,
                     [this] { SaveRecording(LastEnd, LastWords); });
    Form.installEventFilter(&CloseGuard);
}

bool TKeeper::TCloseGuard::eventFilter(QObject* /*watched*/, QEvent* event) {
    // The order matters: the recording is consulted for close events alone, not for every event of
    // the form.
    if (event->type() != QEvent::Close || RecordingLetsQuit(Keeper, Keeper.Recorder)) {
        return false;
    }
    // A close event starts out accepted, so stopping it in the filter would not keep the window
    // open without this.
    event->ignore();
    return true;
}

// The program ends after the event that quits it, so what the user answered
// then is done at once.
void TKeeper::KeepRecording(TRecordingEnd why, const std::string& words) {
    if (why == TRecordingEnd::reQuitSave) {
        SaveRecording(why, words);
        return;
    }
    if (why == TRecordingEnd::reQuitDrop) {
        Recorder.Discard();
        return;
    }
    // The timer passes no arguments, so the reason and words wait in the object. A zero timeout
    // fires once control is back in the event loop, and the dialogs do not open inside the caller.
    LastEnd = why;
    LastWords = words;
    Later.start(0);
}

void TKeeper::SaveRecording(TRecordingEnd why, const std::string& words) {
    if (why == TRecordingEnd::reFailed) {
        Recorder.Discard();
        ShowFailure(words);
        return;
    }
    // Words that come with any other end are shown first, and the recording is still offered for
    // saving.
    if (!words.empty()) {
        ShowFailure(words);
    }
    const QString path = AskPath(TKept::kpRecording);
    if (path.isEmpty()) {
        Recorder.Discard();
        return;
    }
    if (const std::string fault = Recorder.SaveAs(path); !fault.empty()) {
        ShowFailure(fault);
        return;
    }
    Saved(path);
}

// A refused name asks again, so that what is being kept is not lost to it.
QString TKeeper::AskPath(TKept what) {
    const QString suffix = what == TKept::kpPicture ? QStringLiteral("png") : QStringLiteral("gif");
    for (;;) {
        QString path = Dialogs.AskFileName(&Form, ProposedPath(suffix));
        const std::string name = QFileInfo(path).fileName().toStdString();
        if (!ReadsAsSeveralNames(name)) {
            return path;
        }
        ShowFailure(SeveralNamesWords(what, name));
    }
}

void TKeeper::Saved(const QString& path) {
    // Reached only after a successful write, so a folder that failed is not remembered for the
    // next proposal.
    KeepSaveFolder(QFileInfo(path).absolutePath());
    Form.ShowMessage(SavedAsWords(QDir::toNativeSeparators(path).toStdString()));
}

TQuitChoice TKeeper::AskOnQuit(const std::string& question) {
    return Dialogs.AskOnQuit(&Form, QString::fromStdString(question));
}

void TKeeper::ShowFailure(const std::string& message) {
    Dialogs.ShowFailure(&Form, QString::fromStdString(message));
}
