/*
 * Encodes frames into a GIF stream on a thread of its own, so that the caller only pays for
 * copying pixels. Put packs the changed tiles into a packet and queues it; Run takes packets in
 * order and Encode compares them with Mirror, the last pixels seen, before handing the difference
 * to Gif. Lock guards the queue and the flags the two threads share, while Mirror and Delta are
 * the worker's alone as long as it runs. Open comes first, then Put as often as needed, then
 * Finish to drain the queue or Abandon to drop it.
 */
#include "platform/GifWorker.h"

#include <algorithm>
#include <cstring>

bool TGifWorker::Open(std::FILE* file, TRect area) {
    // An earlier worker must be joined first: assigning to a std::thread that is still joinable
    // ends the program. With no worker running, the fields below can be set without the lock.
    Abandon();
    const int w = area.Right - area.Left;
    const int h = area.Bottom - area.Top;
    if (!Gif.Open(file, w, h)) {
        return false;
    }
    Area = area;
    Mirror.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    // The queue may hold two full areas of pixels: for 100 by 50 that is 10000.
    MaxQueuedPixels = 2 * Mirror.size();
    Closing = false;
    Cancelled = false;
    Failure = TGifStream::TPut::puWritten;
    Written = Gif.Bytes();
    Thread = std::thread(&TGifWorker::Run, this);
    return true;
}

// Tiles and box come in page coordinates and are stored relative to Area. The tiles must lie
// inside both the box and the area, as Encode indexes by them without a check.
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
    std::size_t pixels = 0;
    for (const TRect& t : tiles) {
        pixels +=
            static_cast<std::size_t>(t.Right - t.Left) * static_cast<std::size_t>(t.Bottom - t.Top);
    }
    // Appended row by row: filling the buffer first would write it twice.
    packet.Pixels.reserve(pixels);
    for (const TRect& t : tiles) {
        for (int y = t.Top; y < t.Bottom; ++y) {
            const std::uint32_t* row = page.Row(y);
            packet.Pixels.insert(packet.Pixels.end(), row + t.Left, row + t.Right);
        }
        packet.Tiles.push_back(
            {t.Left - Area.Left, t.Top - Area.Top, t.Right - Area.Left, t.Bottom - Area.Top});
    }
    std::unique_lock<std::mutex> hold(Lock);
    // A full queue holds the caller back until the worker takes a packet. With a limit of 10000
    // and 8000 queued, 3000 more must wait. An empty queue admits a packet of any size, which
    // could otherwise wait forever.
    Changed.wait(hold, [&] {
        return Failure != TGifStream::TPut::puWritten || Queue.empty() ||
               QueuedPixels + pixels <= MaxQueuedPixels;
    });
    // The failure belongs to an earlier packet; this one is dropped.
    if (Failure != TGifStream::TPut::puWritten) {
        return Failure;
    }
    QueuedPixels += pixels;
    Queue.push_back(std::move(packet));
    Changed.notify_all();
    return TGifStream::TPut::puWritten;
}

void TGifWorker::WaitForQueue() {
    std::unique_lock<std::mutex> hold(Lock);
    // An empty queue is not enough: the last packet leaves it before it is encoded, and Busy
    // covers that time.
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
            // Closing ends the thread only once the queue is empty, whereas cancelling or a
            // failure leaves the remaining packets unencoded.
            if (Cancelled || Failure != TGifStream::TPut::puWritten || (Queue.empty() && Closing)) {
                return;
            }
            packet = std::move(Queue.front());
            Queue.pop_front();
            QueuedPixels -= packet.Pixels.size();
            Busy = true;
        }
        // Wakes a waiting Put before the slow part, as the room is already free.
        Changed.notify_all();
        Encode(packet);
        {
            const std::lock_guard<std::mutex> hold(Lock);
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
    const std::uint32_t* in = packet.Pixels.data();
    for (const TRect& t : packet.Tiles) {
        for (int y = t.Top; y < t.Bottom; ++y) {
            std::uint32_t* mirror = Mirror.data() + static_cast<std::size_t>(y) * w;
            // Shifted back by box.Left so that x indexes both rows: with box.Left at 10, x = 12
            // lands in column 2 of the delta.
            std::uint32_t* delta = Delta.data() + static_cast<std::size_t>(y - box.Top) * bw -
                                   static_cast<std::size_t>(box.Left);
            // The input pointer runs on from tile to tile, so this walk must keep the order in
            // which Put appended the pixels.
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
    const TGifStream::TPut put =
        Gif.Put(frame, {0, 0, frame.Width, frame.Height}, {box.Left, box.Top}, packet.Ms);
    Written = Gif.Bytes();
    if (put != TGifStream::TPut::puWritten) {
        const std::lock_guard<std::mutex> hold(Lock);
        Failure = put;
        Changed.notify_all();
    }
}

// The caller sets Closing or Cancelled first, or the join would never return, and must not hold
// the lock, which the worker needs to see the flag. After the join the queue has a single user and
// is cleared without it.
void TGifWorker::Join() {
    if (Thread.joinable()) {
        Changed.notify_all();
        Thread.join();
    }
    Queue.clear();
    QueuedPixels = 0;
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
    // Runs even after a failure. The worker is joined by now, so this thread has the stream to
    // itself.
    const bool finished = Gif.Finish(ms);
    Mirror = {};
    Delta = {};
    return whole && finished;
}

// A packet already being encoded is still completed before the join returns.
void TGifWorker::Abandon() {
    {
        const std::lock_guard<std::mutex> hold(Lock);
        Cancelled = true;
    }
    Join();
    Gif.Abandon();
    Mirror = {};
    Delta = {};
}
