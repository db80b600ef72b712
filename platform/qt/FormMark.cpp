// The recording mark over the page.
#include "platform/Form.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

constexpr int MarkInset = 6;
constexpr int MarkSize = 10;

} // namespace

QRect TForm::MarkRect() const {
    const TRect page = PageBox();
    // Below 16 pixels either way the mark has no room, and the empty rectangle makes
    // DrawRecordingMark draw nothing.
    if (page.Right - page.Left < MarkInset + MarkSize ||
        page.Bottom - page.Top < MarkInset + MarkSize) {
        return {};
    }
    return {page.Left + MarkInset, page.Top + MarkInset, MarkSize, MarkSize};
}

void TForm::SetRecordingMark(TRecordingMark mark) {
    if (mark == Mark) {
        return;
    }
    Mark = mark;
    // The mark is painted over the page at the next paint event and never into the page image, so
    // pictures copied from that image lack it.
    update(MarkRect());
    DescribePage();
}

void TForm::DrawRecordingMark(QPainter& p, const QRegion& region) const {
    const QRect r = MarkRect();
    if (Mark != rmShown || r.isEmpty() || !region.intersects(r)) {
        return;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(QColor(0xe0, 0x10, 0x10));
    // The half-pixel inset keeps the one-pixel outline inside MarkRect, the area SetRecordingMark
    // repaints.
    p.drawEllipse(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
    p.restore();
}
