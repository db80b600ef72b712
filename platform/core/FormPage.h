#pragma once

#include "canvas/Types.h"
#include "platform/core/Input.h"
#include "platform/core/PageMenu.h"
#include "platform/core/PageStop.h"
#include "platform/core/PointerRouter.h"
#include "platform/core/TouchTargets.h"

#include <functional>
#include <string>

// The form's page as every front end has it: where it lies (client pixels)
// and what it shows in words, set by the form's program; its control, which
// follows it after every layout; and the pointers, which the front end hands
// over as portable events and the core routes (TPointerRouter).
class TFormPage {
  public:
    TFormPage() = default;
    TFormPage(const TFormPage&) = delete;
    TFormPage& operator=(const TFormPage&) = delete;
    virtual ~TFormPage() = default;

    std::function<TRect()> PageArea;
    std::function<std::string()> PageDescription;
    [[nodiscard]] TRect PageBox() const { return PageArea ? PageArea() : TRect{}; }

    // A pointer event on the form outside its controls, the wheel, and the
    // window's focus; whether the toolkit's own handling is to be kept from
    // the event.
    bool PointerEvent(const TPointerEvent& event);
    bool WheelEvent(const TWheelEvent& event);
    void FocusChanged(TFocusChange change) { Pointers.FocusChanged(change); }
    // A left click at a client point of the page, as the keyboard and
    // assistive technology give it: no pointer is involved.
    void PressPage(TPoint at) { PagePressed(TMouseButton::Left, {}, at); }
    // Where a gesture recognizer sits (none by default).
    void SetGestureRecognizer(TGestureRecognizer* recognizer) {
        Pointers.SetRecognizer(recognizer);
    }
    // The page's menu of commands; while it is open a press on the page only
    // closes it.
    [[nodiscard]] TPageMenu& PageMenu() { return Menu; }
    // The menu opened from the keyboard, at the page's top-left corner.
    void OpenPageMenu() {
        const TRect page = PageBox();
        Menu.Open({page.Left, page.Top});
    }
    // The pointer the screen has, which the form's layout follows: the
    // desktop's is always fine.
    [[nodiscard]] TPointer Pointer() const { return PointerValue; }
    // The least factor the form may be shown at, for the pointer it has.
    [[nodiscard]] double LeastShownScale() const {
        return ::LeastShownScale(PointerValue, SmallestTarget);
    }

  protected:
    void SetPointer(TPointer pointer) { PointerValue = pointer; }
    // The side of the form's smallest control, as its layout sets it.
    void SetSmallestTarget(int side) { SmallestTarget = side; }
    // The page's control, made by the front end's form.
    void SetPageStop(TPageStop& stop) { Stop = &stop; }
    // The form's layout ran (its resize handler returned): the page's control
    // follows the page.
    void LaidOut() {
        if (Stop != nullptr) {
            Stop->Fit(PageBox());
        }
    }
    // The front end's primitive: the form's mouse-down handler.
    virtual void PagePressed(TMouseButton button, TShiftState shift, TPoint at) = 0;

  private:
    TPageStop* Stop = nullptr;
    TPointerRouter Pointers;
    TPageMenu Menu;
    TPointer PointerValue = TPointer::Fine;
    int SmallestTarget = 0;
};
