// The form's page image and paint cycle, its colour and cursor, and the
// window events that drive the layout.
#include "platform/Form.h"

#include "canvas/FillOutside.h"
#include "platform/Accessible.h"
#include "platform/Colors.h"
#include "platform/PageImage.h"
#include "platform/Timer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const QEvent::Type PaintCycleEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

constexpr Qt::WindowFlags BaseFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                      Qt::WindowCloseButtonHint;

} // namespace

TForm::TForm(QWidget* parent)
    : QWidget(parent),
      WindowSystem(*this, {[this] { emit resized(); }, [this] { ProcessPendingPaint(); },
                           [this](TPlacementTimer t) { Placement.TimerExpired(t); }}),
      Placement(WindowSystem) {
    setWindowFlags(BaseFlags);
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallAccessibility();
    // The window's first focus goes to the form, not to its first control.
    setFocus(Qt::OtherFocusReason);
}

void TForm::SetColor(TColor c) {
    if (c == PageColor) {
        return;
    }
    PageColor = c;
    Canvas.Brush.SetColor(c);
    Invalidate();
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

void TForm::Invalidate() {
    Pending = true;
    if (!Posted) {
        Posted = true;
        QCoreApplication::postEvent(this, new QEvent(PaintCycleEvent));
    }
}

bool TForm::Drawing() const {
    const QList<TTimer*> timers = findChildren<TTimer*>(Qt::FindDirectChildrenOnly);
    return Pending ||
           std::any_of(timers.begin(), timers.end(), [](const TTimer* t) { return t->Enabled(); });
}

void TForm::ProcessPendingPaint() {
    // The first paint waits for the first size notification, so the layout
    // always runs before it; a size that is still changing holds it back too,
    // for a bounded time.
    if (!Pending || !Placement.SizeKnown() || Placement.HoldsPaint()) {
        return;
    }
    Pending = false;
    Placement.Painting();
    ErasePage(PaintCovers());
    Canvas.ResetClip();
    emit painted();
    // The whole window is copied to the screen, so what changed is moot.
    Canvas.TakeDirty();
    update();
}

// Only the tiles that changed are repainted and copied to the screen, so a
// ring's tick copies about the ring, not its bounding box.
void TForm::FlushToScreen() {
    const std::vector<TRect> damage = Canvas.TakeDamage();
    if (damage.empty()) {
        return;
    }
    const int scale = Canvas.Scale();
    QRegion region;
    for (const TRect& d : damage) {
        const int left = d.Left / scale;
        const int top = d.Top / scale;
        const int right = (d.Right + scale - 1) / scale;
        const int bottom = (d.Bottom + scale - 1) / scale;
        region += QRect(left, top, right - left, bottom - top);
    }
    update(region);
}

bool TForm::event(QEvent* e) {
    if (e->type() == PaintCycleEvent) {
        Posted = false;
        ProcessPendingPaint();
        return true;
    }
    return QWidget::event(e);
}

void TForm::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    if (Page.isNull()) {
        p.fillRect(event->rect(), ToQColor(PageColor));
        return;
    }
    // Device pixels map to whole screen pixels at integer ratios; at a
    // fractional ratio the page is scaled without smoothing, so strokes stay
    // crisp instead of blurred.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const int s = ScaleFactor;
    for (const QRect& r : event->region()) {
        p.drawImage(QRectF(r), Page, QRectF(r.x() * s, r.y() * s, r.width() * s, r.height() * s));
    }
}

int TForm::DeviceScale() const {
    const qreal ratio = devicePixelRatioF();
    return std::clamp(static_cast<int>(std::ceil(ratio - 1e-9)), 1, 4);
}

void TForm::RebuildPage() {
    ScaleFactor = DeviceScale();
    const QSize device = size() * ScaleFactor;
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
    Canvas.SetSurface(surface);
    Canvas.SetScale(ScaleFactor);
    ErasePage({});
}

// Through the canvas's own view of the buffer: QImage::fill could detach a
// shared image and leave the canvas pointing at the old pixels.
void TForm::ErasePage(TRect keep) {
    FillOutside(Canvas.Surface(), keep, ScaleFactor, ToPixel(PageColor));
}

void TForm::resizeEvent(QResizeEvent* /*event*/) {
    RebuildPage();
    Placement.Resized();
}

void TForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        Placement.StateChanged();
    }
}

void TForm::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    emit mouseDown(static_cast<int>(event->button()), static_cast<int>(event->modifiers()), pos.x(),
                   pos.y());
}

void TForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Invalidate();
}
