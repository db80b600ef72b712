// The entry points the page script calls: the viewport, the pointers and the
// window's focus, clicks on controls, the keyboard, timer ticks and the posted
// paint cycle. Each event arrives raw and leaves as the core's portable one.
#include "Runtime.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/PageControl.h"
#include "platform/Timer.h"
#include "platform/core/EventGuard.h"

#include <cmath>
#include <cstring>
#include <emscripten.h>

namespace {

// The browser's PointerEvent as the core's: its type, pointerType and button
// as the page script passes them untouched.
TPointerPhase PhaseOf(const char* type) {
    if (std::strcmp(type, "pointerdown") == 0) {
        return TPointerPhase::Down;
    }
    if (std::strcmp(type, "pointerup") == 0) {
        return TPointerPhase::Up;
    }
    if (std::strcmp(type, "pointercancel") == 0) {
        return TPointerPhase::Cancel;
    }
    return TPointerPhase::Move;
}

TPointerKind KindOf(const char* pointerType) {
    if (std::strcmp(pointerType, "touch") == 0) {
        return TPointerKind::Touch;
    }
    if (std::strcmp(pointerType, "pen") == 0) {
        return TPointerKind::Pen;
    }
    return TPointerKind::Mouse;
}

// The browser numbers the buttons 0 main, 1 middle, 2 secondary; -1 for a
// move with none changed.
TMouseButton ButtonOf(int button) {
    switch (button) {
    case 0:
        return TMouseButton::Left;
    case 1:
        return TMouseButton::Middle;
    case 2:
        return TMouseButton::Right;
    default:
        break;
    }
    return TMouseButton::None;
}

// A CSS pixel of the page, as a whole client pixel.
TPoint ClientPixel(double x, double y) {
    return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
}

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

// `coarse` is 1 where the screen's pointer is a finger.
EMSCRIPTEN_KEEPALIVE void lumigram_viewport(int width, int height, double devicePixelRatio,
                                            int deviceWidth, int deviceHeight, int coarse) {
    const TPointer pointer = coarse != 0 ? TPointer::Coarse : TPointer::Fine;
    Deliver([&](TForm& form) {
        form.ViewportChanged(width, height, devicePixelRatio, deviceWidth, deviceHeight, pointer);
    });
}

// The least factor the form may be shown at (0 for none), as its last layout
// left it.
EMSCRIPTEN_KEEPALIVE double lumigram_least_scale() {
    const TForm* form = MainForm();
    return form != nullptr ? form->LeastShownScale() : 0;
}

EMSCRIPTEN_KEEPALIVE int lumigram_largest_side(double devicePixelRatio) {
    return TForm::LargestClientSide(devicePixelRatio);
}

// A pointer event on the page's canvas as the page heard it: its type
// ("pointerdown", "pointermove", "pointerup", "pointercancel"), pointerId,
// pointerType, button, the modifiers (as for keys) and where, in the page's
// CSS pixels, and its timeStamp in milliseconds; 1 when the page is to
// prevent the browser's default.
EMSCRIPTEN_KEEPALIVE int lumigram_pointer_event(const char* type, int pointerId,
                                                const char* pointerType, int button, int shift,
                                                double x, double y, double timeStamp) {
    bool consumed = false;
    const TPointerEvent event{PhaseOf(type != nullptr ? type : ""),
                              pointerId,
                              KindOf(pointerType != nullptr ? pointerType : ""),
                              ButtonOf(button),
                              TShiftState::FromBits(static_cast<unsigned>(shift)),
                              ClientPixel(x, y),
                              timeStamp};
    Deliver([&](TForm& form) { consumed = form.PointerEvent(event); });
    return consumed ? 1 : 0;
}

// A wheel event on the canvas, its deltas in CSS pixels; as for a pointer.
EMSCRIPTEN_KEEPALIVE int lumigram_wheel(double deltaX, double deltaY, int shift, double x,
                                        double y) {
    bool consumed = false;
    const TWheelEvent event{deltaX, deltaY, TShiftState::FromBits(static_cast<unsigned>(shift)),
                            ClientPixel(x, y)};
    Deliver([&](TForm& form) { consumed = form.WheelEvent(event); });
    return consumed ? 1 : 0;
}

// The browser window gaining (1) or losing (0) the focus.
EMSCRIPTEN_KEEPALIVE void lumigram_focus(int in) {
    Deliver(
        [in](TForm& form) { form.FocusChanged(in != 0 ? TFocusChange::In : TFocusChange::Out); });
}

// A click on a control first closes the page's menu, as a click anywhere
// outside a menu does.
EMSCRIPTEN_KEEPALIVE void lumigram_click(int id) {
    Deliver([id](TForm& form) {
        form.PageMenu().Close();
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
    Deliver([id](TForm& form) {
        if (TTimer* timer = TimerById(id);
            timer != nullptr && timer->Enabled() && form.TimerMayTick(*timer)) {
            timer->Tick();
        }
    });
}

// The browser's full screen entered (1) or left (0).
EMSCRIPTEN_KEEPALIVE void lumigram_full_screen(int on) {
    Deliver([on](TForm& form) {
        form.FullScreenChanged(on != 0 ? TFullScreen::Entered : TFullScreen::Left);
    });
}

// The posted paint cycle describes the page itself.
EMSCRIPTEN_KEEPALIVE void lumigram_paint_cycle() {
    if (TForm* form = MainForm()) {
        form->PaintCycle();
    }
}

// A click or tap on the page menu's item `index`.
EMSCRIPTEN_KEEPALIVE void lumigram_menu_pick(int index) {
    Deliver([index](TForm& form) { form.PageMenu().Pick(index); });
}

// Whether the page is still changing by itself.
EMSCRIPTEN_KEEPALIVE int lumigram_busy() {
    const TForm* form = MainForm();
    return form != nullptr && form->Busy() ? 1 : 0;
}

} // extern "C"
