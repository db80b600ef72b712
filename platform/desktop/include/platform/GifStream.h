#pragma once

#include "canvas/Surface.h"
#include "canvas/Types.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

struct GifFileType;

// An animated GIF written frame by frame as the frames come: each frame
// carries its own colour table of its exact colours (at most 256, the
// transparent one of Unchanged pixels included; no dithering) and is shown until the next frame's
// time, so one frame is held back until that time is known. Memory is that one frame, however long
// the animation.
class TGifStream {
  public:
    static constexpr int MaxColours = 256;
    // A pixel of this value (no alpha, which the page never has) leaves what
    // the frames before showed there: a transparent pixel of the frame.
    static constexpr std::uint32_t Unchanged = 0;

    TGifStream() = default;
    TGifStream(const TGifStream&) = delete;
    TGifStream& operator=(const TGifStream&) = delete;
    ~TGifStream() { Abandon(); }

    enum class TPut { puWritten, puTooManyColours, puFailed };

    // Writes to `file` (taken over: closed by Finish or Abandon) an
    // animation of width x height pixels that loops for ever.
    bool Open(std::FILE* file, int width, int height);
    // The pixels of `device` on the page, shown at `at` from `ms` on.
    TPut Put(const TSurface& page, TRect device, TPoint at, std::int64_t ms);
    // Writes the held frame, to be shown until `ms`, and closes the file;
    // true when every byte reached it.
    bool Finish(std::int64_t ms);
    void Abandon();
    [[nodiscard]] std::int64_t Bytes() const { return Written; }

  private:
    struct TFrame {
        TRect Place; // within the animation
        std::int64_t Ms = 0;
        std::vector<std::uint8_t> Indices;
        std::array<std::uint32_t, MaxColours> Colours{};
        int ColourCount = 0;
        int Transparent = -1; // the index of Unchanged, if it has one
        bool Waiting = false;
    };

    static int Output(GifFileType* gif, const unsigned char* bytes, int count);
    // Into Next; false when the pixels have too many colours.
    [[nodiscard]] bool Index(const TSurface& page, TRect device);
    bool WriteHeld(std::int64_t untilMs);
    bool Close();

    GifFileType* Gif = nullptr;
    std::FILE* File = nullptr;
    std::int64_t Written = 0;
    bool WriteFailed = false;
    TFrame Held;
    TFrame Next;
};
