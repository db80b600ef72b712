// The entry points the page script calls: the viewport, the mouse, clicks on
// controls, the keyboard, timer ticks and the posted paint cycle.
#include "Runtime.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/PageControl.h"
#include "platform/Timer.h"
#include "platform/core/EventGuard.h"

#include <emscripten.h>

namespace {

TForm* MainForm() {
    return ApplicationEnded() ? nullptr : TApplication::Instance()->MainForm();
}

// Every call from the page is one event: `handler` runs on the main form, an
// exception from it is shown, and then the focus, the page's words and the
// screen follow what it did, unless it ended the program.
template <class Handler> void Deliver(Handler&& handler) {
    TForm* form = MainForm();
    if (form == nullptr) {
        return;
    }
    DeliverEvent([&] { handler(*form); },
                 [](const std::exception& e) { TApplication::Instance()->ShowException(e); },
                 [] {
                     if (TForm* still = MainForm()) {
                         still->EventEnded();
                     }
                 });
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void lumigram_viewport(int width, int height, double devicePixelRatio,
                                            int deviceWidth, int deviceHeight) {
    Deliver([&](TForm& form) {
        form.ViewportChanged(width, height, devicePixelRatio, deviceWidth, deviceHeight);
    });
}

EMSCRIPTEN_KEEPALIVE int lumigram_largest_side(double devicePixelRatio) {
    return TForm::LargestClientSide(devicePixelRatio);
}

EMSCRIPTEN_KEEPALIVE void lumigram_mouse_down(int button, int shift, int x, int y) {
    Deliver([&](TForm& form) { form.MouseDown(button, shift, x, y); });
}

EMSCRIPTEN_KEEPALIVE void lumigram_click(int id) {
    Deliver([id](TForm& /*form*/) {
        if (TControl* control = TControl::ById(id); control != nullptr && control->OnClick) {
            control->OnClick();
        }
    });
}

// A key going down (1) or up (0) as the page heard it: its KeyboardEvent.key,
// the modifiers (1 Shift, 2 Ctrl, 4 Alt, 8 Meta) and whether it is held down;
// 1 when the page is to prevent the browser's default.
EMSCRIPTEN_KEEPALIVE int lumigram_key_event(const char* key, int down, int shift, int repeat) {
    bool consumed = false;
    const TKeyEvent event{key != nullptr ? key : "", down != 0 ? TKeyPhase::Down : TKeyPhase::Up,
                          TShiftState::FromBits(static_cast<unsigned>(shift)),
                          repeat != 0 ? TKeyRepeat::Held : TKeyRepeat::First};
    Deliver([&](TForm& form) { consumed = form.KeyEvent(event); });
    return consumed ? 1 : 0;
}

// The last tick of a run leaves the page settled, which its words say.
EMSCRIPTEN_KEEPALIVE void lumigram_tick(int id) {
    Deliver([id](TForm& /*form*/) {
        if (TTimer* timer = TimerById(id); timer != nullptr && timer->Enabled()) {
            timer->Tick();
        }
    });
}

// The posted paint cycle describes the page itself.
EMSCRIPTEN_KEEPALIVE void lumigram_paint_cycle() {
    if (TForm* form = MainForm()) {
        form->PaintCycle();
    }
}

// Whether the page is still changing by itself.
EMSCRIPTEN_KEEPALIVE int lumigram_busy() {
    const TForm* form = MainForm();
    return form != nullptr && form->Busy() ? 1 : 0;
}

} // extern "C"
