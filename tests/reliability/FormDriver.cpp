#include "FormDriver.h"

#include "Settle.h"

#include <QCoreApplication>
#include <QTest>
#include <QWindow>

namespace {

// Longer than any run: the timers start and stop as the handlers say, but only
// Tick() makes them tick.
constexpr int ManualTimerInterval = 24 * 60 * 60 * 1000;

} // namespace

TFormDriver::TFormDriver() {
    FirstPaintDone = 0;
    FormPtr = std::make_unique<TJForm>();
    JForm = FormPtr.get();
    FormPtr->Timer1->SetInterval(ManualTimerInterval);
    FormPtr->Timer2->SetInterval(ManualTimerInterval);
    FormPtr->setWindowState(Qt::WindowMaximized);
    FormPtr->show();
    (void)QTest::qWaitForWindowExposed(FormPtr.get());
    // Keys reach the window only while it is the active one.
    FormPtr->activateWindow();
    (void)QTest::qWaitForWindowActive(FormPtr.get());
    Settle();
}

TFormDriver::~TFormDriver() {
    JForm = nullptr;
}

void TFormDriver::Settle() {
    ::Settle(*FormPtr);
}

void TFormDriver::Click(QPoint clientPos, Qt::MouseButton button, Qt::KeyboardModifiers mods,
                        TClickTiming timing) {
    QWindow* w = FormPtr->windowHandle();
    // QTest's clock, so its own clicks elsewhere never pair with ours.
    QTest::lastMouseTimestamp +=
        timing == ctDoubleClickEnd ? 20 : QTest::mouseDoubleClickInterval + 20;
    const int t = QTest::lastMouseTimestamp;
    const QPointF local(clientPos);
    const QPointF global = w->mapToGlobal(local);
    qt_handleMouseEvent(w, local, global, button, button, QEvent::MouseButtonPress, mods, t);
    qt_handleMouseEvent(w, local, global, Qt::NoButton, button, QEvent::MouseButtonRelease, mods,
                        t + 1);
    QTest::lastMouseTimestamp = t + 1;
    Settle();
}

void TFormDriver::Key(Qt::Key key, Qt::KeyboardModifiers mods) {
    QTest::keyClick(FormPtr->windowHandle(), key, mods);
    Settle();
}

void TFormDriver::Resize(QSize client) {
    FormPtr->resize(client);
    Settle();
}

void TFormDriver::SetState(Qt::WindowStates state) {
    FormPtr->setWindowState(state);
    Settle();
}

void TFormDriver::Tick(TTimer* timer) {
    if (timer->Enabled()) {
        timer->Tick();
    }
    Settle();
}
