#pragma once

#include <exception>

// One event of the loop, on every front end: the handler runs; an exception
// from it is reported and the loop goes on; then the after-event step runs
// (drawing reaches the screen, the page's words follow), whatever happened.
template <class Handler, class Report, class After>
void DeliverEvent(Handler&& handler, Report&& report, After&& after) {
    try {
        handler();
    } catch (const std::exception& e) {
        report(e);
    }
    after();
}
