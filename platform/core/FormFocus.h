#pragma once

#include "canvas/Types.h"
#include "platform/core/FocusOrder.h"
#include "platform/core/PanelFocus.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// Why a control takes the focus, for a toolkit that shows a focus mark only
// for some causes.
enum class TFocusCause { Tab, Backtab, Other };

// What the form's keyboard focus asks of a front end's toolkit, for its
// control type.
template <class Control> struct TFocusPrimitives {
    // The form's controls, in tree order, the form itself not among them.
    std::function<std::vector<Control*>()> Controls;
    std::function<bool(const Control& area, const Control& c)> IsAncestor;
    // It takes the focus and a click could reach it.
    std::function<bool(const Control&)> Reachable;
    // Neither it nor a control it lies in is hidden.
    std::function<bool(const Control&)> Showing;
    // Its rectangle in the form's client pixels.
    std::function<TRect(const Control&)> Box;
    // The control holding the focus: the form, or null, when no control does.
    std::function<Control*()> Focused;
    std::function<void(Control&, TFocusCause)> Focus;
    std::function<void(Control&, bool shown)> Show;
    // Tells assistive technology that the panel is a modal dialog.
    std::function<void(Control&)> MarkDialog;
};

// The form's keyboard focus, the same on every front end: Tab, Shift+Tab and
// the arrows walk the controls that take the focus and that a click could
// reach, area by area in the order given (then the page's control, then the
// form's own), each area in reading order; panels take the focus and give it
// back (TPanelFocus); a control hidden with the focus hands it to the form.
// Until Tab is first pressed or a dialog opens the form holds the focus. A front end's form
// derives from this, for its control type, and gives the primitives.
template <class Control> class TFormFocus {
  public:
    TFormFocus(Control& form, TFocusPrimitives<Control> primitives)
        : Form(form), Toolkit(std::move(primitives)) {}
    TFormFocus(const TFormFocus&) = delete;
    TFormFocus& operator=(const TFormFocus&) = delete;
    ~TFormFocus() = default;

    void SetFocusAreas(std::vector<Control*> areas) { Areas = std::move(areas); }

    // The controls that the keyboard can reach now, in Tab order.
    [[nodiscard]] std::vector<Control*> FocusOrder() const {
        std::vector<const Control*> areas(Areas.begin(), Areas.end());
        if (PageStop != nullptr) {
            areas.push_back(PageStop);
        }
        areas.push_back(&Form);
        std::vector<Control*> reachable = Toolkit.Controls();
        std::erase_if(reachable, [this](const Control* c) { return !Toolkit.Reachable(*c); });
        std::vector<Control*> order = ::FocusOrder(areas, reachable, Holds(), Toolkit.Box);
        Panels.Confine(order, Toolkit.Showing, Holds());
        return order;
    }

    // A step along Order(); to the form when it is empty.
    void FocusStep(TFocusStep step) {
        Control* target = FocusStepTarget(FocusOrder(), Toolkit.Focused(), step);
        if (target == nullptr) {
            FocusForm();
            return;
        }
        Toolkit.Focus(*target, step == TFocusStep::Next ? TFocusCause::Tab : TFocusCause::Backtab);
    }

    // A control (not the form) holds the focus.
    [[nodiscard]] Control* FocusedControl() const {
        Control* focused = Toolkit.Focused();
        return focused == &Form ? nullptr : focused;
    }
    [[nodiscard]] bool ControlFocused() const { return FocusedControl() != nullptr; }

    [[nodiscard]] bool HasFocusIn(const Control* area) const {
        const Control* focused = FocusedControl();
        return area != nullptr && focused != nullptr && Holds()(*area, *focused);
    }

    void FocusFirstIn(const Control* area) {
        for (Control* c : FocusOrder()) {
            if (Holds()(*area, *c)) {
                Toolkit.Focus(*c, TFocusCause::Tab);
                return;
            }
        }
    }

    // The panels that are modal dialogs: each is marked so for assistive
    // technology now, and keeps Tab inside while it shows.
    void SetDialogs(std::vector<Control*> dialogs) {
        Dialogs = std::move(dialogs);
        for (Control* d : Dialogs) {
            if (Toolkit.MarkDialog) {
                Toolkit.MarkDialog(*d);
            }
        }
    }

    void OpenPanel(Control* panel, Control* opener) {
        const bool dialog = std::find(Dialogs.begin(), Dialogs.end(), panel) != Dialogs.end();
        Panels.Open(*this, panel, opener, dialog ? TPanelTrap::TabStaysInside : TPanelTrap::None,
                    Toolkit.Show);
    }
    void ClosePanel(Control* panel) { Panels.Close(*this, panel, Toolkit.Show); }

    // A control hidden with the focus hands it to the form, so the next Space
    // presses nothing that the user did not choose; whether it did.
    bool HandHiddenFocusToForm() {
        const Control* focused = FocusedControl();
        if (focused == nullptr || Toolkit.Showing(*focused)) {
            return false;
        }
        FocusForm();
        return true;
    }

    // What the panels' focus asks (platform/core/PanelFocus.h).
    void FocusForm() { Toolkit.Focus(Form, TFocusCause::Other); }
    void FocusControl(Control& c) { Toolkit.Focus(c, TFocusCause::Tab); }
    [[nodiscard]] bool KeyboardReaches(const Control& c) const { return Toolkit.Reachable(c); }

  protected:
    // The page's control, an area of its own before the form's.
    void SetPageStop(const Control* page) { PageStop = page; }

  private:
    [[nodiscard]] auto Holds() const { return AreaHolds<Control>(Toolkit.IsAncestor); }

    Control& Form;
    TFocusPrimitives<Control> Toolkit;
    std::vector<Control*> Areas;
    std::vector<Control*> Dialogs;
    const Control* PageStop = nullptr;
    TPanelFocus<Control> Panels;
};
