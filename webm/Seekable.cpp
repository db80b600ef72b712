#include "webm/Seekable.h"

#include "webm/Ebml.h"
#include "webm/Ids.h"

#include <algorithm>
#include <optional>

namespace webm {

namespace {

using TBytes = std::span<const std::uint8_t>;
using ebml::THeader;

// Nanoseconds per time unit when the info does not say.
constexpr std::uint64_t DefaultTimecodeScale = 1000000;

struct TBlock {
    std::uint64_t Track = 0;
    std::int64_t Time = 0; // relative to its cluster
    bool Key = false;
};

struct TCluster {
    std::vector<std::uint8_t> Body;
    std::uint64_t Time = 0;
    std::optional<TBlock> First;
    std::int64_t Last = 0; // the latest block's time, absolute
};

struct TRecording {
    TBytes Head;                    // the EBML header, as it was
    std::vector<std::uint8_t> Info; // its children but the duration
    std::uint64_t TimecodeScale = DefaultTimecodeScale;
    double Duration = 0;        // what the info said, if anything
    TBytes Tracks;              // whole, header included
    std::vector<TBytes> Others; // other elements of the segment, whole
    std::vector<TCluster> Clusters;
};

// The element's body, when it lies inside `end`.
std::optional<TBytes> BodyOf(TBytes data, const THeader& h, std::size_t end) {
    if (h.Size == ebml::UnknownSize || h.Body > end || h.Size > end - h.Body) {
        return std::nullopt;
    }
    return data.subspan(h.Body, h.Size);
}

// A block's track, time and whether it is a key frame (a simple block says
// so in its flags; a group is one when it refers to no other block).
std::optional<TBlock> ReadBlock(TBytes body, bool simple, bool referenced) {
    const auto track = ebml::ReadVariable(body, 0);
    if (!track || body.size() < track->Length + 3) {
        return std::nullopt;
    }
    const std::size_t at = track->Length;
    const auto time = static_cast<std::int16_t>((body[at] << 8) | body[at + 1]);
    const bool key = simple ? (body[at + 2] & 0x80) != 0 : !referenced;
    return TBlock{track->Value, time, key};
}

std::optional<TBlock> ReadGroup(TBytes group) {
    std::optional<TBytes> block;
    bool referenced = false;
    for (std::size_t at = 0; at < group.size();) {
        const auto h = ebml::ReadHeader(group, at);
        const auto body = h ? BodyOf(group, *h, group.size()) : std::nullopt;
        if (!body) {
            return std::nullopt;
        }
        block = h->Id == id::Block ? body : block;
        referenced = referenced || h->Id == id::ReferenceBlock;
        at = h->Body + h->Size;
    }
    return block ? ReadBlock(*block, false, referenced) : std::nullopt;
}

// One child of a cluster into `cluster`; false when it cannot be read.
bool AddToCluster(TCluster& cluster, TBytes data, const THeader& h, TBytes body) {
    if (h.Id == id::Position || h.Id == id::PrevSize) {
        return true; // places in the old file, wrong in the new
    }
    if (h.Id == id::Timecode) {
        const auto time = ebml::ReadUnsigned(body);
        if (!time) {
            return false;
        }
        cluster.Time = *time;
    }
    if (h.Id == id::SimpleBlock || h.Id == id::BlockGroup) {
        const auto block = h.Id == id::SimpleBlock ? ReadBlock(body, true, false) : ReadGroup(body);
        if (!block) {
            return false;
        }
        cluster.First = cluster.First ? cluster.First : block;
        cluster.Last =
            std::max(cluster.Last, static_cast<std::int64_t>(cluster.Time) + block->Time);
    }
    const auto whole = data.subspan(h.Start, h.Body + h.Size - h.Start);
    cluster.Body.insert(cluster.Body.end(), whole.begin(), whole.end());
    return true;
}

// The cluster whose header is `h`, and where the next element begins: its
// end, or for one of unknown size the first element only a segment holds.
std::optional<std::size_t> ReadCluster(TRecording& r, TBytes data, const THeader& h,
                                       std::size_t end) {
    const bool open = h.Size == ebml::UnknownSize;
    if (!open && (h.Size > end - h.Body)) {
        return std::nullopt;
    }
    const std::size_t limit = open ? end : h.Body + h.Size;
    TCluster cluster;
    std::size_t at = h.Body;
    while (at < limit) {
        const auto child = ebml::ReadHeader(data, at);
        if (child && open && id::OfSegment(child->Id)) {
            break;
        }
        const auto body = child ? BodyOf(data, *child, limit) : std::nullopt;
        if (!body || !AddToCluster(cluster, data, *child, *body)) {
            return std::nullopt;
        }
        at = child->Body + child->Size;
    }
    r.Clusters.push_back(std::move(cluster));
    return at;
}

bool ReadInfo(TRecording& r, TBytes info) {
    for (std::size_t at = 0; at < info.size();) {
        const auto h = ebml::ReadHeader(info, at);
        const auto body = h ? BodyOf(info, *h, info.size()) : std::nullopt;
        if (!body) {
            return false;
        }
        if (h->Id == id::TimecodeScale) {
            const auto scale = ebml::ReadUnsigned(*body);
            if (!scale || *scale == 0) {
                return false;
            }
            r.TimecodeScale = *scale;
        }
        if (h->Id == id::Duration) {
            r.Duration = ebml::ReadFloat(*body).value_or(0);
        }
        // The duration is written anew, which a checksum of the old would
        // not match.
        if (h->Id != id::Duration && h->Id != id::Void && h->Id != id::Crc32) {
            r.Info.insert(r.Info.end(), info.begin() + static_cast<std::ptrdiff_t>(at),
                          body->end());
        }
        at = h->Body + h->Size;
    }
    return true;
}

// An element of the segment other than a cluster; false when it cannot be
// read.
bool ReadTopLevel(TRecording& r, TBytes data, const THeader& h, TBytes body) {
    switch (h.Id) {
    case id::Info:
        return ReadInfo(r, body);
    case id::Tracks:
        r.Tracks = data.subspan(h.Start, h.Body + h.Size - h.Start);
        return true;
    case id::SeekHead:
    case id::Cues:
    case id::Void:
        return true; // written anew, or nothing
    case id::Ebml:
    case id::Segment:
        return false; // a second file after the first
    default:
        r.Others.push_back(data.subspan(h.Start, h.Body + h.Size - h.Start));
        return true;
    }
}

bool ReadSegment(TRecording& r, TBytes data, const THeader& segment) {
    const std::size_t end =
        segment.Size == ebml::UnknownSize ? data.size() : segment.Body + segment.Size;
    if (segment.Size != ebml::UnknownSize && segment.Size > data.size() - segment.Body) {
        return false;
    }
    for (std::size_t at = segment.Body; at < end;) {
        const auto h = ebml::ReadHeader(data, at);
        if (h && h->Id == id::Cluster) {
            const auto next = ReadCluster(r, data, *h, end);
            if (!next) {
                return false;
            }
            at = *next;
            continue;
        }
        const auto body = h ? BodyOf(data, *h, end) : std::nullopt;
        if (!body || !ReadTopLevel(r, data, *h, *body)) {
            return false;
        }
        at = h->Body + h->Size;
    }
    return true;
}

std::optional<TRecording> Read(TBytes data) {
    const auto head = ebml::ReadHeader(data, 0);
    const auto headBody =
        head && head->Id == id::Ebml ? BodyOf(data, *head, data.size()) : std::nullopt;
    if (!headBody) {
        return std::nullopt;
    }
    const auto segment = ebml::ReadHeader(data, head->Body + head->Size);
    if (!segment || segment->Id != id::Segment) {
        return std::nullopt;
    }
    TRecording r;
    r.Head = data.first(segment->Start);
    if (!ReadSegment(r, data, *segment) || r.Tracks.empty()) {
        return std::nullopt;
    }
    return r;
}

// The latest block's time, the time it ran or the duration it had, whichever
// is latest, in the file's time units.
double DurationOf(const TRecording& r, std::int64_t recordedMs) {
    std::int64_t last = 0;
    for (const TCluster& c : r.Clusters) {
        last = std::max(last, c.Last);
    }
    const double recorded = static_cast<double>(std::max<std::int64_t>(recordedMs, 0)) * 1e6 /
                            static_cast<double>(r.TimecodeScale);
    return std::max({static_cast<double>(last), recorded, r.Duration});
}

void WriteCues(std::vector<std::uint8_t>& out, const TRecording& r,
               const std::vector<std::size_t>& places) {
    std::vector<std::uint8_t> cues;
    for (std::size_t i = 0; i < r.Clusters.size(); ++i) {
        const TCluster& c = r.Clusters[i];
        if (!c.First || !c.First->Key) {
            continue;
        }
        std::vector<std::uint8_t> positions;
        ebml::WriteUnsigned(positions, id::CueTrack, c.First->Track);
        ebml::WriteUnsigned(positions, id::CueClusterPosition, places[i]);
        std::vector<std::uint8_t> point;
        const std::int64_t time = static_cast<std::int64_t>(c.Time) + c.First->Time;
        ebml::WriteUnsigned(point, id::CueTime,
                            static_cast<std::uint64_t>(std::max<std::int64_t>(time, 0)));
        ebml::WriteElement(point, id::CueTrackPositions, positions);
        ebml::WriteElement(cues, id::CuePoint, point);
    }
    ebml::WriteElement(out, id::Cues, cues);
}

void WriteSeek(std::vector<std::uint8_t>& out, std::uint32_t target, std::size_t place) {
    std::vector<std::uint8_t> target_id;
    ebml::WriteId(target_id, target);
    std::vector<std::uint8_t> seek;
    ebml::WriteElement(seek, id::SeekId, target_id);
    ebml::WriteFixedUnsigned(seek, id::SeekPosition, place);
    ebml::WriteElement(out, id::Seek, seek);
}

// The segment's body: a seek head of a size known in advance (its places
// are of fixed width), then the info, the tracks, the rest, the clusters and
// the cues.
std::vector<std::uint8_t> WriteSegmentBody(const TRecording& r, std::int64_t recordedMs) {
    std::vector<std::uint8_t> seekHead;
    for (const std::uint32_t target : {id::Info, id::Tracks, id::Cues}) {
        WriteSeek(seekHead, target, 0);
    }
    std::vector<std::uint8_t> placeholder;
    ebml::WriteElement(placeholder, id::SeekHead, seekHead);
    const std::size_t headSize = placeholder.size();

    std::vector<std::uint8_t> rest;
    std::vector<std::uint8_t> info = r.Info;
    ebml::WriteFloat(info, id::Duration, DurationOf(r, recordedMs));
    const std::size_t infoAt = headSize;
    ebml::WriteElement(rest, id::Info, info);
    const std::size_t tracksAt = headSize + rest.size();
    rest.insert(rest.end(), r.Tracks.begin(), r.Tracks.end());
    for (const TBytes other : r.Others) {
        rest.insert(rest.end(), other.begin(), other.end());
    }
    std::vector<std::size_t> places;
    for (const TCluster& c : r.Clusters) {
        places.push_back(headSize + rest.size());
        ebml::WriteElement(rest, id::Cluster, c.Body);
    }
    const std::size_t cuesAt = headSize + rest.size();
    WriteCues(rest, r, places);

    seekHead.clear();
    WriteSeek(seekHead, id::Info, infoAt);
    WriteSeek(seekHead, id::Tracks, tracksAt);
    WriteSeek(seekHead, id::Cues, cuesAt);
    std::vector<std::uint8_t> body;
    ebml::WriteElement(body, id::SeekHead, seekHead);
    body.insert(body.end(), rest.begin(), rest.end());
    return body;
}

} // namespace

std::vector<std::uint8_t> Seekable(std::span<const std::uint8_t> file, std::int64_t recordedMs) {
    const auto recording = Read(file);
    if (!recording || recording->Clusters.empty()) {
        return {file.begin(), file.end()};
    }
    std::vector<std::uint8_t> out(recording->Head.begin(), recording->Head.end());
    ebml::WriteElement(out, id::Segment, WriteSegmentBody(*recording, recordedMs));
    return out;
}

} // namespace webm
