// The archive token stream: a hash-chain match finder with one step of lazy matching for packing,
// and a bounds-checked unpacker that trusts nothing the stream says.
#include "kit/archive_codec.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "kit/archive_format.h"

namespace {

constexpr std::size_t kShortestCopy = 4;
// Hash buckets grow with the member (about one per position) so that noise-like members such as
// music, whose four-byte groups rarely repeat, do not walk long chains of unrelated positions.
constexpr int kFewestHashBits = 10;
constexpr int kMostHashBits = 22;
// How many earlier places with the same four bytes are tried per position. Deeper finds a little
// more on large text but costs time on pictures and music, which hardly compress at all.
constexpr int kChainDepth = 96;

struct Match {
    std::size_t length = 0;
    std::size_t distance = 0;
    long gain = 0;  // bytes saved against writing the same bytes as literals
};

std::size_t DistanceFieldSize(std::size_t distance) {
    std::size_t field = distance - 1;
    return field < 0x100 ? 1 : field < 0x10000 ? 2 : 3;
}

long TokenCost(std::size_t length, std::size_t distance) {
    std::size_t extension = (length - kShortestCopy) >= 32 ? 1 : 0;
    return static_cast<long>(2 + extension + DistanceFieldSize(distance));
}

// The byte that occurs least in the member: every occurrence of it costs a second byte.
std::uint8_t ChooseMarker(const std::uint8_t* data, std::size_t size) {
    std::array<std::size_t, 256> counts{};
    for (std::size_t i = 0; i < size; ++i) ++counts[data[i]];
    return static_cast<std::uint8_t>(std::min_element(counts.begin(), counts.end()) - counts.begin());
}

// Chains of earlier positions that start with the same four bytes, nearest first.
struct MatchFinder {
    const std::uint8_t* data;
    std::size_t size;
    int hashBits;
    std::vector<std::int32_t> head;
    std::vector<std::int32_t> previous;
    std::size_t inserted = 0;  // positions below this are in the chains

    static int HashBitsFor(std::size_t count) {
        int bits = kFewestHashBits;
        while (bits < kMostHashBits && (std::size_t{1} << bits) < count) ++bits;
        return bits;
    }

    MatchFinder(const std::uint8_t* bytes, std::size_t count)
        : data(bytes),
          size(count),
          hashBits(HashBitsFor(count)),
          head(std::size_t{1} << hashBits, -1),
          previous(count, -1) {}

    std::uint32_t Hash(std::size_t pos) const {
        std::uint32_t word = ArchiveRead32(data + pos);
        return (word * 2654435761u) >> (32 - hashBits);
    }

    void InsertBelow(std::size_t end) {
        for (; inserted < end; ++inserted) {
            if (inserted + kShortestCopy > size) continue;
            std::uint32_t h = Hash(inserted);
            previous[inserted] = head[h];
            head[h] = static_cast<std::int32_t>(inserted);
        }
    }

    std::size_t MatchLength(std::size_t from, std::size_t pos, std::size_t longest) const {
        std::size_t length = 0;
        while (length < longest && data[from + length] == data[pos + length]) ++length;
        return length;
    }

    // The copy from an earlier position that saves the most; positions below `pos` must be in.
    Match Find(std::size_t pos) const {
        Match best;
        std::size_t longest = std::min(kArchiveLongestCopy, size - pos);
        if (longest < kShortestCopy) return best;
        best.length = kShortestCopy - 1;
        std::int32_t candidate = head[Hash(pos)];
        for (int depth = 0; candidate >= 0 && depth < kChainDepth; ++depth) {
            std::size_t from = static_cast<std::size_t>(candidate);
            std::size_t distance = pos - from;
            if (distance > kArchiveFarthestCopy) break;
            candidate = previous[from];
            // A copy from farther back costs at least as much, so only a longer one can pay more.
            if (data[from + best.length] != data[pos + best.length]) continue;
            std::size_t length = MatchLength(from, pos, longest);
            if (length <= best.length) continue;
            long gain = static_cast<long>(length) - TokenCost(length, distance);
            if (gain > best.gain) best = {length, distance, gain};
            if (length == longest) break;
        }
        if (best.gain <= 0) best = {};
        return best;
    }
};

struct TokenWriter {
    std::vector<std::uint8_t>& out;
    std::uint8_t marker;

    void Literal(std::uint8_t byte) {
        out.push_back(byte);
        if (byte == marker) out.push_back(marker);
    }

    void Copy(std::size_t length, std::size_t distance) {
        std::size_t extra = length - kShortestCopy;
        std::size_t field = distance - 1;
        std::size_t fieldSize = DistanceFieldSize(distance);
        unsigned v = static_cast<unsigned>((extra & 31) << 3) | static_cast<unsigned>(fieldSize - 1);
        if (extra >= 32) v |= 4;
        out.push_back(marker);
        out.push_back(static_cast<std::uint8_t>(v >= marker ? v + 1 : v));
        if (extra >= 32) out.push_back(static_cast<std::uint8_t>(extra >> 5));
        for (std::size_t i = 0; i < fieldSize; ++i)
            out.push_back(static_cast<std::uint8_t>(field >> (8 * i)));
    }
};

// Runs the token stream into `out`, which has exactly the announced size.
bool Decode(const std::uint8_t* stream, std::size_t streamSize, std::uint8_t marker, std::uint8_t* out,
            std::size_t outSize) {
    std::size_t in = 0;
    std::size_t done = 0;
    while (in < streamSize) {
        // Everything up to the next marker is literal bytes: copied as one run.
        const void* found = std::memchr(stream + in, marker, streamSize - in);
        std::size_t run =
            found ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(found) - (stream + in))
                  : streamSize - in;
        if (run > outSize - done) return false;
        if (run > 0) std::memcpy(out + done, stream + in, run);
        done += run;
        in += run;
        if (!found) break;
        if (++in == streamSize) return false;
        std::uint8_t c = stream[in++];
        if (c == marker) {
            if (done == outSize) return false;
            out[done++] = marker;
            continue;
        }
        unsigned v = c > marker ? c - 1u : c;
        std::size_t length = (v >> 3) + kShortestCopy;
        if (v & 4) {
            if (in == streamSize) return false;
            length += std::size_t{stream[in++]} * 32;
        }
        std::size_t fieldSize = (v & 3) + 1;
        if (fieldSize == 4 || streamSize - in < fieldSize) return false;
        std::size_t distance = 1;
        for (std::size_t i = 0; i < fieldSize; ++i) distance += std::size_t{stream[in++]} << (8 * i);
        if (distance > done || length > outSize - done) return false;
        std::uint8_t* to = out + done;
        const std::uint8_t* from = to - distance;
        if (distance >= length) {
            std::memcpy(to, from, length);
        } else {
            for (std::size_t i = 0; i < length; ++i) to[i] = from[i];
        }
        done += length;
    }
    return done == outSize;
}

}  // namespace

std::vector<std::uint8_t> ArchivePack(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> out(kArchivePackedHeadSize);
    out.reserve(size + size / 64 + kArchivePackedHeadSize + 16);
    std::uint8_t marker = ChooseMarker(data, size);
    TokenWriter writer{out, marker};
    MatchFinder finder(data, size);
    Match pending;  // the match found one position ahead, when the last step waited for it
    bool havePending = false;
    std::size_t pos = 0;
    while (pos < size) {
        Match here = havePending ? pending : (finder.InsertBelow(pos), finder.Find(pos));
        havePending = false;
        if (here.gain <= 0) {
            writer.Literal(data[pos++]);
            continue;
        }
        // A better copy starting one byte later is worth a literal first.
        finder.InsertBelow(pos + 1);
        Match next = finder.Find(pos + 1);
        if (next.gain > here.gain) {
            writer.Literal(data[pos++]);
            pending = next;
            havePending = true;
            continue;
        }
        writer.Copy(here.length, here.distance);
        pos += here.length;
    }
    ArchiveWrite32(out.data(), static_cast<std::uint32_t>(size));
    ArchiveWrite32(out.data() + 4, static_cast<std::uint32_t>(out.size()));
    out[8] = marker;
    return out;
}

bool ArchiveUnpack(const std::uint8_t* packed, std::size_t packedSize, std::vector<std::uint8_t>& out,
                   std::size_t sizeLimit) {
    out.clear();
    if (packedSize < kArchivePackedHeadSize) return false;
    std::size_t unpackedSize = ArchiveRead32(packed);
    std::size_t streamEnd = ArchiveRead32(packed + 4);
    if (streamEnd < kArchivePackedHeadSize || streamEnd > packedSize) return false;
    std::size_t streamSize = streamEnd - kArchivePackedHeadSize;
    if (unpackedSize > sizeLimit || unpackedSize > streamSize * kArchiveMostExpansion) return false;
    out.resize(unpackedSize);
    if (!Decode(packed + kArchivePackedHeadSize, streamSize, packed[8], out.data(), unpackedSize)) {
        out.clear();
        return false;
    }
    return true;
}
