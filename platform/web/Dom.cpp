/*
 * Gives the C++ code plain functions for what it asks of the browser. A call passes from a wrapper
 * in namespace Dom to an EM_JS function, whose JavaScript body hands it to the page's script
 * objects or asks the browser directly. Only numbers and pointers cross that border, so flags
 * travel as 0 or 1 and text as a pointer that UTF8ToString decodes during the call. Control comes
 * back through the exported lumigram_paint_cycle and lumigram_tick, which the browser runs later.
 * No state is kept on this side.
 */
#include "Dom.h"

#include "platform/Timer.h"

#include <emscripten.h>

// Each of these hands its arguments to the page script's LumigramDom object.
// clang-format off
EM_JS(void, dom_create_control, (int id, int parentId, int cls, const char* name, int left, int top,
      int width, int height, int visible, const char* fontColor, const char* color, const char* look), {
    LumigramDom.createControl(id, parentId, cls, UTF8ToString(name), left, top, width, height,
                              visible !== 0, UTF8ToString(fontColor), UTF8ToString(color),
                              UTF8ToString(look));
});
EM_JS(void, dom_place, (int id, int left, int top, int width, int height), {
    LumigramDom.place(id, left, top, width, height);
});
EM_JS(void, dom_show, (int id, int visible), { LumigramDom.show(id, visible !== 0); });
// One call can return only one number, so both sizes share it; TControl::TakeMeasuredSizes splits
// them again. The width has to stay below 32768, or the int turns negative.
EM_JS(int, dom_measured_size, (int id), { return LumigramDom.measuredSize(id); });
EM_JS(void, dom_set_form_look, (const char* caption, const char* color, int cursor, const char* look), {
    LumigramDom.setFormLook(UTF8ToString(caption), UTF8ToString(color), cursor, UTF8ToString(look));
});
EM_JS(void, dom_add_font_substitute, (const char* face, const char* substitute), {
    LumigramDom.addFontSubstitute(UTF8ToString(face), UTF8ToString(substitute));
});
EM_JS(void, dom_set_page_color, (const char* color), { LumigramDom.setPageColor(UTF8ToString(color)); });
EM_JS(void, dom_set_cursor, (int cursor), { LumigramDom.setCursor(cursor); });
// cw and ch are CSS pixels, dw and dh device pixels. On a screen with a ratio of 2, 400 CSS pixels
// cover 800 device pixels.
EM_JS(void, dom_size_canvas, (int cw, int ch, int dw, int dh), { LumigramDom.sizeCanvas(cw, ch, dw, dh); });
// The pointer arrives as a byte offset into HEAPU8. The view is passed afresh on each call because
// Emscripten replaces it when the memory grows, so the script must not keep an old one.
EM_JS(void, dom_blit, (const std::uint8_t* rgba, int x, int y, int w, int h), {
    LumigramDom.blit(HEAPU8, rgba, x, y, w, h);
});
// The `| 0` cuts any fraction off, so the result fits the int return type.
EM_JS(int, dom_screen_width, (), { return screen.width | 0; });
EM_JS(int, dom_screen_height, (), { return screen.height | 0; });
// A microtask runs once the current call stack has unwound but before the browser goes on to its
// next task. The paint cycle therefore never runs inside the code that asked for it. Each call
// queues one more; repeats are not merged here.
EM_JS(void, dom_post_paint_cycle, (), { queueMicrotask(function() { _lumigram_paint_cycle(); }); });
// Two numbers are in play: `id` goes back to lumigram_tick to say whose timer fired, while the
// returned handle belongs to LumigramClock and is what stops it.
EM_JS(int, dom_start_timer, (int id, int ms, int steady), {
    return LumigramClock.start(ms, function() { _lumigram_tick(id); }, steady !== 0);
});
EM_JS(void, dom_stop_timer, (int handle), { LumigramClock.stop(handle); });
EM_JS(void, dom_set_attribute, (int id, const char* name, const char* value), {
    LumigramDom.setAttribute(id, UTF8ToString(name), UTF8ToString(value));
});
EM_JS(void, dom_set_page_description, (const char* words), {
    LumigramDom.setPageDescription(UTF8ToString(words));
});
EM_JS(void, dom_place_crosshair, (int left, int top, int width, int height, int x, int y), {
    LumigramDom.placeCrosshair(left, top, width, height, x, y);
});
EM_JS(void, dom_place_cross_line, (int index, int left, int top, int width, int height, const char* colour), {
    LumigramDom.placeCrossLine(index, left, top, width, height, UTF8ToString(colour));
});
EM_JS(void, dom_adopt_element, (int id, const char* element), {
    LumigramDom.adoptElement(id, UTF8ToString(element));
});
EM_JS(void, dom_set_page_busy, (int busy), { LumigramDom.setPageBusy(busy !== 0); });
EM_JS(void, dom_focus, (int id), { LumigramDom.focus(id); });
EM_JS(int, dom_focused_id, (), { return LumigramDom.focusedId(); });
EM_JS(int, dom_control_at, (int x, int y), { return LumigramDom.controlAt(x, y); });
EM_JS(void, dom_save_picture, (int x, int y, int w, int h), { LumigramDom.savePicture(x, y, w, h); });
EM_JS(void, dom_share_picture, (int x, int y, int w, int h), { LumigramDom.sharePicture(x, y, w, h); });
EM_JS(void, dom_copy_picture, (int x, int y, int w, int h), { LumigramDom.copyPicture(x, y, w, h); });
// The conditional turns whatever the script returns, even undefined, into a plain 1 or 0.
EM_JS(int, dom_start_recording, (int x, int y, int w, int h), {
    return LumigramDom.startRecording(x, y, w, h) ? 1 : 0;
});
// Takes no area: the rectangle is given once, when the recording starts.
EM_JS(void, dom_record_frame, (), { LumigramDom.recordFrame(); });
EM_JS(void, dom_show_menu, (const char* labels, int x, int y), {
    LumigramDom.showMenu(UTF8ToString(labels), x, y);
});
EM_JS(void, dom_focus_menu_item, (int index), { LumigramDom.focusMenuItem(index); });
EM_JS(void, dom_hide_menu, (), { LumigramDom.hideMenu(); });
EM_JS(void, dom_stop_recording, (double ms), { LumigramDom.stopRecording(ms); });
EM_JS(void, dom_abandon_recording, (), { LumigramDom.abandonRecording(); });
// A double, so that a count beyond the int limit of 2147483647 still comes through.
EM_JS(double, dom_recorded_bytes, (), { return LumigramDom.recordedBytes(); });
EM_JS(void, dom_show_recording_mark, (int shown, int x, int y), {
    LumigramDom.showRecordingMark(shown !== 0, x, y);
});
EM_JS(void, dom_show_message, (const char* text, int x, int bottom, int width, int ms), {
    LumigramDom.showMessage(UTF8ToString(text), x, bottom, width, ms);
});
EM_JS(void, dom_open_show, (int cw, int ch, int dw, int dh), { LumigramDom.openShow(cw, ch, dw, dh); });
EM_JS(void, dom_size_show, (int cw, int ch, int dw, int dh), { LumigramDom.sizeShow(cw, ch, dw, dh); });
EM_JS(void, dom_show_blit, (const std::uint8_t* rgba, int x, int y, int w, int h), {
    LumigramDom.showBlit(HEAPU8, rgba, x, y, w, h);
});
EM_JS(void, dom_close_show, (), { LumigramDom.closeShow(); });
// Rounded down, so that a size taken from it does not reach past the window: 1023.6 gives 1023.
EM_JS(int, dom_window_width, (), { return Math.max(0, Math.floor(window.innerWidth)); });
EM_JS(int, dom_window_height, (), { return Math.max(0, Math.floor(window.innerHeight)); });
// A missing or zero ratio fails the comparison and becomes 1, so callers can divide by the result.
EM_JS(double, dom_device_pixel_ratio, (), { return window.devicePixelRatio > 0 ? window.devicePixelRatio : 1; });
// Only the presence of the parameter counts: "?show" and "?show=0" both give 1.
EM_JS(int, dom_address_asks_show, (), { return new URLSearchParams(location.search).has("show") ? 1 : 0; });
// Math.random() lies in [0, 1), so the product stays below 2 to the 32nd, and `>>> 0` drops the
// fraction while keeping it unsigned: 0.5 gives 2147483648, which `| 0` would make negative. Zero
// is a possible seed.
EM_JS(std::uint32_t, dom_show_seed, (), { return (Math.random() * 4294967296) >>> 0; });
EM_JS(void, dom_start, (), { LumigramDom.start(); });
EM_JS(void, dom_show_ended, (const char* message), { LumigramDom.showEnded(UTF8ToString(message)); });
EM_JS(void, dom_alert, (const char* message), { alert(UTF8ToString(message)); });
// clang-format on

namespace Dom {

// The id must already be registered and the parent's element made. The strings are decoded before
// this returns, so the caller may pass buffers that die right after, as TControl's constructor
// does with its colours.
void CreateControl(int id, int parentId, int cls, const char* name, int left, int top, int width,
                   int height, bool visible, const char* fontColor, const char* color,
                   const char* look) {
    dom_create_control(id, parentId, cls, name, left, top, width, height, visible ? 1 : 0,
                       fontColor, color, look);
}
// left and top count from the parent control, not from the form; TControl::FormOrigin adds up the
// levels where form coordinates are needed.
void Place(int id, int left, int top, int width, int height) {
    dom_place(id, left, top, width, height);
}
void Show(int id, bool visible) {
    dom_show(id, visible ? 1 : 0);
}
int MeasuredSize(int id) {
    return dom_measured_size(id);
}
void SetFormLook(const char* caption, const char* color, int cursor, const char* look) {
    dom_set_form_look(caption, color, cursor, look);
}
void AddFontSubstitute(const char* face, const char* substitute) {
    dom_add_font_substitute(face, substitute);
}
void SetPageColor(const char* color) {
    dom_set_page_color(color);
}
void SetCursor(int cursor) {
    dom_set_cursor(cursor);
}
void SizeCanvas(int cssWidth, int cssHeight, int deviceWidth, int deviceHeight) {
    dom_size_canvas(cssWidth, cssHeight, deviceWidth, deviceHeight);
}
void Blit(const std::uint8_t* rgba, int x, int y, int w, int h) {
    dom_blit(rgba, x, y, w, h);
}
int ScreenWidth() {
    return dom_screen_width();
}
int ScreenHeight() {
    return dom_screen_height();
}
void PostPaintCycle() {
    dom_post_paint_cycle();
}
// Steady becomes 1 and any other pace 0. Keep the result: StopTimer takes this handle, not `id`.
int StartTimer(int id, int ms, TTimerPace pace) {
    return dom_start_timer(id, ms, pace == TTimerPace::Steady ? 1 : 0);
}
void StopTimer(int handle) {
    dom_stop_timer(handle);
}
void SetAttribute(int id, const char* name, const char* value) {
    dom_set_attribute(id, name, value);
}

void SetPageDescription(const char* words) {
    dom_set_page_description(words);
}

void PlaceCrosshair(int left, int top, int width, int height, int x, int y) {
    dom_place_crosshair(left, top, width, height, x, y);
}

void PlaceCrossLine(int index, int left, int top, int width, int height, const char* colour) {
    dom_place_cross_line(index, left, top, width, height, colour);
}

void AdoptElement(int id, const char* element) {
    dom_adopt_element(id, element);
}

void SetPageBusy(bool busy) {
    dom_set_page_busy(busy ? 1 : 0);
}

void Focus(int id) {
    dom_focus(id);
}

int FocusedId() {
    return dom_focused_id();
}

// Expects form coordinates, unlike Place, and answers with a control's id, which
// TControl::KeyboardReachable compares with its own.
int ControlAt(int x, int y) {
    return dom_control_at(x, y);
}

void SavePicture(int x, int y, int w, int h) {
    dom_save_picture(x, y, w, h);
}
void CopyPicture(int x, int y, int w, int h) {
    dom_copy_picture(x, y, w, h);
}
bool StartRecording(int x, int y, int w, int h) {
    return dom_start_recording(x, y, w, h) != 0;
}
void RecordFrame() {
    dom_record_frame();
}
// Passed as a double because a 64-bit integer does not cross to JavaScript as an ordinary number.
// Whole milliseconds stay exact up to 2 to the 53rd.
void StopRecording(std::int64_t ms) {
    dom_stop_recording(static_cast<double>(ms));
}
void AbandonRecording() {
    dom_abandon_recording();
}
double RecordedBytes() {
    return dom_recorded_bytes();
}
void ShowRecordingMark(bool shown, int x, int y) {
    dom_show_recording_mark(shown ? 1 : 0, x, y);
}
void ShowMessage(const char* text, int x, int bottom, int width, int ms) {
    dom_show_message(text, x, bottom, width, ms);
}
void OpenShow(int cssWidth, int cssHeight, int deviceWidth, int deviceHeight) {
    dom_open_show(cssWidth, cssHeight, deviceWidth, deviceHeight);
}
void SizeShow(int cssWidth, int cssHeight, int deviceWidth, int deviceHeight) {
    dom_size_show(cssWidth, cssHeight, deviceWidth, deviceHeight);
}
// The pointer follows the same rule as in Blit: it is an offset into the program's memory, meant
// for this call.
void ShowBlit(const std::uint8_t* rgba, int x, int y, int w, int h) {
    dom_show_blit(rgba, x, y, w, h);
}
void CloseShow() {
    dom_close_show();
}
int WindowWidth() {
    return dom_window_width();
}
int WindowHeight() {
    return dom_window_height();
}
double DevicePixelRatio() {
    return dom_device_pixel_ratio();
}
bool AddressAsksShow() {
    return dom_address_asks_show() != 0;
}
std::uint32_t ShowSeed() {
    return dom_show_seed();
}
// TApplication::Run calls this just before it leaves main with the runtime kept alive, so it has
// to return; later work enters the program through callbacks.
void Start() {
    dom_start();
}
// TerminateApplication calls this after stopping the main form's timers, and its own flag keeps a
// second call from getting here.
void ShowEnded(const char* message) {
    dom_show_ended(message);
}
// The browser's alert is modal: this returns only once the user has closed it, and the page's
// timers and painting wait until then.
void Alert(const char* message) {
    dom_alert(message);
}

void SharePicture(int x, int y, int w, int h) {
    dom_share_picture(x, y, w, h);
}

void ShowMenu(const char* labels, int x, int y) {
    dom_show_menu(labels, x, y);
}
void FocusMenuItem(int index) {
    dom_focus_menu_item(index);
}
void HideMenu() {
    dom_hide_menu();
}

} // namespace Dom
