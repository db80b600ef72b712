#pragma once

#include "canvas/Types.h"
#include "platform/core/RecordingRules.h"

#include <string>

// Where a front end's recordings are made, which is what a failed one blames.
enum class TRecordingMedium : unsigned char { mdFile, mdBrowser };

// What becomes of a recording still running when the user ends the program.
enum class TQuitChoice : unsigned char { qcSave, qcDiscard, qcGoOn };

// What the form asks of its front end to keep what the page shows: a picture
// of it, saved or copied, and each recording once it has ended. The form
// works out the page's device rectangle and the words the user reads; the
// front end carries them out and shows them.
class TKeeping {
  public:
    TKeeping() = default;
    TKeeping(const TKeeping&) = delete;
    TKeeping& operator=(const TKeeping&) = delete;
    virtual ~TKeeping() = default;

    // The page's pixels in `device` (device pixels, within the page, not
    // empty) kept as a picture: saved where the user says, or downloaded.
    virtual void SavePicture(TRect device) = 0;
    // The same pixels handed to the system's sharing (a phone's share sheet)
    // where the front end has one, else saved.
    virtual void SharePicture(TRect device) { SavePicture(device); }
    // The same pixels on the clipboard.
    virtual void CopyPicture(TRect device) = 0;
    // Readies the encoder for a recording; false when none can start now.
    virtual bool PrepareRecording() = 0;
    // Keeps or drops a recording that has ended `why`, saying `words` first
    // when there are any.
    virtual void KeepRecording(TRecordingEnd why, const std::string& words) = 0;
    // Asks, saying `question`, what becomes of the recording that runs while
    // the user ends the program.
    virtual TQuitChoice AskOnQuit(const std::string& question) = 0;
    // Says `message` to the user, once.
    virtual void ShowFailure(const std::string& message) = 0;
    [[nodiscard]] virtual TRecordingMedium Medium() const = 0;
};

// Whether the program may end now: a running recording is first stopped and
// kept or dropped as the user answers, and goes on if the user says so.
[[nodiscard]] bool RecordingLetsQuit(TKeeping& keeper, TRecordingRules& recording);
