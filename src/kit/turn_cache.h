// Small pictures turned (and scaled) ahead of drawing, kept for later draws at the same angle.
//
// SDL's software renderer turns a picture anew on every draw, making and freeing surfaces each
// time: about 25 us for a 32 px picture, so 2,000 turned bullets cost 40-55 ms a frame against
// 3-4 ms drawn upright. A copy turned in advance goes through the upright path instead, cropped
// to the pixels that show. Angles are rounded to 128 steps per turn: at most 1.4 degrees off,
// under 0.4 px at the corner of a 32 px picture (64 steps: 0.8 px).
//
// Only pictures whose drawn sides are at most 64 px are cached. All 128 steps of a 32 px
// picture take at most 0.9 MB, of a 64 px one 3.4 MB, of a 96 px one 7.6 MB: a third of the cache
// for a picture that is drawn a few times a frame at most, where a bullet picture is drawn by
// the hundred. Scales are cached in eighths from 0.5 to 2 only: a scale that changes every
// frame (a growing ring) would never hit, and below a half the smoothing would skip source
// pixels. Everything else is turned by SDL as before.
//
// The memory is bounded: at most kTurnCacheBytes (pixels plus a fixed overhead per copy) in
// at most kTurnCacheEntries copies, the least recently drawn going first. Copies drawn in the
// current frame are never dropped for new ones; a draw that finds no room is turned by SDL,
// so a frame with more distinct turns than fit costs no more than it did without the cache.
// Freeing a picture frees its copies.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "kit/turn_limits.h"

struct TurnKey {
    int picture = -1;
    SDL_Rect cell{};
    int step = 0;     // the angle in steps of a turn; -1 for the cell's own pixels
    int eighths = 8;  // the scale
    bool smooth = false, opaque = false;
};
bool operator==(const TurnKey& a, const TurnKey& b);

struct TurnKeyHash {
    std::size_t operator()(const TurnKey& key) const;
};

// The turned picture cropped to its visible pixels; nothing to draw when `texture` is null.
struct TurnedCopy {
    SDL_Texture* texture = nullptr;
    int left = 0, top = 0;  // of the copy, from the point the picture's centre goes to
    int width = 0, height = 0;
};

struct TurnEntry {
    TurnKey key;
    TurnedCopy copy;
    std::vector<std::uint8_t> pixels;  // the cell's own pixels, read once for all its turns
    std::size_t bytes = 0;
    std::uint64_t frame = 0;  // when last drawn
    int newer = -1, older = -1;
    bool live = false;
};

// Reads a cell of a picture: BGRA rows of cell.w * 4 bytes into `out`; false on failure.
using CellReader = bool (*)(int picture, const SDL_Rect& cell, std::uint8_t* out);

struct TurnCache {
    SDL_Renderer* renderer = nullptr;
    CellReader readCell = nullptr;
    std::vector<TurnEntry> entries;
    std::vector<int> freeEntries;
    std::unordered_map<TurnKey, int, TurnKeyHash> index;
    std::vector<int> entriesOfPicture;  // by picture, so freeing an uncached picture costs nothing
    int newest = -1, oldest = -1;
    int liveEntries = 0;
    std::size_t bytes = 0;
    std::uint64_t frame = 1;
    std::vector<std::uint8_t> scratch;
};

// The key for a turned draw of a cell (scale positive, angle in radians); false when the cache
// does not take such draws.
bool TurnKeyFor(int picture, const SDL_Rect& cell, double scale, double angle, bool smooth, bool opaque,
                TurnKey& key);

// The turned copy for `key`, made when missing; nullptr when it cannot be made or there is no
// room for it this frame.
const TurnedCopy* FindTurnedCopy(TurnCache& cache, const TurnKey& key);

// Drops every copy made from the picture (its index is about to be reused).
void ForgetTurnedPicture(TurnCache& cache, int picture);
void ClearTurnCache(TurnCache& cache);
// A frame was shown: copies drawn before it may make room for new ones.
void AdvanceTurnCacheFrame(TurnCache& cache);
