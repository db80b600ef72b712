#pragma once

#include "platform/core/ReadingOrder.h"

#include <algorithm>
#include <cstddef>
#include <vector>

// The keyboard walks the controls that take the focus and that a click could
// reach, area by area (the form, holding the rest, comes last), each area in
// reading order. `reachable` are those controls in any order; `holds(area, c)`
// says whether an area holds a control, `boxOf(c)` gives its rectangle in the
// window's coordinates. The last area must hold every control.
template <class Control, class Area, class Holds, class BoxOf>
[[nodiscard]] std::vector<Control*> FocusOrder(const std::vector<const Area*>& areas,
                                               const std::vector<Control*>& reachable, Holds holds,
                                               BoxOf boxOf) {
    std::vector<std::vector<Control*>> byArea(areas.size());
    for (Control* c : reachable) {
        const auto area =
            std::find_if(areas.begin(), areas.end(), [&](const Area* a) { return holds(*a, *c); });
        if (area != areas.end()) {
            byArea[static_cast<std::size_t>(area - areas.begin())].push_back(c);
        }
    }
    std::vector<Control*> order;
    for (const std::vector<Control*>& controls : byArea) {
        for (Control* c : ReadingOrder(controls, boxOf)) {
            order.push_back(c);
        }
    }
    return order;
}

// What the areas' `holds` says, from the toolkit's `isAncestor(area, c)`: an
// area holds its controls, and a control (the page's) is an area of its own.
template <class Control, class IsAncestor>
[[nodiscard]] constexpr auto AreaHolds(IsAncestor isAncestor) {
    return [isAncestor](const Control& area, const Control& c) {
        return &area == &c || isAncestor(area, c);
    };
}

enum class TFocusStep { Next, Previous };

// Where a step of the focus goes in `order`: the control after (or before)
// the focused one, wrapping round; from a control outside the order, such as
// the form itself, the first (or last); null, for the form itself, when the
// order is empty.
template <class Control>
[[nodiscard]] Control* FocusStepTarget(const std::vector<Control*>& order, const void* focused,
                                       TFocusStep step) {
    if (order.empty()) {
        return nullptr;
    }
    const auto n = static_cast<std::ptrdiff_t>(order.size());
    const auto at = std::find(order.begin(), order.end(), focused) - order.begin();
    const bool next = step == TFocusStep::Next;
    std::ptrdiff_t to = next ? 0 : n - 1;
    if (at < n) {
        to = ((next ? at + 1 : at - 1) + n) % n;
    }
    return order[static_cast<std::size_t>(to)];
}
