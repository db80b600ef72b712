// The form's page image and paint cycle, its colour and cursor, and the
// viewport events that drive the layout.
#include "platform/Form.h"

#include "Dom.h"
#include "Runtime.h"
#include "WebColors.h"
#include "canvas/FillOutside.h"
#include "platform/Timer.h"
#include "platform/core/ColorNames.h"
#include "platform/core/FontSubstitutes.h"

#include <algorithm>
#include <cmath>

TForm::TForm() : TControl(0) {}

TForm::~TForm() {
    StopTimers();
    ForgetMainForm(this);
}

void TForm::ApplyFormProps(const TFormProps& props) {
    PageColor = 0;
    const std::string color = CssColorByName(props.ColorName);
    for (const auto& [face, substitute] : FontSubstitutes) {
        Dom::AddFontSubstitute(std::string(face).c_str(), std::string(substitute).c_str());
    }
    Dom::SetFormLook(props.Caption, color.c_str(), props.Cursor, props.Look);
    // Through the same setter as every later change of colour.
    TColor c = 0;
    FixedColorByName(props.ColorName, c);
    SetColor(c);
    SetCursor(props.Cursor);
}

void TForm::SetColor(TColor c) {
    if (c == PageColor) {
        return;
    }
    PageColor = c;
    Canvas.Brush.SetColor(c);
    Dom::SetPageColor(CssColor(c).c_str());
    Invalidate();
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

void TForm::Invalidate() {
    Pending = true;
    if (!Posted) {
        Posted = true;
        Dom::PostPaintCycle();
    }
}

void TForm::PaintCycle() {
    Posted = false;
    ProcessPendingPaint();
    DescribePage();
}

void TForm::ProcessPendingPaint() {
    // The first paint waits for the first viewport size, so the layout always
    // runs before it.
    if (!Pending || !SizeKnown) {
        return;
    }
    Pending = false;
    ErasePage(PaintCovers());
    Canvas.ResetClip();
    if (OnPaint) {
        OnPaint();
    }
    Canvas.TakeDirty();
    CopyToScreen({0, 0, Canvas.Surface().Width, Canvas.Surface().Height});
}

// Only the tiles that changed are copied, so a ring's tick copies about the
// ring, not its bounding box.
void TForm::FlushToScreen() {
    for (const TRect& d : Canvas.TakeDamage()) {
        CopyToScreen(d);
    }
}

// The page holds 0xffRRGGBB words; the HTML canvas takes R, G, B, A bytes,
// which read as one little-endian word are a TColor with an opaque alpha.
void TForm::CopyToScreen(TRect d) {
    const TSurface& s = Canvas.Surface();
    d.Left = std::max(d.Left, 0);
    d.Top = std::max(d.Top, 0);
    d.Right = std::min(d.Right, s.Width);
    d.Bottom = std::min(d.Bottom, s.Height);
    if (s.Empty() || d.Left >= d.Right || d.Top >= d.Bottom) {
        return;
    }
    const int w = d.Right - d.Left;
    const int h = d.Bottom - d.Top;
    Staging.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    std::uint32_t* out = Staging.data();
    for (int y = d.Top; y < d.Bottom; ++y) {
        const std::uint32_t* row = s.Row(y) + d.Left;
        for (int x = 0; x < w; ++x) {
            *out++ = 0xff000000u | FromPixel(row[x]);
        }
    }
    Dom::Blit(reinterpret_cast<const std::uint8_t*>(Staging.data()), d.Left, d.Top, w, h);
}

void TForm::RebuildPage(int width, int height, int scale) {
    ClientW = width;
    ClientH = height;
    ScaleFactor = scale;
    const int dw = width * scale;
    const int dh = height * scale;
    Page.assign(static_cast<std::size_t>(dw) * static_cast<std::size_t>(dh), 0);
    TSurface surface;
    if (!Page.empty()) {
        surface = {Page.data(), dw, dh, dw};
    }
    Canvas.SetSurface(surface);
    Canvas.SetScale(scale);
    Dom::SizeCanvas(width, height, dw, dh);
    ErasePage({});
    Canvas.TakeDirty();
    CopyToScreen({0, 0, dw, dh});
}

void TForm::ErasePage(TRect keep) {
    FillOutside(Canvas.Surface(), keep, ScaleFactor, ToPixel(PageColor));
}

void TForm::ViewportChanged(int width, int height, double devicePixelRatio) {
    // The desktop's rule: the nearest whole ratio at or above the screen's.
    const int scale = std::clamp(static_cast<int>(std::ceil(devicePixelRatio - 1e-9)), 1, 4);
    // An 8K screen at ratio 4 is the largest page: bounded so a bad report
    // cannot ask for more memory than a tab has.
    width = std::clamp(width, 0, 8192 / scale);
    height = std::clamp(height, 0, 8192 / scale);
    if (SizeKnown && width == ClientW && height == ClientH && scale == ScaleFactor) {
        return;
    }
    RebuildPage(width, height, scale);
    SizeKnown = true;
    if (OnResize) {
        OnResize();
    }
    EventDone();
}

void TForm::MouseDown(int button, int shift, int x, int y) {
    if (OnMouseDown) {
        OnMouseDown(button, shift, x, y);
    }
    EventDone();
}

bool TForm::TimersRunning() const {
    return std::any_of(Timers.begin(), Timers.end(), [](const TTimer* t) { return t->Enabled(); });
}

void TForm::StopTimers() {
    for (TTimer* t : Timers) {
        t->SetEnabled(false);
    }
}
