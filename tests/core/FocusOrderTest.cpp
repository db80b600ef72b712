/*
 * Checks the order in which items are reached and the step from one to the next. Order adapts
 * plain items to FocusOrder by passing it two rules, one for membership of an area and one for the
 * item's box. FocusStepTarget works on a finished list and is tested apart, on bare pointers.
 */
#include "platform/core/FocusOrder.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct TItem {
    int Area;
    TRect Box;
};

struct TArea {
    int Id;
};

std::vector<TItem*> Order(const std::vector<const TArea*>& areas, std::vector<TItem>& items) {
    std::vector<TItem*> reachable;
    reachable.reserve(items.size());
    for (TItem& i : items) {
        reachable.push_back(&i);
    }
    // Id 0 matches every item, so an area with it must come last to collect only what the others
    // left. The pointers returned point into the caller's vector, which must not reallocate while
    // they are used.
    return FocusOrder(
        areas, reachable,
        [](const TArea& a, const TItem& i) { return a.Id == 0 || a.Id == i.Area; },
        [](const TItem& i) { return i.Box; });
}

TEST(FocusOrderTest, AreasComeInTheirOrderAndTheFormLastEachInReadingOrder) {
    const TArea chooser{2};
    const TArea form{0};
    std::vector<TItem> items{
        {0, {0, 0, 10, 10}}, {2, {50, 0, 60, 10}}, {2, {20, 0, 30, 10}}, {0, {0, 20, 10, 30}}};
    const std::vector<TItem*> order = Order({&chooser, &form}, items);
    EXPECT_EQ(order, (std::vector<TItem*>{&items[2], &items[1], &items[0], &items[3]}));
}

TEST(FocusOrderTest, AStepWrapsAndFromOutsideStartsAtAnEnd) {
    int a = 0;
    int b = 0;
    int c = 0;
    int form = 0;
    const std::vector<int*> order{&a, &b, &c};
    struct TCase {
        const int* From;
        TFocusStep Step;
        int* To;
    };
    for (const TCase& t :
         {TCase{&a, TFocusStep::Next, &b}, TCase{&c, TFocusStep::Next, &a},
          TCase{&a, TFocusStep::Previous, &c}, TCase{&form, TFocusStep::Next, &a},
          TCase{&form, TFocusStep::Previous, &c}, TCase{nullptr, TFocusStep::Next, &a}}) {
        EXPECT_EQ(FocusStepTarget(order, t.From, t.Step), t.To);
    }
}

} // namespace
