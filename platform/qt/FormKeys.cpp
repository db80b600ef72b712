// The form's keyboard: Qt's key events as the core's portable keys, and what
// the core's routing asks of the form.
#include "platform/Focus.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/PageControl.h"

#include <QAbstractButton>

void TForm::BindKey(const char* keys, std::function<void()> handler) {
    Keys.Bind(keys, std::move(handler));
}

bool TForm::KeyEvent(QWidget& receiver, const TKeyEvent& key) {
    KeyReceiver = &receiver;
    const bool consumed = Keys.Deliver(*this, key);
    KeyReceiver = nullptr;
    return consumed;
}

TKeyHolder TForm::KeyHolder() const {
    if (KeyReceiver == nullptr || KeyReceiver == this) {
        return TKeyHolder::Form;
    }
    if (KeyReceiver != PageStop) {
        return TKeyHolder::Control;
    }
    return KeyboardReachable(*PageStop, *this) ? TKeyHolder::ReachablePage : TKeyHolder::Page;
}

void TForm::MoveCross(TArrow arrow, TCrossStride stride) {
    PageStop->Move(arrow, stride);
}

// As a click: only a control the keyboard can reach (one hidden or covered
// since it took the focus is not pressed).
void TForm::PressFocused() {
    QWidget* control = KeyReceiver;
    if (control == nullptr || !KeyboardReachable(*control, *this)) {
        return;
    }
    if (control == PageStop) {
        PageStop->Press();
    } else if (auto* label = qobject_cast<TLabel*>(control)) {
        label->Click();
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->click();
    }
}
