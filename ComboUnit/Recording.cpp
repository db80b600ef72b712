// Recording what the page does: Ctrl+R starts and stops it; however it ends,
// the front end keeps or drops what was recorded, with the words for why.
#include "ComboUnit.h"
#include "platform/core/KeepingWords.h"

void TJForm::RecordKeyPress() {
    if (Recorder.Recording()) {
        Recorder.Stop(TRecordingEnd::reStopped);
        return;
    }
    if (!Keeper.PrepareRecording()) {
        return;
    }
    if (!Recorder.Start(Canvas.Surface(), PageDeviceRect())) {
        Keeper.KeepRecording(TRecordingEnd::reFailed,
                             RecordingEndWords(TRecordingEnd::reFailed, Keeper.Medium()));
        return;
    }
    SetRecordingMark(rmShown);
}

void TJForm::RecordingEnded(TRecordingEnd why) {
    SetRecordingMark(rmHidden);
    ShowMessage(RecordingEndNote(why, Keeper.Medium()));
    Keeper.KeepRecording(why, RecordingEndWords(why, Keeper.Medium()));
}
