#pragma once

#include "PageState.h"
#include "PageTiles.h"
#include "canvas/Canvas.h"
#include "canvas/ChangeWatcher.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

struct TUndoLimits {
    std::size_t Actions = 100;
    std::size_t Bytes = std::size_t{64} << 20;
};

// The actions that changed a canvas's page, to take back and do again.
//
// An action runs from one Begin to the next (or to an undo, a redo or a
// Clear): every change of the page in between is part of it, the repaint and
// the animation a handler starts included. It keeps each tile of the page it
// changes as the tile was before the first change, and the state from before
// it; taking it back swaps those with the page and the state there, so doing
// it again swaps them back. A change of the page outside any action (a
// repaint after a resize, say) leaves nothing to take back: the history is
// forgotten. So is the oldest action when there are more than the limits
// allow (counting those taken back), and every action when the open one
// alone outgrows the bytes allowed.
class TUndoHistory final : private TChangeWatcher {
  public:
    explicit TUndoHistory(TCanvas& canvas, TUndoLimits limits = {});
    ~TUndoHistory();
    TUndoHistory(const TUndoHistory&) = delete;
    TUndoHistory& operator=(const TUndoHistory&) = delete;

    // A new action, from state `now` (which is also the state the open one,
    // if any, has left).
    void Begin(const TPageState& now);
    // The last action taken back: its tiles are back on the page (marked
    // changed, so the next flush shows them), and the state before it comes
    // back, for the caller to put in place. `now` is the state the open
    // action has left; nothing comes back when there is nothing to undo.
    std::optional<TPageState> Undo(const TPageState& now);
    // The last action taken back done again, the same way.
    std::optional<TPageState> Redo(const TPageState& now);
    // Forgets every action, the open one too.
    void Clear();
    // New limits, kept to at once.
    void SetLimits(TUndoLimits limits);

    // Whether an action is open: begun, and not yet closed by the next one,
    // an undo, a redo or a Clear.
    [[nodiscard]] bool ActionOpen() const { return Open.has_value(); }
    // Closed actions that can be taken back, and done again.
    [[nodiscard]] std::size_t UndoCount() const { return Done.size(); }
    [[nodiscard]] std::size_t RedoCount() const { return Undone.size(); }
    // The memory the closed actions hold, in bytes.
    [[nodiscard]] std::size_t Bytes() const { return StoredBytes; }

  private:
    struct TAction {
        TPageTiles Tiles;
        TPageState State; // before it while it can be undone, after it once undone
    };

    void WillChange(const TRect& tile) override;
    void Keep(std::uint32_t tile);
    void Close(const TPageState& now);
    [[nodiscard]] std::optional<TPageState> Swap(std::deque<TAction>& from, std::deque<TAction>& to,
                                                 const TPageState& now);
    void Trim(std::size_t openBytes);
    void Recount();

    TCanvas& Canvas;
    TUndoLimits Limits;
    std::deque<TAction> Done;   // the last one is the next to undo
    std::deque<TAction> Undone; // the last one is the next to redo
    std::optional<TAction> Open;
    TSurface KeptFor; // the surface the actions' tiles come from
    std::size_t StoredBytes = 0;
    bool Restoring = false;
};
