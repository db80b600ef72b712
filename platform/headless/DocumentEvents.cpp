// The page script's event handling: the user's events reach the program
// through its entry points, each as one browser task, and the intervals and
// key bindings the program set up decide where they go.
#include "EntryPoints.h"
#include "platform/HeadlessDocument.h"

#include <algorithm>
#include <cstdint>

namespace {

// Microtasks that post more microtasks run in the same drain; a program that
// posted them for ever would hang the browser, and stops the page here.
constexpr int MaxMicrotasks = 1000;

// The button as PointerEvent.button numbers it.
int BrowserButton(TMouseButton button) {
    switch (button) {
    case TMouseButton::Middle:
        return 1;
    case TMouseButton::Right:
        return 2;
    default:
        break;
    }
    return 0;
}

} // namespace

void THeadlessDocument::EndTask() {
    for (int run = 0; Microtasks > 0 && run < MaxMicrotasks; ++run) {
        --Microtasks;
        lumigram_paint_cycle();
    }
}

void THeadlessDocument::RunProgram(const std::function<void()>& main) {
    try {
        main();
    } catch (const TDocumentTakesOver&) {
        // main's frame is gone; the page runs the program from here on.
    }
    EndTask();
}

void THeadlessDocument::SendViewport() {
    lumigram_viewport(WindowValue.Width, WindowValue.Height, WindowValue.DevicePixelRatio, 0, 0,
                      WindowValue.Pointer == TPointer::Coarse ? 1 : 0);
}

void THeadlessDocument::UsePointer(TPointer pointer) {
    WindowValue.Pointer = pointer;
    if (Record.Started) {
        SendViewport();
    }
    EndTask();
}

// The page script's start: the mouse and the keyboard are listened to from
// here on, and the program hears the window's size at once.
void THeadlessDocument::Start() {
    Record.Started = true;
    SendViewport();
}

void THeadlessDocument::Resize(int width, int height, double devicePixelRatio) {
    WindowValue.Width = width;
    WindowValue.Height = height;
    WindowValue.DevicePixelRatio = devicePixelRatio;
    Find(0)->Box = {0, 0, width, height};
    if (Record.Started) {
        SendViewport();
    }
    EndTask();
}

// A press never moves the focus: the page script prevents the browser's
// default on controls and canvas alike. On the canvas the pointer goes down
// and comes up, each its own task, as the page script forwards them.
void THeadlessDocument::ClickAt(int x, int y, TKeyModifier modifiers, TMouseButton button) {
    const int hit = ControlAt(x, y);
    // The show's canvas lies over everything, and its pointers go as the page's.
    const bool onCanvas = Record.ShowOpen || (hit >= 0 && (hit == 0 || hit == CanvasControl) &&
                                              Record.Started && x < CssW && y < CssH);
    if (onCanvas) {
        const int shift = static_cast<int>(modifiers);
        const int number = BrowserButton(button);
        lumigram_pointer_event("pointerdown", 1, "mouse", number, shift, x, y);
        EndTask();
        lumigram_pointer_event("pointerup", 1, "mouse", number, shift, x, y);
    } else if (hit > 0 && hit != CanvasControl) {
        lumigram_click(hit);
    }
    EndTask();
}

void THeadlessDocument::Click(int id) {
    const TDocumentElement* e = Element(id);
    if (e == nullptr) {
        return;
    }
    const TPoint at = Origin(id);
    const auto middle = [](int from, int low, int high) {
        const std::int64_t v = from + (std::int64_t{high} - low - 1) / 2;
        return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
    };
    ClickAt(middle(at.X, e->Box.Left, e->Box.Right), middle(at.Y, e->Box.Top, e->Box.Bottom));
}

// As the page script does: the key goes down and comes up, each to the
// program as it came; a key held down repeats its going down.
void THeadlessDocument::Key(std::string_view key, TKeyModifier modifiers) {
    HoldKey(key, 0, modifiers);
}

void THeadlessDocument::HoldKey(std::string_view key, int repeats, TKeyModifier modifiers) {
    if (!Record.Started) {
        return;
    }
    const std::string name(key);
    const int shift = static_cast<int>(modifiers);
    for (int repeat = 0; repeat <= repeats; ++repeat) {
        lumigram_key_event(name.c_str(), 1, shift, repeat > 0 ? 1 : 0);
        EndTask();
    }
    lumigram_key_event(name.c_str(), 0, shift, 0);
    EndTask();
}

bool THeadlessDocument::ProgramBusy() const {
    return lumigram_busy() != 0;
}

bool THeadlessDocument::Tick(int timerId) {
    if (!TimerRunning(timerId)) {
        return false;
    }
    lumigram_tick(timerId);
    EndTask();
    return true;
}

int THeadlessDocument::StartInterval(int timerId, int ms) {
    Intervals.push_back({NextHandle, timerId, ms});
    return NextHandle++;
}

void THeadlessDocument::ClearInterval(int handle) {
    std::erase_if(Intervals, [handle](const TDocumentTimer& t) { return t.Handle == handle; });
}

bool THeadlessDocument::TimerRunning(int timerId) const {
    return std::any_of(Intervals.begin(), Intervals.end(),
                       [timerId](const TDocumentTimer& t) { return t.TimerId == timerId; });
}
