#pragma once

#include "canvas/Types.h"

// Keeping a picture asks nothing in the browser: saving is a download, which
// the browser itself shows and places, so there are no dialogs to replace.
struct TPictureDialogs {};
[[nodiscard]] inline TPictureDialogs StandardPictureDialogs() {
    return {};
}

// The canvas's device-pixel rectangle `r` as a PNG download, or on the clipboard.
void DownloadPicture(const TRect& r);
void CopyPictureToClipboard(const TRect& r);
// Says why there is no picture, in the browser's own alert.
void ShowPictureFailure(const char* message);
