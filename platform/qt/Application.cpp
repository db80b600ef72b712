#include "platform/Application.h"

#include "platform/Form.h"
#include "platform/Hints.h"
#include "platform/Startup.h"
#include "platform/Trace.h"
#include "platform/core/EventGuard.h"

#include <QMessageBox>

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
    DeliverEvent([&] { handled = QApplication::notify(receiver, event); },
                 [this](const std::exception& e) { ShowException(e); },
                 // Drawing done by the handler reaches the screen now, and only
                 // what changed.
                 [this] {
                     if (Main != nullptr) {
                         Main->FlushToScreen();
                     }
                 });
    return handled;
}
