// The headless document itself, without the form: what a click at a point
// reaches, what may take the focus, and the canvas under any blit.
#include "platform/Controls.h"
#include "platform/HeadlessDocument.h"

#include <climits>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TDocumentElement MakeElement(int id, int parent, int cls, TRect box, bool visible = true) {
    TDocumentElement e;
    e.Id = id;
    e.ParentId = parent;
    e.Class = cls;
    e.Name = "e" + std::to_string(id);
    e.Box = box;
    e.Visible = visible;
    return e;
}

} // namespace

class PageTest : public ::testing::Test {
  protected:
    // A panel holding a button, a bevel over both and a label reaching out
    // of it; a label that overlaps the panel, created later; a hidden panel
    // with a label in it.
    void SetUp() override {
        Document.CreateElement(MakeElement(1, 0, ccPanel, {10, 10, 110, 110}));
        Document.CreateElement(MakeElement(2, 1, ccSpeedButton, {0, 0, 20, 20}));
        Document.CreateElement(MakeElement(3, 1, ccBevel, {0, 0, 100, 100}));
        Document.CreateElement(MakeElement(4, 1, ccLabel, {90, 90, 150, 150}));
        Document.CreateElement(MakeElement(5, 0, ccLabel, {80, 10, 130, 40}));
        Document.CreateElement(MakeElement(6, 0, ccPanel, {200, 200, 300, 300}, false));
        Document.CreateElement(MakeElement(7, 6, ccLabel, {0, 0, 50, 50}));
    }

    THeadlessDocument Document{{.Width = 400, .Height = 400}};
};

TEST_F(PageTest, AClickReachesTheTopmostShownControlThatTakesClicks) {
    struct TCase {
        const char* What;
        int X, Y;
        int Expected;
    };
    const TCase cases[] = {
        {"the button, under the bevel that lets clicks through", 15, 15, 2},
        {"the panel, beside the button", 50, 50, 1},
        {"the label created later, over the panel", 95, 20, 5},
        {"the label in the panel, at its corner", 105, 105, 4},
        {"the label past the panel's edge: clipped away", 115, 115, 0},
        {"a hidden panel's label", 210, 210, 0},
        {"the page's canvas", 5, 5, 0},
        {"off the page", 400, 5, -1},
        {"left of the page", -1, 5, -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(Document.ControlAt(c.X, c.Y), c.Expected);
    }
}

TEST_F(PageTest, HiddenIsInheritedAndShowingAgainUncoversWhatWasUnder) {
    EXPECT_FALSE(Document.Shown(7));
    Document.ShowElement(6, true);
    EXPECT_TRUE(Document.Shown(7));
    EXPECT_EQ(Document.ControlAt(210, 210), 7);
    EXPECT_EQ(Document.Origin(7), (TPoint{200, 200}));
    Document.ShowElement(1, false);
    EXPECT_EQ(Document.ControlAt(15, 15), 0);
    EXPECT_FALSE(Document.Shown(2));
}

TEST_F(PageTest, OnlyShownButtonsAndControlsWithATabIndexTakeTheFocus) {
    Document.Focus(5); // a label without a tabindex
    EXPECT_EQ(Document.FocusedId(), 0);
    Document.Focus(2);
    EXPECT_EQ(Document.FocusedId(), 2);
    Document.Focus(7); // hidden
    EXPECT_EQ(Document.FocusedId(), 2);
    Document.SetAttribute(5, "tabindex", "0");
    Document.Focus(5);
    EXPECT_EQ(Document.FocusedId(), 5);
    Document.Focus(0); // the form's element takes none
    Document.Focus(99);
    EXPECT_EQ(Document.FocusedId(), 5);
}

TEST_F(PageTest, ElementsCreatedAgainOrUnderNoParentStayInTheTree) {
    Document.CreateElement(MakeElement(8, 42, ccLabel, {300, 0, 320, 20})); // no such parent
    EXPECT_EQ(Document.ControlAt(305, 5), 8);
    // The panel again, inside its own label: the old one leaves the page with
    // what it held, and no walk up the tree runs for ever.
    Document.CreateElement(MakeElement(1, 4, ccPanel, {0, 0, 10, 10}));
    EXPECT_FALSE(Document.Shown(1));
    EXPECT_FALSE(Document.Shown(4));
    EXPECT_EQ(Document.ControlAt(15, 15), 0);
    (void)Document.Origin(1);
    Document.CreateElement(MakeElement(0, 0, ccPanel, {0, 0, 400, 400})); // the form's id
    EXPECT_EQ(Document.ControlAt(305, 5), 8);
}

TEST_F(PageTest, BlitsLandOnlyWhereTheCanvasIs) {
    Document.SizeCanvas(4, 3, 4, 3);
    std::vector<std::uint8_t> block(std::size_t{2} * 2 * 4);
    for (std::size_t i = 0; i < block.size(); i += 4) {
        block[i] = 0x11;     // R
        block[i + 1] = 0x22; // G
        block[i + 2] = 0x33; // B
        block[i + 3] = 0xff;
    }
    Document.Blit(block.data(), 3, 2, 2, 2); // one pixel of it lies on the canvas
    Document.Blit(block.data(), -1, -1, 2, 2);
    Document.Blit(block.data(), INT_MAX, INT_MAX, 2, 2);
    Document.Blit(block.data(), INT_MIN, 0, 2, 2);
    Document.Blit(block.data(), 0, 0, -2, 2);
    Document.Blit(nullptr, 0, 0, 2, 2);
    const TCanvasPixels p = Document.Pixels();
    ASSERT_EQ(p.Width, 4);
    ASSERT_EQ(p.Height, 3);
    const std::vector<TColor> expected = {0x332211, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x332211};
    EXPECT_EQ(p.Colors, expected);
    EXPECT_EQ(Document.Blits(), (std::vector<TRect>{{3, 2, 4, 3}, {0, 0, 1, 1}}));
    EXPECT_EQ(p.At(-1, 0), 0U);
    EXPECT_EQ(p.At(4, 0), 0U);
    // A canvas asked for a size it cannot have keeps none.
    Document.SizeCanvas(-5, -5, -5, -5);
    EXPECT_TRUE(Document.Pixels().Colors.empty());
    Document.Blit(block.data(), 0, 0, 2, 2);
    EXPECT_TRUE(Document.Pixels().Colors.empty());
}
