// The page's menu on the desktop: the toolkit's popup lists the menu's
// items, a click on one runs it once the popup has gone, and a popup closed
// without a pick runs nothing.
#include "ComboUnit/PageMenu.h"
#include "FormFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>

namespace {

// The popup the menu shows now: one closed before may wait to be deleted.
QMenu* OpenPopup(TJForm& form) {
    form.PageMenu().Open({20, 20});
    for (QMenu* popup : form.findChildren<QMenu*>()) {
        if (popup->isVisible()) {
            return popup;
        }
    }
    return nullptr;
}

} // namespace

TEST_F(FormTest, APopupItemClickedRunsItsCommandOnceThePopupHasGone) {
    Settle();
    QMenu* popup = OpenPopup(*Form);
    ASSERT_NE(popup, nullptr);
    const QList<QAction*> actions = popup->actions();
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(PageMenuRows().size()));
    for (std::size_t i = 0; i < PageMenuRows().size(); ++i) {
        EXPECT_EQ(actions[static_cast<qsizetype>(i)]->text().toStdString(),
                  PageMenuRows()[i].Label);
    }
    QGuiApplication::clipboard()->clear();
    QAction* copy = actions[3];
    ASSERT_EQ(copy->text(), QStringLiteral("Copy picture"));
    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(copy).center());
    Settle();
    EXPECT_FALSE(Form->PageMenu().IsOpen());
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull()) << "the copy did not run";
}

TEST_F(FormTest, APopupClosedWithoutAPickRunsNothingAndOpensAgain) {
    Settle();
    QMenu* popup = OpenPopup(*Form);
    ASSERT_NE(popup, nullptr);
    QGuiApplication::clipboard()->clear();
    popup->close();
    Settle();
    EXPECT_FALSE(Form->PageMenu().IsOpen()) << "the core's menu still thinks it shows";
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
    EXPECT_NE(OpenPopup(*Form), nullptr);
    EXPECT_TRUE(Form->PageMenu().IsOpen());
}
