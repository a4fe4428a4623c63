// One data archive opened for reading: its header and deciphered tables, member lookup by path,
// member content, and a walk over the whole tree. Every offset, size and count is checked against
// the archive before it is used.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit/archive_format.h"

// Nothing larger is ever handed out as a member or kept as a table block.
constexpr std::size_t kArchiveMemberLimit = std::size_t{256} << 20;

struct ArchiveFile {
    std::string diskPath;              // read on demand; empty when the bytes are in `memory`
    std::vector<std::uint8_t> memory;  // the whole enciphered archive, for archives held in memory
    std::uint64_t fileSize = 0;
    ArchiveKey key{};
    ArchiveHeader header;
    std::vector<std::uint8_t> table;  // the deciphered table block
};

// Opens an archive with `key` (or the built-in fallback key when the header says so). False when
// the file is missing, too short, not an archive, of a newer version, or its tables do not fit.
bool ArchiveOpenPath(const std::string& diskPath, const ArchiveKey& key, ArchiveFile& archive);
bool ArchiveOpenBytes(std::vector<std::uint8_t> bytes, const ArchiveKey& key, ArchiveFile& archive);

// Finds a member by the components of its path, starting at the root: "." stays, ".." climbs,
// "" returns to the root; the last component must name a file. False when absent or broken.
bool ArchiveFindMember(const ArchiveFile& archive, const std::vector<std::string>& components,
                       ArchiveFileEntry& entry);
// The same for a path with "\\" or "/" between its components.
bool ArchiveFindMemberPath(const ArchiveFile& archive, const char* memberPath, ArchiveFileEntry& entry);

// The member's content, unpacked when it is stored compressed. False when it lies.
bool ArchiveReadMember(const ArchiveFile& archive, const ArchiveFileEntry& entry,
                       std::vector<std::uint8_t>& out);

// Every entry below the root, each directory before its contents.
struct ArchiveListing {
    std::string name;  // as it was stored
    std::string path;  // names from the root joined with "\\"
    int parent = -1;   // index of the directory holding it, -1 for the root
    ArchiveFileEntry entry;
    bool isDirectory = false;
};
// False when the tree is broken: an entry outside the tables, a directory reached twice (a loop),
// or more entries than the tables can hold.
bool ArchiveListAll(const ArchiveFile& archive, std::vector<ArchiveListing>& out);
