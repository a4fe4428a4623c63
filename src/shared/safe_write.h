// Writing the player's files so that a crash or a full disk never leaves half of one.
#pragma once

#include <cstddef>

// Writes `size` bytes to a temporary file beside `path`, flushes it to disk and renames it
// over `path`. Returns 0, or -1 when anything failed (the old file is then untouched).
int WriteFileSafely(const char* path, const void* data, std::size_t size);
