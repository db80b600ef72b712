/*
 * Shows the page's menu and, when it goes, gives the keyboard focus back to the control that held
 * it at opening.
 */
#include "platform/MenuView.h"

#include "Dom.h"

void TWebMenuView::ShowMenu(const std::vector<std::string>& labels, TPoint at) {
    // Read before the menu is shown, which may move the focus; 0 sends it back to the form.
    Opener = Dom::FocusedId();
    std::string lines;
    for (const std::string& label : labels) {
        lines += (lines.empty() ? "" : "\n") + label;
    }
    Dom::ShowMenu(lines.c_str(), at.X, at.Y);
}

void TWebMenuView::FocusMenuItem(int index) {
    Dom::FocusMenuItem(index);
}

void TWebMenuView::HideMenu() {
    Dom::HideMenu();
    Dom::Focus(Opener);
}
