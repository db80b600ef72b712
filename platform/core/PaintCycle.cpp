/*
 * Turns repaint requests into a posted paint and moves finished pixels from the page buffer to the
 * screen. Invalidate marks a paint as pending and posts one cycle at a time; ProcessPendingPaint,
 * reached from that cycle or earlier from a timer tick, erases, runs the handler and shows the
 * whole page. Drawing done outside a paint leaves through FlushToScreen as damaged tiles. No paint
 * runs until RebuildPage has put a buffer under the canvas.
 */
#include "platform/core/PaintCycle.h"

#include "platform/core/RecordingRules.h"
#include "platform/core/TimerRules.h"

#include <algorithm>
#include <span>
#include <vector>

TPaintCycle::~TPaintCycle() {
    // A timer's destructor removes itself from its owner's list, so one that outlives the form
    // must find null here.
    for (TTimerRules* t : Timers) {
        t->Owner = nullptr;
    }
}

bool TPaintCycle::TimersRunning() const {
    return std::any_of(Timers.begin(), Timers.end(),
                       [](const TTimerRules* t) { return t->Enabled(); });
}

void TPaintCycle::StopTimers() {
    for (TTimerRules* t : Timers) {
        t->SetEnabled(false);
    }
}

void TPaintCycle::SetColor(TColor c) {
    if (c == PageColor) {
        return;
    }
    PageColor = c;
    Canvas.Brush.SetColor(c);
    PageColorChanged(c);
    Invalidate();
}

void TPaintCycle::SetColorWithoutRepaint(TColor c) {
    if (c == PageColor) {
        return;
    }
    PageColor = c;
    PageColorChanged(c);
}

void TPaintCycle::Invalidate() {
    Pending = true;
    if (!Posted) {
        Posted = true;
        PostPaintCycle();
    }
}

void TPaintCycle::PaintCycleArrived() {
    // Cleared before painting, so an Invalidate made by the handler can post the next cycle.
    Posted = false;
    ProcessPendingPaint();
}

void TPaintCycle::ProcessPendingPaint() {
    // A paint that cannot run yet stays pending for a later call.
    if (!Pending || !SizeKnown || PaintHeld()) {
        return;
    }
    // Cleared before the handler runs; clearing it afterwards would lose an Invalidate made inside
    // the handler.
    Pending = false;
    PaintStarts();
    ErasePage(PaintCovers());
    Canvas.ResetClip();
    RunPaintHandler();
    ShowWholePage();
}

void TPaintCycle::ShowWholePage() {
    WholeDue = false;
    // The full copy covers these tiles, which the next flush would otherwise copy again.
    Canvas.DiscardDamage();
    const TSurface& s = Canvas.Surface();
    const TRect whole{0, 0, s.Width, s.Height};
    CopyClipped(whole);
    if (Recorder != nullptr) {
        Recorder->Flushed(s, std::span(&whole, 1));
    }
}

// Only the tiles that changed are copied, so a ring's tick copies about the
// ring, not its bounding box.
void TPaintCycle::FlushToScreen() {
    ++Flushes;
    if (WholeDue && !Pending) {
        ShowWholePage();
        return;
    }
    const std::vector<TRect> changed = Canvas.TakeDamage();
    for (const TRect& d : changed) {
        CopyClipped(d);
    }
    if (Recorder != nullptr && !changed.empty()) {
        Recorder->Flushed(Canvas.Surface(), changed);
    }
}

void TPaintCycle::RebuildPage(const TPageSize& size) {
    if (Recorder != nullptr) {
        Recorder->PageRebuilt();
    }
    Size = size;
    Canvas.SetSurface(NewPageBuffer(size));
    Canvas.SetScale(size.Scale);
    ErasePage({});
    SizeKnown = true;
}

void TPaintCycle::EventEnded() {
    FixHiddenFocus();
    DescribePage();
    FlushToScreen();
}

// Through the canvas's own view of the buffer, which is the only one a front
// end may hand out.
void TPaintCycle::ErasePage(TRect keep) {
    Canvas.EraseOutside(keep, ToPixel(PageColor));
}

void TPaintCycle::CopyClipped(TRect d) {
    const TSurface& s = Canvas.Surface();
    // On a 100 by 80 page, a tile from (90, 70) to (120, 90) is cut to end at (100, 80). One
    // starting at x = 110 ends up with Left past Right and is dropped.
    d.Left = std::max(d.Left, 0);
    d.Top = std::max(d.Top, 0);
    d.Right = std::min(d.Right, s.Width);
    d.Bottom = std::min(d.Bottom, s.Height);
    if (s.Empty() || d.Left >= d.Right || d.Top >= d.Bottom) {
        return;
    }
    CopyToScreen(d);
}
