/*
 * Plays the window system on a clock that moves only in Advance, with timers kept as deadlines.
 * Real is the size the window has and Believed the one the placement is told; a request can set
 * them apart until Configure joins them again. Configure and ChangeState note the change, call the
 * placement and then try the paint that LayOut posted.
 */
#include "ScriptedWindowSystem.h"

#include <cstddef>

void TScriptedWindowSystem::Configure(TSize client) {
    Real = client;
    // A size that differs from the request settles it too, so a later Grant does nothing.
    Asked.reset();
    if (Believed == client) {
        return;
    }
    Believed = client;
    Changed();
    Placement->Resized();
    RunPostedPaint();
}

void TScriptedWindowSystem::Grant() {
    if (Asked) {
        Configure(*Asked);
    }
}

void TScriptedWindowSystem::ChangeState(TWindowState state) {
    StateNow = state;
    Changed();
    Placement->StateChanged();
    RunPostedPaint();
}

void TScriptedWindowSystem::RepeatResize() {
    Placement->Resized();
    RunPostedPaint();
}

// Real and the open request stay untouched, so Grant can still answer afterwards.
void TScriptedWindowSystem::ReportStale(TSize client) {
    Believed = client;
    Changed();
    Placement->Resized();
    RunPostedPaint();
}

void TScriptedWindowSystem::Advance(std::int64_t ms) {
    const std::int64_t until = Now + ms;
    for (;;) {
        // Searched afresh each round, as the handler may start or stop timers: from 0,
        // Advance(100) with a timer at 30 that restarts itself for 50 fires at 30 and 80.
        std::optional<std::size_t> next;
        for (std::size_t i = 0; i < Deadlines.size(); ++i) {
            if (Deadlines[i] && *Deadlines[i] <= until &&
                (!next || *Deadlines[i] < *Deadlines[*next])) {
                next = i;
            }
        }
        if (!next) {
            break;
        }
        Now = *Deadlines[*next];
        // Cleared before the call, or a restart made inside TimerExpired would be lost.
        Deadlines[*next].reset();
        Placement->TimerExpired(static_cast<TPlacementTimer>(*next));
        RunPostedPaint();
    }
    Now = until;
}

bool TScriptedWindowSystem::TimerRunning(TPlacementTimer timer) const {
    return Deadlines[static_cast<std::size_t>(timer)].has_value();
}

void TScriptedWindowSystem::Resize(TSize client) {
    Resizes.push_back(client);
    Asked = client;
    if (Answer == TWmAnswer::AtOnce) {
        Real = client;
        Asked.reset();
    }
    // Without an answer, Believed keeps the old size until Configure; the other echo reports the
    // new size while Real may still lag.
    if (Echo == TEcho::WithAnswer && Answer != TWmAnswer::AtOnce) {
        return;
    }
    if (Believed == client) {
        return;
    }
    Believed = client;
    Changed();
    // A hidden window hears of its size when it is shown.
    if (Shown) {
        Placement->Resized();
    }
}

void TScriptedWindowSystem::Move(TPoint client) {
    Moves.push_back(client);
    Pos = {client.X + MoveSkew.X, client.Y + MoveSkew.Y};
}

void TScriptedWindowSystem::RequestState(TWindowState state) {
    StateRequests.push_back(state);
    ChangeState(state);
}

void TScriptedWindowSystem::Fill(TPoint client, TSize size) {
    ++FillCount;
    Pos = client;
    Configure(size);
}

void TScriptedWindowSystem::StartTimer(TPlacementTimer timer, int ms) {
    Deadlines[static_cast<std::size_t>(timer)] = Now + ms + TimersLate;
}

void TScriptedWindowSystem::StopTimer(TPlacementTimer timer) {
    Deadlines[static_cast<std::size_t>(timer)].reset();
}

void TScriptedWindowSystem::LayOut() {
    ++Layouts;
    PaintWanted = true;
    if (Layout) {
        Layout();
    }
}

// Keeps the earliest change: changes at 10 and 40 painted at 60 give a HeldFor of 50.
void TScriptedWindowSystem::Changed() {
    if (!FirstUnpainted) {
        FirstUnpainted = Now;
    }
}

void TScriptedWindowSystem::RunPostedPaint() {
    // A held paint stays wanted, and the next event or timer tries it again.
    if (!PaintWanted || !Placement->SizeKnown() || Placement->HoldsPaint()) {
        return;
    }
    PaintWanted = false;
    Placement->Painting();
    Paints.push_back({Now, Believed, FirstUnpainted ? Now - *FirstUnpainted : 0});
    FirstUnpainted.reset();
}
