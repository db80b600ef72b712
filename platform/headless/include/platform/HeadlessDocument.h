#pragma once

#include "canvas/Types.h"
#include "platform/core/Input.h"
#include "platform/core/TouchTargets.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The browser front end's document without a browser. It keeps what dom.js would
// have built from the program's calls through Dom.h: the controls' elements,
// the canvas's pixels, the running intervals, the focus and the page's words. The user's events go
// to the program through the same entry points that the page script calls, and each ends as a
// browser task does, with the posted paint cycles (microtasks) run. The test is the document's
// clock: no interval fires but when it ticks one.
//
// The document that was constructed last and is still alive is the one in use;
// the program's calls while there is none change nothing.

// Key modifiers, combined with |, numbered as the page script passes them.
enum TKeyModifier : std::uint8_t { kmNone = 0, kmShift = 1, kmCtrl = 2, kmAlt = 4 };
constexpr TKeyModifier operator|(TKeyModifier a, TKeyModifier b) {
    return static_cast<TKeyModifier>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// One control's element, as created, placed and shown.
struct TDocumentElement {
    int Id = 0;
    int ParentId = 0;
    int Class = 0; // TControlClass
    std::string Name;
    TRect Box; // in its parent's element, CSS pixels
    bool Visible = true;
    std::string FontColor;
    std::string Color;
    std::string Look; // JSON
    std::map<std::string, std::string, std::less<>> Attributes;
    std::vector<int> Children; // in the order they were appended
};

// An interval started by the program and not yet cleared.
struct TDocumentTimer {
    int Handle = 0;
    int TimerId = 0;
    int IntervalMs = 0;
};

// The canvas's device pixels as colours, row by row.
struct TCanvasPixels {
    int Width = 0;
    int Height = 0;
    std::vector<TColor> Colors;
    [[nodiscard]] TColor At(int x, int y) const;
    friend bool operator==(const TCanvasPixels&, const TCanvasPixels&) = default;
};

// An HTML canvas's device pixels, as the program's blits left them.
class THeadlessCanvas {
  public:
    // Given a size it is cleared; with no alpha channel it reads as black.
    void Size(int deviceWidth, int deviceHeight);
    // As putImageData: the part of the w x h block that lies on the canvas,
    // which it returns (empty for none).
    TRect Blit(const std::uint8_t* rgba, int x, int y, int w, int h);
    [[nodiscard]] TCanvasPixels Pixels() const;
    [[nodiscard]] int Width() const { return W; }
    [[nodiscard]] int Height() const { return H; }

  private:
    int W = 0;
    int H = 0;
    std::vector<std::uint8_t> Rgba;
};

// The page's own settings and what it was asked to say or keep.
struct TDocumentRecord {
    std::string Caption;
    std::string FormColor;
    std::string FormLook;
    std::string PageColor; // "#rrggbb"
    int Cursor = 0;        // 1: the pointing hand
    std::map<std::string, std::string, std::less<>> FontSubstitutes;
    std::string Description;
    bool Busy = false;
    bool Started = false;
    std::string EndedMessage; // empty while the program runs
    std::vector<std::string> Alerts;
    std::vector<std::string> Messages; // the message line's, in order
    std::vector<TRect> SavedPictures;  // device pixels, right and bottom exclusive
    std::vector<TRect> CopiedPictures;
    // The page's menu while it shows: its labels and the item with the focus.
    std::vector<std::string> MenuItems;
    int MenuFocus = -1;
    // The page's focus mark and its crosshair, in client pixels.
    TRect PageFocusBox;
    TPoint Crosshair;
    // The crosshair's lines as the page's elements hold them, by index: client
    // pixels and the CSS colour.
    struct TCrossBox {
        TRect Box;
        std::string Colour;
    };
    std::vector<TCrossBox> CrossLines;
    // The recording in progress (its device-pixel rectangle and the frames
    // taken of it), and the recordings downloaded and dropped.
    bool Recording = false;
    TRect RecordingArea;
    int RecordedFrames = 0;
    int SavedRecordings = 0;
    int DroppedRecordings = 0;
    bool RecordingMark = false;
    TPoint RecordingMarkAt;
    // The show's canvas over the page: shown now, and how often opened.
    bool ShowOpen = false;
    int ShowsOpened = 0;
};

// The browser window the page is shown in.
struct TBrowserWindow {
    int Width = 800;
    int Height = 600;
    double DevicePixelRatio = 1.0;
    // A finger's screen (a coarse pointer) or a mouse's.
    TPointer Pointer = TPointer::Fine;
    int ScreenWidth = 1024;
    int ScreenHeight = 768;
    // The page's address ends in "?show".
    bool AddressAsksShow = false;
    // What the page's random numbers give the show for a seed.
    std::uint32_t ShowSeed = 1;
};

class THeadlessDocument {
  public:
    explicit THeadlessDocument(TBrowserWindow window = {});
    ~THeadlessDocument();
    THeadlessDocument(const THeadlessDocument&) = delete;
    THeadlessDocument& operator=(const THeadlessDocument&) = delete;

    [[nodiscard]] static THeadlessDocument* InUse();

    // The page's first task: the program's main, which creates the form and
    // hands it to the page by TApplication::Run(); that leaves main's frame
    // and returns here.
    void RunProgram(const std::function<void()>& main);

    // The user's events, each one browser task.
    void Resize(int width, int height, double devicePixelRatio);
    // The screen's pointer changes (a tablet's keyboard and touchpad come
    // and go).
    void UsePointer(TPointer pointer);
    // A click at client pixel (x, y), with the modifiers held: the control
    // there takes it, else the canvas takes the mouse's pointer down and up;
    // the focus stays where it was.
    void ClickAt(int x, int y, TKeyModifier modifiers = kmNone,
                 TMouseButton button = TMouseButton::Left);
    // A click at the middle pixel of the control's element, wherever a click
    // there lands.
    void Click(int id);
    // A key press and release; `key` as KeyboardEvent.key names it ("Tab",
    // " ", "Enter", "Escape", "ArrowDown", "1", "n"), each half one task, as
    // the page script forwards them. The program routes them.
    void Key(std::string_view key, TKeyModifier modifiers = kmNone);
    // The same key held down: its press repeats `repeats` times before the
    // release.
    void HoldKey(std::string_view key, int repeats, TKeyModifier modifiers = kmNone);
    // One interval of the program's timer `timerId`; false when it runs none.
    bool Tick(int timerId);
    // The focus leaves the controls, as a press on the page outside them
    // takes it, with no press.
    void Blur() { Focused = 0; }
    // What the page asks the program when it waits for it to settle: whether
    // it still changes the page by itself.
    [[nodiscard]] bool ProgramBusy() const;

    // What the program made of the page.
    [[nodiscard]] const TDocumentElement* Element(int id) const;
    // Not hidden, nor any element it lies in.
    [[nodiscard]] bool Shown(int id) const;
    // The element's top-left corner in client pixels.
    [[nodiscard]] TPoint Origin(int id) const;
    // The control a click at client pixel (x, y) reaches, as the page script
    // answers it: the canvas's control on the canvas (0 while it has none),
    // 0 elsewhere on the form, -1 off the page.
    [[nodiscard]] int ControlAt(int x, int y) const;
    [[nodiscard]] int FocusedId() const { return Focused; }
    [[nodiscard]] TCanvasPixels Pixels() const { return PageCanvas.Pixels(); }
    [[nodiscard]] int CanvasWidth() const { return PageCanvas.Width(); }
    [[nodiscard]] int CanvasHeight() const { return PageCanvas.Height(); }
    // The show's canvas, as last drawn (kept once it is taken away).
    [[nodiscard]] const THeadlessCanvas& Show() const { return ShowCanvas; }
    // The device rectangles copied to the canvas since the last ForgetBlits().
    [[nodiscard]] const std::vector<TRect>& Blits() const { return BlitRects; }
    void ForgetBlits() { BlitRects.clear(); }
    [[nodiscard]] const std::vector<TDocumentTimer>& Timers() const { return Intervals; }
    [[nodiscard]] bool TimerRunning(int timerId) const;
    [[nodiscard]] const TBrowserWindow& Window() const { return WindowValue; }
    // What the page's random numbers give the next show for a seed.
    void SeedShows(std::uint32_t seed) { WindowValue.ShowSeed = seed; }

    TDocumentRecord Record;

    // The page's side of Dom.h, as Dom.cpp calls it (and a test that builds a
    // page of its own).
    void CreateElement(TDocumentElement element);
    void PlaceElement(int id, const TRect& box);
    void ShowElement(int id, bool visible);
    [[nodiscard]] int MeasuredSize(int id) const;
    void SetAttribute(int id, std::string_view name, std::string_view value);
    // The page's own element `element` (its DOM id, "page" for the canvas)
    // becomes control `id`: the keyboard reaches it, a click on it stays the
    // canvas's.
    void AdoptElement(int id, std::string_view element);
    void SizeCanvas(int cssWidth, int cssHeight, int deviceWidth, int deviceHeight);
    void Blit(const std::uint8_t* rgba, int x, int y, int w, int h);
    void OpenShow(int deviceWidth, int deviceHeight);
    void SizeShow(int deviceWidth, int deviceHeight);
    void ShowBlit(const std::uint8_t* rgba, int x, int y, int w, int h);
    void CloseShow();
    void PostMicrotask() { ++Microtasks; }
    [[nodiscard]] int StartInterval(int timerId, int ms);
    void ClearInterval(int handle);
    void Focus(int id);
    void Start();
    void ShowEnded(std::string_view message);

  private:
    void SendViewport();
    // Runs the posted microtasks, as the browser does at the end of a task.
    void EndTask();
    [[nodiscard]] TDocumentElement* Find(int id);
    [[nodiscard]] bool Focusable(const TDocumentElement& e) const;
    // The topmost element below `parent` at (x, y) in the parent's own
    // pixels; -1 for none.
    [[nodiscard]] int HitBelow(const TDocumentElement& parent, int x, int y) const;

    THeadlessDocument* Previous;
    TBrowserWindow WindowValue;
    std::map<int, TDocumentElement> Elements;
    int Focused = 0;
    int CanvasControl = 0; // the control that adopted the canvas
    int CssW = 0;
    int CssH = 0;
    THeadlessCanvas PageCanvas;
    THeadlessCanvas ShowCanvas;
    std::vector<TRect> BlitRects;
    std::vector<TDocumentTimer> Intervals;
    int NextHandle = 1;
    int Microtasks = 0;
};

// What emscripten_exit_with_live_runtime() throws to leave main's frame; only
// RunProgram catches it.
struct TDocumentTakesOver {};
