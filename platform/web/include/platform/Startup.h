#pragma once

// A page has no display to lose, no plug-in to load and always a 32-bit
// canvas: start-up cannot fail the way a desktop program's can, so there is
// nothing to guard or check.
inline void BeginStartupGuard() {}
inline void EndStartupGuard() {}
inline void CheckDisplayDepth() {}
