#pragma once

#include <functional>

// Runs f inside a task of Qt's global thread pool and waits for it. QPainter
// spreads its span fills over that pool, except when it is called from one of
// the pool's own threads: there it fills on the calling thread, so the time
// measured is the raw engine's on one core.
void RunOnOneThread(const std::function<void()>& f);
