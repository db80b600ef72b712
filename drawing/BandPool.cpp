#include "drawing/BandPool.h"

#include <algorithm>

namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kHasThreads = false;
#else
constexpr bool kHasThreads = true;
#endif

} // namespace

TBandPool::TBandPool(int threads) {
    const int n = kHasThreads ? std::clamp(threads, 1, MaxThreads) : 1;
    Workers.reserve(static_cast<std::size_t>(n - 1));
    for (int i = 1; i < n; ++i) {
        Workers.emplace_back([this, i] { Work(i); });
    }
}

TBandPool::~TBandPool() {
    {
        const std::lock_guard<std::mutex> hold(Lock);
        Stopping = true;
    }
    Start.notify_all();
    for (std::thread& t : Workers) {
        t.join();
    }
}

// Jobs are handed out one number at a time under the lock: a band takes far
// longer than the lock, and bands near the page's middle cost more than others.
// A worker that wakes when every job is taken has nothing to do, and the run
// does not wait for it: waking seven threads can take longer than a tick.
void TBandPool::TakeJobs(int thread) {
    std::unique_lock<std::mutex> hold(Lock);
    while (Next < Count) {
        const int index = Next++;
        const auto* job = Job;
        hold.unlock();
        (*job)(thread, index);
        hold.lock();
        if (++Done == Count) {
            Finished.notify_one();
        }
    }
}

void TBandPool::Work(int thread) {
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> hold(Lock);
            Start.wait(hold, [&] { return Stopping || Generation != seen; });
            if (Stopping) {
                return;
            }
            seen = Generation;
        }
        TakeJobs(thread);
    }
}

void TBandPool::Run(int count, const std::function<void(int thread, int index)>& job) {
    Run(count, Threads(), job);
}

void TBandPool::Run(int count, int threads, const std::function<void(int thread, int index)>& job) {
    if (count <= 0) {
        return;
    }
    const int wake = std::clamp(threads, 1, Threads()) - 1;
    if (wake == 0 || count == 1) {
        for (int i = 0; i < count; ++i) {
            job(0, i);
        }
        return;
    }
    {
        const std::lock_guard<std::mutex> hold(Lock);
        Job = &job;
        Count = count;
        Next = 0;
        Done = 0;
        ++Generation;
    }
    if (wake == static_cast<int>(Workers.size())) {
        Start.notify_all();
    } else {
        for (int i = 0; i < wake; ++i) {
            Start.notify_one();
        }
    }
    TakeJobs(0);
    std::unique_lock<std::mutex> hold(Lock);
    Finished.wait(hold, [&] { return Done == Count; });
    // A worker still to wake finds no job to take.
    Job = nullptr;
    Count = 0;
    Next = 0;
}

TBandPool& TBandPool::Shared() {
    static TBandPool pool(static_cast<int>(std::thread::hardware_concurrency()));
    return pool;
}
