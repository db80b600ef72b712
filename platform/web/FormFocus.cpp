// The form's keyboard in the page: the page's side of the core's focus rules
// (platform/core/FormFocus.h), the press keys and the shortcuts.
#include "Dom.h"
#include "platform/Form.h"
#include "platform/PageControl.h"

TFocusPrimitives<TControl> TForm::FocusPrimitives(TForm* form) {
    return {
        .Controls =
            [form] {
                std::vector<TControl*> all;
                form->CollectDescendants(all);
                return all;
            },
        .IsAncestor = [](const TControl& area, const TControl& c) { return area.IsAncestorOf(&c); },
        .Reachable = [](const TControl& c) { return c.KeyboardReachable(); },
        .Showing = [](const TControl& c) { return c.Showing(); },
        .Box =
            [](const TControl& c) {
                const TPoint at = c.FormOrigin();
                return TRect{at.X, at.Y, at.X + c.Width(), at.Y + c.Height()};
            },
        .Focused = [] { return ById(Dom::FocusedId()); },
        .Focus = [](TControl& c, TFocusCause /*cause*/) { Dom::Focus(c.Id()); },
        .Show = [](TControl& c, bool shown) { c.SetVisible(shown); },
        .MarkDialog =
            [](TControl& panel) {
                Dom::SetAttribute(panel.Id(), "role", "dialog");
                Dom::SetAttribute(panel.Id(), "aria-modal", "true");
            },
    };
}

// As on the desktop, a press reaches only a control the keyboard can reach
// (one hidden or covered since it took the focus is not pressed).
void TForm::PressControl(TControl& control) {
    if (control.KeyboardReachable() && control.OnClick) {
        control.OnClick();
    }
}

TKeyHolder TForm::KeyHolder() const {
    const TControl* focused = FocusedControl();
    if (focused == nullptr) {
        return TKeyHolder::Form;
    }
    if (focused != PageStop) {
        return TKeyHolder::Control;
    }
    return PageStop->KeyboardReachable() ? TKeyHolder::ReachablePage : TKeyHolder::Page;
}

void TForm::MoveCross(TArrow arrow, TCrossStride stride) {
    PageStop->Move(arrow, stride);
}

void TForm::PressFocused() {
    if (TControl* focused = FocusedControl()) {
        PressControl(*focused);
    }
}

void TForm::DescribePage() {
    Words.Follow(
        Busy(), PageDescription, [](bool busy) { Dom::SetPageBusy(busy); },
        [](const std::string& words) { Dom::SetPageDescription(words.c_str()); });
}

void TForm::BindKey(const char* keys, std::function<void()> handler) {
    Keys.Bind(keys, std::move(handler));
}
