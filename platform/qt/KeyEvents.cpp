// Qt's input events as the core's portable events.
#include "platform/KeyEvents.h"

#include <QChar>

namespace {

// An empty string means the key has no portable name: F5, for one, matches no case and lies
// outside the character range below. Both Enter keys share a name, as do Tab and Backtab; ShiftOf
// keeps the latter two apart.
std::string KeyName(int key) {
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return "Tab";
    case Qt::Key_Space:
        return " ";
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return "Enter";
    case Qt::Key_Select:
        return "Select";
    case Qt::Key_Escape:
        return "Escape";
    case Qt::Key_Left:
        return "ArrowLeft";
    case Qt::Key_Right:
        return "ArrowRight";
    case Qt::Key_Up:
        return "ArrowUp";
    case Qt::Key_Down:
        return "ArrowDown";
    case Qt::Key_Home:
        return "Home";
    case Qt::Key_End:
        return "End";
    case Qt::Key_PageUp:
        return "PageUp";
    case Qt::Key_PageDown:
        return "PageDown";
    case Qt::Key_F10:
        return "F10";
    case Qt::Key_Menu:
        return "ContextMenu";
    default:
        break;
    }
    // Letters, digits and signs: Qt names them by their upper-case character.
    if (key > 0x20 && key < 0x7f) {
        // The range above is printable ASCII without the space, so narrowing to char loses
        // nothing. Key_A is 0x41 and comes back as "a", with or without Shift, which travels in
        // the event's shift state instead.
        return {static_cast<char>(QChar::toLower(static_cast<char32_t>(key)))};
    }
    return {};
}

// Qt reports Shift+Tab as Backtab, with or without the Shift it took.
TShiftState ShiftOf(const QKeyEvent& event) {
    TShiftState s = PortableShift(event.modifiers());
    if (event.key() == Qt::Key_Backtab) {
        s |= TShiftKey::Shift;
    }
    return s;
}

} // namespace

// Modifiers not tested here are dropped, the keypad flag among them, so a digit typed on the
// keypad looks like one from the main row.
TShiftState PortableShift(Qt::KeyboardModifiers m) {
    TShiftState s;
    if ((m & Qt::ShiftModifier) != 0) {
        s |= TShiftKey::Shift;
    }
    if ((m & Qt::ControlModifier) != 0) {
        s |= TShiftKey::Ctrl;
    }
    if ((m & Qt::AltModifier) != 0) {
        s |= TShiftKey::Alt;
    }
    if ((m & Qt::MetaModifier) != 0) {
        s |= TShiftKey::Meta;
    }
    return s;
}

// The caller lends the string that holds the name; its old contents are overwritten before the
// event is built from it. A key without a name still yields an event, with an empty name.
TKeyEvent PortableKey(const QKeyEvent& event, std::string& name) {
    name = KeyName(event.key());
    // Whatever isn't a KeyPress counts as Up, so only key presses and releases belong here.
    return {name, event.type() == QEvent::KeyPress ? TKeyPhase::Down : TKeyPhase::Up,
            ShiftOf(event), event.isAutoRepeat() ? TKeyRepeat::Held : TKeyRepeat::First};
}

namespace {

// Back, forward and other extra buttons give None, and so does a move: Qt reports NoButton for it
// even while a button is held.
TMouseButton ButtonOf(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton:
        return TMouseButton::Left;
    case Qt::RightButton:
        return TMouseButton::Right;
    case Qt::MiddleButton:
        return TMouseButton::Middle;
    default:
        break;
    }
    return TMouseButton::None;
}

TPointerKind KindOf(const QPointerEvent& event) {
    switch (event.pointerType()) {
    case QPointingDevice::PointerType::Finger:
        return TPointerKind::Touch;
    case QPointingDevice::PointerType::Pen:
    case QPointingDevice::PointerType::Eraser:
        return TPointerKind::Pen;
    default:
        break;
    }
    return TPointerKind::Mouse;
}

TPointerPhase PhaseOf(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press. Counted as Down, a quick pair reads
    // Down, Up, Down, Up; otherwise the second Up would follow a Move.
    case QEvent::MouseButtonDblClick:
        return TPointerPhase::Down;
    case QEvent::MouseButtonRelease:
        return TPointerPhase::Up;
    default:
        break;
    }
    return TPointerPhase::Move;
}

} // namespace

TPointerEvent PortablePointer(const QMouseEvent& event) {
    const QPoint at = event.position().toPoint();
    return {PhaseOf(event.type()),
            0,
            KindOf(event),
            ButtonOf(event.button()),
            PortableShift(event.modifiers()),
            TPoint{at.x(), at.y()},
            static_cast<double>(event.timestamp())};
}

TWheelEvent PortableWheel(const QWheelEvent& event) {
    const QPoint at = event.position().toPoint();
    // Qt's angle is in eighths of a degree, 120 a notch; a notch is taken
    // as a hundred pixels, as browsers commonly report it.
    const QPoint angle = event.angleDelta();
    constexpr double PixelsPerEighth = 100.0 / 120.0;
    // Both signs are flipped: a notch away from the user is +120 in Qt and becomes -120 * 100 /
    // 120 = -100 here. A finer step of 30 gives -25.
    return {-angle.x() * PixelsPerEighth, -angle.y() * PixelsPerEighth,
            PortableShift(event.modifiers()), TPoint{at.x(), at.y()}};
}
