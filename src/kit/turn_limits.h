// The turn cache's fixed limits (turn_cache.h tells why), in a header of their own so tests and
// benchmarks can read them without SDL.
#pragma once

#include <cstddef>

constexpr int kTurnSteps = 128;     // angle steps per turn
constexpr int kMaxCachedSide = 64;  // largest drawn side of a cached picture
constexpr std::size_t kTurnCacheBytes = 24u << 20;
constexpr int kTurnCacheEntries = 8192;
