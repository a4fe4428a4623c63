// Reading one data archive. An archive is outside input like any file: every offset it gives is
// checked before use, nothing is allocated beyond what its own size can justify, and each lookup
// takes a bounded number of steps however its tables point.
#include "kit/archive_reader.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <deque>
#include <set>

#include "kit/archive_codec.h"

namespace {

// Bounds StoredName's search for a terminator: a name with no zero byte within 256 bytes is
// refused.
constexpr std::size_t kLongestStoredName = 255;
// Listing paths longer than this means directories nested past any real tree (or looping through
// shared entries); refusing them keeps a listing's memory in proportion to its table block.
constexpr std::size_t kLongestListedPath = 1024;

// The check never adds offset and count, so huge values from a table cannot wrap around. With a
// 100-byte file, offset 90 and count 20 fail because 20 exceeds the 10 bytes left.
bool Fits(const ArchiveFile& archive, std::uint64_t offset, std::uint64_t count) {
    return offset <= archive.fileSize && count <= archive.fileSize - offset;
}

// Reads `count` enciphered bytes at `offset` and deciphers them with the archive's key.
bool ReadAt(const ArchiveFile& archive, std::uint64_t offset, std::size_t count, std::uint8_t* out) {
    if (!Fits(archive, offset, count)) return false;
    // An empty disk path means the archive was opened from bytes held in memory.
    if (archive.diskPath.empty()) {
        if (count > 0) std::memcpy(out, archive.memory.data() + offset, count);
    } else {
        // The file is opened anew for each read and closed again, so the ArchiveFile holds no open
        // handle between calls.
        std::FILE* file = std::fopen(archive.diskPath.c_str(), "rb");
        if (!file) return false;
        bool ok = fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0 &&
                  std::fread(out, 1, count, file) == count;
        std::fclose(file);
        if (!ok) return false;
    }
    // The offset is passed so that the key phase matches the bytes' place in the file, which lets
    // any range be read on its own.
    ArchiveCipher(out, count, offset, archive.key);
    return true;
}

bool HeaderWithKey(const std::uint8_t* raw, const ArchiveKey& key, ArchiveHeader& header) {
    std::uint8_t bytes[kArchiveHeaderSize];
    // Deciphering a copy leaves `raw` as stored, so Load can try a second key on the same bytes.
    std::memcpy(bytes, raw, sizeof bytes);
    ArchiveCipher(bytes, sizeof bytes, 0, key);
    header = ArchiveParseHeader(bytes);
    return header.magic == kArchiveMagic;
}

bool TablesFit(const ArchiveFile& archive) {
    const ArchiveHeader& h = archive.header;
    if (h.version < 1 || h.version > kArchiveNewestVersion) return false;
    // Capping the table block at the member limit and requiring it to lie inside the file bounds
    // the allocation Load makes for it.
    if (h.tableBlockSize > kArchiveMemberLimit) return false;
    if (!Fits(archive, h.tableBlockOffset, h.tableBlockSize)) return false;
    // The file table offset may equal the block size, which only works for directories with no
    // entries. Each directory's run of entries is checked later in DirectoryAt.
    if (h.dataAreaOffset > archive.fileSize || h.fileTableOffset > h.tableBlockSize) return false;
    // The root directory must be there.
    return h.directoryTableOffset <= h.tableBlockSize &&
           h.tableBlockSize - h.directoryTableOffset >= kArchiveDirectoryEntrySize;
}

bool Load(ArchiveFile& archive, const ArchiveKey& key) {
    // Clearing first means any failure below leaves an empty table, which ArchiveFindMember and
    // ArchiveListAll refuse.
    archive.table.clear();
    if (archive.fileSize < kArchiveHeaderSize) return false;
    std::uint8_t raw[kArchiveHeaderSize];
    archive.key = ArchiveKey{};  // read the header as stored, then try the keys on it
    if (!ReadAt(archive, 0, sizeof raw, raw)) return false;
    // The derived key is tried before the fallback. Whichever one gives the magic becomes the key
    // for every later read of this archive.
    if (HeaderWithKey(raw, key, archive.header)) {
        archive.key = key;
    } else if (HeaderWithKey(raw, ArchiveFallbackKey(), archive.header)) {
        archive.key = ArchiveFallbackKey();
    } else {
        return false;
    }
    if (!TablesFit(archive)) return false;
    archive.table.resize(archive.header.tableBlockSize);
    if (!ReadAt(archive, archive.header.tableBlockOffset, archive.table.size(), archive.table.data())) {
        archive.table.clear();
        return false;
    }
    return true;
}

std::size_t EntrySize(const ArchiveFile& archive) {
    return ArchiveFileEntrySize(archive.header.version);
}

// A directory entry, and only when the file entries it names lie inside the table block.
bool DirectoryAt(const ArchiveFile& archive, std::uint32_t offset, ArchiveDirectoryEntry& directory) {
    // Offsets from the table are summed in 64 bits, so two 32-bit values near their top cannot
    // wrap and slip past the checks.
    std::uint64_t at = std::uint64_t{archive.header.directoryTableOffset} + offset;
    std::uint64_t tableSize = archive.table.size();
    if (at > tableSize || tableSize - at < kArchiveDirectoryEntrySize) return false;
    directory = ArchiveParseDirectoryEntry(archive.table.data() + at);
    std::uint64_t first = std::uint64_t{archive.header.fileTableOffset} + directory.firstEntry;
    // The whole run of entries is checked here, which lets EntryOf read without checks. For
    // example, with version 2 entries a count of 3 needs 132 bytes from the first entry.
    std::uint64_t span = std::uint64_t{directory.entryCount} * EntrySize(archive);
    return first <= tableSize && span <= tableSize - first;
}

// The i-th file entry of a directory that DirectoryAt accepted.
ArchiveFileEntry EntryOf(const ArchiveFile& archive, const ArchiveDirectoryEntry& directory,
                         std::uint32_t i) {
    // There is no bounds check here, so i must be below the directory's entryCount.
    std::uint64_t at = std::uint64_t{archive.header.fileTableOffset} + directory.firstEntry +
                       std::uint64_t{i} * EntrySize(archive);
    return ArchiveParseFileEntry(archive.table.data() + at, archive.header.version);
}

bool NameMatches(const ArchiveFile& archive, std::uint32_t nameOffset, const ArchiveSearchName& name) {
    std::uint64_t tableSize = archive.table.size();
    if (std::uint64_t{nameOffset} + kArchiveNameEntryHeadSize > tableSize) return false;
    const std::uint8_t* at = archive.table.data() + nameOffset;
    // Word count and parity are compared before the words, so most differing names are refused
    // from the 4-byte head alone.
    if (ArchiveRead16(at) != name.wordCount || ArchiveRead16(at + 2) != name.parity) return false;
    if (std::uint64_t{nameOffset} + kArchiveNameEntryHeadSize + name.words.size() > tableSize) return false;
    return std::memcmp(at + kArchiveNameEntryHeadSize, name.words.data(), name.words.size()) == 0;
}

bool StoredName(const ArchiveFile& archive, std::uint32_t nameOffset, std::string& name) {
    std::uint64_t tableSize = archive.table.size();
    if (std::uint64_t{nameOffset} + kArchiveNameEntryHeadSize > tableSize) return false;
    // A stored name is laid out as the 4-byte head, then word count times four bytes of search
    // words, then the name as written, ending in a zero byte. With a word count of 2, the written
    // name starts 12 bytes after nameOffset.
    std::uint64_t start = std::uint64_t{nameOffset} + kArchiveNameEntryHeadSize +
                          std::uint64_t{ArchiveRead16(archive.table.data() + nameOffset)} * 4;
    for (std::uint64_t i = start; i < tableSize && i - start <= kLongestStoredName; ++i) {
        if (archive.table[i] == 0) {
            name.assign(reinterpret_cast<const char*>(archive.table.data() + start), i - start);
            return true;
        }
    }
    return false;
}

bool FindInDirectory(const ArchiveFile& archive, const ArchiveDirectoryEntry& directory,
                     const std::string& component, bool wantDirectory, ArchiveFileEntry& found) {
    ArchiveSearchName name = ArchiveMakeSearchName(component.data(), component.size());
    // Entries are tried in table order and the first match wins. Only the wanted kind is compared,
    // so a file and a directory with the same name do not hide each other.
    for (std::uint32_t i = 0; i < directory.entryCount; ++i) {
        ArchiveFileEntry entry = EntryOf(archive, directory, i);
        bool isDirectory = (entry.attributes & kArchiveDirectoryBit) != 0;
        if (isDirectory == wantDirectory && NameMatches(archive, entry.nameOffset, name)) {
            found = entry;
            return true;
        }
    }
    return false;
}

}  // namespace

bool ArchiveOpenPath(const std::string& diskPath, const ArchiveKey& key, ArchiveFile& archive) {
    // Resetting first keeps nothing from an earlier archive in this object if the open fails.
    archive = ArchiveFile{};
    struct stat info;
    // Only a regular file is accepted. Its size from stat is the bound that every later offset is
    // checked against.
    if (diskPath.empty() || stat(diskPath.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    archive.diskPath = diskPath;
    archive.fileSize = static_cast<std::uint64_t>(info.st_size);
    return Load(archive, key);
}

bool ArchiveOpenBytes(std::vector<std::uint8_t> bytes, const ArchiveKey& key, ArchiveFile& archive) {
    archive = ArchiveFile{};
    // The bytes are taken by value and moved in, so the archive owns its own buffer.
    archive.memory = std::move(bytes);
    archive.fileSize = archive.memory.size();
    return Load(archive, key);
}

bool ArchiveFindMember(const ArchiveFile& archive, const std::vector<std::string>& components,
                       ArchiveFileEntry& entry) {
    ArchiveDirectoryEntry directory;
    // The search starts at the root, offset 0 of the directory table. Every component but the last
    // must name a directory, and the last must name a file.
    if (components.empty() || archive.table.empty() || !DirectoryAt(archive, 0, directory)) return false;
    for (std::size_t i = 0; i + 1 < components.size(); ++i) {
        const std::string& component = components[i];
        std::uint32_t next;
        // "." stays in the current directory, and an empty component (from a leading separator)
        // returns to the root. ".." follows the parent offset, which the root lacks.
        if (component == ".") continue;
        if (component.empty()) {
            next = 0;
        } else if (component == "..") {
            if (directory.parent == kArchiveNoParent) return false;
            next = directory.parent;
        } else {
            ArchiveFileEntry subdirectory;
            if (!FindInDirectory(archive, directory, component, true, subdirectory)) return false;
            next = subdirectory.dataAddress;
        }
        // Every step goes through DirectoryAt, so a table that loops or points out of range costs
        // at most one step per component.
        if (!DirectoryAt(archive, next, directory)) return false;
    }
    return FindInDirectory(archive, directory, components.back(), false, entry);
}

bool ArchiveFindMemberPath(const ArchiveFile& archive, const char* memberPath, ArchiveFileEntry& entry) {
    std::vector<std::string> components;
    std::size_t length = std::strlen(memberPath);
    // Each pass takes one component, and ++i skips the separator after it. "\\gfx\\a.png" gives
    // "", "gfx" and "a.png", the empty first one leading back to the root; an empty path gives one
    // empty component.
    for (std::size_t i = 0;; ++i) {
        std::size_t piece = ArchiveComponentLength(memberPath + i, length - i);
        components.emplace_back(memberPath + i, piece);
        i += piece;
        if (i >= length) break;
    }
    return ArchiveFindMember(archive, components, entry);
}

bool ArchiveReadMember(const ArchiveFile& archive, const ArchiveFileEntry& entry,
                       std::vector<std::uint8_t>& out) {
    out.clear();
    // A directory entry has no data to read.
    if (entry.attributes & kArchiveDirectoryBit) return false;
    std::uint64_t start = std::uint64_t{archive.header.dataAreaOffset} + entry.dataAddress;
    // Version 1 members count as not packed whatever the entry holds.
    bool packed = archive.header.version >= 2 && entry.packedSize != kArchiveNotPacked;
    if (!packed) {
        // The member limit is checked before resizing, so a claimed size cannot make `out` larger
        // than the limit.
        if (entry.dataSize > kArchiveMemberLimit || !Fits(archive, start, entry.dataSize)) return false;
        out.resize(entry.dataSize);
        if (!ReadAt(archive, start, out.size(), out.data())) {
            out.clear();
            return false;
        }
        return true;
    }
    if (entry.packedSize < kArchivePackedHeadSize || entry.packedSize > kArchiveMemberLimit ||
        !Fits(archive, start, entry.packedSize)) {
        return false;
    }
    // The packed content is read whole and deciphered before its own 9-byte head can be compared
    // with the entry.
    std::vector<std::uint8_t> packedBytes(entry.packedSize);
    if (!ReadAt(archive, start, packedBytes.size(), packedBytes.data())) return false;
    // The content's own head must agree with the file entry.
    if (ArchiveRead32(packedBytes.data()) != entry.dataSize ||
        ArchiveRead32(packedBytes.data() + 4) != entry.packedSize) {
        return false;
    }
    // The unpacked size is capped at the member limit here too.
    return ArchiveUnpack(packedBytes.data(), packedBytes.size(), out, kArchiveMemberLimit);
}

bool ArchiveListAll(const ArchiveFile& archive, std::vector<ArchiveListing>& out) {
    out.clear();
    if (archive.table.empty()) return false;
    // A well-formed archive lists each file entry once; more than that means entries are shared.
    std::size_t mostEntries = archive.table.size() / EntrySize(archive);
    // This holds the directory offsets already queued. The root is in it from the start, so an
    // entry pointing back at the root is refused like any repeat.
    std::set<std::uint32_t> visited{0};
    // Directories are listed breadth first, and -1 marks the root's children as having no parent
    // item.
    std::deque<std::pair<std::uint32_t, int>> pending{{0, -1}};  // directory offset, its listing index
    while (!pending.empty()) {
        auto [offset, parentIndex] = pending.front();
        pending.pop_front();
        ArchiveDirectoryEntry directory;
        if (!DirectoryAt(archive, offset, directory)) return false;
        // This check keeps out.size() at or below mostEntries, so the subtraction cannot wrap.
        if (directory.entryCount > mostEntries - out.size()) return false;
        for (std::uint32_t i = 0; i < directory.entryCount; ++i) {
            ArchiveListing item;
            item.entry = EntryOf(archive, directory, i);
            item.isDirectory = (item.entry.attributes & kArchiveDirectoryBit) != 0;
            item.parent = parentIndex;
            if (!StoredName(archive, item.entry.nameOffset, item.name)) return false;
            // A directory's item is pushed before its contents are listed, so the parent's path is
            // already in `out`. Paths are joined with backslashes.
            item.path = parentIndex < 0 ? item.name : out[parentIndex].path + "\\" + item.name;
            if (item.path.size() > kLongestListedPath) return false;
            if (item.isDirectory) {
                if (!visited.insert(item.entry.dataAddress).second) return false;
                // The queued index is out.size() before the push below, which is exactly the index
                // this directory's item takes.
                pending.emplace_back(item.entry.dataAddress, static_cast<int>(out.size()));
            }
            out.push_back(std::move(item));
        }
    }
    return true;
}
