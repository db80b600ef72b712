#pragma once

#include "canvas/Canvas.h"
#include "platform/Controls.h"
#include "platform/FormTypes.h"

#include <cstdint>
#include <functional>
#include <vector>

// The form's declaration carries annotations for the desktop toolkit's
// meta-object compiler; in the browser they mean nothing.
#define Q_OBJECT
#define slots

class TTimer;

// The window settings of the form resource.
struct TFormSpec {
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
// The paint cycle is the desktop's: Invalidate() asks for a repaint that runs
// once the current handler has returned (and before any timer tick): the page
// is erased to Color and OnPaint runs.
class TForm : public TControl {
  public:
    TForm();
    ~TForm() override;

    TCanvas Canvas;

    [[nodiscard]] TColor Color() const { return PageColor; }
    void SetColor(TColor c);
    [[nodiscard]] TCursor Cursor() const { return CursorValue; }
    void SetCursor(TCursor c);

    [[nodiscard]] TWindowState WindowState() const { return wsMaximized; }
    // Outer geometry: the viewport, which has no frame. A page cannot move or
    // size its browser window, so the requests change nothing.
    [[nodiscard]] int Left() const { return 0; }
    [[nodiscard]] int Top() const { return 0; }
    [[nodiscard]] int Width() const { return ClientW; }
    [[nodiscard]] int Height() const { return ClientH; }
    void SetLeft(int /*x*/) {}
    void SetTop(int /*y*/) {}
    void SetWidth(int /*w*/) {}
    void SetHeight(int /*h*/) {}
    [[nodiscard]] int ClientWidth() const { return ClientW; }
    [[nodiscard]] int ClientHeight() const { return ClientH; }
    // A page sees only its own screen, whose origin it takes as (0, 0).
    [[nodiscard]] int ScreenLeft() const { return 0; }
    [[nodiscard]] int ScreenTop() const { return 0; }
    [[nodiscard]] int ScreenWidth() const;
    [[nodiscard]] int ScreenHeight() const;
    [[nodiscard]] bool HasMaximizeButton() const { return true; }
    void AddMaximizeButton() {}

    void Invalidate();
    // The posted paint cycle, run by the page once the current handler returned.
    void PaintCycle();
    [[nodiscard]] bool PaintPending() const { return Pending; }
    void ProcessPendingPaint();
    void FlushToScreen();
    [[nodiscard]] int PageScale() const { return ScaleFactor; }

    // The resource's bindings.
    std::function<void()> OnResize;
    std::function<void()> OnPaint;
    std::function<void(int, int, int, int)> OnMouseDown;

    void ApplyFormSpec(const TFormSpec& spec);

    // From the page: the viewport's size in CSS pixels and the screen's
    // device pixel ratio; a mouse press on the page.
    void ViewportChanged(int width, int height, double devicePixelRatio);
    void MouseDown(int button, int shift, int x, int y);

    void AddTimer(TTimer* timer) { Timers.push_back(timer); }
    [[nodiscard]] bool TimersRunning() const;
    void StopTimers();

  private:
    void RebuildPage(int width, int height, int scale);
    void ErasePage();
    void CopyToScreen(TRect device);

    std::vector<std::uint32_t> Page;
    std::vector<std::uint32_t> Staging;
    std::vector<TTimer*> Timers;
    int ClientW = 0;
    int ClientH = 0;
    int ScaleFactor = 1;
    TColor PageColor = 0xFF0000;
    TCursor CursorValue = crDefault;
    bool Pending = false;
    bool Posted = false;
    bool SizeKnown = false;
};
