#pragma once

#include <cstdint>

// The page's side of the browser front end (dom.js): creating and placing the
// controls' elements, the HTML canvas, the timers on the browser's clock.
enum class TTimerPace : unsigned char; // platform/Timer.h

namespace Dom {

void CreateControl(int id, int parentId, int cls, const char* name, int left, int top, int width,
                   int height, bool visible, const char* fontColor, const char* color,
                   const char* look);
void Place(int id, int left, int top, int width, int height);
void Show(int id, bool visible);
// Width in the high and height in the low 16 bits.
int MeasuredSize(int id);

void SetFormLook(const char* caption, const char* color, int cursor, const char* look);
void AddFontSubstitute(const char* face, const char* substitute);
void SetPageColor(const char* color);
void SetCursor(int cursor);
void SizeCanvas(int cssWidth, int cssHeight, int deviceWidth, int deviceHeight);
// Copies w x h RGBA pixels at `rgba` to the canvas at device pixel (x, y).
void Blit(const std::uint8_t* rgba, int x, int y, int w, int h);
int ScreenWidth();
int ScreenHeight();

void PostPaintCycle();
// A timer's interval on the page's clock (clock.js), at its pace.
int StartTimer(int id, int ms, TTimerPace pace);
void StopTimer(int handle);

void SetAttribute(int id, const char* name, const char* value);
// The page's words, on the canvas and in the live region that a screen
// reader announces when they change.
void SetPageDescription(const char* words);
// The page's focus mark over its client rectangle, with the crosshair at
// (x, y) within it, shown while the canvas has the focus; and the crosshair's
// line `index` as a box of one colour, in pixels of that rectangle.
void PlaceCrosshair(int left, int top, int width, int height, int x, int y);
void PlaceCrossLine(int index, int left, int top, int width, int height, const char* colour);
// Makes the page's element `element` (its DOM id) the control `id`.
void AdoptElement(int id, const char* element);
void SetPageBusy(bool busy);
// The keyboard focus: give it to a control (0: back to the form); the
// control holding it (0: the form or none); the control a click at client
// pixel (x, y) reaches.
void Focus(int id);
int FocusedId();
int ControlAt(int x, int y);
// The canvas's device-pixel rectangle as a PNG download, or on the clipboard.
void SavePicture(int x, int y, int w, int h);
void CopyPicture(int x, int y, int w, int h);
// The same picture shared through the system (navigator.share) where the
// browser offers it for files, else downloaded.
void SharePicture(int x, int y, int w, int h);
// Recording the canvas's device-pixel rectangle through the browser's own
// recorder (WebM): start (false when the browser has none), take a frame of
// it now, stop after `ms` of recording and download it, made seekable, as
// lumigram-YYYYMMDD-HHMMSS.webm, or stop and drop it; the bytes recorded so
// far.
bool StartRecording(int x, int y, int w, int h);
void RecordFrame();
void StopRecording(std::int64_t ms);
void AbandonRecording();
double RecordedBytes();
// The recording mark at client pixel (x, y), shown or not.
void ShowRecordingMark(bool shown, int x, int y);
// The message line: `text` above the client point (x, bottom), `width` wide,
// hidden after `ms`.
void ShowMessage(const char* text, int x, int bottom, int width, int ms);

// The page's menu: its items' labels, one a line, at client pixel (x, y);
// the focus on item `index`; the menu gone.
void ShowMenu(const char* labels, int x, int y);
void FocusMenuItem(int index);
void HideMenu();
// The show's canvas over the whole window, above everything, of cssWidth x
// cssHeight CSS pixels and deviceWidth x deviceHeight device ones: opened,
// asking the browser for full screen; sized anew; drawn on as the page's
// canvas is; and taken away, leaving full screen.
void OpenShow(int cssWidth, int cssHeight, int deviceWidth, int deviceHeight);
void SizeShow(int cssWidth, int cssHeight, int deviceWidth, int deviceHeight);
void ShowBlit(const std::uint8_t* rgba, int x, int y, int w, int h);
void CloseShow();
// The window's inner size in CSS pixels and its device pixel ratio now.
int WindowWidth();
int WindowHeight();
double DevicePixelRatio();
// Whether the page's address asks for the show ("?show").
bool AddressAsksShow();
// A seed for the show's choices, new each time.
std::uint32_t ShowSeed();

void Start();
void ShowEnded(const char* message);
void Alert(const char* message);

} // namespace Dom
