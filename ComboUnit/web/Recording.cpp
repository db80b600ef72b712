// Keeping a recording in the browser: it is downloaded when it ends, as the
// browser places downloads; there is nothing to ask.
#include "ComboUnit/ComboUnit.h"
#include "platform/PictureDialogs.h"

bool TJForm::PrepareRecording() {
    return true;
}

void TJForm::KeepRecording(TRecordingEnd why) {
    switch (why) {
    case TRecordingEnd::reFailed:
        ShowPictureFailure("The recording could not be made in this browser.");
        break;
    case TRecordingEnd::reTimeLimit:
        ShowPictureFailure("The recording stopped by itself after 10 minutes.");
        break;
    case TRecordingEnd::reSizeLimit:
        ShowPictureFailure("The recording stopped by itself at 256 MB.");
        break;
    default:
        break;
    }
}
