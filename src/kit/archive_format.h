// The data archive format: its layout, its keys and enciphering, and search names. Shared by the
// kit's archive reader and the zbkpack tool, so it must stay free of any platform library.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

constexpr std::uint16_t kArchiveMagic = 0x5844;  // "DX" read as a little-endian 16-bit number
constexpr std::uint16_t kArchiveNewestVersion = 3;
constexpr std::size_t kArchiveHeaderSize = 24;
constexpr std::size_t kArchiveDirectoryEntrySize = 16;
constexpr std::size_t kArchiveNameEntryHeadSize = 4;  // word count + parity
constexpr std::uint32_t kArchiveNoParent = 0xFFFFFFFFu;
constexpr std::uint32_t kArchiveNotPacked = 0xFFFFFFFFu;
constexpr std::uint32_t kArchiveDirectoryBit = 0x10;
constexpr std::uint32_t kArchiveFileAttributes = 0x20;  // "archive" bit, as a fresh file has it
constexpr std::size_t kArchivePackedHeadSize = 9;       // unpacked size, packed size, marker byte

constexpr std::size_t kArchiveKeySize = 12;
using ArchiveKey = std::array<std::uint8_t, kArchiveKeySize>;

// The deciphered header at offset 0 of every archive.
struct ArchiveHeader {
    std::uint16_t magic = 0;
    std::uint16_t version = 0;
    std::uint32_t tableBlockSize = 0;
    std::uint32_t dataAreaOffset = 0;
    std::uint32_t tableBlockOffset = 0;
    std::uint32_t fileTableOffset = 0;       // from the start of the table block
    std::uint32_t directoryTableOffset = 0;  // from the start of the table block
};

// One file or directory as the file table holds it.
struct ArchiveFileEntry {
    std::uint32_t nameOffset = 0;  // from the start of the table block
    std::uint32_t attributes = 0;
    std::uint64_t creationTime = 0;
    std::uint64_t accessTime = 0;
    std::uint64_t writeTime = 0;
    std::uint32_t dataAddress = 0;  // file: from the data area; directory: into the directory table
    std::uint32_t dataSize = 0;
    std::uint32_t packedSize = kArchiveNotPacked;  // versions 2 and 3 only
};

struct ArchiveDirectoryEntry {
    std::uint32_t ownEntry = 0;               // offsets into the file table
    std::uint32_t parent = kArchiveNoParent;  // into the directory table
    std::uint32_t entryCount = 0;
    std::uint32_t firstEntry = 0;  // into the file table
};

// How one path component is compared: upper-cased outside double-byte characters, zero-padded to
// whole 4-byte words with at least one zero byte.
struct ArchiveSearchName {
    std::string words;  // wordCount * 4 bytes
    std::uint16_t wordCount = 0;
    std::uint16_t parity = 0;
};

// The file entry is 40 bytes in version 1 and grows by the packed size field after that.
std::size_t ArchiveFileEntrySize(std::uint16_t version);

// A key text repeated to 12 bytes (the default key when there is none), then changed byte by byte.
ArchiveKey ArchiveDeriveKey(const char* keyText);
// Tried on the header when the derived key does not give the magic.
const ArchiveKey& ArchiveFallbackKey();

// Enciphers or deciphers (the same operation) bytes that lie at `fileOffset` in the archive.
void ArchiveCipher(std::uint8_t* bytes, std::size_t count, std::uint64_t fileOffset, const ArchiveKey& key);

// True for the first byte of a Shift-JIS double-byte character.
inline bool IsShiftJisLead(std::uint8_t byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}
// Length of the path component at `text`: up to "\\", "/" or the end, double-byte characters whole.
std::size_t ArchiveComponentLength(const char* text, std::size_t available);
ArchiveSearchName ArchiveMakeSearchName(const char* component, std::size_t length);

// Little-endian fields of the layouts above; `at` must leave room for the field.
std::uint16_t ArchiveRead16(const std::uint8_t* at);
std::uint32_t ArchiveRead32(const std::uint8_t* at);
std::uint64_t ArchiveRead64(const std::uint8_t* at);
void ArchiveWrite16(std::uint8_t* at, std::uint16_t value);
void ArchiveWrite32(std::uint8_t* at, std::uint32_t value);
void ArchiveWrite64(std::uint8_t* at, std::uint64_t value);

ArchiveHeader ArchiveParseHeader(const std::uint8_t* bytes);
void ArchiveStoreHeader(const ArchiveHeader& header, std::uint8_t* bytes);
ArchiveFileEntry ArchiveParseFileEntry(const std::uint8_t* bytes, std::uint16_t version);
void ArchiveStoreFileEntry(const ArchiveFileEntry& entry, std::uint16_t version, std::uint8_t* bytes);
ArchiveDirectoryEntry ArchiveParseDirectoryEntry(const std::uint8_t* bytes);
void ArchiveStoreDirectoryEntry(const ArchiveDirectoryEntry& entry, std::uint8_t* bytes);
