// The entry points the page script calls: the viewport, the mouse, clicks on
// controls, the keyboard, timer ticks and the posted paint cycle.
#include "Runtime.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Timer.h"

#include <emscripten.h>

namespace {

TForm* MainForm() {
    return ApplicationEnded() ? nullptr : TApplication::Instance()->MainForm();
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void lumigram_viewport(int width, int height, double devicePixelRatio) {
    if (TForm* form = MainForm()) {
        form->ViewportChanged(width, height, devicePixelRatio);
    }
}

EMSCRIPTEN_KEEPALIVE void lumigram_mouse_down(int button, int shift, int x, int y) {
    if (TForm* form = MainForm()) {
        form->MouseDown(button, shift, x, y);
    }
}

EMSCRIPTEN_KEEPALIVE void lumigram_click(int id) {
    TForm* form = MainForm();
    TControl* control = TControl::ById(id);
    if (form == nullptr || control == nullptr || !control->OnClick) {
        return;
    }
    control->OnClick();
    // Quit may have ended the program.
    if (MainForm() != nullptr) {
        form->EventDone();
    }
}

EMSCRIPTEN_KEEPALIVE void lumigram_press(int id) {
    TForm* form = MainForm();
    TControl* control = TControl::ById(id);
    if (form == nullptr || control == nullptr) {
        return;
    }
    form->PressControl(*control);
    if (MainForm() != nullptr) {
        form->EventDone();
    }
}

EMSCRIPTEN_KEEPALIVE void lumigram_focus_step(int next) {
    if (TForm* form = MainForm()) {
        form->FocusStep(next != 0);
    }
}

EMSCRIPTEN_KEEPALIVE void lumigram_key(int index) {
    if (TForm* form = MainForm()) {
        form->KeyPressed(index);
        // Quit may have ended the program.
        if (MainForm() != nullptr) {
            form->EventDone();
        }
    }
}

EMSCRIPTEN_KEEPALIVE void lumigram_tick(int id) {
    if (TTimer* timer = TimerById(id);
        timer != nullptr && timer->Enabled() && MainForm() != nullptr) {
        timer->Tick();
        // The last tick of a run leaves the page settled, which its words say.
        if (TForm* form = MainForm()) {
            form->EventDone();
        }
    }
}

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
