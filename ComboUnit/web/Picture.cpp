// Keeping a picture of the page in the browser: saving downloads the page as a
// PNG file, copying puts it on the clipboard. Neither touches the page, the
// timers or the figure state.
#include "ComboUnit/ComboUnit.h"
#include "platform/PictureDialogs.h"

#include <algorithm>

namespace {

// The page rectangle in the HTML canvas's device pixels, clipped to it.
TRect DeviceRect(const TJForm& form) {
    const int s = form.PageScale();
    const TSurface& surface = form.Canvas.Surface();
    return {std::max(0, form.PageRect.Left * s), std::max(0, form.PageRect.Top * s),
            std::min(surface.Width, form.PageRect.Right * s),
            std::min(surface.Height, form.PageRect.Bottom * s)};
}

} // namespace

void TJForm::SavePicture() {
    const TRect r = DeviceRect(*this);
    if (r.Left >= r.Right || r.Top >= r.Bottom) {
        ShowPictureFailure("There is no page to save: the window is too small.");
        return;
    }
    DownloadPicture(r);
}

void TJForm::CopyPicture() {
    const TRect r = DeviceRect(*this);
    if (r.Left < r.Right && r.Top < r.Bottom) {
        CopyPictureToClipboard(r);
    }
}
