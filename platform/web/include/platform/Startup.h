#pragma once

// A page has no display to lose and no plug-in to load: start-up cannot fail
// the way a desktop program's can, so there is nothing to guard.
inline void BeginStartupGuard() {}
inline void EndStartupGuard() {}
