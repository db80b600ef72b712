#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

// Whether Tab and Shift+Tab stay inside a panel while it shows.
enum class TPanelTrap { None, TabStaysInside };

// Where the keyboard focus goes as the form's panels open and close. A panel
// that opens while a control holds the focus takes it, on its first control;
// one that closes with the focus inside gives it back to the control that
// opened it. While a trapping panel shows, the Tab walk is its controls only.
// Nothing here moves the focus: the front end asks and does.
template <class Control> class TPanelFocus {
  public:
    void Opened(const Control* panel, Control* opener, TPanelTrap trap) {
        Forget(panel);
        Open.push_back({panel, opener, trap});
    }

    // The control that opened `panel`, null when it was not open.
    [[nodiscard]] Control* Closed(const Control* panel) {
        const auto at = Find(panel);
        if (at == Open.end()) {
            return nullptr;
        }
        Control* opener = at->Opener;
        Open.erase(at);
        return opener;
    }

    // The last opened of the trapping panels that `shows` says still show.
    template <class Shows> [[nodiscard]] const Control* Trap(Shows shows) const {
        for (auto it = Open.rbegin(); it != Open.rend(); ++it) {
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
        return std::find_if(Open.begin(), Open.end(),
                            [panel](const TOpen& o) { return o.Panel == panel; });
    }
    void Forget(const Control* panel) {
        std::erase_if(Open, [panel](const TOpen& o) { return o.Panel == panel; });
    }

    std::vector<TOpen> Open;
};
