#pragma once

// The two things the web sources take from emscripten's runtime, natively.
// Only the headless document's build sees this header; the browser build gets
// emscripten's own.

// The page calls the entry points by name, so they must survive the link; a
// native build keeps every external function anyway.
#define EMSCRIPTEN_KEEPALIVE

// Leaves main's frame with the program still alive, so that the page's own
// loop runs it from here on. The headless document does as emscripten does: it
// unwinds to the page (THeadlessDocument::RunProgram) by an exception.
[[noreturn]] void emscripten_exit_with_live_runtime();
