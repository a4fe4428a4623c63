// Writing the player's files so that a crash or a full disk never leaves half of one.
#pragma once

#include <cstddef>
#include <string>

// Writes `size` bytes to a fresh temporary file beside `path` (beside the file it links to, when
// `path` is a symbolic link), flushes it to disk and renames it over that file, keeping its
// permissions; a new file gets `newFileMode` (less the umask). A file that could not have been
// opened for writing, or is no plain file, is left as it is. Returns 0, or -1 with one line on
// stderr when nothing was saved (the old file is then untouched).
int WriteFileSafely(const char* path, const void* data, std::size_t size, unsigned newFileMode = 0666);

// Writes `size` bytes to a new file at `path` made with `newFileMode` (less the umask), only
// when nothing stands there yet (not even a link, which is never followed). Returns 0, or -1
// with errno set (EEXIST: the name is taken); a file cut short by a failed write is removed.
// Says nothing: the caller knows what it was for.
int WriteNewFile(const char* path, const void* data, std::size_t size, unsigned newFileMode = 0666);

// A save killed before its rename leaves its temporary behind: the target's name, a dot and
// six letters or digits. True when `name` is shaped so, with `target` the name it was for.
bool IsTemporaryName(const std::string& name, std::string& target);
// Removes from `folder` the plain files named as temporaries of a target `madeFor` accepts;
// links, folders and everything else stay. A missing folder has nothing to remove.
void RemoveTemporaries(const std::string& folder, bool (*madeFor)(const std::string& target));
