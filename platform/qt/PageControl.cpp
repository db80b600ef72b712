/*
 * A widget laid over the page so that the page can take the keyboard focus; while focused it
 * paints the focus mark and the crosshair. Page and crosshair come in the form's coordinates, so
 * the widget's own position is taken off before painting.
 */
#include "platform/PageControl.h"

#include "platform/Colors.h"
#include "platform/Focus.h"
#include "platform/Form.h"

#include <QPainter>

TPageControl::TPageControl(TForm* form) : QWidget(form), Form(form) {
    setObjectName(QStringLiteral("page"));
    setAccessibleName(QStringLiteral("Page"));
    // Tab reaches it; a click never gives it the focus, as with every control.
    setFocusPolicy(Qt::TabFocus);
    // Has no area until Place gives it the page's rectangle.
    setGeometry(0, 0, 0, 0);
}

void TPageControl::Place(const TRect& page) {
    setGeometry(page.Left, page.Top, page.Right - page.Left, page.Bottom - page.Top);
}

void TPageControl::Pressed(TPoint at) {
    // Listeners hear of the press before the form acts on it.
    emit pressed();
    Form->PressPage(at);
}

QRect TPageControl::CrossArea() const {
    const TRect r = Crosshair().Covers();
    return {r.Left - x(), r.Top - y(), r.Right - r.Left, r.Bottom - r.Top};
}

void TPageControl::UpdateCross() {
    if (Crosshair().OnPage()) {
        update(CrossArea());
    }
}

void TPageControl::paintEvent(QPaintEvent* /*event*/) {
    if (!hasFocus()) {
        return;
    }
    QPainter p(this);
    DrawFocusMark(p, *this);
    for (const TCrossLine& line : Crosshair().Lines()) {
        const TRect& b = line.Box;
        p.fillRect(b.Left - x(), b.Top - y(), b.Right - b.Left, b.Bottom - b.Top,
                   ToQColor(line.Colour));
    }
}

void TPageControl::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // What paintEvent draws depends on the focus, so a change of it needs the whole widget
    // repainted.
    update();
}

void TPageControl::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}
