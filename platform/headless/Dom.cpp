// The page's side of the browser front end, on the headless document in use: the
// calls dom.js answers in a browser, recorded.
#include "platform/web/Dom.h"

#include "platform/HeadlessDocument.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

namespace {

std::string Text(const char* s) {
    // A std::string must not be built from a null pointer, so null becomes empty text.
    return s != nullptr ? s : "";
}

// Far beyond any page (the form's is at most 8192 device pixels a side), and
// small enough that sums of nested places stay well inside 32 bits.
constexpr std::int64_t Coordinate = std::int64_t{1} << 24;

// A box from a corner and a size, as the page's pixels can hold it.
TRect Box(int left, int top, int width, int height) {
    const auto at = [](std::int64_t v) {
        return static_cast<int>(std::clamp(v, -Coordinate, Coordinate));
    };
    // The far edges are summed in 64 bits and clamped after that. A left of 16777206 with a width
    // of 100 ends at 16777216, so the box keeps only 10 of its width. A negative width is not
    // corrected: the right edge then lies left of the left one.
    return {at(left), at(top), at(std::int64_t{left} + width), at(std::int64_t{top} + height)};
}

// Null while no document is in use. Each call below that needs the page tests for this, and then
// does nothing or returns a fixed answer.
THeadlessDocument* Page() {
    return THeadlessDocument::InUse();
}

} // namespace

namespace Dom {

void CreateControl(int id, int parentId, int cls, const char* name, int left, int top, int width,
                   int height, bool visible, const char* fontColor, const char* color,
                   const char* look) {
    if (THeadlessDocument* page = Page()) {
        TDocumentElement e;
        e.Id = id;
        e.ParentId = parentId;
        e.Class = cls;
        e.Name = Text(name);
        e.Box = Box(left, top, width, height);
        e.Visible = visible;
        e.FontColor = Text(fontColor);
        e.Color = Text(color);
        e.Look = Text(look);
        // The element goes in whole, since CreateElement decides where it hangs: an unknown parent
        // puts it under the form, an id already in use replaces the old element, and an id of 0 or
        // less is ignored.
        page->CreateElement(std::move(e));
    }
}

void Place(int id, int left, int top, int width, int height) {
    if (THeadlessDocument* page = Page()) {
        // The place is relative to the parent element. Id 0 is ignored there, as the form's box
        // follows the window's size.
        page->PlaceElement(id, Box(left, top, width, height));
    }
}

void Show(int id, bool visible) {
    if (THeadlessDocument* page = Page()) {
        page->ShowElement(id, visible);
    }
}

int MeasuredSize(int id) {
    const THeadlessDocument* page = Page();
    // Width and height come packed in one int, the width in the upper 16 bits: 80 by 25 is 80 *
    // 65536 + 25 = 5242905.
    return page != nullptr ? page->MeasuredSize(id) : 0;
}

void SetFormLook(const char* caption, const char* color, int cursor, const char* look) {
    if (THeadlessDocument* page = Page()) {
        page->Record.Caption = Text(caption);
        page->Record.FormColor = Text(color);
        page->Record.FormLook = Text(look);
        // The same field that SetCursor writes, so the later of the two calls decides.
        page->Record.Cursor = cursor;
    }
}

void AddFontSubstitute(const char* face, const char* substitute) {
    if (THeadlessDocument* page = Page()) {
        // A face named again gets the new substitute in place of the old one.
        page->Record.FontSubstitutes.insert_or_assign(Text(face), Text(substitute));
    }
}

void SetPageColor(const char* color) {
    if (THeadlessDocument* page = Page()) {
        page->Record.PageColor = Text(color);
    }
}

void SetCursor(int cursor) {
    if (THeadlessDocument* page = Page()) {
        page->Record.Cursor = cursor;
    }
}

void SizeCanvas(int cssWidth, int cssHeight, int deviceWidth, int deviceHeight) {
    if (THeadlessDocument* page = Page()) {
        page->SizeCanvas(cssWidth, cssHeight, deviceWidth, deviceHeight);
    }
}

void Blit(const std::uint8_t* rgba, int x, int y, int w, int h) {
    if (THeadlessDocument* page = Page()) {
        page->Blit(rgba, x, y, w, h);
    }
}

int ScreenWidth() {
    const THeadlessDocument* page = Page();
    return page != nullptr ? page->Window().ScreenWidth : 0;
}

int ScreenHeight() {
    const THeadlessDocument* page = Page();
    return page != nullptr ? page->Window().ScreenHeight : 0;
}

void PostPaintCycle() {
    if (THeadlessDocument* page = Page()) {
        // The paint cycles are run by EndTask, after the program's entry point has returned, and
        // not from within the program's own call.
        page->PostMicrotask();
    }
}

int StartTimer(int id, int ms, TTimerPace /*pace*/) {
    THeadlessDocument* page = Page();
    // The result is the interval's handle, which StopTimer needs; the timer's id will not do.
    // Starting one id twice makes two intervals with separate handles, and the id counts as
    // running until both are cleared. No clock drives them: Tick delivers the ticks.
    return page != nullptr ? page->StartInterval(id, ms) : 0;
}

void StopTimer(int handle) {
    if (THeadlessDocument* page = Page()) {
        page->ClearInterval(handle);
    }
}

void SetAttribute(int id, const char* name, const char* value) {
    if (THeadlessDocument* page = Page()) {
        page->SetAttribute(id, Text(name), Text(value));
    }
}

void SetPageDescription(const char* words) {
    if (THeadlessDocument* page = Page()) {
        page->Record.Description = Text(words);
    }
}

void PlaceCrosshair(int left, int top, int width, int height, int x, int y) {
    if (THeadlessDocument* page = Page()) {
        page->Record.PageFocusBox = Box(left, top, width, height);
        // Box serves here only to add and clamp: its right and bottom edges are left + x and top +
        // y. With left 10 and x 5 the crosshair stands at 15 on the page, not at 5.
        const TRect at = Box(left, top, x, y);
        page->Record.Crosshair = {at.Right, at.Bottom};
    }
}

void PlaceCrossLine(int index, int left, int top, int width, int height, const char* colour) {
    if (THeadlessDocument* page = Page()) {
        auto& lines = page->Record.CrossLines;
        if (static_cast<int>(lines.size()) <= index) {
            // Lines may arrive in any order: index 2 on an empty list makes three entries, the
            // first two blank until they are placed.
            lines.resize(static_cast<std::size_t>(index) + 1);
        }
        // Lines are given relative to the focus box and stored in page coordinates. PlaceCrosshair
        // must therefore have set the box before; moving it later does not move the lines already
        // stored.
        const TRect& focus = page->Record.PageFocusBox;
        lines[static_cast<std::size_t>(index)] = {
            Box(focus.Left + left, focus.Top + top, width, height), Text(colour)};
    }
}

void AdoptElement(int id, const char* element) {
    if (THeadlessDocument* page = Page()) {
        // Adopting the element that is the page's canvas also makes this id the control that
        // clicks on the canvas report.
        page->AdoptElement(id, Text(element));
    }
}

void SetPageBusy(bool busy) {
    if (THeadlessDocument* page = Page()) {
        page->Record.Busy = busy;
    }
}

void Focus(int id) {
    if (THeadlessDocument* page = Page()) {
        // Only a request: a hidden element, or one that is neither a button nor has a tabindex,
        // leaves the focus where it was.
        page->Focus(id);
    }
}

int FocusedId() {
    const THeadlessDocument* page = Page();
    return page != nullptr ? page->FocusedId() : 0;
}

int ControlAt(int x, int y) {
    const THeadlessDocument* page = Page();
    // 0 is a real answer here, the form itself, so a miss has to be -1.
    return page != nullptr ? page->ControlAt(x, y) : -1;
}

void SavePicture(int x, int y, int w, int h) {
    if (THeadlessDocument* page = Page()) {
        // Only the area is kept, not the pixels in it.
        page->Record.SavedPictures.push_back(Box(x, y, w, h));
    }
}

// The headless browser offers no sharing: the picture is downloaded.
void SharePicture(int x, int y, int w, int h) {
    SavePicture(x, y, w, h);
}

void CopyPicture(int x, int y, int w, int h) {
    if (THeadlessDocument* page = Page()) {
        page->Record.CopiedPictures.push_back(Box(x, y, w, h));
    }
}

bool StartRecording(int x, int y, int w, int h) {
    THeadlessDocument* page = Page();
    // One recording at a time: a second start is refused and leaves the running one's area and
    // frame count alone.
    if (page == nullptr || page->Record.Recording) {
        return false;
    }
    page->Record.Recording = true;
    page->Record.RecordingArea = Box(x, y, w, h);
    // Reset at the start and not at the end, so the count of a finished recording can be read
    // until the next one begins.
    page->Record.RecordedFrames = 0;
    return true;
}

void RecordFrame() {
    if (THeadlessDocument* page = Page(); page != nullptr && page->Record.Recording) {
        ++page->Record.RecordedFrames;
    }
}

void StopRecording(std::int64_t /*ms*/) {
    // Stopping and abandoning both need a running recording and end it, so one recording is
    // counted once, as saved or as dropped, however often either is called.
    if (THeadlessDocument* page = Page(); page != nullptr && page->Record.Recording) {
        page->Record.Recording = false;
        ++page->Record.SavedRecordings;
    }
}

void AbandonRecording() {
    if (THeadlessDocument* page = Page(); page != nullptr && page->Record.Recording) {
        page->Record.Recording = false;
        ++page->Record.DroppedRecordings;
    }
}

// The page keeps no encoded bytes: the browser's recorder is not modelled.
double RecordedBytes() {
    return 0;
}

void ShowRecordingMark(bool shown, int x, int y) {
    if (THeadlessDocument* page = Page()) {
        page->Record.RecordingMark = shown;
        // The position is stored even when the mark is being hidden.
        page->Record.RecordingMarkAt = {x, y};
    }
}

void ShowMessage(const char* text, int /*x*/, int /*bottom*/, int /*width*/, int /*ms*/) {
    if (THeadlessDocument* page = Page()) {
        page->Record.Messages.push_back(Text(text));
    }
}

void OpenShow(int /*cssWidth*/, int /*cssHeight*/, int deviceWidth, int deviceHeight) {
    if (THeadlessDocument* page = Page()) {
        // Only the device size matters here, as it sets how many pixels the show's canvas holds.
        page->OpenShow(deviceWidth, deviceHeight);
    }
}

void SizeShow(int /*cssWidth*/, int /*cssHeight*/, int deviceWidth, int deviceHeight) {
    if (THeadlessDocument* page = Page()) {
        page->SizeShow(deviceWidth, deviceHeight);
    }
}

void ShowBlit(const std::uint8_t* rgba, int x, int y, int w, int h) {
    if (THeadlessDocument* page = Page()) {
        page->ShowBlit(rgba, x, y, w, h);
    }
}

void CloseShow() {
    if (THeadlessDocument* page = Page()) {
        page->CloseShow();
    }
}

int WindowWidth() {
    const THeadlessDocument* page = Page();
    return page != nullptr ? page->Window().Width : 0;
}

int WindowHeight() {
    const THeadlessDocument* page = Page();
    return page != nullptr ? page->Window().Height : 0;
}

double DevicePixelRatio() {
    const THeadlessDocument* page = Page();
    // Without a page the ratio is 1, which leaves sizes unscaled where 0 would wipe them out.
    return page != nullptr ? page->Window().DevicePixelRatio : 1;
}

bool AddressAsksShow() {
    const THeadlessDocument* page = Page();
    return page != nullptr && page->Window().AddressAsksShow;
}

std::uint32_t ShowSeed() {
    const THeadlessDocument* page = Page();
    return page != nullptr ? page->Window().ShowSeed : 1;
}

void Start() {
    if (THeadlessDocument* page = Page()) {
        // This calls back into the program: the viewport is delivered before Start returns, so
        // whatever handles it must be set up by then.
        page->Start();
    }
}

void ShowEnded(const char* message) {
    if (THeadlessDocument* page = Page()) {
        // The form loses its children, after which no control counts as shown, can take the focus
        // or is hit by a click.
        page->ShowEnded(Text(message));
    }
}

void ShowMenu(const char* labels, int /*x*/, int /*y*/) {
    if (THeadlessDocument* page = Page()) {
        std::vector<std::string>& items = page->Record.MenuItems;
        // A new menu replaces the old items, but the focused index stays as it was until
        // FocusMenuItem or HideMenu sets it.
        items.clear();
        std::string rest = Text(labels);
        // Each round takes the text before the first line break and cuts it off together with the
        // break, so the search can start from the front again.
        for (auto line = rest.find('\n'); line != std::string::npos; line = rest.find('\n')) {
            items.push_back(rest.substr(0, line));
            rest.erase(0, line + 1);
        }
        // What follows the last break is an item too: "A\nB" gives two items, "A\n" gives "A" and
        // an empty one, and empty text gives a single empty item.
        items.push_back(rest);
    }
}

void FocusMenuItem(int index) {
    if (THeadlessDocument* page = Page()) {
        page->Record.MenuFocus = index;
    }
}

void HideMenu() {
    if (THeadlessDocument* page = Page()) {
        page->Record.MenuItems.clear();
        // No item has the index -1, so it stands for no focus.
        page->Record.MenuFocus = -1;
    }
}

void Alert(const char* message) {
    if (THeadlessDocument* page = Page()) {
        page->Record.Alerts.push_back(Text(message));
    }
}

} // namespace Dom
