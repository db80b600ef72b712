// The page paints only once the window's size has stopped changing, and a
// change of size starts the design run again on the new page.
#include "FormFixture.h"

#include <QTest>

class SettleTest : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        StopTimers();
        // Ticks only when the test asks for them.
        Form->Timer2->SetInterval(1000000);
    }

    void ResizeBy(int dw) { Form->resize(Form->width() + dw, Form->height()); }
};

TEST_F(SettleTest, APaintWaitsUntilTheSizeHasBeenQuiet) {
    ResizeBy(-10);
    ASSERT_TRUE(Form->PaintPending());
    Form->ProcessPendingPaint(); // as before a tick: the size has only just changed
    EXPECT_TRUE(Form->PaintPending());
    ResizeBy(-10);
    Form->ProcessPendingPaint();
    EXPECT_TRUE(Form->PaintPending());
    Settle();
    EXPECT_FALSE(Form->PaintPending());
    EXPECT_TRUE(Form->Timer2->Enabled()) << "the held paint ran and started the run";
}

TEST_F(SettleTest, AChangeOfSizeStartsTheDesignRunAgainFromItsFirstStep) {
    Form->Timer2->SetEnabled(true);
    Form->Timer2->Tag = 10;
    ResizeBy(-20);
    EXPECT_FALSE(Form->Timer2->Enabled());
    EXPECT_EQ(Form->Timer2->Tag, 0);
    Settle();
    ASSERT_TRUE(Form->Timer2->Enabled());
    EXPECT_EQ(Form->Timer2->Tag, 0);
    // The whole run, steps 1 … LastStep + 1, over the page just painted.
    for (int t = 1; t <= Form->LastStep + 1; ++t) {
        ASSERT_TRUE(Form->Timer2->Enabled()) << "step " << t;
        Form->Timer2->Tick();
    }
    EXPECT_FALSE(Form->Timer2->Enabled());
}

TEST_F(SettleTest, ASizeThatNeverStopsChangingHoldsThePaintBackOnlySoLong) {
    // Far longer than the bounded wait, however slowly the loop runs.
    bool painted = false;
    for (int i = 0; i < 100 && !painted; ++i) {
        ResizeBy(i % 2 == 0 ? -4 : 4);
        QTest::qWait(20);
        painted = !Form->PaintPending();
    }
    EXPECT_TRUE(painted);
}
