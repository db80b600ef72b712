#include "platform/Timer.h"

#include "platform/Form.h"

TTimer::TTimer(TForm* owner) : QObject(owner), Owner(owner) {
    Impl.setTimerType(Qt::PreciseTimer);
    connect(&Impl, &QTimer::timeout, this, [this] {
        if (Running) {
            Tick();
        }
    });
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == Running) {
        return;
    }
    Running = enabled;
    if (enabled) {
        Impl.start(IntervalMs);
    } else {
        Impl.stop();
    }
}

void TTimer::SetInterval(int ms) {
    IntervalMs = ms > 0 ? ms : 1;
    if (Running) {
        Impl.start(IntervalMs);
    }
}

void TTimer::Tick() {
    if (Owner != nullptr) {
        Owner->ProcessPendingPaint();
    }
    emit timer();
    if (Owner != nullptr) {
        Owner->FlushToScreen();
    }
}
