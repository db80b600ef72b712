#pragma once

#include "canvas/Surface.h"
#include "canvas/Types.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

// Why a recording came to its end.
enum class TRecordingEnd {
    reStopped,   // the user stopped it
    reResized,   // the page was rebuilt at another size
    reTimeLimit, // it reached MaxMs
    reSizeLimit, // the encoder's output reached MaxBytes
    reColours,   // a frame had more colours than the encoder keeps exactly
    reFailed,    // the encoder could not go on; nothing is kept
    reQuitSave,  // the program ends, and the user keeps it first
    reQuitDrop,  // the program ends, and the user drops it
};

// What the encoder made of one frame.
enum class TFrameResult {
    frEncoded,
    frTooManyColours, // not encoded: the recording ends before it, kept
    frFailed,         // the encoder cannot go on
};

// One frame, in device pixels of the page: the tiles that changed, each
// within the recorded area, the bounding box round them, and the time since
// the start of the recording.
struct TFrameParts {
    std::span<const TRect> Tiles;
    TRect Box;
    std::int64_t Ms = 0;
};

// A recording of what the page shows, the same on every front end: the
// first frame is the whole page area, then every flush to the screen that
// changes some of it is a frame of the bounding box of what it changed,
// stamped with the time since the start. It ends when stopped, when the page
// is rebuilt, at the limits, or when the encoder fails, and says so once.
//
// A front end derives its encoder from this and supplies the primitives.
class TRecordingRules {
  public:
    static constexpr std::int64_t MaxMs = std::int64_t{10} * 60 * 1000;
    static constexpr std::int64_t MaxBytes = std::int64_t{256} << 20;

    TRecordingRules() = default;
    TRecordingRules(const TRecordingRules&) = delete;
    TRecordingRules& operator=(const TRecordingRules&) = delete;
    virtual ~TRecordingRules() = default;

    // Milliseconds on a steady clock; replaceable so that tests set the time.
    std::function<std::int64_t()> Clock = SteadyMs;
    // Told once when a recording has ended, for whatever reason.
    std::function<void(TRecordingEnd)> Ended;

    [[nodiscard]] bool Recording() const { return Active; }
    // Starts with `area` (device pixels, clipped to the page) as it is now;
    // false, with nothing started, when the area is empty or the encoder
    // cannot begin.
    bool Start(const TSurface& page, TRect area);
    // What one flush to the screen changed, in device pixels.
    void Flushed(const TSurface& page, std::span<const TRect> changed);
    // The page's buffer was replaced (a new size): the recording ends there.
    void PageRebuilt();
    void Stop(TRecordingEnd why);

    [[nodiscard]] static std::int64_t SteadyMs();

  protected:
    // The primitives. `area` is the recorded part of the page; frames come
    // in time order, the first of them the whole area.
    virtual bool BeginEncoding(TRect area) = 0;
    virtual TFrameResult EncodeFrame(const TSurface& page, const TFrameParts& frame) = 0;
    // The recording ends `ms` after its start; true when it is whole.
    virtual bool EndEncoding(std::int64_t ms) = 0;
    // Throws away what was encoded.
    virtual void AbandonEncoding() = 0;
    [[nodiscard]] virtual std::int64_t EncodedBytes() const = 0;

  private:
    void Encode(const TSurface& page, std::int64_t ms);
    [[nodiscard]] std::int64_t Elapsed() const { return Clock() - StartMs; }

    TRect Area;
    std::vector<TRect> Tiles; // of the frame being made
    int PageWidth = 0;
    int PageHeight = 0;
    std::int64_t StartMs = 0;
    bool Active = false;
};
