// Window placement and the layout that follows every change of size or state.
#include "FormFixture.h"

#include <QTest>

namespace {

bool WaitFor(const std::function<bool()>& condition) {
    for (int i = 0; i < 400 && !condition(); ++i) {
        QTest::qWait(5);
    }
    return condition();
}

} // namespace

class LayoutTest : public FormTest {
  protected:
    void Restore() {
        Form->showNormal();
        ASSERT_TRUE(WaitFor([this] { return Form->Width() == 800 && Form->Height() == 600; }));
        Settle();
    }

    // The column, page, palette and panels as the layout derives them from
    // the outer width and the client height.
    void ExpectLayoutForCurrentSize() {
        const int panelLeft = Form->Width() - 134;
        EXPECT_EQ(Form->ButtonPanel->pos(), QPoint(panelLeft, 0));
        EXPECT_EQ(Form->PageRect, (TRect{0, 0, panelLeft - 2, Form->ClientHeight()}));
        const TPoint center{(panelLeft - 2) / 2, Form->ClientHeight() / 2};
        EXPECT_EQ(Form->Center, center);
        const TPoint origin{panelLeft + 4, 354};
        EXPECT_EQ(Form->PaletteOrigin, origin);
        EXPECT_EQ(Form->reverseLabel->pos(), QPoint(origin.X, 301));
        EXPECT_EQ(Form->CLRLabel->pos(), QPoint(origin.X + 70, 321));
        EXPECT_EQ(Form->palLabel->pos(), QPoint(origin.X + 1, origin.Y + 126));
        // Which label shows which palette index; where each swatch lies is
        // the layout's own fact, checked with it in the figure tests.
        const auto extent = [](const QWidget* w) { return TExtent{w->width(), w->height()}; };
        const TLayout layout = LayOut({Form->Width(), Form->ClientHeight(),
                                       extent(Form->ButtonPanel), Form->reverseLabel->height(),
                                       extent(Form->ChoosePanel), extent(Form->AboutPanel)});
        const std::pair<QWidget*, int> swatches[] = {
            {Form->redLabel, 1},    {Form->tealLabel, 8},    {Form->maroonLabel, 11},
            {Form->aquaLabel, 4},   {Form->blueLabel, 2},    {Form->oliveLabel, 9},
            {Form->navyLabel, 12},  {Form->yellowLabel, 5},  {Form->fuchsiaLabel, 3},
            {Form->greenLabel, 10}, {Form->purpleLabel, 13}, {Form->limeLabel, 6},
            {Form->blackLabel, 0},  {Form->whiteLabel, 7},
        };
        for (const auto& [label, index] : swatches) {
            SCOPED_TRACE(label->objectName().toStdString());
            const TPoint at = layout.Page.SwatchPos[index];
            EXPECT_EQ(label->pos(), QPoint(at.X, at.Y));
            EXPECT_EQ(Form->SwatchPos[index], at);
        }
        EXPECT_EQ(Form->ChoosePanel->pos(), QPoint(center.X - 189, center.Y - 132));
        EXPECT_EQ(Form->AboutPanel->pos(), QPoint(center.X - 173, center.Y - 106));
        for (QWidget* panel :
             {Form->CBoxPanel, Form->CHexPanel, Form->CAll1Panel, Form->CTri2Panel}) {
            EXPECT_EQ(panel->pos(), QPoint(panelLeft + 7, 100));
        }
    }

    void ExpectStartOfBoxDesign() {
        EXPECT_EQ(Form->Design, dkBox);
        EXPECT_EQ(Form->LastStep, Form->CircleCount - 2);
        EXPECT_TRUE(Form->CBoxPanel->isVisibleTo(Form.get()));
        EXPECT_FALSE(Form->CHexPanel->isVisibleTo(Form.get()));
        EXPECT_FALSE(Form->CTri2Panel->isVisibleTo(Form.get()));
        EXPECT_FALSE(Form->CAll1Panel->isVisibleTo(Form.get()));
        EXPECT_EQ(Form->CircleNext, 1);
        EXPECT_EQ(Form->SquareDone, 0);
        EXPECT_TRUE(Form->Reversed);
    }
};

TEST_F(LayoutTest, MaximizedLayoutFollowsTheWindowSize) {
    ExpectLayoutForCurrentSize();
    ExpectStartOfBoxDesign();
}

TEST_F(LayoutTest, RestoredWindowIs800By600CentredWithMaximizeButton) {
    Restore();
    const QSize screen = TestScreenSize();
    const QPoint home((screen.width() - 800) / 2, (screen.height() - 600) / 2);
    EXPECT_EQ(QPoint(Form->HomeLeft, Form->HomeTop), home);
    if (home.x() >= 0 && home.y() >= 0) { // the offscreen platform pulls windows onto the screen
        EXPECT_EQ(QPoint(Form->Left(), Form->Top()), home);
    }
    EXPECT_TRUE(Form->HasMaximizeButton());
    // An outer width of 800: the 134-pixel column at 666, the page to 664 with
    // its centre at 332, the chooser (378 wide) at 332 - 189 and the about
    // panel (346 wide) at 332 - 173.
    EXPECT_EQ(Form->ButtonPanel->x(), 666);
    EXPECT_EQ(Form->PageRect.Right, 664);
    EXPECT_EQ(Form->Center.X, 332);
    EXPECT_EQ(Form->ChoosePanel->x(), 143);
    EXPECT_EQ(Form->AboutPanel->x(), 159);
    ExpectLayoutForCurrentSize();

    Form->showMaximized();
    ASSERT_TRUE(
        WaitFor([this] { return Form->WindowState() == wsMaximized && Form->Width() != 800; }));
    Settle();
    EXPECT_TRUE(Form->HasMaximizeButton());
    ExpectLayoutForCurrentSize();
}

TEST_F(LayoutTest, EveryStateChangeReturnsToTheStartOfTheBoxDesign) {
    StopTimers();
    Form->HexCircClick();
    Form->BoxCircleButtonClick();
    Form->ChooseButtonClick(); // chooser open, tool panels hidden
    Form->showMinimized();
    ASSERT_TRUE(WaitFor([this] { return Form->WindowState() == wsMinimized; }));
    QCoreApplication::processEvents();
    ExpectStartOfBoxDesign();
    // The chooser keeps its visibility through a resize, beside the box tools.
    EXPECT_TRUE(Form->ChoosePanel->isVisibleTo(Form.get()));

    Form->HexCircClick();
    Restore();
    ExpectStartOfBoxDesign();
    ExpectLayoutForCurrentSize();
}
