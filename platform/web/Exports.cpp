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
                         still->EventDone();
                     }
                 });
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void lumigram_viewport(int width, int height, double devicePixelRatio) {
    Deliver([&](TForm& form) { form.ViewportChanged(width, height, devicePixelRatio); });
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

EMSCRIPTEN_KEEPALIVE void lumigram_press(int id) {
    Deliver([id](TForm& form) {
        if (TControl* control = TControl::ById(id)) {
            form.PressControl(*control);
        }
    });
}

EMSCRIPTEN_KEEPALIVE void lumigram_focus_step(int next) {
    Deliver([next](TForm& form) { form.FocusStep(next != 0); });
}

// An arrow on the page: 0 left, 1 right, 2 up, 3 down; Shift moves ten. On a
// page the keyboard can no longer reach it walks the focus, as elsewhere.
EMSCRIPTEN_KEEPALIVE void lumigram_page_arrow(int arrow, int shift) {
    Deliver([arrow, shift](TForm& form) {
        if (arrow < 0 || arrow > 3) {
            return;
        }
        const auto a = static_cast<TArrow>(arrow);
        if (!form.PageControl().KeyboardReachable()) {
            form.FocusStep(a == TArrow::Right || a == TArrow::Down);
            return;
        }
        form.PageControl().Move(a, shift != 0 ? TCrossStride::Ten : TCrossStride::Pixel);
    });
}

EMSCRIPTEN_KEEPALIVE void lumigram_key(int index) {
    Deliver([index](TForm& form) { form.KeyPressed(index); });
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
    return form != nullptr && form->Drawing() ? 1 : 0;
}

} // extern "C"
