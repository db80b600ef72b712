#include "Settle.h"

#include "platform/Form.h"

#include <QCoreApplication>
#include <QTest>

void Settle(const TForm& form) {
    // A size request that the window system has not answered holds painting
    // back until a short timeout, so the loop may have to wait for it. The
    // second look catches a repaint that the events of the first asked for.
    for (int i = 0; i < 400; ++i) {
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
