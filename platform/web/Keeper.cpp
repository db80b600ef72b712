/*
 * Hands a device-pixel rectangle of the canvas to the page to be saved, shared or copied, and
 * tells the user how a picture or a recording ended.
 */
#include "platform/Keeper.h"

#include "Dom.h"
#include "platform/Form.h"
#include "platform/core/KeepingWords.h"

void TKeeper::SavePicture(TRect device) {
    Dom::SavePicture(device.Left, device.Top, device.Right - device.Left,
                     device.Bottom - device.Top);
    Form.ShowMessage(DownloadedWords(TKept::kpPicture));
}

// The browser shares the file where it can, and downloads it where not.
void TKeeper::SharePicture(TRect device) {
    Dom::SharePicture(device.Left, device.Top, device.Right - device.Left,
                      device.Bottom - device.Top);
    Form.ShowMessage(DownloadedWords(TKept::kpPicture));
}

// Nothing is downloaded here, so no download message follows.
void TKeeper::CopyPicture(TRect device) {
    Dom::CopyPicture(device.Left, device.Top, device.Right - device.Left,
                     device.Bottom - device.Top);
}

// The two tests are independent: an end other than reFailed that brings words shows the alert
// first and then the download message, while reFailed without words shows nothing.
void TKeeper::KeepRecording(TRecordingEnd why, const std::string& words) {
    if (!words.empty()) {
        ShowFailure(words);
    }
    if (why != TRecordingEnd::reFailed) {
        Form.ShowMessage(DownloadedWords(TKept::kpRecording));
    }
}

void TKeeper::ShowFailure(const std::string& message) {
    Dom::Alert(message.c_str());
}
