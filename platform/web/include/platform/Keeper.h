#pragma once

#include "platform/core/Keeping.h"

class TForm;
class TRecorder;

// Keeping in the browser asks nothing: a picture is downloaded, or put on
// the clipboard, and a recording is downloaded when it ends whole, all as
// the browser places them. A recording running when the program ends is
// kept so too, with no question: the page's leave prompt (dom.js) guards
// what the browser itself would end.
class TKeeper final : public TKeeping {
  public:
    TKeeper(TForm& form, TRecorder& /*recorder*/) : Form(form) {}

    void SavePicture(TRect device) override;
    void SharePicture(TRect device) override;
    void CopyPicture(TRect device) override;
    bool PrepareRecording() override { return true; }
    void KeepRecording(TRecordingEnd why, const std::string& words) override;
    TQuitChoice AskOnQuit(const std::string& /*question*/) override { return TQuitChoice::qcSave; }
    void ShowFailure(const std::string& message) override;
    [[nodiscard]] TRecordingMedium Medium() const override { return TRecordingMedium::mdBrowser; }

  private:
    TForm& Form;
};
