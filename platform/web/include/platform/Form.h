#pragma once

#include "platform/Controls.h"
#include "platform/MenuView.h"
#include "platform/core/FormFocus.h"
#include "platform/core/FormPage.h"
#include "platform/core/FormTypes.h"
#include "platform/core/Input.h"
#include "platform/core/KeyRouter.h"
#include "platform/core/PageWords.h"
#include "platform/core/PaintCycle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The form's declaration carries annotations for the desktop toolkit's
// meta-object compiler; in the browser they mean nothing.
#define Q_OBJECT
#define slots

class TTimer;
class TPageControl;
class TPageShow;

// The browser's full screen, as the page hears it change.
enum class TFullScreen : unsigned char { Entered, Left };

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
class TForm : public TControl, public TPaintCycle, public TFormPage, public TFormFocus<TControl> {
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
    std::function<void(TMouseButton, TShiftState, int, int)> OnMouseDown;

    void ApplyFormProps(const TFormProps& props);

    // From the page: the viewport's size in CSS pixels and the screen's
    // device pixel ratio, with the canvas's device size where the browser
    // measured it, and the pointer the screen has.
    void ViewportChanged(int width, int height, double devicePixelRatio, int deviceWidth = 0,
                         int deviceHeight = 0, TPointer pointer = TPointer::Fine);
    // The largest page (canvas/PageMemory.h) bounds the canvas, so a bad
    // report cannot ask for more memory than a tab has.
    // The widest client side of a page at that ratio.
    [[nodiscard]] static int LargestClientSide(double devicePixelRatio);

    void PressControl(TControl& control);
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
    // While the show runs, any key ends it and reaches nothing else.
    bool KeyEvent(const TKeyEvent& key);
    // A pointer event from the page, the show's canvas included: while the
    // show runs any press ends it, and nothing reaches the form.
    bool PointerEvent(const TPointerEvent& event);

    // The screensaver's show over the whole window, full screen where the
    // browser allows it (F, the page's menu, a "?show" address); any key,
    // click or tap ends it and gives the form back as it was: its page, its
    // design, its colours and its undo history. Its own timers wait.
    void StartShow();
    void EndShow();
    [[nodiscard]] bool ShowRunning() const { return Show != nullptr; }
    // Whether a tick of `timer` is to run now: the form's wait for the show.
    [[nodiscard]] bool TimerMayTick(const TTimer& timer) const;
    // Leaving full screen (Escape, which the browser keeps for itself there)
    // ends the show.
    void FullScreenChanged(TFullScreen state);

    // The small red dot at the page's top-left corner while a recording
    // runs, over the canvas, never in it; the page's words follow after the
    // event.
    void SetRecordingMark(TRecordingMark mark);
    // Shows `text` on the message line over the page's bottom edge for a
    // few seconds, in a live region that screen readers speak.
    void ShowMessage(const std::string& text);

  protected:
    void PostPaintCycle() override;
    void RunPaintHandler() override;
    void CopyToScreen(const TRect& device) override;
    void PageColorChanged(TColor c) override;
    void PagePressed(TMouseButton button, TShiftState shift, TPoint at) override;
    void FixHiddenFocus() override { HandHiddenFocusToForm(); }

  private:
    TSurface NewPageBuffer(const TPageSize& size) override;

    std::vector<std::uint32_t> Page;
    std::vector<std::uint32_t> Staging;
    // What the core's focus rules ask of the page.
    [[nodiscard]] static TFocusPrimitives<TControl> FocusPrimitives(TForm* form);
    // What the key router asks of the form.
    friend class TKeyRouter;
    [[nodiscard]] TKeyHolder KeyHolder() const;
    void MoveCross(TArrow arrow, TCrossStride stride);
    void PressFocused();
    TPageControl* PageStop;
    TWebMenuView MenuView;
    TKeyRouter Keys;
    std::unique_ptr<TPageShow> Show;
    // The address's show starts once, after the first paint.
    bool AddressShowTaken = false;
    void TakeAddressShow();
    TPageWords Words;
    TCursor CursorValue = crDefault;
};
