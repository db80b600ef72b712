// The form's keyboard shortcuts.
#include "platform/Form.h"

#include <QKeySequence>
#include <QShortcut>

// The form owns the shortcut and deletes it with itself. Without auto-repeat, a held key runs the
// handler once.
void TForm::BindKey(const char* keys, std::function<void()> handler) {
    const QString text = QString::fromLatin1(keys);
    auto* shortcut = new QShortcut(QKeySequence(text), this);
    shortcut->setObjectName(text);
    shortcut->setAutoRepeat(false);
    connect(shortcut, &QShortcut::activated, this, std::move(handler));
}
