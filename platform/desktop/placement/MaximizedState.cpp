// The maximized state the window starts in, kept while a window manager takes
// the window on, and made by the program itself where no window manager runs.
#include "platform/WindowPlacement.h"

TWindowState TWindowPlacement::State() const {
    const TWindowState s = System.State();
    return s == wsNormal && Start != TStart::Done ? wsMaximized : s;
}

// Maximized by the window manager, filling the work area: what follows is
// the user's doing, a restore included.
void TWindowPlacement::NoteStartMaximized() {
    if (Start != TStart::Done && System.State() == wsMaximized &&
        TSize{Width(), Height()} == System.WorkAreaSize()) {
        Start = TStart::Done;
    }
}

// The size has settled for the first time: a window manager that has kept
// the window normal is asked once to maximize it; one that still keeps it
// normal has the last word, and the window is laid out as the normal window
// it is. Returns whether it asked for a change.
bool TWindowPlacement::SettleStart() {
    if (Start == TStart::Done) {
        return false;
    }
    const bool normal = System.State() == wsNormal;
    if (normal && Start == TStart::Mapping && System.Manager() == TWindowManager::Running) {
        Start = TStart::AskedToMaximize;
        System.RequestState(wsMaximized);
        return true;
    }
    Start = TStart::Done;
    if (normal) {
        StateChanged();
        return true;
    }
    return false;
}

// Without a window manager a maximized window keeps the size it had: fill the
// work area, a bounded number of times, should something else undo it.
// Returns whether it asked for a change.
bool TWindowPlacement::FillWorkArea() {
    if (System.Manager() != TWindowManager::None || System.State() != wsMaximized ||
        !System.Visible() || Fills >= MaxFills) {
        return false;
    }
    const TFrameMargins m = System.Frame();
    const TPoint area = System.WorkAreaPos();
    const TPoint pos{area.X + m.Left, area.Y + m.Top};
    const TSize size = ClientFor(System.WorkAreaSize());
    if (System.ClientSizeOnScreen() == size && System.ClientSize() == size &&
        System.ClientPos() == pos) {
        return false;
    }
    ++Fills;
    FillTarget = size;
    Filled = false;
    System.Fill(pos, size);
    return true;
}

// A size from outside once the window has filled the work area: with nobody
// to keep it maximized, the window is no longer maximized but normal, and the
// layout of the normal state follows. Returns whether it turned normal.
bool TWindowPlacement::LeftFilledSize() {
    if (System.ClientSize() == *FillTarget) {
        Filled = true;
        return false;
    }
    if (!Filled) {
        return false;
    }
    FillTarget.reset();
    Filled = false;
    System.RequestState(wsNormal);
    return true;
}
