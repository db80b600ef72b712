#pragma once

#include "canvas/Types.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The controls of the browser front end: each is a DOM element at its place
// in its parent, built from the form resource's settings. The handlers see
// the same members as on the desktop.

enum TControlClass : unsigned char {
    ccForm,
    ccPanel,
    ccLabel,
    ccSpeedButton,
    ccBitBtn,
    ccBevel,
    ccImage
};

// One component of the form resource, as the build derives it from the
// resource file. The look (fonts, glyphs, bevels, hints) travels to the page
// as one JSON object; the colours by their class library names.
struct TControlProps {
    const char* Name;
    int Left;
    int Top;
    int Width;
    int Height;
    bool Visible;
    const char* FontColorName; // empty: inherited
    const char* ColorName;     // empty: transparent
    const char* Look;          // JSON
    bool Focusable;            // Tab reaches it
    const char* AccessibleName;
    const char* Hint;
};

class TControl {
  public:
    TControl(TControl* parent, TControlClass cls, const TControlProps& props);
    virtual ~TControl();
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    [[nodiscard]] bool Visible() const { return VisibleValue; }
    void SetVisible(bool v);

    [[nodiscard]] int Left() const { return Bounds.Left; }
    [[nodiscard]] int Top() const { return Bounds.Top; }
    [[nodiscard]] int Width() const { return Bounds.Right - Bounds.Left; }
    [[nodiscard]] int Height() const { return Bounds.Bottom - Bounds.Top; }
    void SetLeft(int left);
    void SetTop(int top);
    void SetHeight(int height);
    // Right and bottom exclusive.
    [[nodiscard]] TRect BoundsRect() const { return Bounds; }

    // What assistive technology says of the control, and its hint.
    [[nodiscard]] const std::string& AccessibleName() const { return Name; }
    void SetAccessibleName(const std::string& name);
    void SetAccessibleDescription(const std::string& description);
    [[nodiscard]] const std::string& Hint() const { return HintText; }

    // The keyboard: whether Tab may give it the focus (shown, taking the
    // focus, and the control a click at its centre reaches), its parent.
    [[nodiscard]] bool KeyboardReachable() const;
    // Shown, and so are all its parents.
    [[nodiscard]] bool Showing() const;
    [[nodiscard]] TControl* Parent() const { return ParentControl; }
    [[nodiscard]] bool IsAncestorOf(const TControl* c) const;
    // Its top-left corner in the form's client pixels.
    [[nodiscard]] TPoint FormOrigin() const;
    // This control and every one below it, parents first.
    void CollectDescendants(std::vector<TControl*>& out);

    // The resource's OnClick binding; controls without one still take the click.
    std::function<void()> OnClick;

    [[nodiscard]] int Id() const { return IdValue; }
    [[nodiscard]] static TControl* ById(int id);
    // The sizes the page gave the controls below this one (those that size
    // themselves to their text may differ from the resource's).
    void TakeMeasuredSizes();

  protected:
    // The form: its element exists in the page already.
    explicit TControl(int id);
    // A control that Tab reaches on an element the page has already
    // (`element` is its DOM id), placed by whoever owns that element.
    TControl(TControl* parent, const char* element, const std::string& name);
    // Its place for the keyboard's order, not the element's.
    void SetBoundsRect(const TRect& bounds) { Bounds = bounds; }

  private:
    void PlaceElement();

    int IdValue;
    TControl* ParentControl = nullptr;
    TRect Bounds;
    bool VisibleValue = true;
    bool Focusable = false;
    std::string Name;
    std::string HintText;
    std::vector<std::unique_ptr<TControl>> Children;
};

class TPanel : public TControl {
  public:
    TPanel(TControl* parent, const TControlProps& props) : TControl(parent, ccPanel, props) {}
};
class TLabel : public TControl {
  public:
    TLabel(TControl* parent, const TControlProps& props) : TControl(parent, ccLabel, props) {}
};
class TSpeedButton : public TControl {
  public:
    TSpeedButton(TControl* parent, const TControlProps& props)
        : TControl(parent, ccSpeedButton, props) {}
};
// Takes the keyboard focus, as on the desktop.
class TBitBtn : public TControl {
  public:
    TBitBtn(TControl* parent, const TControlProps& props) : TControl(parent, ccBitBtn, props) {}
};
class TBevel : public TControl {
  public:
    TBevel(TControl* parent, const TControlProps& props) : TControl(parent, ccBevel, props) {}
};
class TImage : public TControl {
  public:
    TImage(TControl* parent, const TControlProps& props) : TControl(parent, ccImage, props) {}
};
