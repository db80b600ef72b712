#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

// Whether Tab and Shift+Tab stay inside a panel while it shows: a panel that
// keeps them is a dialog.
enum class TPanelTrap { None, TabStaysInside };

// Where the keyboard focus goes as the form's panels open and close. A dialog
// takes it, on its first control, however it was opened (a mouse click
// before any Tab included); another panel only when a control held it. One
// that closes with the focus inside gives it back to the control that
// opened it. While a dialog shows, the Tab walk is its controls only.
// Open and Close move it through the front end's form, which answers
//   bool ControlFocused() const                the focus is on a control
//   bool HasFocusIn(const Control* area) const
//   void FocusFirstIn(const Control* area)
//   void FocusForm()                           the form takes it back
//   void FocusControl(Control& c)
//   bool KeyboardReaches(const Control& c) const
// and `show(panel, shown)` shows or hides a panel.
template <class Control> class TPanelFocus {
  public:
    template <class Form, class Show>
    void Open(Form& form, Control* panel, Control* opener, TPanelTrap trap, Show show) {
        const bool controlFocused = form.ControlFocused();
        Opened(panel, opener, trap);
        show(*panel, true);
        const bool dialog = trap == TPanelTrap::TabStaysInside;
        if ((controlFocused || dialog) && !form.HasFocusIn(panel)) {
            form.FocusFirstIn(panel);
        }
    }

    // The focus leaves the panel for the form before the panel hides, so the
    // toolkit does not pass it on to a control of its own choosing first.
    template <class Form, class Show> void Close(Form& form, Control* panel, Show show) {
        const bool inside = form.HasFocusIn(panel);
        if (inside) {
            form.FocusForm();
        }
        show(*panel, false);
        Control* opener = Closed(panel);
        if (inside && opener != nullptr && form.KeyboardReaches(*opener)) {
            form.FocusControl(*opener);
        }
    }

    void Opened(const Control* panel, Control* opener, TPanelTrap trap) {
        Forget(panel);
        OpenPanels.push_back({panel, opener, trap});
    }

    // The control that opened `panel`, null when it was not open.
    [[nodiscard]] Control* Closed(const Control* panel) {
        const auto at = Find(panel);
        if (at == OpenPanels.end()) {
            return nullptr;
        }
        Control* opener = at->Opener;
        OpenPanels.erase(at);
        return opener;
    }

    // The last opened of the trapping panels that `shows` says still show.
    template <class Shows> [[nodiscard]] const Control* Trap(Shows shows) const {
        for (auto it = OpenPanels.rbegin(); it != OpenPanels.rend(); ++it) {
            if (it->Trap == TPanelTrap::TabStaysInside && shows(*it->Panel)) {
                return it->Panel;
            }
        }
        return nullptr;
    }

    // Keeps only the controls in the trap, when there is one and it holds any
    // (a trap with nothing to reach would leave Tab nowhere to go).
    template <class Shows, class Holds>
    void Confine(std::vector<Control*>& order, Shows shows, Holds holds) const {
        const Control* trap = Trap(shows);
        if (trap == nullptr) {
            return;
        }
        std::vector<Control*> inside;
        std::copy_if(order.begin(), order.end(), std::back_inserter(inside),
                     [&](const Control* c) { return holds(*trap, *c); });
        if (!inside.empty()) {
            order = std::move(inside);
        }
    }

  private:
    struct TOpen {
        const Control* Panel;
        Control* Opener;
        TPanelTrap Trap;
    };

    auto Find(const Control* panel) {
        return std::find_if(OpenPanels.begin(), OpenPanels.end(),
                            [panel](const TOpen& o) { return o.Panel == panel; });
    }
    void Forget(const Control* panel) {
        std::erase_if(OpenPanels, [panel](const TOpen& o) { return o.Panel == panel; });
    }

    std::vector<TOpen> OpenPanels;
};
