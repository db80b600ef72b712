/*
 * Checks how panels hand focus back on closing and how a trapping panel narrows the Tab order.
 * Opened records a panel with its opener and trap kind, Confine filters an order in place, and
 * Closed returns the opener and forgets it. The caller supplies which panels are shown and what
 * each one holds.
 */
#include "platform/core/PanelFocus.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

struct TItem {
    int Panel; // the panel that holds it, 0 for none
};

TEST(PanelFocusTest, ClosingGivesBackTheOpenerOnceAndTheLatestTrapConfinesTab) {
    TItem chooser{0};
    TItem about{1};
    TItem opener{0};
    TItem aboutOpener{1};
    std::vector<TItem*> all{&opener, &aboutOpener, &chooser, &about};
    std::set<const TItem*> shown{&chooser, &about};
    const auto shows = [&](const TItem& p) { return shown.count(&p) != 0; };
    // The about panel's items say 2, the chooser's 1.
    TItem inAbout{2};
    all.push_back(&inAbout);
    // The chooser also holds the items numbered 2, so about's items lie inside both panels. Only
    // the panel that traps decides what stays in the order.
    const auto holds = [&](const TItem& panel, const TItem& c) {
        return (&panel == &about && c.Panel == 2) || (&panel == &chooser && c.Panel >= 1);
    };

    TPanelFocus<TItem> focus;
    focus.Opened(&chooser, &opener, TPanelTrap::None);
    std::vector<TItem*> order = all;
    focus.Confine(order, shows, holds);
    EXPECT_EQ(order, all) << "the chooser lets Tab out";

    focus.Opened(&about, &aboutOpener, TPanelTrap::TabStaysInside);
    EXPECT_EQ(focus.Trap(shows), &about);
    order = all;
    focus.Confine(order, shows, holds);
    // Only inAbout carries the number 2; about itself carries 1 and drops out.
    EXPECT_EQ(order, std::vector<TItem*>{&inAbout});

    shown.erase(&about);
    // The record survives hiding: once shown again, the panel can still be closed and give its
    // opener back.
    EXPECT_EQ(focus.Trap(shows), nullptr) << "a hidden panel traps nothing";
    shown.insert(&about);

    EXPECT_EQ(focus.Closed(&about), &aboutOpener);
    EXPECT_EQ(focus.Closed(&about), nullptr) << "given back once";
    EXPECT_EQ(focus.Trap(shows), nullptr);
    EXPECT_EQ(focus.Closed(&chooser), &opener);

    // Opened again: the latest opener counts.
    focus.Opened(&chooser, &opener, TPanelTrap::None);
    focus.Opened(&chooser, &aboutOpener, TPanelTrap::None);
    EXPECT_EQ(focus.Closed(&chooser), &aboutOpener);
    EXPECT_EQ(focus.Closed(&chooser), nullptr);
}

TEST(PanelFocusTest, ATrapWithNothingToReachLeavesTheOrderAlone) {
    TItem panel{0};
    TItem a{0};
    TItem b{0};
    TPanelFocus<TItem> focus;
    focus.Opened(&panel, nullptr, TPanelTrap::TabStaysInside);
    std::vector<TItem*> order{&a, &b};
    // No item counts as held, so filtering would leave an empty order and Tab nowhere to go; the
    // order stays whole instead.
    focus.Confine(
        order, [](const TItem&) { return true; }, [](const TItem&, const TItem&) { return false; });
    EXPECT_EQ(order, (std::vector<TItem*>{&a, &b}));
}

} // namespace
