/*
 * Sends pointer and wheel events to the router. A press while the menu is open is used up by
 * closing it, so it never reaches the page.
 */
#include "platform/core/FormPage.h"

bool TFormPage::PointerEvent(const TPointerEvent& event) {
    if (Menu.IsOpen() && event.Phase == TPointerPhase::Down) {
        Menu.Close();
        return true;
    }
    const TPointerRoute route = Pointers.Route(event);
    if (route.Action == TPointerAction::PressPage) {
        PagePressed(event.Button, event.Shift, event.At);
    }
    return route.Consumed();
}

bool TFormPage::WheelEvent(const TWheelEvent& event) {
    return TPointerRouter::Route(event).Consumed();
}
