// Writing a data archive from a tree of names and contents (used by zbkpack and by tests; the game
// itself only reads archives).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit/archive_format.h"

struct ArchiveWriteNode {
    std::string name;  // stored as given; the root's name is not used
    bool isDirectory = false;
    std::uint64_t creationTime = 0;  // Windows file times
    std::uint64_t accessTime = 0;
    std::uint64_t writeTime = 0;
    std::vector<std::uint8_t> content;       // files
    std::vector<ArchiveWriteNode> children;  // directories, in the order they are stored
};

struct ArchiveWriteOptions {
    std::uint16_t version = kArchiveNewestVersion;
    ArchiveKey key = ArchiveDeriveKey(nullptr);
    bool compress = true;  // versions 2 and 3: pack each member that gets smaller by it
};

struct ArchiveWriteStats {
    std::size_t files = 0;
    std::size_t directories = 0;
    std::size_t packedFiles = 0;
    std::uint64_t contentBytes = 0;  // all members as they are
    std::uint64_t storedBytes = 0;   // the data area as written
};

// Lays out and enciphers the whole archive into `out`. False with a message in `error` for a name
// that could not be looked up (empty, ".", "..", a separator, too long, or equal to a sibling's
// when compared as the archive compares), a member too large to read back, or an archive past 4 GB.
bool ArchiveWrite(const ArchiveWriteNode& root, const ArchiveWriteOptions& options,
                  std::vector<std::uint8_t>& out, std::string& error, ArchiveWriteStats* stats = nullptr);
