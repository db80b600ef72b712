/*
 * Settles a running recording before the program ends: saving or discarding stops it first, while
 * going on leaves it running and refuses the quit.
 */
#include "platform/core/Keeping.h"

#include "platform/core/KeepingWords.h"

bool RecordingLetsQuit(TKeeping& keeper, TRecordingRules& recording) {
    if (!recording.Recording()) {
        return true;
    }
    switch (keeper.AskOnQuit(QuitWhileRecordingWords())) {
    case TQuitChoice::qcSave:
        recording.Stop(TRecordingEnd::reQuitSave);
        return true;
    case TQuitChoice::qcDiscard:
        recording.Stop(TRecordingEnd::reQuitDrop);
        return true;
    case TQuitChoice::qcGoOn:
        break;
    }
    return false;
}
