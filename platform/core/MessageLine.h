#pragma once

// How long the message line shows a message over the page's bottom edge, on
// every front end: long enough to read a sentence, short enough not to stay
// in the way.
inline constexpr int MessageShownMs = 4000;
