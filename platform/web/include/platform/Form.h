#pragma once

#include "platform/Controls.h"
#include "platform/core/FormTypes.h"
#include "platform/core/Input.h"
#include "platform/core/KeyRouter.h"
#include "platform/core/PageWords.h"
#include "platform/core/PaintCycle.h"
#include "platform/core/PanelFocus.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The form's declaration carries annotations for the desktop toolkit's
// meta-object compiler; in the browser they mean nothing.
#define Q_OBJECT
#define slots

class TTimer;
class TPageControl;

// The window settings of the form resource.
struct TFormProps {
    const char* Caption;
    const char* ColorName;
    TCursor Cursor;
    const char* Look; // JSON: the form's font
};

// The main window in a browser tab: the viewport is its client area and it is
// always maximized (there is no normal state to place). The page image stands
// for the window's pixels; what the canvas changes reaches the page's HTML
// canvas as the changed rectangle only, at the screen's device pixel ratio.
//
// The paint cycle is the desktop's (TPaintCycle); the page posts it to the
// browser's event loop and OnPaint is its handler.
class TForm : public TControl, public TPaintCycle {
  public:
    TForm();
    ~TForm() override;

    [[nodiscard]] TCursor Cursor() const { return CursorValue; }
    void SetCursor(TCursor c);

    [[nodiscard]] TWindowState WindowState() const { return wsMaximized; }
    // Outer geometry: the viewport, which has no frame. A page cannot move or
    // size its browser window, so the requests change nothing.
    [[nodiscard]] int Left() const { return 0; }
    [[nodiscard]] int Top() const { return 0; }
    [[nodiscard]] int Width() const { return PageSize().Width; }
    [[nodiscard]] int Height() const { return PageSize().Height; }
    void SetLeft(int /*x*/) {}
    void SetTop(int /*y*/) {}
    void SetWidth(int /*w*/) {}
    void SetHeight(int /*h*/) {}
    [[nodiscard]] int ClientWidth() const { return PageSize().Width; }
    [[nodiscard]] int ClientHeight() const { return PageSize().Height; }
    // A page sees only its own screen, whose origin it takes as (0, 0).
    [[nodiscard]] int ScreenLeft() const { return 0; }
    [[nodiscard]] int ScreenTop() const { return 0; }
    [[nodiscard]] int ScreenWidth() const;
    [[nodiscard]] int ScreenHeight() const;
    [[nodiscard]] bool HasMaximizeButton() const { return true; }
    void AddMaximizeButton() {}

    // The posted paint cycle, run by the page once the current handler returned.
    void PaintCycle();

    // The resource's bindings.
    std::function<void()> OnResize;
    std::function<void()> OnPaint;
    std::function<void(int, int, int, int)> OnMouseDown;

    void ApplyFormProps(const TFormProps& props);

    // From the page: the viewport's size in CSS pixels and the screen's
    // device pixel ratio; a mouse press on the page.
    void ViewportChanged(int width, int height, double devicePixelRatio, int deviceWidth = 0,
                         int deviceHeight = 0);
    // An 8K screen at ratio 4 is the largest page: bounded so a bad report
    // cannot ask for more memory than a tab has.
    static constexpr int LargestPageSide = 8192;
    // The widest client side of a page at that ratio.
    [[nodiscard]] static int LargestClientSide(double devicePixelRatio);
    void MouseDown(int button, int shift, int x, int y);

    // The keyboard, as on the desktop: Tab, Shift+Tab and the arrows walk the
    // controls that take the focus and that a click could reach, area by
    // area in the order given here (the form itself, holding the rest, comes
    // last), each area in reading order. Until Tab is first pressed the form
    // holds the focus.
    void SetFocusAreas(std::vector<TControl*> areas);
    [[nodiscard]] std::vector<TControl*> FocusOrder();
    // A step of the focus along that order; Space or Return on a control.
    void FocusStep(TFocusStep step);
    void PressControl(TControl& control);
    // Panels and the focus, as on the desktop (platform/core/PanelFocus.h):
    // an opening panel takes the focus if a control had it, a closing one
    // gives it back to its opener, and a trapping one keeps Tab inside.
    void OpenPanel(TControl* panel, TControl* opener, TPanelTrap trap);
    void ClosePanel(TControl* panel);
    [[nodiscard]] bool HasFocusIn(const TControl* area) const;
    void FocusFirstIn(const TControl* area);
    // The page's own control: its Tab stop and crosshair.
    [[nodiscard]] TPageControl& PageControl() const { return *PageStop; }
    // The page's words, after every event and every paint.
    void DescribePage() override;

    // Runs `handler` when the keys ("Ctrl+S", "Escape", "1") are pressed in
    // the page, once per press.
    void BindKey(const char* keys, std::function<void()> handler);
    [[nodiscard]] const std::vector<TKeyBinding>& KeyBindings() const { return Keys.Bindings(); }
    // A key from the page, routed by the core; whether the browser's default
    // is to be prevented.
    bool KeyEvent(const TKeyEvent& key) { return Keys.Deliver(*this, key); }

    // Where the page lies (client pixels) and what it shows, in words, for
    // assistive technology: the HTML canvas's description.
    std::function<TRect()> PageArea;
    std::function<std::string()> PageDescription;

    // The small red dot at the page's top-left corner while a recording
    // runs, over the canvas, never in it; the page's words follow after the
    // event.
    void SetRecordingMark(TRecordingMark mark);

    void AddTimer(TTimer* timer) { Timers.push_back(timer); }
    void StopTimers();

  protected:
    void PostPaintCycle() override;
    void RunPaintHandler() override;
    void CopyToScreen(const TRect& device) override;
    [[nodiscard]] bool TimersRunning() const override;
    void PageColorChanged(TColor c) override;
    // A control with the focus that was hidden (it or a parent) hands it to
    // the form, as on the desktop.
    void FixHiddenFocus() override;

  private:
    TSurface NewPageBuffer(const TPageSize& size) override;

    std::vector<std::uint32_t> Page;
    std::vector<std::uint32_t> Staging;
    std::vector<TTimer*> Timers;
    std::vector<TControl*> FocusAreas;
    TPanelFocus<TControl> Panels;
    // What the panels' focus asks of the form.
    friend class TPanelFocus<TControl>;
    [[nodiscard]] static bool ControlFocused();
    void FocusForm() const;
    static void FocusControl(const TControl& control);
    [[nodiscard]] static bool KeyboardReaches(const TControl& c) { return c.KeyboardReachable(); }
    // What the key router asks of the form.
    friend class TKeyRouter;
    [[nodiscard]] TKeyHolder KeyHolder() const;
    void MoveCross(TArrow arrow, TCrossStride stride);
    void PressFocused();
    TPageControl* PageStop;
    TKeyRouter Keys;
    TPageWords Words;
    TCursor CursorValue = crDefault;
};
