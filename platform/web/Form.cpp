// The form's page image and paint cycle, its colour and cursor, and the
// viewport events that drive the layout.
#include "platform/Form.h"

#include "Dom.h"
#include "Runtime.h"
#include "WebColors.h"
#include "platform/PageControl.h"
#include "platform/PageShow.h"
#include "platform/core/ColorNames.h"
#include "platform/core/DeviceScale.h"
#include "platform/core/FontSubstitutes.h"
#include "platform/core/MessageLine.h"

#include <algorithm>

// The page's control comes first, as on the desktop; the form's children own
// it.
TForm::TForm()
    : TControl(0), TFormFocus<TControl>(*this, FocusPrimitives(this)),
      PageStop(new TPageControl(this)) {
    TFormFocus::SetPageStop(PageStop);
    TFormPage::SetPageStop(*PageStop);
    PageMenu().SetView(&MenuView);
    // A letter no browser keeps for itself.
    BindKey("F", [this] { StartShow(); });
    PageMenu().Add(
        "Full-screen show", [this] { StartShow(); }, TMenuGroup::FrontEnd);
}

TForm::~TForm() {
    StopTimers();
    ForgetMainForm(this);
}

void TForm::ApplyFormProps(const TFormProps& props) {
    const std::string color = CssColorByName(props.ColorName);
    for (const auto& [face, substitute] : FontSubstitutes) {
        Dom::AddFontSubstitute(std::string(face).c_str(), std::string(substitute).c_str());
    }
    Dom::SetFormLook(props.Caption, color.c_str(), props.Cursor, props.Look);
    // Through the same setter as every later change of colour; the page's
    // colour is set even when the resource's is the one the form starts with.
    TColor c = 0;
    FixedColorByName(props.ColorName, c);
    SetColor(c);
    PageColorChanged(c);
    Invalidate();
    SetCursor(props.Cursor);
}

void TForm::PageColorChanged(TColor c) {
    Dom::SetPageColor(CssColor(c).c_str());
}

void TForm::SetCursor(TCursor c) {
    CursorValue = c;
    Dom::SetCursor(c);
}

int TForm::ScreenWidth() const {
    return Dom::ScreenWidth();
}
int TForm::ScreenHeight() const {
    return Dom::ScreenHeight();
}

void TForm::PostPaintCycle() {
    Dom::PostPaintCycle();
}

void TForm::PaintCycle() {
    PaintCycleArrived();
    DescribePage();
    TakeAddressShow();
}

void TForm::RunPaintHandler() {
    if (OnPaint) {
        OnPaint();
    }
}

void TForm::CopyToScreen(const TRect& d) {
    Dom::Blit(RgbaOf(Canvas.Surface(), d, Staging), d.Left, d.Top, d.Right - d.Left,
              d.Bottom - d.Top);
}

TSurface TForm::NewPageBuffer(const TPageSize& size) {
    const int dw = size.Device.Width;
    const int dh = size.Device.Height;
    Page.assign(static_cast<std::size_t>(dw) * static_cast<std::size_t>(dh), 0);
    Dom::SizeCanvas(size.Width, size.Height, dw, dh);
    ShowWholePageLater();
    return Page.empty() ? TSurface{} : TSurface{Page.data(), dw, dh, dw};
}

int TForm::LargestClientSide(double devicePixelRatio) {
    return ::LargestClientSide(DeviceScaleFor(devicePixelRatio));
}

// `deviceWidth` x `deviceHeight` is the canvas's size in the screen's pixels
// where the browser says it (0 where it does not).
// A change of pointer alone lays the form out again.
void TForm::ViewportChanged(int width, int height, double devicePixelRatio, int deviceWidth,
                            int deviceHeight, TPointer pointer) {
    // The window the show fills is not the form's: the form keeps its page.
    if (Show) {
        Show->FitWindow();
        return;
    }
    const TPageSize size =
        PageSizeFor(width, height, devicePixelRatio, {deviceWidth, deviceHeight});
    if (HasPage() && size == PageSize() && pointer == Pointer()) {
        return;
    }
    SetPointer(pointer);
    RebuildPage(size);
    if (OnResize) {
        OnResize();
    }
    LaidOut();
}

void TForm::PagePressed(TMouseButton button, TShiftState shift, TPoint at) {
    if (OnMouseDown) {
        OnMouseDown(button, shift, at.X, at.Y);
    }
}

void TForm::ShowMessage(const std::string& text) {
    const TRect page = PageArea ? PageArea() : TRect{};
    if (page.Empty() || text.empty()) {
        return;
    }
    Dom::ShowMessage(text.c_str(), page.Left, page.Bottom, page.Right - page.Left, MessageShownMs);
}

void TForm::SetRecordingMark(TRecordingMark mark) {
    const TRect page = PageBox();
    Dom::ShowRecordingMark(mark == rmShown, page.Left, page.Top);
}
