// The show in the browser: F, or an address that asks for it, puts the
// screensaver's show over the whole window at its device pixels; any key,
// click or tap ends it and the form is as it was.
#include "HeadlessFixture.h"
#include "drawing/Palette.h"
#include "platform/core/DeviceScale.h"
#include "platform/headless/EntryPoints.h"
#include "platform/web/Runtime.h"
#include "show/Show.h"

#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace {

// The show's clock: the one interval that is neither of the form's timers.
int ShowTimerId(const THeadlessDocument& document, const TJForm& form) {
    for (const TDocumentTimer& t : document.Timers()) {
        // Told apart by exclusion, so a further timer in the program could be taken for the
        // show's. With just the form's two running the result is -1, which the tests read as no
        // show.
        if (t.TimerId != TimerId(form.Timer1) && t.TimerId != TimerId(form.Timer2)) {
            return t.TimerId;
        }
    }
    return -1;
}

// The screensaver's show, as it draws on its own page of the window's device
// size at the window's ratio.
struct TSaverPage {
    // The order of these members matters, as they are initialised in it: Size gives the length of
    // Pixels, Canvas draws into the buffer of Pixels, and Show draws on Canvas.
    TPageSize Size;
    std::vector<std::uint32_t> Pixels;
    TCanvas Canvas;
    std::optional<TShow> Show;
    TSaverPage(const TBrowserWindow& w, std::uint32_t seed)
        : Size(PageSizeFor(w.Width, w.Height, w.DevicePixelRatio)),
          Pixels(static_cast<std::size_t>(Size.Device.Width) *
                 static_cast<std::size_t>(Size.Device.Height)),
          Canvas(
              TSurface{Pixels.data(), Size.Device.Width, Size.Device.Height, Size.Device.Width}) {
        // The scale must be set before the show is built on the canvas. That is why Show is
        // optional: a plain member would be constructed before this body runs.
        Canvas.SetScale(Size.Scale);
        Show.emplace(Canvas, TShowOptions{.Seed = seed});
    }
    [[nodiscard]] std::vector<TColor> Colors() const {
        std::vector<TColor> out;
        out.reserve(Pixels.size());
        for (const std::uint32_t p : Pixels) {
            out.push_back(FromPixel(p));
        }
        return out;
    }
};

// Through a design's run, its pause with a twist, and into the next design.
constexpr int ShowTicks = 260;

} // namespace

class PageShowTest : public HeadlessFormTest {
  protected:
    void TickShow(int ticks) {
        // Looked up once, so the show must already be open and stay open for all the ticks. A
        // failed ASSERT here leaves only this helper, and the calling test goes on.
        const int id = ShowTimerId(Document, *Form);
        for (int i = 0; i < ticks; ++i) {
            ASSERT_TRUE(Document.Tick(id));
        }
    }
};

TEST_F(PageShowTest, FShowsTheScreensaversFramesAtTheWindowsDevicePixels) {
    const TBrowserWindow windows[] = {
        {.Width = 800, .Height = 600, .DevicePixelRatio = 1, .ShowSeed = 7},
        {.Width = 641, .Height = 479, .DevicePixelRatio = 1.5, .ShowSeed = 1},
        {.Width = 300, .Height = 500, .DevicePixelRatio = 2, .ShowSeed = 12345},
    };
    for (const TBrowserWindow& w : windows) {
        SCOPED_TRACE(testing::Message() << w.Width << "x" << w.Height << "@" << w.DevicePixelRatio);
        Document.Resize(w.Width, w.Height, w.DevicePixelRatio);
        // Seeded before the key opens the show, so that the page's show and the one in TSaverPage
        // start from the same seed.
        Document.SeedShows(w.ShowSeed);
        Key("f");
        ASSERT_TRUE(Document.Record.ShowOpen);
        TSaverPage saver(w, w.ShowSeed);
        EXPECT_EQ(Document.Show().Width(), saver.Size.Device.Width);
        EXPECT_EQ(Document.Show().Height(), saver.Size.Device.Height);
        std::set<std::vector<TColor>> frames;
        for (int tick = 1; tick <= ShowTicks; ++tick) {
            // Each pass steps both shows once, so the frames compared below have the same number
            // of ticks behind them.
            TickShow(1);
            saver.Show->Tick();
            // With 260 ticks this compares 13 frames, at 20, 40 and so on to 260. The set keeps
            // the distinct ones, so two shows that agree but stand still fail the count after the
            // loop.
            if (tick % 20 == 0) {
                const std::vector<TColor> shown = Document.Show().Pixels().Colors;
                ASSERT_EQ(shown, saver.Colors()) << "tick " << tick;
                frames.insert(shown);
            }
        }
        EXPECT_GE(frames.size(), 4U) << "the show hardly changes";
        // Ends this show before the next window is tried, since an F pressed while it is open
        // would close it instead of opening another.
        Key("Escape");
    }
}

TEST_F(PageShowTest, AnyKeyClickOrLeavingFullScreenEndsItAndTheFormIsAsItWas) {
    struct TCase {
        const char* Name;
        std::function<void()> End;
    };
    // Several of these would change the form if they reached it: Ctrl+Z would undo the erase, the
    // EXIT click would end the program and the click at 5,5 could erase there. The checks in the
    // loop catch that.
    const TCase cases[] = {
        {"a letter", [this] { Key("a"); }},
        {"Escape", [this] { Key("Escape"); }},
        {"Ctrl+Z", [this] { Key("z", kmCtrl); }},
        {"F again", [this] { Key("f"); }},
        {"a click where EXIT lies", [this] { Click(Form->QuitButton); }},
        {"a click on the page", [this] { Document.ClickAt(5, 5); }},
        {"leaving full screen", [] { lumigram_full_screen(0); }},
    };
    // Puts the form in a state unlike its start, with another design, another colour and one
    // erase, so a form that was reset by the show would be noticed.
    Key("2");
    Click(Form->redLabel);
    Finish();
    const TCanvasPixels before = Document.Pixels();
    Document.ClickAt(Form->Center.X, Form->Center.Y);
    Finish();
    const TCanvasPixels erased = Document.Pixels();
    ASSERT_NE(erased, before);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Key("f");
        ASSERT_TRUE(Document.Record.ShowOpen);
        TickShow(60);
        c.End();
        EXPECT_FALSE(Document.Record.ShowOpen);
        EXPECT_EQ(ShowTimerId(Document, *Form), -1) << "the show's clock still runs";
        EXPECT_FALSE(ApplicationEnded());
        EXPECT_EQ(Document.Pixels(), erased);
        EXPECT_EQ(Form->Design, dkHex);
        EXPECT_EQ(Form->Color(), Palette[1]);
    }
    // One undo must bring back the picture from before the erase, after all seven shows. Any step
    // a show had added to the history would be undone first.
    Key("z", kmCtrl);
    Finish();
    EXPECT_EQ(Document.Pixels(), before) << "the undo history is not the one before the show";
}

TEST_F(PageShowTest, ARunWaitsForTheShowAndGoesOnAfterIt) {
    Key("3");
    Tick(Form->Timer2);
    Tick(Form->Timer2);
    const int tag = Form->Timer2->Tag;
    Key("f");
    for (int i = 0; i < 20; ++i) {
        // The result is ignored on purpose: what counts is that Tag, which goes up by one with
        // each tick of a run, stays put while the show is open.
        Tick(Form->Timer2);
        TickShow(1);
    }
    EXPECT_EQ(Form->Timer2->Tag, tag);
    Key(" ");
    Tick(Form->Timer2);
    // Exactly one more than before the show, so the 20 ticks tried meanwhile are not made up for.
    EXPECT_EQ(Form->Timer2->Tag, tag + 1);
}

// The address's show begins once the form has its first picture, and ends
// as any other.
TEST(PageShowAddressTest, AnAddressThatAsksForTheShowStartsStraightIntoIt) {
    // Built here and not by the fixture, because the request for the show has to be in the window
    // before the program starts. The form is declared after the document and so is destroyed
    // first.
    THeadlessDocument document({.Width = 700, .Height = 500, .AddressAsksShow = true});
    const std::unique_ptr<TJForm> form(StartProgram(document));
    EXPECT_TRUE(document.Record.ShowOpen);
    EXPECT_EQ(document.Record.ShowsOpened, 1);
    EXPECT_EQ(document.Show().Width(), 700);
    EXPECT_EQ(document.Show().Height(), 500);
    const TCanvasPixels page = document.Pixels();
    document.ClickAt(100, 100);
    EXPECT_FALSE(document.Record.ShowOpen);
    EXPECT_EQ(document.Pixels(), page);
    // A resize to the same size makes the page lay itself out again, which must not count as
    // another start.
    document.Resize(700, 500, 1);
    EXPECT_EQ(document.Record.ShowsOpened, 1) << "the address's show came again";
    // Does by hand what the fixture's TearDown does, before the form goes out of scope.
    JForm = nullptr;
}
