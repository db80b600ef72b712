// Keyboard focus: which keys press a control, the focus mark, and the order
// in which Tab walks the controls.
#include "Focus.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

bool IsPressKey(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        return true;
    default:
        return false;
    }
}

void DrawFocusMark(QPainter& p, const QWidget& control) {
    if (!control.hasFocus()) {
        return;
    }
    // drawRect's outline reaches one pixel past the rectangle's right and bottom, hence -3 against
    // 2: a control 20 wide gets a ring over pixels 2 to 17, two free on each side.
    const QRect ring = control.rect().adjusted(2, 2, -3, -3);
    if (ring.width() < 2 || ring.height() < 2) {
        return;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    // Width 0 is a cosmetic pen, one pixel at any scale. The solid white goes first so that it
    // shows in the gaps of the black dots.
    p.setPen(QPen(Qt::white, 0));
    p.drawRect(ring);
    p.setPen(QPen(Qt::black, 0, Qt::DotLine));
    p.drawRect(ring);
    p.restore();
}

bool KeyboardReachable(const QWidget& control, const QWidget& window) {
    if (!control.isVisible() || control.focusPolicy() == Qt::NoFocus || !control.isEnabled()) {
        return false;
    }
    // mapTo needs `window` to be an ancestor of the control.
    const QPoint centre = control.mapTo(&window, control.rect().center());
    if (!window.rect().contains(centre)) {
        return false;
    }
    const QWidget* hit = window.childAt(centre);
    // A child lying over the centre counts as the control itself; a null hit gives false.
    return hit == &control || control.isAncestorOf(hit);
}

bool PressesControl(const QKeyEvent& event, const QWidget& control) {
    // A held key repeats, but only its first event presses.
    return IsPressKey(event) && !event.isAutoRepeat() &&
           KeyboardReachable(control, *control.window());
}

namespace {

struct TPlaced {
    QWidget* Control;
    QRect Box; // in the window's coordinates
};

} // namespace

std::vector<QWidget*> ReadingOrder(const std::vector<QWidget*>& controls, const QWidget& window) {
    std::vector<TPlaced> placed;
    placed.reserve(controls.size());
    for (QWidget* w : controls) {
        placed.push_back({w, QRect(w->mapTo(&window, QPoint(0, 0)), w->size())});
    }
    // Sorting by top first makes the head of each row the highest control still unplaced.
    std::stable_sort(placed.begin(), placed.end(), [](const TPlaced& a, const TPlaced& b) {
        return a.Box.top() != b.Box.top() ? a.Box.top() < b.Box.top() : a.Box.left() < b.Box.left();
    });
    std::vector<QWidget*> order;
    order.reserve(placed.size());
    for (std::size_t first = 0; first < placed.size();) {
        const QRect head = placed[first].Box;
        std::size_t end = first + 1;
        // Measured against the row's head, not the previous control, so a staircase cannot merge
        // into one row. With a head at 10 to 29, a box at 18 to 37 (centre 27) joins; one at 22 to
        // 41 (centre 31) starts a new row.
        while (end < placed.size() && placed[end].Box.center().y() <= head.bottom()) {
            ++end;
        }
        // A row is still in order of top here, so a slightly lower control further left has to
        // move forward.
        std::stable_sort(
            placed.begin() + static_cast<std::ptrdiff_t>(first),
            placed.begin() + static_cast<std::ptrdiff_t>(end),
            [](const TPlaced& a, const TPlaced& b) { return a.Box.left() < b.Box.left(); });
        for (std::size_t i = first; i < end; ++i) {
            order.push_back(placed[i].Control);
        }
        first = end;
    }
    return order;
}
