#pragma once

#include "platform/core/PageMenu.h"

#include <QPointer>

class QMenu;
class QWidget;

// The page's menu as a popup menu of the toolkit's, over the form. Qt's menu
// walks its items itself; what it picks, or its closing, reaches the core's
// menu as an event of the form's, after the popup has gone.
class TQtMenuView final : public TMenuView {
  public:
    TQtMenuView(QWidget& owner, TPageMenu& menu) : Owner(owner), Menu(menu) {}

    void ShowMenu(const std::vector<std::string>& labels, TPoint at) override;
    void FocusMenuItem(int index) override;
    void HideMenu() override;

  private:
    void Hidden();

    QWidget& Owner;
    TPageMenu& Menu;
    QPointer<QMenu> Popup;
    int Chosen = -1;
};
