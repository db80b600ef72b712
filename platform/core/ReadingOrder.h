#pragma once

#include "canvas/Types.h"

#include <algorithm>
#include <cstddef>
#include <vector>

// Controls in reading order: rows from top to bottom, left to right within a
// row. A control whose vertical centre lies within the first control of a row
// belongs to that row. `boxOf` gives a control's rectangle in the window's
// coordinates (right and bottom exclusive).
template <class Control, class BoxOf>
[[nodiscard]] std::vector<Control*> ReadingOrder(const std::vector<Control*>& controls,
                                                 BoxOf boxOf) {
    struct TPlaced {
        Control* Item;
        TRect Box;
    };
    std::vector<TPlaced> placed;
    placed.reserve(controls.size());
    for (Control* c : controls) {
        placed.push_back({c, boxOf(*c)});
    }
    std::stable_sort(placed.begin(), placed.end(), [](const TPlaced& a, const TPlaced& b) {
        return a.Box.Top != b.Box.Top ? a.Box.Top < b.Box.Top : a.Box.Left < b.Box.Left;
    });
    std::vector<Control*> order;
    order.reserve(placed.size());
    for (std::size_t first = 0; first < placed.size();) {
        const int headBottom = placed[first].Box.Bottom - 1;
        std::size_t end = first + 1;
        while (end < placed.size() &&
               (placed[end].Box.Top + placed[end].Box.Bottom - 1) / 2 <= headBottom) {
            ++end;
        }
        std::stable_sort(
            placed.begin() + static_cast<std::ptrdiff_t>(first),
            placed.begin() + static_cast<std::ptrdiff_t>(end),
            [](const TPlaced& a, const TPlaced& b) { return a.Box.Left < b.Box.Left; });
        for (std::size_t i = first; i < end; ++i) {
            order.push_back(placed[i].Item);
        }
        first = end;
    }
    return order;
}
