// The form's page image and paint cycle, its colour and cursor, and the
// window events that drive the layout.
#include "platform/Form.h"

#include "platform/Accessible.h"
#include "platform/Colors.h"
#include "platform/KeyEvents.h"
#include "platform/PageControl.h"
#include "platform/PageImage.h"
#include "platform/core/DeviceScale.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <vector>

namespace {

const QEvent::Type PaintCycleEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

constexpr Qt::WindowFlags BaseFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                      Qt::WindowCloseButtonHint;

} // namespace

TForm::TForm(QWidget* parent)
    : QWidget(parent), TFormFocus<QWidget>(*this, FocusPrimitives(this)),
      WindowSystem(*this, {[this] { LayoutRan(); }, [this] { ProcessPendingPaint(); },
                           [this](TPlacementTimer t) { Placement.TimerExpired(t); },
                           [this] { Placement.FrameChanged(); }}),
      Placement(WindowSystem) {
    // Before the first event that asks for a control's interface.
    InstallAccessibility();
    // The page's control comes first, so every control of the resource lies
    // above it.
    PageStop = new TPageControl(this);
    TFormFocus::SetPageStop(PageStop);
    TFormPage::SetPageStop(*PageStop);
    PageMenu().SetView(&MenuView);
    setWindowFlags(BaseFlags);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The window's first focus goes to the form, not to its first control.
    setFocus(Qt::OtherFocusReason);
}

void TForm::SetColorName(const QString& name) {
    SetColor(FromQColor(ColorByName(name)));
}

void TForm::SetCursor(TCursor c) {
    CursorValue = c;
    if (c == crHandPoint) {
        setCursor(Qt::PointingHandCursor);
    } else {
        setCursor(Qt::ArrowCursor);
    }
}

void TForm::PostPaintCycle() {
    QCoreApplication::postEvent(this, new QEvent(PaintCycleEvent));
}

// A size that is still changing holds the paint back, for a bounded time;
// the first paint waits for the first size notification, so the layout
// always runs before it.
bool TForm::PaintHeld() const {
    return !Placement.SizeKnown() || Placement.HoldsPaint();
}

void TForm::PaintStarts() {
    Placement.Painting();
}

// Device pixels, rounded out to whole client pixels: Qt's update() and
// paintEvent() work in client pixels.
void TForm::CopyToScreen(const TRect& d) {
    const TRect c = DeviceToClient(d, PageScale());
    update(c.Left, c.Top, c.Right - c.Left, c.Bottom - c.Top);
}

bool TForm::event(QEvent* e) {
    if (e->type() == PaintCycleEvent) {
        PaintCycleArrived();
        return true;
    }
    // On another screen the window may have another ratio, and no new size.
    if (e->type() == QEvent::ScreenChangeInternal && DeviceScaleFor(ScreenRatio()) != PageScale()) {
        RebuildPage();
    }
    return QWidget::event(e);
}

void TForm::paintEvent(QPaintEvent* event) {
    // Every pixel painted here is a pixel of the backing store, which follows
    // the window: a window beyond the largest page, which is being asked back
    // to it, is left unpainted until it settles.
    const TRect area = LaidOutArea(width(), height(), PageScale());
    if (Placement.HoldsPaint() && (area.Right < width() || area.Bottom < height())) {
        return;
    }
    QPainter p(this);
    const QRegion beyond = event->region() - QRect(0, 0, PageSize().Width, PageSize().Height);
    for (const QRect& r : beyond) {
        p.fillRect(r, ToQColor(Color()));
    }
    if (Page.isNull()) {
        return;
    }
    // The page holds the screen's own pixels: each is drawn on one, without
    // smoothing, from client rectangles that the scale's rule takes to whole
    // device rectangles.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const TScale s = PageScale();
    const double ratio = s.Ratio();
    for (const QRect& r : event->region()) {
        const TRect d = ClientToDevice({r.left(), r.top(), r.right() + 1, r.bottom() + 1}, s,
                                       Page.width(), Page.height());
        const QRectF source(d.Left, d.Top, d.Right - d.Left, d.Bottom - d.Top);
        p.drawImage(QRectF(source.x() / ratio, source.y() / ratio, source.width() / ratio,
                           source.height() / ratio),
                    Page, source);
    }
    DrawRecordingMark(p, event->region());
}

// The ratio as the window's screen gives it: QWidget's own is cut to
// 1/65536ths, which can put an edge on the next device pixel.
double TForm::ScreenRatio() const {
    if (const QScreen* shown = screen()) {
        return shown->devicePixelRatio();
    }
    return devicePixelRatioF();
}

void TForm::RebuildPage() {
    TPaintCycle::RebuildPage(PageSizeFor(width(), height(), ScreenRatio()));
}

// The canvas's view of the buffer is the only one drawn through: QImage::fill
// could detach a shared image and leave it on the old pixels.
TSurface TForm::NewPageBuffer(const TPageSize& size) {
    const QSize device(size.Device.Width, size.Device.Height);
    if (device.isEmpty()) {
        Page = QImage();
    } else if (Page.size() != device) {
        Page = NewPageImage(device);
    }
    TSurface surface;
    if (!Page.isNull()) {
        surface.Bits = reinterpret_cast<std::uint32_t*>(Page.bits());
        surface.Width = Page.width();
        surface.Height = Page.height();
        surface.Stride = static_cast<int>(Page.bytesPerLine() / 4);
    }
    return surface;
}

void TForm::resizeEvent(QResizeEvent* /*event*/) {
    RebuildPage();
    Placement.Resized();
}

void TForm::LayoutRan() {
    emit resized();
    LaidOut();
}

void TForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        Placement.StateChanged();
    } else if (event->type() == QEvent::ActivationChange) {
        FocusChanged(isActiveWindow() ? TFocusChange::In : TFocusChange::Out);
    }
}

void TForm::PagePressed(TMouseButton button, TShiftState shift, TPoint at) {
    emit mouseDown(button, shift, at.X, at.Y);
}

// Presses on controls never reach here: each control takes its own.
void TForm::mousePressEvent(QMouseEvent* event) {
    event->setAccepted(PointerEvent(PortablePointer(*event)));
}

void TForm::mouseMoveEvent(QMouseEvent* event) {
    event->setAccepted(PointerEvent(PortablePointer(*event)));
}

void TForm::mouseReleaseEvent(QMouseEvent* event) {
    event->setAccepted(PointerEvent(PortablePointer(*event)));
}

void TForm::wheelEvent(QWheelEvent* event) {
    event->setAccepted(WheelEvent(PortableWheel(*event)));
}

// The native window exists and is not mapped yet: the window manager reads
// the hints as it takes the window on.
void TForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    WindowSystem.WriteFrameHints(HasMaximizeButton() ? TMaximizeButton::Shown
                                                     : TMaximizeButton::Hidden);
    Invalidate();
}
