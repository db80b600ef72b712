/*
 * Ending main by a throw unwinds its frame, destroying its locals on the way.
 */
#include "platform/HeadlessDocument.h"

#include <emscripten.h>

void emscripten_exit_with_live_runtime() {
    throw TDocumentTakesOver{};
}
