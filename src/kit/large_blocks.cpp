// Large blocks are whole mappings aligned to 2 MB, so the kernel can back them with huge pages.
// Their lengths live in a table; any other pointer goes to the C library unchanged, which is
// what lets SDL free memory it took before the switch.
#include "kit/large_blocks.h"

#include <SDL.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace {

constexpr std::size_t kLargeBlock = 1u << 20;
constexpr std::size_t kHugePage = 2u << 20;
constexpr std::size_t kPage = 4096;

struct LargeBlocks {
    std::mutex lock;  // SDL allocates from its audio thread too
    std::unordered_map<void*, std::size_t> lengths;
};

LargeBlocks& Blocks() {
    static LargeBlocks* blocks = new LargeBlocks;  // outlives every static SDL might free from
    return *blocks;
}

bool MaybeLarge(void* block) {
    return block != nullptr && (reinterpret_cast<std::uintptr_t>(block) & (kHugePage - 1)) == 0;
}

// The length of one of ours, or 0.
std::size_t LengthOf(void* block) {
    if (!MaybeLarge(block)) return 0;
    LargeBlocks& blocks = Blocks();
    std::lock_guard guard(blocks.lock);
    const auto found = blocks.lengths.find(block);
    return found == blocks.lengths.end() ? 0 : found->second;
}

// Only the whole 2 MB stretches of a block can become huge pages; its tail stays in small
// ones, since rounding up would waste a third of every full-screen picture.
void* MapAligned(std::size_t bytes) {
    if (bytes > SIZE_MAX / 4) return nullptr;
    const std::size_t length = (bytes + kPage - 1) & ~(kPage - 1);
    const std::size_t reserved = length + kHugePage;
    void* mapped = mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
    if (aligned > start) munmap(mapped, aligned - start);
    const std::size_t after = start + reserved - (aligned + length);
    if (after > 0) munmap(reinterpret_cast<void*>(aligned + length), after);
    void* block = reinterpret_cast<void*>(aligned);
    madvise(block, length, MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
    madvise(block, length, MADV_POPULATE_WRITE);  // older kernels refuse; pages then fault in as used
#endif
    try {
        LargeBlocks& blocks = Blocks();
        std::lock_guard guard(blocks.lock);
        blocks.lengths[block] = length;
    } catch (...) {  // SDL cannot take an exception; it gets the C library's memory instead
        munmap(block, length);
        return nullptr;
    }
    return block;
}

void* SdlMalloc(std::size_t bytes) {
    if (bytes >= kLargeBlock) {
        if (void* block = MapAligned(bytes)) return block;
    }
    return std::malloc(bytes);
}

void* SdlCalloc(std::size_t count, std::size_t size) {
    if (size != 0 && count > SIZE_MAX / size) return nullptr;
    if (count * size >= kLargeBlock) {
        if (void* block = MapAligned(count * size)) return block;  // fresh mappings are zero
    }
    return std::calloc(count, size);
}

void SdlFree(void* block) {
    const std::size_t length = LengthOf(block);
    if (length == 0) return std::free(block);
    {
        LargeBlocks& blocks = Blocks();
        std::lock_guard guard(blocks.lock);
        blocks.lengths.erase(block);
    }
    munmap(block, length);
}

void* SdlRealloc(void* block, std::size_t bytes) {
    const std::size_t length = LengthOf(block);
    if (length == 0) return std::realloc(block, bytes);
    void* moved = SdlMalloc(bytes == 0 ? 1 : bytes);
    if (moved == nullptr) return nullptr;
    std::memcpy(moved, block, bytes < length ? bytes : length);
    SdlFree(block);
    return moved;
}

}  // namespace

// Only over SDL's own functions, which are the C library's: anything else set up there is left
// alone, since its blocks could not be told from ours.
void RouteSdlLargeBlocks() {
    SDL_malloc_func currentMalloc = nullptr, originalMalloc = nullptr;
    SDL_calloc_func currentCalloc = nullptr, originalCalloc = nullptr;
    SDL_realloc_func currentRealloc = nullptr, originalRealloc = nullptr;
    SDL_free_func currentFree = nullptr, originalFree = nullptr;
    SDL_GetMemoryFunctions(&currentMalloc, &currentCalloc, &currentRealloc, &currentFree);
    SDL_GetOriginalMemoryFunctions(&originalMalloc, &originalCalloc, &originalRealloc, &originalFree);
    if (currentMalloc != originalMalloc || currentFree != originalFree) return;
    SDL_SetMemoryFunctions(SdlMalloc, SdlCalloc, SdlRealloc, SdlFree);
}
