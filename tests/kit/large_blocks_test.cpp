// SDL's large blocks on mappings of their own, mixed with memory the C library handed out.
#include "kit/large_blocks.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

TEST(LargeBlocks, LargeAndSmallBlocksLiveGrowShrinkAndFreeSideBySide) {
    RouteSdlLargeBlocks();
    RouteSdlLargeBlocks();
    // What SDL took before the switch still goes back to the C library.
    void* older = std::malloc(3u << 20);
    ASSERT_NE(older, nullptr);
    SDL_free(older);

    auto* large = static_cast<std::uint8_t*>(SDL_malloc(3u << 20));
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(large) % (2u << 20), 0u) << "aligned for huge pages";
    std::memset(large, 0x5A, 3u << 20);
    auto* small = static_cast<std::uint8_t*>(SDL_realloc(large, 100));  // back to the C library
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small[99], 0x5A);
    auto* grown = static_cast<std::uint8_t*>(SDL_realloc(small, 5u << 20));
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(grown[0], 0x5A);
    grown[(5u << 20) - 1] = 1;
    auto* regrown = static_cast<std::uint8_t*>(SDL_realloc(grown, 6u << 20));
    ASSERT_NE(regrown, nullptr);
    EXPECT_EQ(regrown[99], 0x5A);
    EXPECT_EQ(regrown[(5u << 20) - 1], 1);
    SDL_free(regrown);

    auto* zeroed = static_cast<std::uint8_t*>(SDL_calloc(1024, 2048));
    ASSERT_NE(zeroed, nullptr);
    EXPECT_EQ(zeroed[0] | zeroed[(2u << 20) - 1], 0);
    SDL_free(zeroed);
    EXPECT_EQ(SDL_calloc(SIZE_MAX / 2, 4), nullptr);
    SDL_free(nullptr);
}

}  // namespace
