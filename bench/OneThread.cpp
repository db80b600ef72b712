/*
 * Queues f on the shared pool and sleeps on a semaphore until it returns.
 */
#include "OneThread.h"

#include <QSemaphore>
#include <QThreadPool>

void RunOnOneThread(const std::function<void()>& f) {
    QSemaphore done;
    QThreadPool::globalInstance()->start([&] {
        f();
        done.release();
    });
    done.acquire();
}
