#include "webm/Seekable.h"

#include "webm/Ebml.h"
#include "webm/Ids.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <map>

namespace {

using TBytes = std::vector<std::uint8_t>;
namespace id = webm::id;

TBytes Element(std::uint32_t which, const TBytes& body) {
    TBytes out;
    ebml::WriteElement(out, which, body);
    return out;
}

TBytes Unsigned(std::uint32_t which, std::uint64_t value) {
    TBytes out;
    ebml::WriteUnsigned(out, which, value);
    return out;
}

TBytes Cat(std::initializer_list<TBytes> parts) {
    TBytes out;
    for (const TBytes& p : parts) {
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

// An element left open, as a live recorder writes its segment and clusters.
TBytes Open(std::uint32_t which, const TBytes& body) {
    TBytes out;
    ebml::WriteId(out, which);
    const TBytes unknown = {0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    out.insert(out.end(), unknown.begin(), unknown.end());
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// A simple block of track 1 at `time` in its cluster, with a payload that
// tells it apart.
TBytes Frame(std::int16_t time, bool key, std::uint8_t payload) {
    const auto t = static_cast<std::uint16_t>(time);
    return Element(id::SimpleBlock,
                   {0x81, static_cast<std::uint8_t>(t >> 8), static_cast<std::uint8_t>(t),
                    key ? std::uint8_t{0x80} : std::uint8_t{0}, payload, payload});
}

TBytes Cluster(std::uint64_t time, std::initializer_list<TBytes> frames) {
    TBytes body = Unsigned(id::Timecode, time);
    for (const TBytes& f : frames) {
        body.insert(body.end(), f.begin(), f.end());
    }
    return Open(id::Cluster, body);
}

TBytes Recording(std::initializer_list<TBytes> clusters) {
    const TBytes header = Element(id::Ebml, Element(0x4282, {'w', 'e', 'b', 'm'}));
    const TBytes info = Element(
        id::Info, Cat({Unsigned(id::TimecodeScale, 1000000), Element(0x4D80, {'r', 'e', 'c'})}));
    const TBytes tracks = Element(id::Tracks, Element(0xAE, Unsigned(0xD7, 1)));
    TBytes body = Cat({info, tracks});
    for (const TBytes& c : clusters) {
        body.insert(body.end(), c.begin(), c.end());
    }
    return Cat({header, Open(id::Segment, body)});
}

// A recorder's file of three clusters, the second starting on a frame that
// is no key frame.
TBytes ThreeClusters() {
    return Recording({Cluster(0, {Frame(0, true, 1), Frame(33, false, 2)}),
                      Cluster(1000, {Frame(0, false, 3), Frame(40, false, 4)}),
                      Cluster(2000, {Frame(0, true, 5), Frame(500, false, 6)})});
}

// The children of a body, by id, each as its header.
std::multimap<std::uint32_t, ebml::THeader> Children(const TBytes& data, std::size_t from,
                                                     std::size_t to) {
    std::multimap<std::uint32_t, ebml::THeader> out;
    for (std::size_t at = from; at < to;) {
        const auto h = ebml::ReadHeader(data, at);
        EXPECT_TRUE(h && h->Size != ebml::UnknownSize && h->Body + h->Size <= to) << "at " << at;
        if (!h || h->Size == ebml::UnknownSize) {
            return out;
        }
        out.emplace(h->Id, *h);
        at = h->Body + h->Size;
    }
    return out;
}

std::uint64_t UnsignedIn(const TBytes& data, const ebml::THeader& h) {
    return ebml::ReadUnsigned(std::span(data).subspan(h.Body, h.Size)).value();
}

// The parts of a rewritten file that players read, found through its seek
// head as a player would.
struct TRead {
    double Duration = -1;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> Cues; // time, cluster's place
    std::vector<std::uint32_t> AtCuePlaces;                    // the ids found there
    std::map<std::uint32_t, std::uint32_t> AtSeekPlaces;       // wanted, found
    TBytes Blocks;                                             // every block, in order
    std::vector<std::uint32_t> Top;                            // the segment's children
};

ebml::THeader One(const std::multimap<std::uint32_t, ebml::THeader>& in, std::uint32_t which) {
    EXPECT_EQ(in.count(which), 1U) << std::hex << which;
    return in.find(which)->second;
}

void ReadSeekHead(TRead& r, const TBytes& f, const ebml::THeader& seekHead, std::size_t origin) {
    for (const auto& [_, seek] : Children(f, seekHead.Body, seekHead.Body + seekHead.Size)) {
        const auto parts = Children(f, seek.Body, seek.Body + seek.Size);
        const auto wanted = static_cast<std::uint32_t>(UnsignedIn(f, One(parts, id::SeekId)));
        const auto found =
            ebml::ReadHeader(f, origin + UnsignedIn(f, One(parts, id::SeekPosition)));
        r.AtSeekPlaces[wanted] = found ? found->Id : 0;
    }
}

void ReadCues(TRead& r, const TBytes& f, const ebml::THeader& cues, std::size_t origin) {
    for (const auto& [_, point] : Children(f, cues.Body, cues.Body + cues.Size)) {
        const auto parts = Children(f, point.Body, point.Body + point.Size);
        const auto track = One(parts, id::CueTrackPositions);
        const auto where = Children(f, track.Body, track.Body + track.Size);
        const std::uint64_t place = UnsignedIn(f, One(where, id::CueClusterPosition));
        r.Cues.emplace_back(UnsignedIn(f, One(parts, id::CueTime)), place);
        const auto found = ebml::ReadHeader(f, origin + place);
        r.AtCuePlaces.push_back(found ? found->Id : 0);
    }
}

TRead ReadBack(const TBytes& f) {
    TRead r;
    const auto top = Children(f, 0, f.size());
    const auto segment = One(top, id::Segment);
    const auto inside = Children(f, segment.Body, segment.Body + segment.Size);
    const auto info = One(inside, id::Info);
    const auto duration = One(Children(f, info.Body, info.Body + info.Size), id::Duration);
    r.Duration = ebml::ReadFloat(std::span(f).subspan(duration.Body, duration.Size)).value();
    ReadSeekHead(r, f, One(inside, id::SeekHead), segment.Body);
    ReadCues(r, f, One(inside, id::Cues), segment.Body);
    for (std::size_t at = segment.Body; at < segment.Body + segment.Size;) {
        const auto h = ebml::ReadHeader(f, at).value();
        r.Top.push_back(h.Id);
        if (h.Id == id::Cluster) {
            for (const auto& [which, b] : Children(f, h.Body, h.Body + h.Size)) {
                if (which == id::SimpleBlock) {
                    const auto whole = std::span(f).subspan(b.Start, b.Body + b.Size - b.Start);
                    r.Blocks.insert(r.Blocks.end(), whole.begin(), whole.end());
                }
            }
        }
        at = h.Body + h.Size;
    }
    return r;
}

TEST(Seekable, RecorderFileGetsItsDurationCuesAndSeekHead) {
    const TBytes in = ThreeClusters();
    const TBytes out = webm::Seekable(in, 0);
    const TRead r = ReadBack(out); // every element sized, the segment to the file's end

    EXPECT_DOUBLE_EQ(r.Duration, 2500.0);
    // The cluster that starts on a frame that is no key frame gets no cue.
    ASSERT_EQ(r.Cues.size(), 2U);
    EXPECT_EQ(r.Cues[0].first, 0U);
    EXPECT_EQ(r.Cues[1].first, 2000U);
    EXPECT_EQ(r.AtCuePlaces, (std::vector<std::uint32_t>{id::Cluster, id::Cluster}));
    EXPECT_LT(r.Cues[0].second, r.Cues[1].second);
    EXPECT_EQ(r.AtSeekPlaces,
              (std::map<std::uint32_t, std::uint32_t>{
                  {id::Info, id::Info}, {id::Tracks, id::Tracks}, {id::Cues, id::Cues}}));
    const TBytes blocks = Cat({Frame(0, true, 1), Frame(33, false, 2), Frame(0, false, 3),
                               Frame(40, false, 4), Frame(0, true, 5), Frame(500, false, 6)});
    EXPECT_EQ(r.Blocks, blocks);
}

// A cluster left open ends where an element only a segment holds begins;
// that element is kept as it was, before the clusters.
TEST(Seekable, AnOpenClusterEndsAtTheSegmentsNextElement) {
    const TBytes tags = Element(id::Tags, Element(0x7373, {1, 2, 3}));
    const TBytes header = Element(id::Ebml, {});
    const TBytes tracks = Element(id::Tracks, Element(0xAE, Unsigned(0xD7, 1)));
    const TBytes in =
        Cat({header, Open(id::Segment, Cat({tracks, Cluster(0, {Frame(0, true, 1)}), tags,
                                            Cluster(40, {Frame(0, true, 2)})}))});
    const TBytes out = webm::Seekable(in, 0);
    const TRead r = ReadBack(out);
    EXPECT_EQ(r.Blocks, Cat({Frame(0, true, 1), Frame(0, true, 2)}));
    EXPECT_EQ(r.Cues.size(), 2U);
    EXPECT_DOUBLE_EQ(r.Duration, 40.0);
    EXPECT_EQ(r.Top, (std::vector<std::uint32_t>{id::SeekHead, id::Info, id::Tracks, id::Tags,
                                                 id::Cluster, id::Cluster, id::Cues}));
    EXPECT_NE(std::search(out.begin(), out.end(), tags.begin(), tags.end()), out.end());
}

TEST(Seekable, DurationIsTheLaterOfTheLastBlockAndTheRecordedTime) {
    struct TCase {
        std::int64_t RecordedMs;
        double Duration;
    };
    for (const TCase c : {TCase{0, 2500}, TCase{2400, 2500}, TCase{3100, 3100}, TCase{-5, 2500}}) {
        EXPECT_DOUBLE_EQ(ReadBack(webm::Seekable(ThreeClusters(), c.RecordedMs)).Duration,
                         c.Duration)
            << c.RecordedMs;
    }
}

// A file already rewritten (sized segment and clusters, its own seek head,
// cues and duration) comes out the same again: nothing is doubled.
TEST(Seekable, RewritingTwiceChangesNothing) {
    const TBytes once = webm::Seekable(ThreeClusters(), 2700);
    EXPECT_EQ(webm::Seekable(once, 0), once);
}

TEST(Seekable, UnreadableInputComesBackUnchanged) {
    const TBytes whole = ThreeClusters();
    const TBytes noTracks =
        Cat({Element(id::Ebml, {}), Open(id::Segment, Cluster(0, {Frame(0, true, 1)}))});
    const TBytes twoFiles = Cat({whole, whole});
    const TBytes oversized = Cat({Element(id::Ebml, {}),
                                  Element(id::Segment, Element(id::Info, {})),
                                  {0x1F}}); // a segment that runs past the file
    const std::vector<TBytes> cases = {{},
                                       {0x1A},
                                       {0x00, 0x00, 0x00, 0x00},
                                       Element(id::Ebml, {}),
                                       noTracks,
                                       twoFiles,
                                       Recording({}),
                                       {oversized.begin(), oversized.end() - 2}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(webm::Seekable(cases[i], 1000), cases[i]) << "case " << i;
    }
}

// Cut anywhere inside its last block, a recording is returned as it was; and
// no cut, anywhere, reads past its end (which the sanitizers would catch).
TEST(Seekable, CutOffRecordingComesBackUnchanged) {
    const TBytes whole = ThreeClusters();
    const std::size_t lastBlock = whole.size() - Frame(500, false, 6).size();
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const TBytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        const TBytes out = webm::Seekable(cut, 0);
        if (length > lastBlock) {
            EXPECT_EQ(out, cut) << "cut at " << length;
        }
    }
}

// A byte changed anywhere is read within bounds (as the sanitizers check).
TEST(Seekable, EveryCorruptedByteIsSurvived) {
    const TBytes whole = ThreeClusters();
    for (std::size_t at = 0; at < whole.size(); ++at) {
        for (const int value : {0x00, 0x01, 0x7F, 0xFF}) {
            TBytes broken = whole;
            broken[at] = static_cast<std::uint8_t>(value);
            const TBytes out = webm::Seekable(broken, 0);
            // Either given back, or a file it reads whole again.
            EXPECT_TRUE(out == broken || webm::Seekable(out, 0) == out) << at << " " << value;
        }
    }
}

} // namespace
