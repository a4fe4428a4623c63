// The kit's one random generator: seeded, so a seed and an input script replay a whole game.
#include <cstdint>

#include "kit/harness.h"
#include "kit/kit.h"

namespace {
// xoshiro128** : small, fast, and the same sequence on every machine.
std::uint32_t gState[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x85A308D3u};

std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint32_t NextRandom() {
    const std::uint32_t result = Rotl(gState[1] * 5, 7) * 9;
    const std::uint32_t t = gState[1] << 9;
    gState[2] ^= gState[0];
    gState[3] ^= gState[1];
    gState[1] ^= gState[2];
    gState[0] ^= gState[3];
    gState[2] ^= t;
    gState[3] = Rotl(gState[3], 11);
    return result;
}
}  // namespace

void KitSeedRandom(std::uint32_t seed) {
    // splitmix32 spreads one seed over the four words (never all zero).
    std::uint32_t z = seed;
    for (auto& word : gState) {
        z += 0x9E3779B9u;
        std::uint32_t v = z;
        v = (v ^ (v >> 16)) * 0x85EBCA6Bu;
        v = (v ^ (v >> 13)) * 0xC2B2AE35u;
        word = v ^ (v >> 16);
    }
    if ((gState[0] | gState[1] | gState[2] | gState[3]) == 0) gState[0] = 1;
}

int KitRandom(int maximum) {
    if (maximum <= 0) return 0;
    // Rejection keeps every value equally likely, whatever the range.
    const std::uint64_t range = static_cast<std::uint64_t>(maximum) + 1;
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % range);
    std::uint64_t draw;
    do {
        draw = NextRandom();
    } while (draw >= limit);
    return static_cast<int>(draw % range);
}
