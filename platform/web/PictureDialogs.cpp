/*
 * Hands a picture's rectangle to the browser as origin and size, and shows a failure as an alert.
 */
#include "platform/PictureDialogs.h"

#include "Dom.h"

void DownloadPicture(const TRect& r) {
    Dom::SavePicture(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

void CopyPictureToClipboard(const TRect& r) {
    Dom::CopyPicture(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

void ShowPictureFailure(const char* message) {
    Dom::Alert(message);
}
