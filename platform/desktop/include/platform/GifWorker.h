#pragma once

#include "platform/GifStream.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

// A GIF stream written on a thread of its own, so that a flush only copies
// the tiles that changed: the thread keeps a mirror of the recorded area,
// lays each frame's tiles on it and encodes the frame's box with what did
// not change transparent. Frames wait with their pixels in a ring of the
// area's size, taken once at the start; a flush that finds no room waits for
// the thread, so memory stays flat. A failure on the thread is told by the
// next call.
class TGifWorker {
  public:
    TGifWorker() = default;
    TGifWorker(const TGifWorker&) = delete;
    TGifWorker& operator=(const TGifWorker&) = delete;
    ~TGifWorker() { Abandon(); }

    // Starts a stream of the page's `area` (device pixels) to `file`, taken
    // over.
    bool Open(std::FILE* file, TRect area);
    // The tiles (within the area) of a frame round `box`, shown from `ms` on.
    TGifStream::TPut Put(const TSurface& page, std::span<const TRect> tiles, TRect box,
                         std::int64_t ms);
    // Waits until every frame given so far is encoded.
    void WaitForQueue();
    // Encodes what waits, ends the stream at `ms` and closes the file; true
    // when all of it was written.
    bool Finish(std::int64_t ms);
    void Abandon();
    [[nodiscard]] std::int64_t Bytes() const { return Written.load(); }

  private:
    struct TPacket {
        std::vector<TRect> Tiles; // in the area's own pixels
        std::size_t Start = 0;    // of the tiles' pixels, row by row, in the ring
        std::size_t Count = 0;
        std::size_t Footprint = 0; // of the ring, with what was skipped to fit
        TRect Box;
        std::int64_t Ms = 0;
    };

    // Under the lock: room in the ring for the packet's pixels, if there is.
    bool Reserve(TPacket& packet);
    void Run();
    void Encode(const TPacket& packet);
    void Join();

    TRect Area;
    TGifStream Gif;
    std::vector<std::uint32_t> Mirror; // the area as the frames so far show it
    std::vector<std::uint32_t> Delta;  // of the frame being encoded
    std::thread Thread;
    std::mutex Lock;
    std::condition_variable Changed;
    std::deque<TPacket> Queue;
    std::vector<std::uint32_t> Ring;
    std::size_t Head = 0; // where the next packet's pixels go
    std::size_t Used = 0; // of the ring, by the packets queued or encoding
    bool Busy = false;    // a frame is being encoded
    bool Closing = false;
    bool Cancelled = false;
    TGifStream::TPut Failure = TGifStream::TPut::puWritten;
    std::atomic<std::int64_t> Written{0};
};
