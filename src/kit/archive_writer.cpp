// Writing a data archive: header, data area, then the table block (names, file table, directory
// table), every byte enciphered by its position. Directories are laid out breadth first so that
// each directory's entries follow each other in the file table.
#include "kit/archive_writer.h"

#include <deque>
#include <set>
#include <utility>

#include "kit/archive_codec.h"
#include "kit/archive_reader.h"

namespace {

// Builds an enciphered archive in memory from a tree of write nodes. LayOut walks the tree breadth
// first with a queue. It appends each directory's children as consecutive file-table entries, then
// gives each subdirectory a directory record and each file its bytes in the data area. Records are
// first written with placeholders and patched once their offsets are known. ArchiveWrite then
// joins the header, data area, names, file table and directory table in that order and enciphers
// the whole buffer from position zero.
constexpr std::size_t kLongestName = 255;
// The largest value the 32-bit offsets and sizes in entries and the header can hold.
constexpr std::uint64_t kLargestArchive = 0xFFFFFFFFull;

// Build state shared by every helper; each Add function returns a byte offset within its own
// buffer (names, files or directories), and entrySize follows the version.
struct Layout {
    std::uint16_t version;
    std::size_t entrySize;
    bool compress;
    std::vector<std::uint8_t> data;  // the data area
    std::vector<std::uint8_t> names;
    std::vector<std::uint8_t> files;
    std::vector<std::uint8_t> directories;
    ArchiveWriteStats stats;
};

// A name record is a head (word count, parity), the search words, the name and a zero, padded to a
// multiple of 4: a record ending at byte 13 gets three more zeros and ends at 16.
std::uint32_t AddName(Layout& layout, const std::string& name) {
    std::uint32_t offset = static_cast<std::uint32_t>(layout.names.size());
    ArchiveSearchName search = ArchiveMakeSearchName(name.data(), name.size());
    std::uint8_t head[kArchiveNameEntryHeadSize];
    ArchiveWrite16(head, search.wordCount);
    ArchiveWrite16(head + 2, search.parity);
    layout.names.insert(layout.names.end(), head, head + sizeof head);
    layout.names.insert(layout.names.end(), search.words.begin(), search.words.end());
    layout.names.insert(layout.names.end(), name.begin(), name.end());
    layout.names.push_back(0);
    while (layout.names.size() % 4 != 0) layout.names.push_back(0);
    return offset;
}

std::uint32_t AddFileEntry(Layout& layout, const ArchiveFileEntry& entry) {
    std::uint32_t offset = static_cast<std::uint32_t>(layout.files.size());
    // The entry is stored only after the resize, because data() may move when the vector grows.
    layout.files.resize(layout.files.size() + layout.entrySize);
    ArchiveStoreFileEntry(entry, layout.version, layout.files.data() + offset);
    return offset;
}

// Rewrites an entry that AddFileEntry reserved earlier, once its data address and sizes are known.
void StoreFileEntry(Layout& layout, std::uint32_t offset, const ArchiveFileEntry& entry) {
    ArchiveStoreFileEntry(entry, layout.version, layout.files.data() + offset);
}

std::uint32_t AddDirectory(Layout& layout, const ArchiveDirectoryEntry& directory) {
    std::uint32_t offset = static_cast<std::uint32_t>(layout.directories.size());
    layout.directories.resize(layout.directories.size() + kArchiveDirectoryEntrySize);
    ArchiveStoreDirectoryEntry(directory, layout.directories.data() + offset);
    return offset;
}

ArchiveFileEntry EntryFor(Layout& layout, const ArchiveWriteNode& node) {
    ArchiveFileEntry entry;
    entry.nameOffset = AddName(layout, node.name);
    entry.attributes = node.isDirectory ? kArchiveDirectoryBit : kArchiveFileAttributes;
    entry.creationTime = node.creationTime;
    entry.accessTime = node.accessTime;
    entry.writeTime = node.writeTime;
    // AddContent replaces this only when packing really shrinks the member.
    entry.packedSize = kArchiveNotPacked;
    return entry;
}

// Rejects names that lookup could not find again, and siblings of the same kind with equal search
// words, such as names differing only by case; a file and a directory may share words because
// isDirectory is part of the set key.
bool CheckNames(const ArchiveWriteNode& directory, const std::string& where, std::string& error) {
    std::set<std::pair<bool, std::string>> seen;
    for (const ArchiveWriteNode& child : directory.children) {
        const std::string& name = child.name;
        bool plain = !name.empty() && name.size() <= kLongestName && name != "." && name != ".." &&
                     name.find('\0') == std::string::npos &&
                     ArchiveComponentLength(name.data(), name.size()) == name.size();
        if (!plain) {
            error = "unusable name \"" + name + "\" in \"" + where + "\"";
            return false;
        }
        ArchiveSearchName search = ArchiveMakeSearchName(name.data(), name.size());
        if (!seen.emplace(child.isDirectory, search.words).second) {
            error = "\"" + name + "\" in \"" + where + "\" differs from another name only by letter case";
            return false;
        }
    }
    return true;
}

// Appends a member's content to the data area, packed when that makes it smaller.
bool AddContent(Layout& layout, const ArchiveWriteNode& node, ArchiveFileEntry& entry, std::string& error) {
    if (node.content.size() > kArchiveMemberLimit) {
        error = "\"" + node.name + "\" is larger than an archive member may be";
        return false;
    }
    // The address is relative to the data area, which the header places directly after itself.
    entry.dataAddress = static_cast<std::uint32_t>(layout.data.size());
    entry.dataSize = static_cast<std::uint32_t>(node.content.size());
    layout.stats.contentBytes += node.content.size();
    ++layout.stats.files;
    std::vector<std::uint8_t> packed;
    // Packing is tried only from version 2 on; empty content is never packed and takes no bytes in
    // the data area.
    if (layout.version >= 2 && layout.compress && !node.content.empty()) {
        packed = ArchivePack(node.content.data(), node.content.size());
    }
    // Packed bytes are kept only when strictly smaller; an equal or larger result leaves
    // packedSize as not packed and stores the raw content.
    if (!packed.empty() && packed.size() < node.content.size()) {
        entry.packedSize = static_cast<std::uint32_t>(packed.size());
        layout.data.insert(layout.data.end(), packed.begin(), packed.end());
        ++layout.stats.packedFiles;
    } else {
        layout.data.insert(layout.data.end(), node.content.begin(), node.content.end());
    }
    // This bounds only the data area; ArchiveWrite checks the total again once the header and
    // tables are counted.
    if (layout.data.size() > kLargestArchive) {
        error = "the archive would be larger than 4 GB";
        return false;
    }
    return true;
}

bool LayOut(const ArchiveWriteNode& root, Layout& layout, std::string& error) {
    // A childless, nameless copy of the root supplies only the timestamps, so the root entry
    // records an empty name.
    ArchiveWriteNode rootEntry = root;
    rootEntry.name.clear();
    rootEntry.isDirectory = true;
    rootEntry.children.clear();
    AddFileEntry(layout, EntryFor(layout, rootEntry));  // the root's own entry, at offset 0
    // The root's directory record sits at offset 0 with no parent; its count and first entry are
    // filled in when it leaves the queue.
    AddDirectory(layout, ArchiveDirectoryEntry{0, kArchiveNoParent, 0, 0});
    std::deque<std::pair<const ArchiveWriteNode*, std::uint32_t>> pending{{&root, 0}};
    // Kept in step with pending: the backslash-joined location of each queued directory, used only
    // in error messages.
    std::deque<std::string> paths{""};
    while (!pending.empty()) {
        auto [node, directoryOffset] = pending.front();
        std::string where = paths.front();
        pending.pop_front();
        paths.pop_front();
        if (!CheckNames(*node, where, error)) return false;
        // Children take consecutive entries from here, so child i is at first + i * entrySize:
        // with 32-byte entries the third child is at first + 64.
        std::uint32_t first = static_cast<std::uint32_t>(layout.files.size());
        for (const ArchiveWriteNode& child : node->children) AddFileEntry(layout, EntryFor(layout, child));
        // The record was stored with a zero count and first entry, so it is read back, completed
        // and stored again.
        ArchiveDirectoryEntry directory =
            ArchiveParseDirectoryEntry(layout.directories.data() + directoryOffset);
        directory.entryCount = static_cast<std::uint32_t>(node->children.size());
        directory.firstEntry = first;
        ArchiveStoreDirectoryEntry(directory, layout.directories.data() + directoryOffset);
        for (std::size_t i = 0; i < node->children.size(); ++i) {
            const ArchiveWriteNode& child = node->children[i];
            std::uint32_t own = first + static_cast<std::uint32_t>(i * layout.entrySize);
            ArchiveFileEntry entry = ArchiveParseFileEntry(layout.files.data() + own, layout.version);
            if (child.isDirectory) {
                // A directory's entry keeps the offset of its directory record in dataAddress, and
                // that record points back to the entry at `own` and up to the current directory.
                entry.dataAddress = AddDirectory(layout, ArchiveDirectoryEntry{own, directoryOffset, 0, 0});
                pending.emplace_back(&child, entry.dataAddress);
                paths.push_back(where.empty() ? child.name : where + "\\" + child.name);
                ++layout.stats.directories;
            } else if (!AddContent(layout, child, entry, error)) {
                return false;
            }
            StoreFileEntry(layout, own, entry);
        }
    }
    layout.stats.storedBytes = layout.data.size();
    return true;
}

}  // namespace

bool ArchiveWrite(const ArchiveWriteNode& root, const ArchiveWriteOptions& options,
                  std::vector<std::uint8_t>& out, std::string& error, ArchiveWriteStats* stats) {
    out.clear();
    if (options.version < 1 || options.version > kArchiveNewestVersion) {
        error = "archive versions are 1 to 3";
        return false;
    }
    Layout layout{
        options.version, ArchiveFileEntrySize(options.version), options.compress, {}, {}, {}, {}, {}};
    if (!LayOut(root, layout, error)) return false;
    // Widened to 64 bits so the sums cannot wrap before they are checked.
    std::uint64_t tableSize = layout.names.size() + layout.files.size() + layout.directories.size();
    std::uint64_t total = kArchiveHeaderSize + layout.data.size() + tableSize;
    // The table bound matches the reader, which keeps no table block larger than
    // kArchiveMemberLimit.
    if (total > kLargestArchive || tableSize > kArchiveMemberLimit) {
        error = "the archive would be larger than its offsets can address";
        return false;
    }
    ArchiveHeader header;
    header.magic = kArchiveMagic;
    header.version = options.version;
    header.tableBlockSize = static_cast<std::uint32_t>(tableSize);
    header.dataAreaOffset = kArchiveHeaderSize;
    header.tableBlockOffset = static_cast<std::uint32_t>(kArchiveHeaderSize + layout.data.size());
    // The file and directory table offsets are relative to the table block, which holds names,
    // then files, then directories.
    header.fileTableOffset = static_cast<std::uint32_t>(layout.names.size());
    header.directoryTableOffset = static_cast<std::uint32_t>(layout.names.size() + layout.files.size());
    out.resize(kArchiveHeaderSize);
    ArchiveStoreHeader(header, out.data());
    out.reserve(total);
    for (const auto* part : {&layout.data, &layout.names, &layout.files, &layout.directories}) {
        out.insert(out.end(), part->begin(), part->end());
    }
    // The header is enciphered as well, each byte by its absolute position starting at 0.
    ArchiveCipher(out.data(), out.size(), 0, options.key);
    if (stats) *stats = layout.stats;
    return true;
}
