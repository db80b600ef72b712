/*
 * Keeps undo and redo as the tiles an action changed, with the state the page had when it began.
 * Begin closes the previous action and opens the next; the canvas then calls WillChange ahead of a
 * change, and Keep adds that tile's pixels to the open action. Close drops tiles that ended up the
 * same and pushes the rest onto Done. Undo and Redo exchange the last action's pixels with the
 * page's and move it to the other stack, so one record serves both ways.
 */
#include "History.h"

#include <algorithm>
#include <utility>

namespace {

bool SameSurface(const TSurface& a, const TSurface& b) {
    return a.Bits == b.Bits && a.Width == b.Width && a.Height == b.Height && a.Stride == b.Stride;
}

} // namespace

TUndoHistory::TUndoHistory(TCanvas& canvas, TUndoLimits limits) : Canvas(canvas), Limits(limits) {
    Canvas.SetWatcher(this);
}

TUndoHistory::~TUndoHistory() {
    Canvas.SetWatcher(nullptr);
}

void TUndoHistory::Begin(const TPageState& now) {
    Close(now);
    const TSurface& s = Canvas.Surface();
    if (!SameSurface(s, KeptFor)) {
        Clear();
        KeptFor = s;
    }
    Open = TAction{{}, now};
    // Tiles already reported for the last action must be reported again, or the new one would miss
    // them.
    Canvas.Rewatch();
}

std::optional<TPageState> TUndoHistory::Undo(const TPageState& now) {
    Close(now);
    return Swap(Done, Undone, now);
}

std::optional<TPageState> TUndoHistory::Redo(const TPageState& now) {
    Close(now);
    return Swap(Undone, Done, now);
}

void TUndoHistory::Clear() {
    Done.clear();
    Undone.clear();
    Open.reset();
    StoredBytes = 0;
}

void TUndoHistory::SetLimits(TUndoLimits limits) {
    Limits = limits;
    Trim(Open ? Open->Tiles.Bytes() : 0);
}

void TUndoHistory::WillChange(const TRect& tile) {
    if (Restoring) {
        return;
    }
    if (!Open) {
        // The page no longer is what the actions were taken from.
        if (!Done.empty() || !Undone.empty()) {
            Clear();
        }
        return;
    }
    const TSurface& s = Canvas.Surface();
    if (!SameSurface(s, KeptFor)) {
        Clear();
        return;
    }
    const int shift = TPageTiles::TileShift;
    // On a page 100 wide, 4 tiles across, the tile at left 64, top 64 is 2 * 4 + 2 = 10.
    Keep(static_cast<std::uint32_t>(tile.Top >> shift) * TPageTiles::TilesAcross(s) +
         static_cast<std::uint32_t>(tile.Left >> shift));
}

void TUndoHistory::Keep(std::uint32_t tile) {
    Open->Tiles.Add(Canvas.Surface(), tile);
    const std::size_t bytes = Open->Tiles.Bytes();
    Trim(bytes);
    if (bytes > Limits.Bytes) {
        // Too big to take back, and every action before it needs it taken
        // back first.
        Clear();
    }
}

void TUndoHistory::Close(const TPageState& now) {
    if (!Open) {
        return;
    }
    TAction action = std::move(*Open);
    Open.reset();
    Canvas.Rewatch();
    const TSurface& s = Canvas.Surface();
    if (!SameSurface(s, KeptFor)) {
        Clear();
        return;
    }
    action.Tiles.DropUnchanged(s);
    if (action.Tiles.Empty() && action.State == now) {
        return;
    }
    action.Tiles.Shrink();
    // Only an action that is kept drops the redo; the return above leaves it alone.
    Undone.clear();
    Done.push_back(std::move(action));
    Recount();
    Trim(0);
}

std::optional<TPageState> TUndoHistory::Swap(std::deque<TAction>& from, std::deque<TAction>& to,
                                             const TPageState& now) {
    if (from.empty()) {
        return std::nullopt;
    }
    TAction action = std::move(from.back());
    from.pop_back();
    // Putting tiles back changes the canvas while no action is open; without the flag WillChange
    // would take that for a foreign change and clear both stacks.
    Restoring = true;
    const bool fits = action.Tiles.Swap(Canvas);
    Restoring = false;
    // Every tile is shown again, so a change made outside any action shows.
    Canvas.Rewatch();
    if (!fits) {
        Clear();
        return std::nullopt;
    }
    action.Tiles.Shrink();
    TPageState back = std::exchange(action.State, now);
    to.push_back(std::move(action));
    Recount();
    Trim(0);
    return back;
}

// Drops the oldest action that can be undone, else the redo furthest off,
// until the closed actions and `openBytes` more are within the limits.
void TUndoHistory::Trim(std::size_t openBytes) {
    while (Done.size() + Undone.size() > Limits.Actions ||
           (StoredBytes + openBytes > Limits.Bytes && !(Done.empty() && Undone.empty()))) {
        std::deque<TAction>& stack = Done.empty() ? Undone : Done;
        stack.pop_front();
        Recount();
    }
}

void TUndoHistory::Recount() {
    StoredBytes = 0;
    for (const std::deque<TAction>* stack : {&Done, &Undone}) {
        for (const TAction& a : *stack) {
            // The record itself is counted too, so actions that hold just a state also use up the
            // byte limit.
            StoredBytes += sizeof(TAction) + a.Tiles.Bytes();
        }
    }
}
