#include "platform/Application.h"

#include "platform/Form.h"
#include "platform/Hints.h"
#include "platform/KeyEvents.h"
#include "platform/Startup.h"
#include "platform/Trace.h"
#include "platform/core/EventGuard.h"

#include <QMessageBox>
#include <QPointer>

namespace {

// The form an event's receiver belongs to; none while the form is being
// taken apart, as its type then no longer says TForm.
TForm* FormOf(const QObject* receiver) {
    for (const QObject* o = receiver; o != nullptr; o = o->parent()) {
        if (const auto* w = qobject_cast<const QWidget*>(o)) {
            return qobject_cast<TForm*>(w->window());
        }
    }
    return nullptr;
}

// A key for a control of the form (or the form itself) goes to the core's
// routing first; what it does not keep goes on to the toolkit.
bool RoutedKey(TForm* form, QObject* receiver, QEvent* event) {
    if (form == nullptr ||
        (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (widget == nullptr) {
        return false;
    }
    std::string name;
    const TKeyEvent key = PortableKey(*static_cast<QKeyEvent*>(event), name);
    return form->KeyEvent(*widget, key);
}

} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Ties the window to its desktop entry (the Wayland app id).
    setDesktopFileName(QStringLiteral("io.github.wickerfen.lumigram"));
    LetClicksThroughHints(*this);
    TraceMark("application made");
    TraceWindowEvents(*this);
}

TApplication* TApplication::Instance() {
    return qobject_cast<TApplication*>(qApp);
}

void TApplication::Initialize() {
    setQuitOnLastWindowClosed(true);
}

QString TApplication::Title() const {
    return Main != nullptr ? Main->windowTitle() : applicationName();
}

int TApplication::Run() {
    if (Main != nullptr) {
        Main->setWindowState(Qt::WindowMaximized);
        Main->show();
        TraceMark("show asked for");
    }
    // The window exists now: what fails from here on is not a failure to open it.
    EndStartupGuard();
    return exec();
}

void TApplication::Terminate() {
    quit();
}

void TApplication::ShowException(const std::exception& e) {
    QMessageBox::critical(Main, Title(), QString::fromLocal8Bit(e.what()));
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    // Looked up before: the event may delete its receiver.
    const QPointer<TForm> form = FormOf(receiver);
    DeliverEvent(
        [&] {
            handled = RoutedKey(form, receiver, event) || QApplication::notify(receiver, event);
        },
        [this](const std::exception& e) { ShowException(e); },
        // The form's end of the event; an event for none of its controls
        // still shows what it drew, unless the main form is being taken apart
        // (its type then no longer says TForm, and its screen is gone).
        [this, &form] {
            if (form != nullptr) {
                form->EventEnded();
            } else if (auto* main = qobject_cast<TForm*>(static_cast<QObject*>(Main))) {
                main->FlushToScreen();
            }
        });
    return handled;
}
