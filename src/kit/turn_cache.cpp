// The turned-copy cache: a table of copies found by key, in a list from the most to the least
// recently drawn.
#include "kit/turn_cache.h"

#include <algorithm>
#include <cmath>

#include "kit/turned_pixels.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// What a copy costs beyond its pixels: the texture and surface records, the table entry.
constexpr std::size_t kEntryOverhead = 512;
// This step marks entries that hold a cell's own unturned pixels. TurnKeyFor only makes steps from
// 0 up to kTurnSteps-1, so the two kinds of key never collide.
constexpr int kCellPixelsStep = -1;

// ---- the recency list ----------------------------------------------------------------

void Unlink(TurnCache& cache, int at) {
    // The neighbours, or the newest and oldest heads when the entry sits at an end, are re-pointed
    // past it. The entry is left with both links at -1.
    TurnEntry& entry = cache.entries[at];
    (entry.newer >= 0 ? cache.entries[entry.newer].older : cache.newest) = entry.older;
    (entry.older >= 0 ? cache.entries[entry.older].newer : cache.oldest) = entry.newer;
    entry.newer = entry.older = -1;
}

void LinkAsNewest(TurnCache& cache, int at) {
    TurnEntry& entry = cache.entries[at];
    entry.older = cache.newest;
    entry.newer = -1;
    if (cache.newest >= 0) cache.entries[cache.newest].newer = at;
    cache.newest = at;
    if (cache.oldest < 0) cache.oldest = at;
}

void Touch(TurnCache& cache, int at) {
    // Stamping the current frame protects the entry from MakeRoom until AdvanceTurnCacheFrame
    // runs.
    cache.entries[at].frame = cache.frame;
    if (cache.newest == at) return;
    Unlink(cache, at);
    LinkAsNewest(cache, at);
}

void Remove(TurnCache& cache, int at) {
    TurnEntry& entry = cache.entries[at];
    Unlink(cache, at);
    cache.index.erase(entry.key);
    cache.entriesOfPicture[entry.key.picture]--;
    cache.bytes -= entry.bytes;
    cache.liveEntries--;
    // SDL sends out queued draws that still use the texture before destroying it.
    if (entry.copy.texture != nullptr) SDL_DestroyTexture(entry.copy.texture);
    entry = TurnEntry{};
    // The slot goes back for reuse rather than the vector shrinking, so the indices held in index
    // and in the links stay valid.
    cache.freeEntries.push_back(at);
}

// Drops the least recently drawn copies until `bytes` more fit; false when that would take a
// copy drawn in this frame.
bool MakeRoom(TurnCache& cache, std::size_t bytes) {
    // There are two limits, bytes and entry count. The count test uses >= because the Insert that
    // follows adds one entry.
    while (cache.bytes + bytes > kTurnCacheBytes || cache.liveEntries >= kTurnCacheEntries) {
        // Frames are stamped only when an entry is linked as newest, so an oldest entry from this
        // frame means every entry is from this frame and nothing can go.
        if (cache.oldest < 0 || cache.entries[cache.oldest].frame == cache.frame) return false;
        Remove(cache, cache.oldest);
    }
    return true;
}

// Reuses a freed slot when there is one. It checks no limits, so callers run MakeRoom first.
int Insert(TurnCache& cache, const TurnKey& key, std::size_t bytes) {
    int at;
    if (!cache.freeEntries.empty()) {
        at = cache.freeEntries.back();
        cache.freeEntries.pop_back();
    } else {
        at = int(cache.entries.size());
        cache.entries.emplace_back();
    }
    TurnEntry& entry = cache.entries[at];
    entry.key = key;
    entry.bytes = bytes;
    entry.frame = cache.frame;
    entry.live = true;
    LinkAsNewest(cache, at);
    cache.index.emplace(key, at);
    // entriesOfPicture grows on demand, with new pictures starting at zero copies.
    if (key.picture >= int(cache.entriesOfPicture.size())) cache.entriesOfPicture.resize(key.picture + 1, 0);
    cache.entriesOfPicture[key.picture]++;
    cache.bytes += bytes;
    cache.liveEntries++;
    return at;
}

int Find(TurnCache& cache, const TurnKey& key) {
    const auto found = cache.index.find(key);
    if (found == cache.index.end()) return -1;
    // A hit also moves the entry to the front as newest.
    Touch(cache, found->second);
    return found->second;
}

// The entry holding the cell's own pixels; -1 when it cannot be read or kept.
int FindCellPixels(TurnCache& cache, const TurnKey& turned) {
    TurnKey key;
    key.picture = turned.picture;
    key.cell = turned.cell;
    key.step = kCellPixelsStep;
    key.eighths = 0;
    int at = Find(cache, key);
    if (at >= 0) return at;
    // A 32 x 16 cell needs 32*16*4 = 2048 bytes, and 2560 are charged once kEntryOverhead is
    // added.
    const std::size_t size = std::size_t(key.cell.w) * key.cell.h * 4;
    std::vector<std::uint8_t> pixels(size);
    // If the cell cannot be read, nothing is inserted and the caller gets -1.
    if (!cache.readCell(key.picture, key.cell, pixels.data())) return -1;
    if (!MakeRoom(cache, size + kEntryOverhead)) return -1;
    at = Insert(cache, key, size + kEntryOverhead);
    cache.entries[at].pixels = std::move(pixels);
    return at;
}

// Quarter turns are exact, so the copy is the picture's own pixels moved.
void StepTurn(int step, double& cosine, double& sine) {
    static constexpr double kQuarter[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    // Steps on a quarter turn take exact values from the table: kTurnSteps/2 picks row 2, giving
    // cosine -1 and sine 0 with no rounding from cos and sin.
    if (step % (kTurnSteps / 4) == 0) {
        cosine = kQuarter[step / (kTurnSteps / 4)][0];
        sine = kQuarter[step / (kTurnSteps / 4)][1];
        return;
    }
    const double angle = 2 * kPi * step / kTurnSteps;
    cosine = std::cos(angle);
    sine = std::sin(angle);
}

// The smallest rectangle holding every pixel that shows: copying fewer transparent pixels is
// most of what a turned copy saves for a round picture. Empty when nothing shows.
SDL_Rect VisiblePart(const std::uint8_t* pixels, int width, int height) {
    // The bounds start inverted so the first visible pixel sets all four. Byte 3 of each 4-byte
    // pixel is tested as alpha.
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (pixels[(std::size_t(y) * width + x) * 4 + 3] == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return SDL_Rect{0, 0, 0, 0};
    // Visible pixels only at x 2..5 and y 1..3 give {2, 1, 4, 3}.
    return SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

// A texture of `part` of the pixels (rows of `width` pixels).
SDL_Texture* MakeTexture(SDL_Renderer* renderer, const std::uint8_t* pixels, int width,
                         const SDL_Rect& part) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, part.w, part.h);
    if (texture == nullptr) return nullptr;
    // The pointer starts at the part's first pixel, while the pitch stays the full row width*4, so
    // SDL steps over whole rows of the scratch buffer.
    const std::uint8_t* first = pixels + (std::size_t(part.y) * width + part.x) * 4;
    if (SDL_UpdateTexture(texture, nullptr, first, width * 4) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

}  // namespace

// Compares every field the hash mixes in, so keys that compare equal always hash alike.
bool operator==(const TurnKey& a, const TurnKey& b) {
    return a.picture == b.picture && a.cell.x == b.cell.x && a.cell.y == b.cell.y && a.cell.w == b.cell.w &&
           a.cell.h == b.cell.h && a.step == b.step && a.eighths == b.eighths && a.smooth == b.smooth &&
           a.opaque == b.opaque;
}

std::size_t TurnKeyHash::operator()(const TurnKey& key) const {
    // Each field is mixed in turn, with smooth and opaque packed into two bits of one value.
    std::uint64_t h = std::uint64_t(std::uint32_t(key.picture));
    for (const int part : {key.cell.x, key.cell.y, key.cell.w, key.cell.h, key.step, key.eighths,
                           int(key.smooth) * 2 + int(key.opaque)})
        h = (h ^ std::uint32_t(part)) * 0x100000001B3ull;
    // Folding the high bits down lets them affect the low bits as well.
    return std::size_t(h ^ (h >> 29));
}

bool TurnKeyFor(int picture, const SDL_Rect& cell, double scale, double angle, bool smooth, bool opaque,
                TurnKey& key) {
    // Only scales that are whole eighths from 0.5 to 2 are cached: 1.25 gives 10 and is accepted,
    // while 1.3 gives 10.4 and is refused. A NaN scale fails the range test.
    const double eighths = scale * 8;
    if (!(eighths >= 4 && eighths <= 16) || eighths != std::floor(eighths)) return false;
    const int whole = int(eighths);
    // Refuses a cell whose scaled width or height would pass kMaxCachedSide.
    if (cell.w * whole > kMaxCachedSide * 8 || cell.h * whole > kMaxCachedSide * 8) return false;
    // fmod keeps the sign, so -π/2 gives turns -0.25, which becomes 0.75.
    double turns = std::fmod(angle, 2 * kPi) / (2 * kPi);
    if (turns < 0) turns += 1;
    key.picture = picture;
    key.cell = cell;
    // The modulo folds a value rounded up to a whole turn back to step 0.
    key.step = int(std::lround(turns * kTurnSteps)) % kTurnSteps;
    key.eighths = whole;
    key.smooth = smooth;
    key.opaque = opaque;
    return true;
}

const TurnedCopy* FindTurnedCopy(TurnCache& cache, const TurnKey& key) {
    int at = Find(cache, key);
    if (at >= 0) return &cache.entries[at].copy;
    // On a miss the cell's pixels are fetched or read. That also stamps them with this frame, so
    // MakeRoom below cannot drop them.
    const int source = FindCellPixels(cache, key);
    if (source < 0) return nullptr;
    Turn turn;
    StepTurn(key.step, turn.cosine, turn.sine);
    turn.scale = key.eighths / 8.0;
    turn.smooth = key.smooth;
    turn.opaque = key.opaque;
    int width = 0, height = 0;
    TurnedSize(key.cell.w, key.cell.h, turn, width, height);
    // The scratch buffer is reused from one miss to the next, growing to the largest turned size
    // met.
    cache.scratch.resize(std::size_t(width) * height * 4);
    TurnPixels(cache.entries[source].pixels.data(), key.cell.w, key.cell.h, turn, cache.scratch.data(), width,
               height);
    const SDL_Rect part = VisiblePart(cache.scratch.data(), width, height);
    // Only the visible part is charged, plus the overhead.
    const std::size_t bytes = std::size_t(part.w) * part.h * 4 + kEntryOverhead;
    // The cell's pixels were drawn from in this frame, so making room never drops them.
    if (!MakeRoom(cache, bytes)) return nullptr;
    // Offsets are measured from the turned image's centre: width 40 with part.x 5 gives -15.
    TurnedCopy copy{nullptr, part.x - width / 2, part.y - height / 2, part.w, part.h};
    // A copy with nothing visible is still cached, with a null texture, so it is not turned again
    // on every draw.
    if (part.w > 0) {
        copy.texture = MakeTexture(cache.renderer, cache.scratch.data(), width, part);
        if (copy.texture == nullptr) return nullptr;
    }
    // The entry is added only after the texture exists, so a failure leaves no entry behind.
    at = Insert(cache, key, bytes);
    cache.entries[at].copy = copy;
    return &cache.entries[at].copy;
}

void ForgetTurnedPicture(TurnCache& cache, int picture) {
    if (picture < 0 || picture >= int(cache.entriesOfPicture.size())) return;
    // The scan ends once the picture's count reaches zero, so the rest of the table is skipped.
    for (int at = 0; at < int(cache.entries.size()) && cache.entriesOfPicture[picture] > 0; ++at)
        if (cache.entries[at].live && cache.entries[at].key.picture == picture) Remove(cache, at);
}

void ClearTurnCache(TurnCache& cache) {
    // Each live entry is removed first so its texture is destroyed before the vectors are cleared.
    for (int at = 0; at < int(cache.entries.size()); ++at)
        if (cache.entries[at].live) Remove(cache, at);
    cache.entries.clear();
    cache.freeEntries.clear();
    cache.entriesOfPicture.clear();
    cache.scratch = {};
}

void AdvanceTurnCacheFrame(TurnCache& cache) {
    // Entries stamped in earlier frames become candidates for MakeRoom to drop.
    cache.frame++;
}
