// Writing the player's files so that a crash or a full disk never leaves half of one.
#pragma once

#include <cstddef>

// Writes `size` bytes to a fresh temporary file beside `path` (beside the file it links to, when
// `path` is a symbolic link), flushes it to disk and renames it over that file, keeping its
// permissions; a new file gets `newFileMode` (less the umask). A file that could not have been
// opened for writing, or is no plain file, is left as it is. Returns 0, or -1 with one line on
// stderr when nothing was saved (the old file is then untouched).
int WriteFileSafely(const char* path, const void* data, std::size_t size, unsigned newFileMode = 0666);
