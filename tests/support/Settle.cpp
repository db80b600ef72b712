#include "Settle.h"

#include "platform/Form.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>

void Settle(const TForm& form) {
    // A size that is still changing holds painting back until it has been
    // quiet for a while (a bounded wait), so the loop waits by the clock, not
    // by a count of turns that a slow machine runs through early. The second
    // look catches a repaint that the events of the first asked for.
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!form.PaintPending()) {
            QCoreApplication::processEvents();
            if (!form.PaintPending()) {
                return;
            }
        }
        QTest::qWait(1);
    }
}
