/*
 * Paints a button with an optional glyph and caption, and tracks the pointer for its hover look.
 * The look comes from dynamic properties read anew at each paint, so a changed property shows at
 * the next repaint. paintEvent measures the two parts, PlaceContent works out their rectangles,
 * and the drawing follows from those.
 */
#include "platform/SpeedButton.h"

#include "platform/BevelEdge.h"
#include "platform/Focus.h"
#include "platform/Glyphs.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

enum TGlyphLayout : unsigned char { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// A missing or unknown name gives the glyph on the left.
TGlyphLayout LayoutByName(const QString& name) {
    if (name == QLatin1String("blGlyphRight")) {
        return blGlyphRight;
    }
    if (name == QLatin1String("blGlyphTop")) {
        return blGlyphTop;
    }
    if (name == QLatin1String("blGlyphBottom")) {
        return blGlyphBottom;
    }
    return blGlyphLeft;
}

constexpr int Spacing = 4;

// Places glyph and caption as one block, centred unless a margin pins the
// glyph to its edge.
void PlaceContent(QRect area, QSize glyph, QSize text, TGlyphLayout layout, int margin,
                  QRect& glyphRect, QRect& textRect) {
    const bool horizontal = layout == blGlyphLeft || layout == blGlyphRight;
    // The gap only separates two parts; with one of them missing it would push the other 2 pixels
    // off the centre.
    const int gap = glyph.isEmpty() || text.isEmpty() ? 0 : Spacing;
    const QSize block =
        horizontal ? QSize(glyph.width() + gap + text.width(), qMax(glyph.height(), text.height()))
                   : QSize(qMax(glyph.width(), text.width()), glyph.height() + gap + text.height());
    // In an area 100 wide, a 16 pixel glyph and a 40 pixel caption make a block of 16 + 4 + 40 =
    // 60, which starts 20 pixels in.
    QPoint origin(area.left() + (area.width() - block.width()) / 2,
                  area.top() + (area.height() - block.height()) / 2);
    // A margin replaces the centring only along the axis on which glyph and caption are lined up;
    // across it the block stays centred. With the glyph on the right, an area 100 wide from 0, a
    // margin of 4 and a block of 60, the block starts at 99 + 1 - 4 - 60 = 36 and ends 4 pixels
    // short of the edge.
    if (margin >= 0) {
        if (horizontal) {
            origin.setX(layout == blGlyphLeft ? area.left() + margin
                                              : area.right() + 1 - margin - block.width());
        } else {
            origin.setY(layout == blGlyphTop ? area.top() + margin
                                             : area.bottom() + 1 - margin - block.height());
        }
    }
    const QRect b(origin, block);
    switch (layout) {
    case blGlyphLeft:
        glyphRect = QRect(QPoint(b.left(), b.center().y() - glyph.height() / 2), glyph);
        // The text gets the block's full height, and drawText centres the caption within it; the
        // glyph is drawn from its corner, so its centring is worked out here.
        textRect =
            QRect(QPoint(b.left() + glyph.width() + gap, b.top()), QSize(text.width(), b.height()));
        break;
    case blGlyphRight:
        textRect = QRect(b.topLeft(), QSize(text.width(), b.height()));
        glyphRect = QRect(
            QPoint(b.left() + text.width() + gap, b.center().y() - glyph.height() / 2), glyph);
        break;
    case blGlyphTop:
        glyphRect = QRect(QPoint(b.center().x() - glyph.width() / 2, b.top()), glyph);
        textRect = QRect(QPoint(b.left(), b.top() + glyph.height() + gap),
                         QSize(b.width(), text.height()));
        break;
    case blGlyphBottom:
        textRect = QRect(b.topLeft(), QSize(b.width(), text.height()));
        glyphRect =
            QRect(QPoint(b.center().x() - glyph.width() / 2, b.top() + text.height() + gap), glyph);
        break;
    }
}

} // namespace

TSpeedButton::TSpeedButton(QWidget* parent) : TControlOf(parent) {
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::ArrowCursor);
    setAttribute(Qt::WA_Hover);
}

void TSpeedButton::enterEvent(QEnterEvent* event) {
    Hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void TSpeedButton::leaveEvent(QEvent* event) {
    Hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void TSpeedButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    const bool flat = property("flat").toBool();
    const bool down = isDown();
    if (!flat) {
        p.fillRect(rect(), palette().color(QPalette::Button));
    }
    // A flat button shows its edge only under the pointer or while pressed.
    if (!flat || Hovered || down) {
        DrawBevelEdge(p, rect(), down ? bvLowered : bvRaised, 1);
    }
    const QSize glyphSize = property("glyphSize").toSize();
    const QString caption = text();
    const QSize textSize =
        caption.isEmpty() ? QSize() : fontMetrics().size(Qt::TextSingleLine, caption);
    const QVariant marginValue = property("margin");
    // An unset margin must not read as 0, which would pin the block to the edge; any negative
    // value means centred.
    const int margin = marginValue.isValid() ? marginValue.toInt() : -1;
    QRect glyphRect;
    QRect textRect;
    QRect area = rect().adjusted(2, 2, -2, -2);
    if (down) {
        // The contents move with the press. The inset of 2 still leaves one pixel free at the
        // right and bottom after the shift.
        area.translate(1, 1);
    }
    PlaceContent(area, glyphSize, textSize, LayoutByName(property("glyphLayout").toString()),
                 margin, glyphRect, textRect);
    const QString glyph = property("glyph").toString();
    if (!glyph.isEmpty() && !glyphSize.isEmpty()) {
        // Made for the screen's pixel ratio, so that the glyph stays sharp on a scaled display.
        p.drawPixmap(glyphRect.topLeft(), GlyphPixmap(glyph, glyphSize, devicePixelRatioF()));
    }
    if (!caption.isEmpty()) {
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, caption);
    }
    // Drawn last, so that neither background nor contents cover it.
    DrawFocusMark(p, *this);
}

// The core routes the keys (the form's KeyEvent): the button's own handling
// of Space would press it a second time, on the release.
void TSpeedButton::keyPressEvent(QKeyEvent* event) {
    event->ignore();
}

void TSpeedButton::keyReleaseEvent(QKeyEvent* event) {
    event->ignore();
}
