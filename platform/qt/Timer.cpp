/*
 * Forwards the timeouts of a precise Qt timer to Tick() while Enabled() holds.
 */
#include "platform/Timer.h"

#include "platform/Form.h"

TTimer::TTimer(TForm* owner) : QObject(owner), TTimerRules(owner) {
    Impl.setTimerType(Qt::PreciseTimer);
    connect(&Impl, &QTimer::timeout, this, [this] {
        if (Enabled()) {
            Tick();
        }
    });
}
