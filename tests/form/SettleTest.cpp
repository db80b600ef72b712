// The page paints only once the window's size has stopped changing, and a
// change of size starts the design run again on the new page.
#include "FormFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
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

// Without the message loop the size is never quiet, so only the bound can let
// the paint through: never before SettleMaxMs from the first change, and at
// the first chance after it, however many changes follow. Each clock only
// errs on the side its check allows, so a slow machine cannot fail this.
TEST_F(SettleTest, ASizeThatNeverStopsChangingHoldsThePaintBackOnlySoLong) {
    QElapsedTimer sinceBeforeFirstChange;
    sinceBeforeFirstChange.start();
    ResizeBy(-4);
    QElapsedTimer sinceFirstChange;
    sinceFirstChange.start();
    for (int i = 1;; ++i) {
        const bool due = sinceFirstChange.elapsed() >= TForm::SettleMaxMs;
        ResizeBy(i % 2 == 0 ? -4 : 4);
        Form->ProcessPendingPaint();
        if (!Form->PaintPending()) {
            EXPECT_GE(sinceBeforeFirstChange.elapsed(), TForm::SettleMaxMs) << "painted early";
            break;
        }
        ASSERT_FALSE(due) << "still held " << sinceFirstChange.elapsed() << " ms after the change";
        QTest::qSleep(10);
    }
}

// Through the message loop, in the normal state: when the hold ends without
// a paint the form asks for its own size back, and neither that nor the
// changes that keep coming may start the clock again. Each hold is timed from
// just after its first change, so a slow turn only makes it shorter.
TEST_F(SettleTest, OurOwnRequestsDoNotPutTheHeldPaintOff) {
    Form->showNormal();
    Settle();
    ASSERT_EQ(Form->WindowState(), wsNormal);
    const QSize home = Form->size();
    // Never the form's own size, so its requests show.
    const auto resizeAway = [this, home](int i) {
        const int by = 4 + 4 * (i % 2);
        Form->resize(home.width() - by, home.height() - by);
    };
    QSignalSpy paints(Form.get(), &TForm::painted);
    resizeAway(0);
    QElapsedTimer hold;
    hold.start();
    int holdsEnded = 0;
    bool askedBack = false;
    for (int i = 1; holdsEnded < 3; ++i) {
        const QSize ours = Form->size();
        QTest::qWait(20);
        askedBack = askedBack || Form->size() != ours;
        const bool due = paints.isEmpty() && hold.elapsed() >= TForm::SettleMaxMs;
        const bool newHold = !paints.isEmpty();
        resizeAway(i);
        if (newHold) {
            ++holdsEnded;
            paints.clear();
            hold.restart();
        }
        QCoreApplication::sendPostedEvents();
        if (due) {
            ASSERT_FALSE(paints.isEmpty())
                << "still held " << hold.elapsed() << " ms after the first change";
        }
    }
    EXPECT_TRUE(askedBack) << "the form never asked for its size back";
}
