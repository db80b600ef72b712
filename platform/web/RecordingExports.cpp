// The entry points through which the page script has a finished recording
// made seekable: it copies the recorder's bytes into the buffer it asks for,
// has them rewritten and copies the result out.
#include "webm/Seekable.h"

#include <cstdint>
#include <emscripten.h>
#include <vector>

namespace {

std::vector<std::uint8_t>& Recorded() {
    static std::vector<std::uint8_t> bytes;
    return bytes;
}

std::vector<std::uint8_t>& Rewritten() {
    static std::vector<std::uint8_t> bytes;
    return bytes;
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE std::uint8_t* lumigram_recording_buffer(int size) {
    Rewritten() = {};
    Recorded().assign(static_cast<std::size_t>(size > 0 ? size : 0), 0);
    return Recorded().data();
}

// The rewritten file's length; `ms` is how long the recording ran.
EMSCRIPTEN_KEEPALIVE int lumigram_seekable_recording(double ms) {
    Rewritten() = webm::Seekable(Recorded(), static_cast<std::int64_t>(ms));
    Recorded() = {};
    return static_cast<int>(Rewritten().size());
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* lumigram_seekable_recording_data() {
    return Rewritten().data();
}

EMSCRIPTEN_KEEPALIVE void lumigram_recording_done() {
    Rewritten() = {};
}

} // extern "C"
