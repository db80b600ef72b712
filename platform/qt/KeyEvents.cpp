#include "platform/KeyEvents.h"

#include <QChar>

namespace {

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
    default:
        break;
    }
    // Letters, digits and signs: Qt names them by their upper-case character.
    if (key > 0x20 && key < 0x7f) {
        return {static_cast<char>(QChar::toLower(static_cast<char32_t>(key)))};
    }
    return {};
}

TShiftState ShiftOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers m = event.modifiers();
    TShiftState s;
    // Qt reports Shift+Tab as Backtab, with or without the Shift it took.
    if ((m & Qt::ShiftModifier) != 0 || event.key() == Qt::Key_Backtab) {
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

} // namespace

TKeyEvent PortableKey(const QKeyEvent& event, std::string& name) {
    name = KeyName(event.key());
    return {name, event.type() == QEvent::KeyPress ? TKeyPhase::Down : TKeyPhase::Up,
            ShiftOf(event), event.isAutoRepeat() ? TKeyRepeat::Held : TKeyRepeat::First};
}
