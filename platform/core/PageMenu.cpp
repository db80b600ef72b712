/*
 * Keeps the labels and their commands in two lists with matching positions and drives the view
 * through them. Shown guards the view: it is set only once a view and an item exist, and keys and
 * picks do nothing without it.
 */
#include "platform/core/PageMenu.h"

#include <utility>

void TPageMenu::Add(std::string label, std::function<void()> run, TMenuGroup group) {
    // FormItems is both the count of form items and the place for the next: with A, X stored and X
    // the front end's, a form item B goes to 1, giving A, B, X.
    const auto at =
        static_cast<std::ptrdiff_t>(group == TMenuGroup::Form ? FormItems++ : Labels.size());
    Labels.insert(Labels.begin() + at, std::move(label));
    Runs.insert(Runs.begin() + at, std::move(run));
}

void TPageMenu::Open(TPoint at) {
    if (View == nullptr || Labels.empty()) {
        return;
    }
    // Opening an open menu leaves it where it is and only returns the focus to the first item.
    if (!Shown) {
        Shown = true;
        View->ShowMenu(Labels, at);
    }
    FocusItem(0);
}

void TPageMenu::Close() {
    if (Shown) {
        Shown = false;
        View->HideMenu();
    }
}

bool TPageMenu::Key(const TKeyEvent& key) {
    if (!Shown) {
        return false;
    }
    if (key.Phase == TKeyPhase::Up) {
        return true;
    }
    const int last = static_cast<int>(Labels.size()) - 1;
    if (key.Key == "ArrowDown") {
        FocusItem(Current == last ? 0 : Current + 1);
    } else if (key.Key == "ArrowUp") {
        FocusItem(Current == 0 ? last : Current - 1);
    } else if (key.Key == "Home") {
        FocusItem(0);
    } else if (key.Key == "End") {
        FocusItem(last);
    } else if (key.Key == "Escape" || key.Key == "Tab") {
        Close();
    } else if ((key.Key == "Enter" || key.Key == " ") && key.Repeat == TKeyRepeat::First) {
        Pick(Current);
    }
    return true;
}

void TPageMenu::Pick(int index) {
    if (!Shown || index < 0 || index >= static_cast<int>(Runs.size())) {
        return;
    }
    Close();
    Runs[static_cast<std::size_t>(index)]();
}

void TPageMenu::FocusItem(int index) {
    Current = index;
    View->FocusMenuItem(index);
}
