#include "platform/Keeper.h"

#include "Dom.h"

void TKeeper::SavePicture(TRect device) {
    Dom::SavePicture(device.Left, device.Top, device.Right - device.Left,
                     device.Bottom - device.Top);
}

void TKeeper::CopyPicture(TRect device) {
    Dom::CopyPicture(device.Left, device.Top, device.Right - device.Left,
                     device.Bottom - device.Top);
}

void TKeeper::KeepRecording(TRecordingEnd /*why*/, const std::string& words) {
    if (!words.empty()) {
        ShowFailure(words);
    }
}

void TKeeper::ShowFailure(const std::string& message) {
    Dom::Alert(message.c_str());
}
