/*
 * Copies each call's kind, arguments, points, pen and brush into the list, then returns no row
 * sink, so the shape is still drawn.
 */
#include "probe/CallLog.h"

TRowSink* TCallLog::Called(const TShapeCall& call, const TCanvas& canvas) {
    TCanvasCall logged{call.Kind,
                       {call.Args().begin(), call.Args().end()},
                       canvas.Pen,
                       canvas.Brush.Style(),
                       canvas.Brush.Color()};
    for (const TPoint& p : call.Points) {
        logged.Args.insert(logged.Args.end(), {p.X, p.Y});
    }
    Out.push_back(std::move(logged));
    return nullptr;
}
