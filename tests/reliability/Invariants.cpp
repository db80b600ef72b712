/*
 * Checks the form's state against rules that must hold between events and returns the broken ones
 * as text, so an empty string means that every rule tested held. Each check gathers its failures
 * in a report of its own and carries on after one, so a single call can name several. CheckAll
 * runs the checks on one form and joins their texts. The form and figure are only read, through
 * const references, and the press counts come from the caller.
 */
#include "Invariants.h"

#include <sstream>

namespace {

// Collects failed conditions with the values that make them fail.
class TReport {
  public:
    // Chosen over the template when no values are given, so such a message has no empty
    // parentheses.
    void Require(bool ok, const char* what) {
        if (!ok) {
            Out << what << "; ";
        }
    }
    // The values are written in argument order, each followed by a space: "what (3 5 ); ". The
    // caller evaluates them even when the condition holds, so they must be valid to read either
    // way.
    template <class... Values> void Require(bool ok, const char* what, const Values&... values) {
        if (!ok) {
            Out << what << " (";
            ((Out << values << ' '), ...);
            Out << "); ";
        }
    }
    [[nodiscard]] std::string Text() const { return Out.str(); }

  private:
    std::ostringstream Out;
};

// The remainder in 0..b-1 for a positive b. The % operator keeps the sign of a: -1 % 6 is -1,
// which becomes 5 here. CheckSequencers needs this when HexPhase is 0 or 1.
int Mod(int a, int b) {
    const int m = a % b;
    return m < 0 ? m + b : m;
}

bool Inside(int v, int lo, int hi) {
    return lo <= v && v <= hi;
}

// The design decides what the circle sequencer counts: rings for dkHex, circles otherwise.
int CircleBound(const TFigure& f) {
    return f.Design == dkHex ? f.HexRingCount : f.CircleCount;
}

} // namespace

// The rules that tie one sequencer's fields together, whatever was pressed. A sequencer with fewer
// than two items is skipped.
std::string CheckSequencers(const TFigure& f) {
    TReport r;
    const int a = CircleBound(f);
    if (a >= 2) {
        r.Require(Inside(f.CircleNext, 0, a - 1), "CircleNext out of 0..a-1", f.CircleNext, a);
        r.Require(0 <= f.CircleFrom && f.CircleFrom <= f.CircleTo && f.CircleTo <= a,
                  "circle window not inside 0..a", f.CircleFrom, f.CircleTo, a);
        r.Require(Inside(f.CirclePhase, 0, 2 * a - 1), "CirclePhase out of 0..2a-1", f.CirclePhase);
        // The phase runs over two rounds of the items: with a = 5, phase 7 gives CircleNext 2.
        r.Require(f.CircleNext == Mod(f.CirclePhase, a), "CircleNext != CirclePhase mod a",
                  f.CircleNext, f.CirclePhase, a);
    }
    const int h = f.HexCount;
    if (h >= 2) {
        r.Require(Inside(f.HexNext, 0, h - 1), "HexNext out of 0..HexCount-1", f.HexNext, h);
        r.Require(0 <= f.HexFrom && f.HexFrom <= f.HexTo && f.HexTo <= h,
                  "hexagon window not inside 0..HexCount", f.HexFrom, f.HexTo, h);
        r.Require(Inside(f.HexPhase, 0, 2 * h - 1), "HexPhase out of 0..2HexCount-1", f.HexPhase);
        // With HexCount 6, phase 7 gives HexNext 5, and phase 1 gives -1, which wraps to 5 as
        // well.
        r.Require(f.HexNext == Mod(f.HexPhase - 2, h), "HexNext != (HexPhase-2) mod HexCount",
                  f.HexNext, f.HexPhase, h);
    }
    const int t = f.SquareCount - 1;
    if (t >= 2) {
        r.Require(Inside(f.TriNext, 0, t - 1), "TriNext out of 0..T-1", f.TriNext, t);
        r.Require(0 <= f.TriFrom && f.TriFrom <= f.TriTo && f.TriTo <= t,
                  "triangle window not inside 0..T", f.TriFrom, f.TriTo, t);
        // T is included, so the phase has T+1 values while TriNext has T. They drift apart by one
        // each round, so neither follows from the other here; CheckPresses ties both to the count.
        r.Require(Inside(f.TriPhase, 0, t), "TriPhase out of 0..T", f.TriPhase, t);
    }
    return r.Text();
}

// Compares the phases with the counted presses. Unknown counts give an empty text, the same as a
// pass.
std::string CheckPresses(const TFigure& f, const TPressCount& n) {
    TReport r;
    if (!n.Known) {
        return r.Text();
    }
    const int a = CircleBound(f);
    if (a >= 2) {
        r.Require(f.CirclePhase == Mod(1 + n.Circles, 2 * a), "CirclePhase does not count presses",
                  f.CirclePhase, n.Circles, a);
    }
    if (f.HexCount >= 2) {
        // With HexCount 6 the phase is 7 before any press and wraps to 0 after five.
        r.Require(f.HexPhase == Mod(f.HexCount + 1 + n.Hexagons, 2 * f.HexCount),
                  "HexPhase does not count presses", f.HexPhase, n.Hexagons, f.HexCount);
    }
    const int t = f.SquareCount - 1;
    if (t >= 2) {
        // With T = 3, no presses give phase 0 and TriNext 1; four presses give phase 0 again but
        // TriNext 2.
        r.Require(f.TriPhase == Mod(n.Triangles, t + 1), "TriPhase is not a cycle of T+1 presses",
                  f.TriPhase, n.Triangles, t);
        r.Require(f.TriNext == Mod(1 + n.Triangles, t), "TriNext is not a cycle of T presses",
                  f.TriNext, n.Triangles, t);
    }
    // SquareDone counts the presses until SquareNext first wraps, which it
    // never does when 4 * SquareCount - 1 cannot be reached.
    const bool wrapped = f.SquareCount >= 1 && n.Squares > 4 * f.SquareCount - 1;
    // With SquareCount 3 the limit is 11: the eleventh press is still compared, the twelfth is
    // not.
    if (!wrapped) {
        r.Require(f.SquareDone == n.Squares, "SquareDone != presses since the reset", f.SquareDone,
                  n.Squares);
    }
    return r.Text();
}

std::string CheckHexagonIndices(const TFigure& f) {
    TReport r;
    // The build never reaches past the arrays, and every hexagon and ring that
    // the sequencers can name is one the last build filled.
    r.Require(!f.HexInRange(HexPointsCapacity / 7), "a hexagon beyond HexPoints is in range");
    // Valid indices end at the capacity less one, so the capacity itself is the first that must be
    // refused.
    r.Require(!f.HexRingInRange(HexRadiiCapacity), "a ring beyond HexRadii is in range");
    r.Require(!f.HexInRange(-1) && !f.HexRingInRange(-1), "a negative index is in range");
    // The two limits agree with the relation required next: 2 * 25 + 1 = 51.
    r.Require(f.HexCount <= 25 && f.HexRingCount <= 51, "counts beyond what the readers may use",
              f.HexCount, f.HexRingCount);
    r.Require(f.HexRingCount == 2 * f.HexCount + 1, "HexRingCount != 2 HexCount + 1",
              f.HexRingCount, f.HexCount);
    if (f.HexCount >= 2) {
        r.Require(f.HexInRange(f.HexNext), "HexNext names an unbuilt hexagon", f.HexNext);
        r.Require(f.HexTo <= f.HexCount, "hexagon window beyond HexCount", f.HexTo);
    }
    for (int k = 0; k < f.HexRingCount; ++k) {
        r.Require(f.HexRingInRange(k), "a ring below HexRingCount is not built", k);
    }
    return r.Text();
}

std::string CheckPageAndCanvas(const TJForm& form) {
    TReport r;
    const QImage& page = form.PageImage();
    // The page holds whole device pixels of the client area.
    const TDeviceSize device = PageDeviceSize(form.width(), form.height(), form.Canvas.Scale());
    const QSize client(device.Width, device.Height);
    if (client.isEmpty()) {
        // An empty client area may have no image at all or one of the same empty size.
        r.Require(page.isNull() || page.size() == client, "page image on an empty client",
                  page.width(), page.height());
    } else {
        r.Require(page.size() == client, "page image size != client size", page.width(),
                  page.height(), client.width(), client.height());
    }
    const TSurface& s = form.Canvas.Surface();
    // A null QImage reports 0 x 0, so without a page the surface must be 0 x 0 too.
    r.Require(s.Width == page.width() && s.Height == page.height(), "canvas surface != page image",
              s.Width, s.Height);
    // Equal sizes would not show that drawing reaches the page, so the buffer addresses are
    // compared; constBits() does not detach the image.
    r.Require(page.isNull() || s.Bits == reinterpret_cast<const std::uint32_t*>(page.constBits()),
              "canvas draws into another buffer than the page image");
    r.Require(form.Canvas.Pen.Mode == pmNot, "pen not resting in pmNot",
              static_cast<int>(form.Canvas.Pen.Mode));
    return r.Text();
}

std::string CheckLayout(const TJForm& form) {
    TReport r;
    const int panelLeft = form.Width() - form.ButtonPanel->width();
    r.Require(form.ButtonPanel->x() == panelLeft, "ButtonPanel not against the right edge",
              form.ButtonPanel->x(), panelLeft);
    // Taken from where the panel really is, so a misplaced panel fails its own rule without
    // failing this one too.
    const TRect page{0, 0, form.ButtonPanel->x() - 2, form.ClientHeight()};
    r.Require(form.PageRect == page, "PageRect not of the current size", form.PageRect.Right,
              form.PageRect.Bottom, page.Right, page.Bottom);
    // Halves are truncated, and the layout must round the same way: a page 898 wide has its centre
    // at 449, and a chooser 101 wide then starts at 449 - 50 = 399.
    const TPoint center{(page.Left + page.Right) / 2, (page.Top + page.Bottom) / 2};
    r.Require(form.Center == center, "Center not of the current page", form.Center.X,
              form.Center.Y);
    r.Require(form.ChoosePanel->x() == center.X - form.ChoosePanel->width() / 2 &&
                  form.ChoosePanel->y() == center.Y - form.ChoosePanel->height() / 2,
              "chooser not centred on the page");
    return r.Text();
}

// The presses must be those counted for this form's figure. Each failure ends in "; ", so the
// texts join without a separator.
std::string CheckAll(const TJForm& form, const TPressCount& presses) {
    return CheckSequencers(form) + CheckPresses(form, presses) + CheckHexagonIndices(form) +
           CheckPageAndCanvas(form) + CheckLayout(form);
}
