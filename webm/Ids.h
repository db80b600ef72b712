/*
 * Names the element ids and tells which of them end a cluster of unknown size. Each is kept as it
 * stands in the file, marker bit included, so it can be compared directly with what ReadHeader
 * returns and handed unchanged to the writers.
 */
#pragma once

#include <cstdint>

// The ids of the WebM elements the rewriter reads or writes.
namespace webm::id {

inline constexpr std::uint32_t Ebml = 0x1A45DFA3;
inline constexpr std::uint32_t Segment = 0x18538067;
inline constexpr std::uint32_t SeekHead = 0x114D9B74;
inline constexpr std::uint32_t Seek = 0x4DBB;
inline constexpr std::uint32_t SeekId = 0x53AB;
inline constexpr std::uint32_t SeekPosition = 0x53AC;
inline constexpr std::uint32_t Info = 0x1549A966;
inline constexpr std::uint32_t TimecodeScale = 0x2AD7B1;
inline constexpr std::uint32_t Duration = 0x4489;
inline constexpr std::uint32_t Tracks = 0x1654AE6B;
inline constexpr std::uint32_t Cluster = 0x1F43B675;
// One byte long, as its top bit is set; 0x4DBB starts with one zero bit and takes two.
inline constexpr std::uint32_t Timecode = 0xE7;
inline constexpr std::uint32_t Position = 0xA7;
inline constexpr std::uint32_t PrevSize = 0xAB;
inline constexpr std::uint32_t SimpleBlock = 0xA3;
inline constexpr std::uint32_t BlockGroup = 0xA0;
inline constexpr std::uint32_t Block = 0xA1;
inline constexpr std::uint32_t ReferenceBlock = 0xFB;
inline constexpr std::uint32_t Cues = 0x1C53BB6B;
inline constexpr std::uint32_t CuePoint = 0xBB;
inline constexpr std::uint32_t CueTime = 0xB3;
inline constexpr std::uint32_t CueTrackPositions = 0xB7;
inline constexpr std::uint32_t CueTrack = 0xF7;
inline constexpr std::uint32_t CueClusterPosition = 0xF1;
inline constexpr std::uint32_t Tags = 0x1254C367;
inline constexpr std::uint32_t Chapters = 0x1043A770;
inline constexpr std::uint32_t Attachments = 0x1941A469;
inline constexpr std::uint32_t Void = 0xEC;
inline constexpr std::uint32_t Crc32 = 0xBF;

// An element that only the segment holds, so it ends a cluster of unknown
// size.
constexpr bool OfSegment(std::uint32_t id) {
    // Void and Crc32 are left out because they can stand inside a cluster; stopping there would
    // make ReadSegment take the following blocks for children of the segment. Ebml and Segment are
    // in so that a second file ends the cluster and ReadTopLevel then refuses it.
    return id == Cluster || id == Cues || id == Info || id == Tracks || id == Tags ||
           id == Chapters || id == Attachments || id == SeekHead || id == Ebml || id == Segment;
}

} // namespace webm::id
