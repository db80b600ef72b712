#pragma once

#include "canvas/Canvas.h"
#include "canvas/Types.h"
#include "platform/core/DeviceScale.h"

#include <vector>

class TRecordingRules;
class TTimerRules;

// The paint cycle of the class library's form, the same on every front end:
// Invalidate() asks for a repaint, which runs once the current handler has
// returned (and before any timer tick): the page is erased to Color, but for
// what the paint handler covers in full, and the handler runs. Drawing done
// outside a paint reaches the screen as the tiles it changed, at the end of
// the event or tick that drew it.
//
// A front end derives its form from this and supplies the primitives: post
// the paint cycle to its event loop, run the paint handler, copy a rectangle
// of the page (device pixels) to the screen, and say whether its timers run.
class TPaintCycle {
  public:
    TPaintCycle() = default;
    TPaintCycle(const TPaintCycle&) = delete;
    TPaintCycle& operator=(const TPaintCycle&) = delete;
    // A timer that outlives its form (a toolkit may take its children apart
    // after the form's own part) forgets the form rather than reach it.
    virtual ~TPaintCycle();

    TCanvas Canvas;

    // The page colour. Changing it also gives the canvas brush that colour and
    // invalidates the page; setting the colour it has does nothing.
    [[nodiscard]] TColor Color() const { return PageColor; }
    void SetColor(TColor c);
    // The page colour for pixels that already show it (an undo puts them
    // back): neither the brush nor the page is repainted.
    void SetColorWithoutRepaint(TColor c);

    void Invalidate();
    [[nodiscard]] bool PaintPending() const { return Pending; }
    // Runs the pending paint now, as the event loop does before a tick.
    void ProcessPendingPaint();
    // Copies what the canvas changed since the last call to the screen, or
    // the whole page when that is due.
    void FlushToScreen();
    // How often FlushToScreen has run: the tests hold each event to one.
    [[nodiscard]] int FlushCount() const { return Flushes; }
    // The end of every event, on every front end, and the only flush of one:
    // a control hidden with the focus hands it to the form, the page's words
    // follow, and what the handler drew reaches the screen.
    void EventEnded();
    // Whether the page is still changing by itself: a paint is pending or one
    // of the form's timers runs. Assistive technology hears it as busy.
    [[nodiscard]] bool Busy() const { return Pending || TimersRunning(); }
    // Tells assistive technology what changed of the page's words and busy
    // state; nothing by default.
    virtual void DescribePage() {}
    [[nodiscard]] bool TimersRunning() const;
    // Stops every timer of the form, as its end or the program's does.
    void StopTimers();
    [[nodiscard]] TScale PageScale() const { return Canvas.Scale(); }
    // Hears of every flush to the screen and of every new page; none by
    // default.
    void SetRecorder(TRecordingRules* recorder) { Recorder = recorder; }

  protected:
    // The posted paint cycle has arrived from the event loop.
    void PaintCycleArrived();
    // Puts a new page of `size` under the canvas, in the buffer the front end
    // gives, erased to Color; the first paint waits for the first of these, so
    // the layout always runs before it.
    void RebuildPage(const TPageSize& size);
    [[nodiscard]] const TPageSize& PageSize() const { return Size; }
    // Fills the page with Color, but for `keep` (client pixels).
    void ErasePage(TRect keep);
    // Copies the whole page to the screen, so what changed is moot.
    void ShowWholePage();
    // The whole page is shown at the next flush, unless a paint pending by
    // then shows it first: a new page is copied to the screen once.
    void ShowWholePageLater() { WholeDue = true; }
    [[nodiscard]] bool HasPage() const { return SizeKnown; }

    // The client rectangle that the paint handler paints over in full, so
    // the erase before a paint leaves it out; nothing by default.
    [[nodiscard]] virtual TRect PaintCovers() const { return {}; }

    // The front end's primitives.
    // A buffer of `size.Device` pixels for the page (empty for no pixels),
    // which stays the page's until the next call.
    virtual TSurface NewPageBuffer(const TPageSize& size) = 0;
    virtual void PostPaintCycle() = 0;
    virtual void RunPaintHandler() = 0;
    // `device` lies within the page.
    virtual void CopyToScreen(const TRect& device) = 0;
    // A paint can be held back while the window is still being placed.
    [[nodiscard]] virtual bool PaintHeld() const { return false; }
    virtual void PaintStarts() {}
    virtual void PageColorChanged(TColor /*c*/) {}
    virtual void FixHiddenFocus() {}

  private:
    void CopyClipped(TRect device);

    friend class TTimerRules;
    std::vector<TTimerRules*> Timers;

    TRecordingRules* Recorder = nullptr;
    TPageSize Size;
    TColor PageColor = 0xFF0000;
    bool Pending = false;
    bool Posted = false;
    bool SizeKnown = false;
    int Flushes = 0;
    bool WholeDue = false;
};
