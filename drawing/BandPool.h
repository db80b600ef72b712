#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A few threads of the repaint's own that share out numbered jobs: the caller
// works on them too, so a pool of one thread has no thread of its own and
// runs every job in order on the caller's. Jobs must not touch one another's
// data; the pool itself shares nothing with them but their numbers.
class TBandPool {
  public:
    // At most this many threads: past a few, the repaint waits on memory.
    static constexpr int MaxThreads = 8;

    // `threads` clamped to 1 … MaxThreads, and to 1 where the build has no
    // threads (WebAssembly without shared memory).
    explicit TBandPool(int threads);
    ~TBandPool();
    TBandPool(const TBandPool&) = delete;
    TBandPool& operator=(const TBandPool&) = delete;

    [[nodiscard]] int Threads() const { return static_cast<int>(Workers.size()) + 1; }

    // Calls job(thread, index) once for every index in [0, count), spread over
    // the threads (thread in [0, Threads()), the caller being 0), and returns
    // when every call has returned. Not to be called from a job. Only
    // `threads` of them (at least the caller) are woken for it.
    void Run(int count, const std::function<void(int thread, int index)>& job);
    void Run(int count, int threads, const std::function<void(int thread, int index)>& job);

    // The pool that the repaint uses: one thread per core, up to MaxThreads;
    // one where there is one core.
    static TBandPool& Shared();

  private:
    void Work(int thread);
    void TakeJobs(int thread);

    std::vector<std::thread> Workers;
    std::mutex Lock;
    std::condition_variable Start;
    std::condition_variable Finished;
    const std::function<void(int, int)>* Job = nullptr;
    int Count = 0;
    int Next = 0;
    int Done = 0;                 // jobs of the current run that have returned
    std::uint64_t Generation = 0; // one more for every run
    bool Stopping = false;
};
