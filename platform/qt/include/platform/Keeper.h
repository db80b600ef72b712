#pragma once

#include "platform/PictureDialogs.h"
#include "platform/core/Keeping.h"

#include <QTimer>
#include <string>

class TForm;
class TRecorder;

// Keeping on the desktop: pictures as PNG files where the save dialog says
// and on the clipboard; a recording streams into the folder the dialog opens
// in and, once it has ended, the dialog asks where it goes.
class TKeeper final : public TKeeping {
  public:
    TKeeper(TForm& form, TRecorder& recorder);

    void SavePicture(TRect device) override;
    void CopyPicture(TRect device) override;
    bool PrepareRecording() override;
    void KeepRecording(TRecordingEnd why, const std::string& words) override;
    void ShowFailure(const std::string& message) override;
    [[nodiscard]] TRecordingMedium Medium() const override { return TRecordingMedium::mdFile; }

    // Replaceable so that tests do not block on a modal dialog.
    TPictureDialogs Dialogs = StandardPictureDialogs();

  private:
    void SaveRecording(TRecordingEnd why, const std::string& words);

    TForm& Form;
    TRecorder& Recorder;
    // The dialogs are modal: they open once the event that ended the
    // recording (a flush, a resize) is done with.
    QTimer Later;
    // Of the recording that ended last, until its dialogs open.
    TRecordingEnd LastEnd = TRecordingEnd::reStopped;
    std::string LastWords;
};
