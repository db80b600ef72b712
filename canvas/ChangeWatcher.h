#pragma once

#include "Types.h"

// Told of the tiles of the page a drawing call is about to change, before it
// changes them, so it can keep what they held (the undo history does).
class TChangeWatcher {
  public:
    // `tile`: one tile of the damage's grid (TDamage::TileSize square, its
    // corner a multiple of that), cut to the surface.
    virtual void WillChange(const TRect& tile) = 0;

  protected:
    TChangeWatcher() = default;
    TChangeWatcher(const TChangeWatcher&) = default;
    TChangeWatcher& operator=(const TChangeWatcher&) = default;
    ~TChangeWatcher() = default;
};
