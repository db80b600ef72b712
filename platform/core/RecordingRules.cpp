/*
 * Feeds an encoder one frame at a time and decides when a recording ends. Start encodes the whole
 * area at time 0; Flushed then clips each change to that area and passes it on with the elapsed
 * time. Endings go through Stop, which clears Active first, so later flushes are ignored and Ended
 * is called once per recording.
 */
#include "platform/core/RecordingRules.h"

#include <algorithm>
#include <chrono>

std::int64_t TRecordingRules::SteadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool TRecordingRules::Start(const TSurface& page, TRect area) {
    if (Active || page.Empty()) {
        return false;
    }
    Area = area.Intersected({0, 0, page.Width, page.Height});
    if (Area.Empty() || !BeginEncoding(Area)) {
        return false;
    }
    PageWidth = page.Width;
    PageHeight = page.Height;
    StartMs = Clock();
    // Set before the first frame because Stop ignores an inactive recording: if that frame fails,
    // the encoding must still be closed and Ended told, and Start then returns false.
    Active = true;
    Tiles.assign(1, Area);
    Encode(page, 0);
    return Active;
}

void TRecordingRules::Flushed(const TSurface& page, std::span<const TRect> changed) {
    if (!Active) {
        return;
    }
    if (page.Width != PageWidth || page.Height != PageHeight) {
        Stop(TRecordingEnd::reResized);
        return;
    }
    // Checked before the frame, so what is kept never passes the limits by
    // more than one frame.
    const std::int64_t ms = Elapsed();
    if (ms >= MaxMs) {
        Stop(TRecordingEnd::reTimeLimit);
        return;
    }
    if (EncodedBytes() >= MaxBytes) {
        Stop(TRecordingEnd::reSizeLimit);
        return;
    }
    Tiles.clear();
    for (const TRect& d : changed) {
        // With an area from 100 to 200 across, a change from 150 to 250 is kept as 150 to 200.
        if (const TRect r = d.Intersected(Area); !r.Empty()) {
            Tiles.push_back(r);
        }
    }
    if (!Tiles.empty()) {
        Encode(page, ms);
    }
}

void TRecordingRules::Encode(const TSurface& page, std::int64_t ms) {
    TRect box;
    for (const TRect& t : Tiles) {
        box = box.United(t);
    }
    switch (EncodeFrame(page, {Tiles, box, ms})) {
    case TFrameResult::frEncoded:
        break;
    case TFrameResult::frTooManyColours:
        Stop(TRecordingEnd::reColours);
        break;
    case TFrameResult::frFailed:
        Stop(TRecordingEnd::reFailed);
        break;
    }
}

void TRecordingRules::PageRebuilt() {
    if (Active) {
        Stop(TRecordingEnd::reResized);
    }
}

void TRecordingRules::Stop(TRecordingEnd why) {
    if (!Active) {
        return;
    }
    Active = false;
    // A failed encoder is not asked to finish, and a failed finish is reported as reFailed. The
    // end time is capped: a stop at 600500 ms ends the recording at 600000.
    if (why == TRecordingEnd::reFailed || !EndEncoding(std::min(Elapsed(), MaxMs))) {
        AbandonEncoding();
        why = TRecordingEnd::reFailed;
    }
    if (Ended) {
        Ended(why);
    }
}
