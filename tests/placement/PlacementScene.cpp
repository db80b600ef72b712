/*
 * Ties a placement to a scripted window system and brings the pair to a quiet start, so that the
 * records a test reads hold only what the test caused. StartAtHome goes through StartMaximized,
 * and both empty the records last.
 */
#include "PlacementScene.h"

TScene::TScene(TEcho echo) : Ws(echo) {
    Ws.Attach(Placement);
    Ws.Margins = Frame;
    Ws.Layout = [this] {
        if (Placement.State() == wsNormal) {
            Placement.SetTop(HomeOuter.Y);
            Placement.SetLeft(HomeOuter.X);
            Placement.SetWidth(800);
            Placement.SetHeight(600);
        }
    };
}

void TScene::StartMaximized() {
    // Set directly rather than through ChangeState and Configure, so the placement learns state,
    // place and size in the one Resized call.
    Ws.StateNow = wsMaximized;
    Ws.Pos = {Frame.Left, Frame.Top};
    Ws.Believed = Ws.Real = MaximizedClient;
    Placement.Resized();
    RunOut();
    ForgetRecords();
}

// Started maximized, as the program always is, and restored.
void TScene::StartAtHome() {
    StartMaximized();
    Ws.ChangeState(wsNormal);
    // With the echo inside the request, Believed has the size already and this only brings Real up
    // to it.
    Ws.Grant();
    RunOut();
    ForgetRecords();
}

// FirstUnpainted is kept, so a change left unpainted by the start still fails
// EveryChangePaintedInTime.
void TScene::ForgetRecords() {
    Ws.Resizes.clear();
    Ws.Moves.clear();
    Ws.Paints.clear();
    Ws.StateRequests.clear();
    Ws.FillCount = 0;
    Ws.Layouts = 0;
}

::testing::AssertionResult EveryChangePaintedInTime(const TScriptedWindowSystem& ws) {
    if (ws.FirstUnpainted) {
        return ::testing::AssertionFailure()
               << "the change at " << *ws.FirstUnpainted << " ms was never painted";
    }
    for (const TScriptedWindowSystem::TPaint& p : ws.Paints) {
        if (p.HeldFor > TWindowPlacement::SettleMaxMs + ws.TimersLate) {
            return ::testing::AssertionFailure()
                   << "the paint at " << p.At << " ms was held " << p.HeldFor << " ms";
        }
    }
    return ::testing::AssertionSuccess();
}
