// The message line: over the page's bottom edge, never in the page image,
// an alert for assistive technology, gone after a while.
#include "platform/MessageLine.h"

#include "FormFixture.h"
#include "platform/core/MessageLine.h"

#include <QAccessible>
#include <QTest>
#include <QTimer>

namespace {

TEST_F(FormTest, TheMessageLineLiesOverThePagesBottomEdgeAndIsNoPartOfThePage) {
    Settle();
    StopTimers();
    const QImage before = Snapshot();
    QTest::keyClick(Form.get(), Qt::Key_Z, Qt::ControlModifier);
    Settle();

    auto* line = Form->findChild<TMessageLine*>();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isVisible());
    const TRect page = Form->PageRect;
    EXPECT_EQ(line->geometry().left(), page.Left);
    EXPECT_EQ(line->geometry().right() + 1, page.Right);
    EXPECT_EQ(line->geometry().bottom() + 1, page.Bottom);
    EXPECT_LT(line->height(), (page.Bottom - page.Top) / 4);
    EXPECT_TRUE(Snapshot() == before) << "the message is drawn into the page";

    QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(line);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
    EXPECT_EQ(alert->text(QAccessible::Name), QStringLiteral("Nothing to undo."));

    auto* hide = line->findChild<QTimer*>();
    ASSERT_NE(hide, nullptr);
    EXPECT_TRUE(hide->isActive());
    EXPECT_EQ(hide->interval(), MessageShownMs);
    hide->stop();
    hide->start(0);
    QTRY_VERIFY(!line->isVisible());
}

// Counts the times a widget shows.
class TShowCount final : public QObject {
  public:
    int Shown = 0;
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        Shown += event->type() == QEvent::Show ? 1 : 0;
        return false;
    }
};

// Screen readers speak an alert as it shows (the widget's show is what Qt
// tells them): a message over one that still shows must show the line again,
// not only change its words.
TEST_F(FormTest, EachMessageShowsTheLineAnewForScreenReaders) {
    Settle();
    StopTimers();
    QTest::keyClick(Form.get(), Qt::Key_Z, Qt::ControlModifier);
    Settle();
    auto* line = Form->findChild<TMessageLine*>();
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->isVisible());
    TShowCount count;
    line->installEventFilter(&count);
    QTest::keyClick(Form.get(), Qt::Key_Y, Qt::ControlModifier);
    Settle();
    line->removeEventFilter(&count);
    EXPECT_EQ(line->text(), QStringLiteral("Nothing to redo."));
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(count.Shown, 1) << "the second message only changed the line's words";
}

} // namespace
