#pragma once

#include "platform/PictureDialogs.h"
#include "platform/core/Keeping.h"
#include "platform/core/KeepingWords.h"

#include <QObject>
#include <QTimer>
#include <string>

class TForm;
class TRecorder;

// Keeping on the desktop: pictures as PNG files where the save dialog says
// and on the clipboard; a recording streams into the folder the dialog opens
// in and, once it has ended, the dialog asks where it goes. Closing the window
// while a recording runs asks first what becomes of it.
class TKeeper final : public TKeeping {
  public:
    TKeeper(TForm& form, TRecorder& recorder);

    void SavePicture(TRect device) override;
    void CopyPicture(TRect device) override;
    bool PrepareRecording() override;
    void KeepRecording(TRecordingEnd why, const std::string& words) override;
    TQuitChoice AskOnQuit(const std::string& question) override;
    void ShowFailure(const std::string& message) override;
    [[nodiscard]] TRecordingMedium Medium() const override { return TRecordingMedium::mdFile; }

    // Replaceable so that tests do not block on a modal dialog.
    TPictureDialogs Dialogs = StandardPictureDialogs();

  private:
    void SaveRecording(TRecordingEnd why, const std::string& words);
    // The save dialog's answer, "" when cancelled.
    QString AskPath(TKept what);
    // What follows a save that worked: its folder is the next save's, and
    // the message line says where it went.
    void Saved(const QString& path);

    // Holds back the window's close (its close button, the window manager's)
    // until a running recording is kept or dropped, or for good when the user
    // goes on recording.
    class TCloseGuard final : public QObject {
      public:
        explicit TCloseGuard(TKeeper& keeper) : Keeper(keeper) {}
        bool eventFilter(QObject* watched, QEvent* event) override;

      private:
        TKeeper& Keeper;
    };

    TForm& Form;
    TRecorder& Recorder;
    // The dialogs are modal: they open once the event that ended the
    // recording (a flush, a resize) is done with.
    QTimer Later;
    // Of the recording that ended last, until its dialogs open.
    TRecordingEnd LastEnd = TRecordingEnd::reStopped;
    std::string LastWords;
    TCloseGuard CloseGuard{*this};
};
