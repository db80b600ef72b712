// The page script's event handling: the user's events reach the program
// through its entry points, each as one browser task, and the intervals and
// key bindings the program set up decide where they go.
#include "EntryPoints.h"
#include "platform/HeadlessPage.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace {

// Microtasks that post more microtasks run in the same drain; a program that
// posted them for ever would hang the browser, and stops the page here.
constexpr int MaxMicrotasks = 1000;

// Tab, Shift+Tab and the arrows walk the form's order: 1 on, 0 back; -1 for
// any other key.
int WalkStep(std::string_view key, bool shift) {
    if (key == "Tab") {
        return shift ? 0 : 1;
    }
    if (key == "ArrowRight" || key == "ArrowDown") {
        return 1;
    }
    if (key == "ArrowLeft" || key == "ArrowUp") {
        return 0;
    }
    return -1;
}

// The arrows on the focused canvas: 0 left, 1 right, 2 up, 3 down; -1 for any
// other key.
int PageArrow(std::string_view key) {
    constexpr std::string_view Arrows[] = {"ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown"};
    const auto* at = std::find(std::begin(Arrows), std::end(Arrows), key);
    return at != std::end(Arrows) ? static_cast<int>(at - std::begin(Arrows)) : -1;
}

std::string Lowered(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

} // namespace

void THeadlessPage::EndTask() {
    for (int run = 0; Microtasks > 0 && run < MaxMicrotasks; ++run) {
        --Microtasks;
        lumigram_paint_cycle();
    }
}

void THeadlessPage::RunProgram(const std::function<void()>& main) {
    try {
        main();
    } catch (const TPageTakesOver&) {
        // main's frame is gone; the page runs the program from here on.
    }
    EndTask();
}

// The page script's start: the mouse and the keyboard are listened to from
// here on, and the program hears the window's size at once.
void THeadlessPage::Start() {
    Record.Started = true;
    lumigram_viewport(WindowValue.Width, WindowValue.Height, WindowValue.DevicePixelRatio);
}

void THeadlessPage::Resize(int width, int height, double devicePixelRatio) {
    WindowValue.Width = width;
    WindowValue.Height = height;
    WindowValue.DevicePixelRatio = devicePixelRatio;
    Find(0)->Box = {0, 0, width, height};
    if (Record.Started) {
        lumigram_viewport(width, height, devicePixelRatio);
    }
    EndTask();
}

// A press never moves the focus: the page script prevents the browser's
// default on controls and canvas alike.
void THeadlessPage::ClickAt(int x, int y) {
    const int hit = ControlAt(x, y);
    if (hit > 0 && hit != CanvasControl) {
        lumigram_click(hit);
    } else if (hit >= 0) {
        if (Record.Started && x < CssW && y < CssH) {
            lumigram_mouse_down(1, 0, x, y);
        }
    }
    EndTask();
}

void THeadlessPage::Click(int id) {
    const TPageElement* e = Element(id);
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

void THeadlessPage::Key(std::string_view key, TKeyModifier modifiers) {
    if (!Record.Started) {
        return;
    }
    const bool ctrl = (modifiers & kmCtrl) != 0;
    const bool shift = (modifiers & kmShift) != 0;
    const bool alt = (modifiers & kmAlt) != 0;
    const int walk = WalkStep(key, shift);
    const bool onCanvas = Focused != 0 && Focused == CanvasControl;
    if (const int arrow = PageArrow(key); arrow >= 0 && onCanvas && !ctrl && !alt) {
        lumigram_page_arrow(arrow, shift ? 1 : 0);
    } else if (walk >= 0 && !ctrl && !alt) {
        lumigram_focus_step(walk);
    } else if ((key == " " || key == "Enter") && Focused > 0 && !ctrl && !alt) {
        lumigram_press(Focused);
    } else if (!alt) {
        const std::string lowered = Lowered(key);
        const auto bound = std::find_if(Keys.begin(), Keys.end(), [&](const TPageKey& k) {
            return k.Ctrl == ctrl && k.Shift == shift && k.Key == lowered;
        });
        if (bound != Keys.end()) {
            lumigram_key(bound->Index);
        }
    }
    EndTask();
}

bool THeadlessPage::ProgramBusy() const {
    return lumigram_busy() != 0;
}

bool THeadlessPage::Tick(int timerId) {
    if (!TimerRunning(timerId)) {
        return false;
    }
    lumigram_tick(timerId);
    EndTask();
    return true;
}

int THeadlessPage::StartInterval(int timerId, int ms) {
    Intervals.push_back({NextHandle, timerId, ms});
    return NextHandle++;
}

void THeadlessPage::ClearInterval(int handle) {
    std::erase_if(Intervals, [handle](const TPageTimer& t) { return t.Handle == handle; });
}

bool THeadlessPage::TimerRunning(int timerId) const {
    return std::any_of(Intervals.begin(), Intervals.end(),
                       [timerId](const TPageTimer& t) { return t.TimerId == timerId; });
}

void THeadlessPage::BindKey(std::string_view portable, int index) {
    TPageKey key;
    key.Index = index;
    std::string_view rest = portable;
    for (auto plus = rest.find('+'); plus != std::string_view::npos && plus + 1 < rest.size();
         plus = rest.find('+')) {
        const std::string_view part = rest.substr(0, plus);
        key.Ctrl = key.Ctrl || part == "Ctrl";
        key.Shift = key.Shift || part == "Shift";
        rest.remove_prefix(plus + 1);
    }
    key.Key = Lowered(rest);
    Keys.push_back(std::move(key));
}
