// libFuzzer target for the canvas: random calls with hostile arguments on a
// surface of random size that sits inside a larger buffer. Nothing outside the
// clip (and so nothing outside the surface, nor between its rows) may change,
// and a shape drawn twice in pmNot or pmXor must leave the surface as it was.
#include "canvas/Canvas.h"
#include "probe/SpanCapture.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// Reads the fuzzer's bytes as a stream of choices; zeros once they run out.
class TInput {
  public:
    TInput(const std::uint8_t* data, std::size_t size) : Data(data), Size(size) {}
    [[nodiscard]] bool Empty() const { return Pos >= Size; }
    // Once the data is used up this returns 0 without moving Pos, so a run on short input stays
    // well defined and repeatable.
    std::uint8_t Byte() { return Pos < Size ? Data[Pos++] : 0; }
    // The first byte lands highest: 1, 2, 3, 4 give 0x01020304. If the input ends midway, the
    // remaining low bytes are zero.
    std::uint32_t Word() {
        std::uint32_t w = 0;
        for (int i = 0; i < 4; ++i) {
            w = (w << 8) | Byte();
        }
        return w;
    }
    // Both ends are included, and hi - lo + 1 must be positive and fit an int. Range(-3, 3) has a
    // span of 7, so a word of 10 leaves 3 and gives 0; exhausted input gives lo.
    int Range(int lo, int hi) {
        const auto span = static_cast<std::uint32_t>(hi - lo + 1);
        return lo + static_cast<int>(Word() % span);
    }

    // A coordinate or size: mostly near the surface, often at the edges of the
    // 32-bit range, where sums and products overflow.
    int Value(int extent) {
        constexpr int Max = std::numeric_limits<int>::max();
        constexpr int Min = std::numeric_limits<int>::min();
        // Cases 0 to 2 take one byte value in eight each, the default the other five. Exhausted
        // input picks case 0 with a zero word, so the value is 0.
        switch (Byte() % 8) {
        case 0:
            return static_cast<int>(Word());
        case 1: {
            const int edges[] = {Max, Min, Max - 1, Min + 1, Max / 2, Min / 2, 1 << 30, -(1 << 30)};
            // The sum is made in 64 bits because Max + 3 would overflow an int; the clamp then
            // brings it back to Max.
            const std::int64_t v = std::int64_t{edges[Byte() % 8]} + Range(-3, 3);
            return static_cast<int>(std::clamp<std::int64_t>(v, Min, Max));
        }
        case 2:
            return Range(-3, 3);
        default:
            // For an extent of 96 this spans -104 to 200, so shapes start and end on both sides of
            // the surface as well as on it.
            return Range(-extent - 8, 2 * extent + 8);
        }
    }

  private:
    const std::uint8_t* Data;
    std::size_t Size;
    std::size_t Pos = 0;
};

// A surface of the given size in the middle of a buffer with a guard band of
// Guard pixels all round and Pad pixels between the rows.
class TGuardedSurface {
  public:
    static constexpr int Guard = 3;

    TGuardedSurface(int width, int height, int pad, std::uint32_t seed)
        : Width(width), Height(height), RowLength(width + pad + 2 * Guard),
          Pixels(static_cast<std::size_t>(RowLength) *
                 static_cast<std::size_t>(height + 2 * Guard)) {
        // Xorshift stays at zero for ever once its state is zero, so the low bit is forced on. The
        // varied pixels make a stray write likely to show as a difference.
        std::uint32_t x = seed | 1u;
        for (std::uint32_t& p : Pixels) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            p = 0xff000000u | (x & 0x00ffffffu);
        }
    }

    [[nodiscard]] TSurface Surface() {
        // Skips Guard whole rows and then Guard pixels. With width 10 and pad 2, RowLength is 18
        // and the surface starts at index 57. RowLength is passed on as the distance between rows.
        return {Pixels.data() + Guard * RowLength + Guard, Width, Height, RowLength};
    }
    // This is the live buffer, not a snapshot; a caller that wants the state before a call must
    // copy it, as Step does.
    [[nodiscard]] const std::vector<std::uint32_t>& Buffer() const { return Pixels; }

    // The first pixel that differs from `before` outside `clip` (surface
    // coordinates), or -1.
    [[nodiscard]] long ChangedOutside(const std::vector<std::uint32_t>& before, TRect clip) const {
        for (std::size_t i = 0; i < Pixels.size(); ++i) {
            if (Pixels[i] == before[i]) {
                continue;
            }
            // Turns a buffer index back into surface coordinates: with RowLength 18, index 57
            // gives (0, 0). Guard and padding pixels come out negative or past Width or Height, so
            // they count as outside even when the clip is larger than the surface.
            const int x = static_cast<int>(i % static_cast<std::size_t>(RowLength)) - Guard;
            const int y = static_cast<int>(i / static_cast<std::size_t>(RowLength)) - Guard;
            const bool inside = x >= 0 && x < Width && y >= 0 && y < Height && x >= clip.Left &&
                                x < clip.Right && y >= clip.Top && y < clip.Bottom;
            if (!inside) {
                return static_cast<long>(i);
            }
        }
        return -1;
    }

  private:
    int Width;
    int Height;
    int RowLength;
    // Must stay declared after RowLength: members are initialised in declaration order, and the
    // buffer's size is computed from RowLength.
    std::vector<std::uint32_t> Pixels;
};

// Aborting is what makes libFuzzer record the input as a failure. The number printed is the TOp
// value.
[[noreturn]] void Fail(const char* what, int op) {
    std::fprintf(stderr, "canvas_fuzz: %s (operation %d)\n", what, op);
    std::abort();
}

// The order matters: IsShape takes everything up to opPolyline as a shape, and opCount must stay
// last because Run uses it as the modulus.
enum TOp : std::uint8_t {
    opRectangle,
    opRoundRect,
    opEllipse,
    opPolyline,
    opSetPixel,
    opPixel,
    opFloodFill,
    opClip,
    opResetClip,
    opPen,
    opBrush,
    opScale,
    opCaptureAndPaint,
    opCount
};

class TFuzzRun {
  public:
    TFuzzRun(TInput& in, TGuardedSurface& buffer, int extent)
        : In(in), Buffer(buffer), Extent(extent), Canvas(buffer.Surface()) {}

    void Run() {
        // The cap of 64 bounds the time of one input, since each step copies and compares the
        // whole buffer.
        for (int n = 0; n < 64 && !In.Empty(); ++n) {
            Step(static_cast<TOp>(In.Byte() % opCount));
        }
    }

  private:
    void Step(TOp op) {
        const std::vector<std::uint32_t> before = Buffer.Buffer();
        // Taken before the operation, because opClip and opResetClip change the clip and the check
        // below needs the one in force at the start.
        const TRect clip = Canvas.Clip();
        // In pmCopy a second drawing does not undo the first, so those shapes are drawn once,
        // through Apply's default case.
        if (IsShape(op) && Canvas.Pen.Mode != pmCopy) {
            DrawTwice(op, before);
        } else {
            Apply(op);
        }
        if (Buffer.ChangedOutside(before, clip) >= 0) {
            Fail("a pixel outside the clip changed", op);
        }
        Canvas.DiscardDamage();
    }

    static bool IsShape(TOp op) { return op <= opPolyline || op == opCaptureAndPaint; }

    // The same call twice, with the same arguments: the surface must be back.
    void DrawTwice(TOp op, const std::vector<std::uint32_t>& before) {
        // Read once for both drawings; reading again would consume more input and yield a
        // different shape.
        const TArgs a = ReadArgs();
        Draw(op, a);
        Draw(op, a);
        if (Buffer.Buffer() != before) {
            Fail("drawing twice in pmNot/pmXor did not restore the surface", op);
        }
    }

    void Apply(TOp op) {
        switch (op) {
        case opSetPixel: {
            // Coordinates go into locals first because C++ leaves the evaluation order of function
            // arguments open, and the same input must produce the same calls under every compiler.
            const int x = In.Value(Extent);
            const int y = In.Value(Extent);
            Canvas.SetPixel(x, y, In.Word() & 0xffffffu);
            break;
        }
        case opPixel: {
            const int x = In.Value(Extent);
            const int y = In.Value(Extent);
            const TColor c = Canvas.Pixel(x, y);
            if (c > 0xffffffu) {
                Fail("a pixel read gave more than 24 bits", op);
            }
            break;
        }
        case opFloodFill: {
            const int x = In.Value(Extent);
            const int y = In.Value(Extent);
            (void)Canvas.FloodFill(x, y, In.Word() & 0xffffffu);
            break;
        }
        case opClip: {
            const int l = In.Value(Extent);
            const int t = In.Value(Extent);
            const int r = In.Value(Extent);
            const int b = In.Value(Extent);
            Canvas.SetClip({l, t, r, b});
            break;
        }
        case opResetClip:
            Canvas.ResetClip();
            break;
        case opPen:
            Canvas.Pen.Mode = static_cast<TPenMode>(In.Byte() % 3);
            // One time in four the width may be extreme; otherwise it is -2 to 40, which includes
            // zero and negative widths.
            Canvas.Pen.Width = In.Byte() % 4 == 0 ? In.Value(Extent) : In.Range(-2, 40);
            Canvas.Pen.Color = In.Word() & 0xffffffu;
            break;
        case opBrush:
            if (In.Byte() % 2 == 0) {
                Canvas.Brush.SetStyle(bsClear);
            } else {
                Canvas.Brush.SetColor(In.Word() & 0xffffffu);
            }
            break;
        case opScale:
            Canvas.SetScale(In.Byte() % 4 == 0 ? In.Value(8) : In.Range(1, 4));
            break;
        default:
            Draw(op, ReadArgs());
            break;
        }
    }

    struct TArgs {
        int V[6];
        std::vector<TPoint> Points;
    };

    TArgs ReadArgs() {
        TArgs a{};
        // All six numbers are read whatever the shape; Rectangle and Ellipse use the first four,
        // RoundRect all six.
        for (int& v : a.V) {
            v = In.Value(Extent);
        }
        // Zero and one are possible, so empty and single-point polylines are tried too.
        const int n = In.Range(0, 9);
        for (int i = 0; i < n; ++i) {
            const int x = In.Value(Extent);
            a.Points.push_back({x, In.Value(Extent)});
        }
        return a;
    }

    void Draw(TOp op, const TArgs& a) {
        switch (op) {
        case opRectangle:
            Canvas.Rectangle(a.V[0], a.V[1], a.V[2], a.V[3]);
            break;
        case opRoundRect:
            Canvas.RoundRect(a.V[0], a.V[1], a.V[2], a.V[3], a.V[4], a.V[5]);
            break;
        case opEllipse:
            Canvas.Ellipse(a.V[0], a.V[1], a.V[2], a.V[3]);
            break;
        case opPolyline:
            Canvas.Polyline(a.Points);
            break;
        // Reached for opCaptureAndPaint. Under DrawTwice the spans are captured afresh for each of
        // the two paintings.
        default: {
            // Spans captured from a shape and painted later paint what the
            // shape itself would.
            const TSpanList spans = CaptureSpans(Canvas, [&](TCanvas& c) {
                c.Ellipse(a.V[0], a.V[1], a.V[2], a.V[3]);
                c.Polyline(a.Points);
            });
            PaintSpans(Canvas, spans);
            break;
        }
        }
    }

    TInput& In;
    TGuardedSurface& Buffer;
    int Extent;
    TCanvas Canvas;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TInput in(data, size);
    // Sizes run from 0 to 96, so surfaces with no width or no height are covered.
    const int width = in.Byte() % 97;
    const int height = in.Byte() % 97;
    const int pad = 1 + in.Byte() % 5;
    // The bytes read so far form a fixed header of seven: width, height, pad and a four-byte seed.
    // The rest drives the operations.
    TGuardedSurface buffer(width, height, pad, in.Word());
    TFuzzRun run(in, buffer, std::max(width, height));
    run.Run();
    return 0;
}
