#pragma once

#include "platform/core/PageMenu.h"

// The page's menu as the page shows it: a menu of items over the page, which
// the keyboard's focus enters while it shows and leaves for the element that
// held it before.
class TWebMenuView final : public TMenuView {
  public:
    void ShowMenu(const std::vector<std::string>& labels, TPoint at) override;
    void FocusMenuItem(int index) override;
    void HideMenu() override;

  private:
    int Opener = 0;
};
