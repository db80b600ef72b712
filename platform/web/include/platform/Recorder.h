#pragma once

#include "platform/core/RecordingRules.h"

// The browser's encoder: its own media recorder on a copy of the page's part
// of the canvas, which takes a frame at each flush; the WebM file is
// downloaded when the recording ends whole.
class TRecorder : public TRecordingRules {
  public:
    TRecorder() = default;
    ~TRecorder() override;
    TRecorder(const TRecorder&) = delete;
    TRecorder& operator=(const TRecorder&) = delete;

  protected:
    bool BeginEncoding(TRect area) override;
    TFrameResult EncodeFrame(const TSurface& page, const TFrameParts& frame) override;
    bool EndEncoding(std::int64_t ms) override;
    void AbandonEncoding() override;
    [[nodiscard]] std::int64_t EncodedBytes() const override;
};
