/*
 * Turns page pixels into an animated GIF while staying one frame behind the caller, since a
 * frame's delay is known only when the next one comes. Put indexes the new pixels into Next,
 * writes the frame in Held with the new time as its end, and swaps the two; Finish writes the last
 * one. The encoder's bytes go through Output, which counts them and notes a short write in
 * WriteFailed, a flag that the success results also depend on. Open has to come first, and Finish
 * or Abandon closes the file.
 */
#include "platform/GifStream.h"

#include <algorithm>
#include <gif_lib.h>
#include <utility>

namespace {

// Colour tables hold a power of two entries, two at least.
int TableBits(int colours) {
    // One or two colours give 1 bit, 5 give 3 bits and so a table of 8, and 256 give 8 bits.
    int bits = 1;
    while ((1 << bits) < colours) {
        ++bits;
    }
    return bits;
}

// The frame's colours, looked up by pixel; the page has few colours, so a
// small open-addressed table with the last hit kept is plenty.
class TColourIndex {
  public:
    explicit TColourIndex(std::array<std::uint32_t, TGifStream::MaxColours>& colours)
        : Colours(colours) {
        Keys.fill(Empty);
    }

    // The colour's index; -1 when the table is full.
    int operator()(std::uint32_t pixel) {
        // LastPixel starts at 0, which is also the value of Unchanged, so LastIndex is tested too:
        // otherwise a transparent first pixel would get -1, the answer for a full table.
        if (LastIndex >= 0 && pixel == LastPixel) {
            return LastIndex;
        }
        // Tested before the alpha is forced on, or Unchanged would turn into opaque black. It
        // takes an entry only when first met, and then leaves 255 for the opaque colours.
        if (pixel == TGifStream::Unchanged) {
            if (Transparent < 0) {
                if (Count == TGifStream::MaxColours) {
                    return -1;
                }
                Transparent = Count;
                Colours[static_cast<std::size_t>(Count)] = 0;
                ++Count;
            }
            LastPixel = pixel;
            LastIndex = Transparent;
            return Transparent;
        }
        pixel |= 0xff000000u; // GIF keeps no alpha
        std::uint32_t slot = (pixel * 2654435761u) >> (32 - SlotBits);
        // At most 256 of the 1024 slots are ever filled, so the search always reaches the pixel or
        // an empty slot.
        while (Keys[slot] != Empty && Keys[slot] != pixel) {
            slot = (slot + 1) & (Slots - 1);
        }
        if (Keys[slot] == Empty) {
            if (Count == TGifStream::MaxColours) {
                return -1;
            }
            Keys[slot] = pixel;
            Values[slot] = Count;
            Colours[static_cast<std::size_t>(Count)] = pixel;
            ++Count;
        }
        LastPixel = pixel;
        LastIndex = Values[slot];
        return LastIndex;
    }
    [[nodiscard]] int Size() const { return Count; }
    [[nodiscard]] int TransparentIndex() const { return Transparent; }

  private:
    static constexpr int SlotBits = 10;
    static constexpr std::uint32_t Slots = 1u << SlotBits;
    static constexpr std::uint32_t Empty = 0; // never a key: keys are opaque
    std::array<std::uint32_t, Slots> Keys{};
    std::array<int, Slots> Values{};
    std::array<std::uint32_t, TGifStream::MaxColours>& Colours;
    std::uint32_t LastPixel = 0;
    int LastIndex = -1; // none looked up yet
    int Count = 0;
    int Transparent = -1;
};

// GIF times are hundredths of a second. Each frame's delay is the difference
// of its ends on that scale, so the delays add up to the whole run.
int DelayCs(std::int64_t fromMs, std::int64_t untilMs) {
    // Frames at 0, 33, 66 and 100 ms get 3, 3 and 4, ten in all, where rounding each length down
    // would give 9. A time that runs backwards gives 0, and the upper bound is what the format's
    // 16-bit field holds.
    const std::int64_t cs = untilMs / 10 - fromMs / 10;
    return static_cast<int>(std::clamp<std::int64_t>(cs, 0, 65535));
}

} // namespace

int TGifStream::Output(GifFileType* gif, const unsigned char* bytes, int count) {
    auto* self = static_cast<TGifStream*>(gif->UserData);
    const std::size_t n = std::fwrite(bytes, 1, static_cast<std::size_t>(count), self->File);
    self->Written += static_cast<std::int64_t>(n);
    if (n != static_cast<std::size_t>(count)) {
        self->WriteFailed = true;
    }
    return static_cast<int>(n);
}

bool TGifStream::Open(std::FILE* file, int width, int height) {
    // An earlier stream is closed before its fields are replaced. The new file is taken over even
    // when opening fails, so the caller must not close it after a false.
    Abandon();
    File = file;
    Written = 0;
    WriteFailed = false;
    int error = 0;
    Gif = EGifOpen(this, &TGifStream::Output, &error);
    if (Gif == nullptr || width <= 0 || height <= 0 || width > 65535 || height > 65535) {
        Abandon();
        return false;
    }
    EGifSetGifVersion(Gif, true);
    // Loop for ever, as shared animations do.
    static const GifByteType application[] = {'N', 'E', 'T', 'S', 'C', 'A',
                                              'P', 'E', '2', '.', '0'};
    static const GifByteType loop[] = {1, 0, 0};
    // The screen gets no shared colour table, as each frame brings its own. The chain stops at the
    // first call that fails.
    const bool ok = EGifPutScreenDesc(Gif, width, height, 8, 0, nullptr) == GIF_OK &&
                    EGifPutExtensionLeader(Gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
                    EGifPutExtensionBlock(Gif, sizeof application, application) == GIF_OK &&
                    EGifPutExtensionBlock(Gif, sizeof loop, loop) == GIF_OK &&
                    EGifPutExtensionTrailer(Gif) == GIF_OK && !WriteFailed;
    if (!ok) {
        Abandon();
    }
    return ok;
}

// Expects a rectangle already clipped to the page. Only Next is written, so a false halfway leaves
// the held frame intact.
bool TGifStream::Index(const TSurface& page, TRect device) {
    const int w = device.Right - device.Left;
    const int h = device.Bottom - device.Top;
    Next.Indices.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    TColourIndex index(Next.Colours);
    std::uint8_t* out = Next.Indices.data();
    for (int y = device.Top; y < device.Bottom; ++y) {
        const std::uint32_t* row = page.Row(y);
        for (int x = device.Left; x < device.Right; ++x) {
            const int i = index(row[x]);
            if (i < 0) {
                return false;
            }
            *out++ = static_cast<std::uint8_t>(i);
        }
    }
    Next.ColourCount = index.Size();
    Next.Transparent = index.TransparentIndex();
    return true;
}

TGifStream::TPut TGifStream::Put(const TSurface& page, TRect device, TPoint at, std::int64_t ms) {
    if (Gif == nullptr) {
        return TPut::puFailed;
    }
    device = device.Intersected({0, 0, page.Width, page.Height});
    if (device.Empty()) {
        return TPut::puWritten;
    }
    // Indexed before the held frame is written: when the colours are too many nothing has reached
    // the file, and the held frame goes on waiting for a later end time.
    if (!Index(page, device)) {
        return TPut::puTooManyColours;
    }
    if (!WriteHeld(ms)) {
        return TPut::puFailed;
    }
    Next.Place = {at.X, at.Y, at.X + device.Right - device.Left, at.Y + device.Bottom - device.Top};
    Next.Ms = ms;
    Next.Waiting = true;
    // WriteHeld has cleared Waiting in the old frame, which now becomes Next, and its pixel buffer
    // is used again for the next frame.
    std::swap(Held, Next);
    return TPut::puWritten;
}

bool TGifStream::WriteHeld(std::int64_t untilMs) {
    if (!Held.Waiting) {
        return true;
    }
    // Cleared before writing, so a frame that fails halfway is not written a second time.
    Held.Waiting = false;
    // The frame stays on the canvas when its time is over; the transparent pixels of later frames
    // rely on that to show what was there.
    const GraphicsControlBlock control{DISPOSE_DO_NOT, false, DelayCs(Held.Ms, untilMs),
                                       Held.Transparent >= 0 ? Held.Transparent
                                                             : NO_TRANSPARENT_COLOR};
    GifByteType extension[4];
    const auto length = static_cast<int>(EGifGCBToExtension(&control, extension));
    const int bits = TableBits(Held.ColourCount);
    std::array<GifColorType, MaxColours> table{};
    for (int i = 0; i < Held.ColourCount; ++i) {
        const std::uint32_t p = Held.Colours[static_cast<std::size_t>(i)];
        table[static_cast<std::size_t>(i)] = {static_cast<GifByteType>(p >> 16),
                                              static_cast<GifByteType>(p >> 8),
                                              static_cast<GifByteType>(p)};
    }
    const ColorMapObject map{1 << bits, bits, false, table.data()};
    const TRect& r = Held.Place;
    const int w = r.Right - r.Left;
    const int h = r.Bottom - r.Top;
    // The pixels have no gaps between rows, so the whole image goes out as one line of w * h
    // indices.
    return EGifPutExtension(Gif, GRAPHICS_EXT_FUNC_CODE, length, extension) == GIF_OK &&
           EGifPutImageDesc(Gif, r.Left, r.Top, w, h, false, &map) == GIF_OK &&
           EGifPutLine(Gif, Held.Indices.data(), w * h) == GIF_OK && !WriteFailed;
}

bool TGifStream::Finish(std::int64_t ms) {
    if (Gif == nullptr) {
        return false;
    }
    const bool written = WriteHeld(ms);
    // Close stands first so that the file is closed even when the last frame failed.
    return Close() && written;
}

bool TGifStream::Close() {
    int error = 0;
    // Closing the encoder still writes through Output, so it comes before the file is closed and
    // before WriteFailed is read. A stream that is not open passes through here without harm.
    const bool closed = Gif == nullptr || EGifCloseFile(Gif, &error) == GIF_OK;
    Gif = nullptr;
    bool ok = closed && !WriteFailed;
    if (File != nullptr) {
        ok = std::fflush(File) == 0 && ok;
        ok = std::fclose(File) == 0 && ok;
        File = nullptr;
    }
    Held = {};
    Next = {};
    return ok;
}

void TGifStream::Abandon() {
    Close();
}
