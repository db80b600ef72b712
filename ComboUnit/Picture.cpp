// Keeping a picture of the page: save it, copy it. Neither touches the page,
// the timers or the figure state.
#include "ComboUnit.h"
#include "platform/core/DeviceScale.h"
#include "platform/core/KeepingWords.h"

TRect TJForm::PageDeviceRect() const {
    const TSurface& surface = Canvas.Surface();
    return ClientToDevice(PageRect, PageScale(), surface.Width, surface.Height);
}

void TJForm::SavePicture() {
    KeepPicture(&TKeeping::SavePicture);
}

void TJForm::SharePicture() {
    KeepPicture(&TKeeping::SharePicture);
}

void TJForm::KeepPicture(void (TKeeping::*keep)(TRect)) {
    const TRect device = PageDeviceRect();
    if (device.Empty()) {
        Keeper.ShowFailure(NoPageWords());
        return;
    }
    (Keeper.*keep)(device);
}

void TJForm::CopyPicture() {
    if (const TRect device = PageDeviceRect(); !device.Empty()) {
        Keeper.CopyPicture(device);
        ShowMessage(CopiedWords());
    }
}
