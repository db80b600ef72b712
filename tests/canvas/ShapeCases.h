/*
 * Supplies named drawing calls that tests replay on a canvas of their own. The functions set no
 * pen, brush or scale, so the caller chooses these before calling Draw, and the page must measure
 * 64 times the scale each way.
 */
#pragma once

#include "canvas/Canvas.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

// Shapes of the kinds the program draws, on a 64 x 64 logical page.
struct TShapeCase {
    std::string Name;
    std::function<void(TCanvas&)> Draw;
};

inline std::vector<TPoint> HexagonPoints(int cx, int cy, double r) {
    std::vector<TPoint> points;
    for (int i = 0; i <= 6; ++i) {
        // Taking i % 6 gives the seventh point the first one's angle, so both round to the same
        // pixel and the outline closes exactly: for centre 32, 32 and radius 21 both are (52, 38).
        // The turn of 0.3 radians keeps every edge off the axes.
        const double a = 3.14159265358979 / 3.0 * (i % 6) + 0.3;
        points.push_back({static_cast<int>(std::lround(cx + r * std::cos(a))),
                          static_cast<int>(std::lround(cy + r * std::sin(a)))});
    }
    return points;
}

inline std::vector<TShapeCase> ShapeCases() {
    return {
        {"Rectangle", [](TCanvas& c) { c.Rectangle(12, 14, 50, 47); }},
        {"SmallRectangle", [](TCanvas& c) { c.Rectangle(30, 30, 33, 32); }},
        {"Circle", [](TCanvas& c) { c.Ellipse(11, 11, 53, 53); }},
        {"OddEllipse", [](TCanvas& c) { c.Ellipse(10, 15, 55, 46); }},
        {"SmallCircle", [](TCanvas& c) { c.Ellipse(29, 29, 35, 35); }},
        {"RoundRect", [](TCanvas& c) { c.RoundRect(10, 12, 54, 50, 14, 10); }},
        {"Swatch", [](TCanvas& c) { c.RoundRect(18, 18, 46, 46, 6, 6); }},
        {"Triangle",
         [](TCanvas& c) {
             const TPoint p[] = {{16, 12}, {16, 52}, {44, 32}, {16, 12}};
             c.Polyline(p);
         }},
        {"Hexagon",
         [](TCanvas& c) {
             const std::vector<TPoint> p = HexagonPoints(32, 32, 21);
             c.Polyline(p);
         }},
        {"Spike",
         [](TCanvas& c) {
             // A sharp turn at (54, 30), an open end and a last segment of zero length, from the
             // repeated point.
             const TPoint p[] = {{8, 30}, {54, 30}, {20, 33}, {21, 33}, {21, 33}};
             c.Polyline(p);
         }},
    };
}
