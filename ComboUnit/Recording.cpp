// Recording what the page does: Ctrl+R starts and stops it; however it ends,
// the front end keeps or drops what was recorded.
#include "ComboUnit.h"

void TJForm::RecordKeyPress() {
    if (Recorder.Recording()) {
        Recorder.Stop(TRecordingEnd::reStopped);
        return;
    }
    if (!PrepareRecording()) {
        return;
    }
    const int s = PageScale();
    const TRect device{PageRect.Left * s, PageRect.Top * s, PageRect.Right * s,
                       PageRect.Bottom * s};
    if (!Recorder.Start(Canvas.Surface(), device)) {
        KeepRecording(TRecordingEnd::reFailed);
        return;
    }
    SetRecordingMark(rmShown);
}

void TJForm::RecordingEnded(TRecordingEnd why) {
    SetRecordingMark(rmHidden);
    KeepRecording(why);
}
