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
    Active = true;
    Encode(page, Area, 0);
    return Active;
}

void TRecordingRules::Flushed(const TSurface& page, TRect changed) {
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
    const TRect r = changed.Intersected(Area);
    if (r.Empty()) {
        return;
    }
    Encode(page, r, ms);
}

void TRecordingRules::Encode(const TSurface& page, TRect device, std::int64_t ms) {
    switch (EncodeFrame(page, device, {device.Left - Area.Left, device.Top - Area.Top}, ms)) {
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
    if (why == TRecordingEnd::reFailed || !EndEncoding(std::min(Elapsed(), MaxMs))) {
        AbandonEncoding();
        why = TRecordingEnd::reFailed;
    }
    if (Ended) {
        Ended(why);
    }
}
