#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace webm {

// A WebM file as a browser's media recorder writes it live (a segment and
// clusters of unknown size, no duration, no seek index) rewritten so that
// players know its length and can seek: the segment and clusters sized, the
// segment's info given the duration (the later of its last block and
// `recordedMs`, the time the recording ran), a cue at each cluster that
// starts on a key frame, and a seek head that points to the info, the tracks
// and the cues. Input it cannot read whole (not WebM, cut off, broken) comes
// back unchanged.
std::vector<std::uint8_t> Seekable(std::span<const std::uint8_t> file, std::int64_t recordedMs);

} // namespace webm
