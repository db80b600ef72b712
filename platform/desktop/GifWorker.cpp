/*
 * Records page changes as a GIF without making the caller wait for the encoding. Put reserves room
 * in Ring, copies the tiles' pixels there and queues a packet; the thread in Run takes packets in
 * order, and Encode compares them with Mirror and hands the changed pixels to Gif. Lock guards the
 * queue, the ring's accounting and the flags, while pixels are copied and encoded outside it.
 * Finish and Abandon set a flag and join the thread before they touch Gif themselves.
 */
#include "platform/GifWorker.h"

#include <algorithm>
#include <cstring>

bool TGifWorker::Open(std::FILE* file, TRect area) {
    Abandon();
    const int w = area.Right - area.Left;
    const int h = area.Bottom - area.Top;
    if (!Gif.Open(file, w, h)) {
        return false;
    }
    Area = area;
    // No opaque pixel equals 0, so everything in the first frame's tiles counts as changed.
    Mirror.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    Ring.assign(Mirror.size(), 0);
    Head = 0;
    Used = 0;
    Closing = false;
    Cancelled = false;
    Failure = TGifStream::TPut::puWritten;
    Written = Gif.Bytes();
    // Started last, because the thread uses the fields set above as soon as it runs.
    Thread = std::thread(&TGifWorker::Run, this);
    return true;
}

TGifStream::TPut TGifWorker::Put(const TSurface& page, std::span<const TRect> tiles, TRect box,
                                 std::int64_t ms) {
    if (!Thread.joinable()) {
        return TGifStream::TPut::puFailed;
    }
    TPacket packet;
    packet.Tiles.reserve(tiles.size());
    packet.Box = {box.Left - Area.Left, box.Top - Area.Top, box.Right - Area.Left,
                  box.Bottom - Area.Top};
    packet.Ms = ms;
    for (const TRect& t : tiles) {
        packet.Count +=
            static_cast<std::size_t>(t.Right - t.Left) * static_cast<std::size_t>(t.Bottom - t.Top);
        packet.Tiles.push_back(
            {t.Left - Area.Left, t.Top - Area.Top, t.Right - Area.Left, t.Bottom - Area.Top});
    }
    // Such a packet would not fit even an empty ring, and the wait below would never end.
    if (packet.Count > Ring.size()) {
        return TGifStream::TPut::puFailed; // tiles that overlap: never the canvas's
    }
    {
        std::unique_lock<std::mutex> hold(Lock);
        // Reserve changes the ring when it succeeds, so Failure is tested first. An empty ring has
        // room for whatever passed the check above, so the wait ends at the latest when the queue
        // has drained.
        Changed.wait(hold,
                     [&] { return Failure != TGifStream::TPut::puWritten || Reserve(packet); });
        if (Failure != TGifStream::TPut::puWritten) {
            return Failure;
        }
    }
    // Only the thread that puts writes the reserved part, and the encoder's
    // thread reads it only once it is queued.
    std::uint32_t* out = Ring.data() + packet.Start;
    // Tiles go in one after another, row by row without gaps, the order in which Encode reads them
    // back.
    for (const TRect& t : tiles) {
        const auto w = static_cast<std::size_t>(t.Right - t.Left);
        for (int y = t.Top; y < t.Bottom; ++y) {
            std::memcpy(out, page.Row(y) + t.Left, w * sizeof(std::uint32_t));
            out += w;
        }
    }
    const std::lock_guard<std::mutex> hold(Lock);
    Queue.push_back(std::move(packet));
    Changed.notify_all();
    return TGifStream::TPut::puWritten;
}

// The ring's used part runs, in queue order, up to Head; a packet that does
// not fit before the ring's end starts again at its beginning, and the part
// skipped counts as its own until it is encoded.
bool TGifWorker::Reserve(TPacket& packet) {
    const std::size_t size = Ring.size();
    if (Used == 0) {
        Head = 0;
    }
    const std::size_t free = size - Used;
    std::size_t start = Head;
    std::size_t footprint = packet.Count;
    // With a size of 100, Head at 80 and 30 used, a packet of 30 does not fit the last 20: it
    // starts at 0 with a footprint of 50, which the 70 free allow, and Head becomes 30.
    if (std::min(size - Head, free) < packet.Count) {
        footprint = size - Head + packet.Count;
        start = 0;
        if (footprint > free) {
            return false;
        }
    }
    packet.Start = start;
    packet.Footprint = footprint;
    Head = start + packet.Count == size ? 0 : start + packet.Count;
    Used += footprint;
    return true;
}

void TGifWorker::WaitForQueue() {
    std::unique_lock<std::mutex> hold(Lock);
    // Busy counts as well, since a packet leaves the queue before it is encoded. After a failure
    // packets can stay queued for good, so that ends the wait too.
    Changed.wait(hold, [&] {
        return (Queue.empty() && !Busy) || Failure != TGifStream::TPut::puWritten ||
               !Thread.joinable();
    });
}

void TGifWorker::Run() {
    for (;;) {
        TPacket packet;
        {
            std::unique_lock<std::mutex> hold(Lock);
            Changed.wait(hold, [&] { return Cancelled || Closing || !Queue.empty(); });
            // Cancelling drops the packets still queued, while closing lets the thread work
            // through them first.
            if (Cancelled || Failure != TGifStream::TPut::puWritten || (Queue.empty() && Closing)) {
                return;
            }
            packet = std::move(Queue.front());
            Queue.pop_front();
            Busy = true;
        }
        Changed.notify_all();
        Encode(packet);
        {
            const std::lock_guard<std::mutex> hold(Lock);
            // Given back only now, as Encode reads the pixels straight from the ring.
            Used -= packet.Footprint;
            Busy = false;
        }
        Changed.notify_all();
    }
}

// Only what the tiles change is drawn: the rest of the box is left as the
// frames before showed it, which costs the stream almost nothing.
void TGifWorker::Encode(const TPacket& packet) {
    const auto w = static_cast<std::size_t>(Area.Right - Area.Left);
    const TRect& box = packet.Box;
    const auto bw = static_cast<std::size_t>(box.Right - box.Left);
    const auto bh = static_cast<std::size_t>(box.Bottom - box.Top);
    Delta.assign(bw * bh, TGifStream::Unchanged);
    const std::uint32_t* in = Ring.data() + packet.Start;
    for (const TRect& t : packet.Tiles) {
        for (int y = t.Top; y < t.Bottom; ++y) {
            std::uint32_t* mirror = Mirror.data() + static_cast<std::size_t>(y) * w;
            // Shifted so that the area's own x can index it: in a box at 10, 4 that is 8 wide, the
            // pixel 12, 6 lands at 2 * 8 - 10 + 12 = 18, row 2 and column 2.
            std::uint32_t* delta = Delta.data() + static_cast<std::size_t>(y - box.Top) * bw -
                                   static_cast<std::size_t>(box.Left);
            for (int x = t.Left; x < t.Right; ++x, ++in) {
                if (mirror[x] != *in) {
                    mirror[x] = *in;
                    delta[x] = *in;
                }
            }
        }
    }
    const TSurface frame{Delta.data(), static_cast<int>(bw), static_cast<int>(bh),
                         static_cast<int>(bw)};
    // Put even when no pixel differs, so the frame before still ends at this packet's time.
    const TGifStream::TPut put =
        Gif.Put(frame, {0, 0, frame.Width, frame.Height}, {box.Left, box.Top}, packet.Ms);
    Written = Gif.Bytes();
    if (put != TGifStream::TPut::puWritten) {
        const std::lock_guard<std::mutex> hold(Lock);
        Failure = put;
        Changed.notify_all();
    }
}

// Closing or Cancelled must be set before, or the thread may sleep on and the join never return.
// Once it has ended, the queue needs no lock.
void TGifWorker::Join() {
    if (Thread.joinable()) {
        Changed.notify_all();
        Thread.join();
    }
    Queue.clear();
    Used = 0;
}

bool TGifWorker::Finish(std::int64_t ms) {
    if (!Thread.joinable()) {
        return false;
    }
    {
        const std::lock_guard<std::mutex> hold(Lock);
        Closing = true;
    }
    Join();
    // A frame of too many colours was not encoded: the stream ends before it.
    const bool whole = Failure != TGifStream::TPut::puFailed;
    // Called after a failure too, because it also closes the file.
    const bool finished = Gif.Finish(ms);
    Mirror = {};
    Delta = {};
    Ring = {};
    return whole && finished;
}

void TGifWorker::Abandon() {
    {
        const std::lock_guard<std::mutex> hold(Lock);
        // Set under the lock, so the thread cannot miss it between testing its condition and going
        // to sleep. A frame already being encoded is still completed.
        Cancelled = true;
    }
    Join();
    Gif.Abandon();
    Mirror = {};
    Delta = {};
    Ring = {};
}
