#pragma once

#include "canvas/Types.h"
#include "platform/core/Input.h"

#include <functional>
#include <string>
#include <vector>

// How a front end shows the page's menu: a list of items at a client point,
// one of them holding the focus. Hiding it gives the focus back to whatever
// held it before it showed.
class TMenuView {
  public:
    TMenuView() = default;
    TMenuView(const TMenuView&) = delete;
    TMenuView& operator=(const TMenuView&) = delete;
    virtual ~TMenuView() = default;
    virtual void ShowMenu(const std::vector<std::string>& labels, TPoint at) = 0;
    virtual void FocusMenuItem(int index) = 0;
    virtual void HideMenu() = 0;
};

// The page's small menu of commands, the same on every front end: opened by
// a long press or the keyboard's menu keys; inside it the arrows (wrapping),
// Home and End move among the items, Return and Space run one, Escape and Tab
// close it; every key is its own while it is open. Running an item closes
// the menu first, so the command finds the focus where it was.
// Whose item it is: a front end's own commands follow the form's, whichever
// was added first (the front end is made before the form).
enum class TMenuGroup : unsigned char { Form, FrontEnd };

class TPageMenu {
  public:
    void SetView(TMenuView* view) { View = view; }
    void Add(std::string label, std::function<void()> run, TMenuGroup group = TMenuGroup::Form);

    void Open(TPoint at);
    void Close();
    [[nodiscard]] bool IsOpen() const { return Shown; }
    [[nodiscard]] int Focused() const { return Current; }
    // A key while the menu may be open; whether it was the menu's.
    bool Key(const TKeyEvent& key);
    void Pick(int index);

  private:
    void FocusItem(int index);

    TMenuView* View = nullptr;
    std::vector<std::string> Labels;
    std::vector<std::function<void()>> Runs;
    std::size_t FormItems = 0;
    bool Shown = false;
    int Current = 0;
};
