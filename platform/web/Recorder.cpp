#include "platform/Recorder.h"

#include "Dom.h"

TRecorder::~TRecorder() {
    Ended = nullptr; // the form that listens is going away too
    Stop(TRecordingEnd::reFailed);
}

bool TRecorder::BeginEncoding(TRect area) {
    return Dom::StartRecording(area.Left, area.Top, area.Right - area.Left, area.Bottom - area.Top);
}

// The page's pixels reach the canvas before the flush tells of them, so the
// frame is taken from the canvas, and the browser's recorder stamps it with
// its own clock.
TFrameResult TRecorder::EncodeFrame(const TSurface& /*page*/, const TFrameParts& /*frame*/) {
    Dom::RecordFrame();
    return TFrameResult::frEncoded;
}

bool TRecorder::EndEncoding(std::int64_t ms) {
    Dom::StopRecording(ms);
    return true;
}

void TRecorder::AbandonEncoding() {
    Dom::AbandonRecording();
}

std::int64_t TRecorder::EncodedBytes() const {
    return static_cast<std::int64_t>(Dom::RecordedBytes());
}
