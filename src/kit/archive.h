// Data archives: how a path finds the archive that holds it, and reading its members.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class ArchiveLookup {
    NoArchive,  // no directory of the path has a usable archive: use the plain file
    Found,      // the member's content is in `out`
    Missing,    // an archive holds the path's directory but not the member: the open fails
};

void ArchiveSetExtension(const char* extension);
void ArchiveSetKey(const char* key);

// gamePath uses backslashes and is relative to the working directory. A member larger than
// maxBytes is not read: it counts as missing.
ArchiveLookup ArchiveResolve(const char* gamePath, std::vector<std::uint8_t>& out,
                             std::size_t maxBytes = SIZE_MAX);

void ArchiveCloseAll();
