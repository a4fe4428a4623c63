// The data archive format: key operations, default and fallback keys, enciphering, search names
// and the byte layouts of the header and the tables.
#include "kit/archive_format.h"

#include <cstring>

namespace {

// The shifts happen in int after promotion, and the cast keeps only the low eight bits, so
// RotateLeft(0x81, 1) gives 0x03.
std::uint8_t RotateLeft(std::uint8_t value, int bits) {
    return static_cast<std::uint8_t>((value << bits) | (value >> (8 - bits)));
}
// Rotating by four exchanges the two nibbles, so 0xAB becomes 0xBA.
std::uint8_t SwapHalves(std::uint8_t value) {
    return RotateLeft(value, 4);
}
std::uint8_t Invert(std::uint8_t value) {
    return static_cast<std::uint8_t>(~value);
}

// What each position of the 12-byte key goes through after the key text has been repeated. These
// twelve are part of the format: changing one makes every archive written before unreadable.
std::uint8_t ChangeKeyByte(std::size_t position, std::uint8_t b) {
    // Positions 0 to 10 each have their own case. The default serves position 11, the last one
    // ArchiveDeriveKey asks for.
    switch (position) {
        case 0:
            return Invert(b);
        case 1:
            return SwapHalves(b);
        case 2:
            return RotateLeft(b, 3);
        case 3:
            return b ^ 0x5A;
        case 4:
            return Invert(RotateLeft(b, 1));
        case 5:
            return SwapHalves(b) ^ 0xC3;
        case 6:
            return RotateLeft(b, 6);
        case 7:
            return Invert(b ^ 0x96);
        case 8:
            return RotateLeft(b, 5) ^ 0x2D;
        case 9:
            return Invert(SwapHalves(b));
        case 10:
            return RotateLeft(b, 7) ^ 0xA7;
        default:
            return Invert(RotateLeft(b, 2) ^ 0x3C);
    }
}

// The 12 bytes used when no key text is given, and the one tried when the derived key fails on a
// header. Both are final key bytes, not texts.
constexpr ArchiveKey kDefaultKey = {0x3E, 0xA1, 0x57, 0xC9, 0x0D, 0x72, 0xE4, 0x98, 0x2B, 0xF6, 0x61, 0xB5};
constexpr ArchiveKey kFallbackKey = {0xD4, 0x19, 0x8C, 0x63, 0xF0, 0x2E, 0xB7, 0x45, 0x9A, 0x0C, 0xE1, 0x7F};

}  // namespace

// Version 1 entries end after the data size at byte 40. Versions 2 and 3 add the 4-byte packed
// size, which gives 44.
std::size_t ArchiveFileEntrySize(std::uint16_t version) {
    return version >= 2 ? 44 : 40;
}

ArchiveKey ArchiveDeriveKey(const char* keyText) {
    // A null or empty text yields the fixed default key, so the modulo by the text length below
    // never sees zero.
    if (!keyText || keyText[0] == '\0') return kDefaultKey;
    std::size_t length = std::strlen(keyText);
    ArchiveKey key{};
    for (std::size_t i = 0; i < kArchiveKeySize; ++i) {
        // The text is repeated from its start to fill twelve positions, so "abc" feeds a, b, c, a,
        // b, c and so on. Only the first twelve bytes of a longer text count.
        key[i] = ChangeKeyByte(i, static_cast<std::uint8_t>(keyText[i % length]));
    }
    return key;
}

const ArchiveKey& ArchiveFallbackKey() {
    return kFallbackKey;
}

void ArchiveCipher(std::uint8_t* bytes, std::size_t count, std::uint64_t fileOffset, const ArchiveKey& key) {
    // The key laid out twice from this offset's phase covers three whole 64-bit words, so whole
    // members are done a word at a time.
    constexpr std::size_t kSpan = 2 * kArchiveKeySize;
    std::uint8_t pattern[kSpan];
    // Byte i of the buffer lies at file offset fileOffset + i and takes key byte (fileOffset + i)
    // mod 12. Starting the pattern at the phase makes pattern[i % 24] that byte: with fileOffset
    // 25 the phase is 1, so the first buffer byte takes key[1].
    std::size_t phase = static_cast<std::size_t>(fileOffset % kArchiveKeySize);
    for (std::size_t j = 0; j < kSpan; ++j) pattern[j] = key[(phase + j) % kArchiveKeySize];
    std::uint64_t words[kSpan / 8];
    // Copying into and out of words with memcpy keeps the loop free of alignment and aliasing
    // concerns. Because XOR works byte by byte, the host's byte order does not change the result.
    std::memcpy(words, pattern, kSpan);
    std::size_t i = 0;
    for (; i + kSpan <= count; i += kSpan) {
        for (std::size_t w = 0; w < kSpan / 8; ++w) {
            std::uint64_t chunk;
            std::memcpy(&chunk, bytes + i + 8 * w, 8);
            chunk ^= words[w];
            std::memcpy(bytes + i + 8 * w, &chunk, 8);
        }
    }
    // The tail of fewer than 24 bytes, or a whole short buffer, is done byte by byte with the same
    // pattern.
    for (; i < count; ++i) bytes[i] ^= pattern[i % kSpan];
}

std::size_t ArchiveComponentLength(const char* text, std::size_t available) {
    std::size_t i = 0;
    while (i < available && text[i] != '\0' && text[i] != '\\' && text[i] != '/') {
        // A lead byte is taken with its trail byte only when that byte is inside `available` and
        // is not the terminator. This way a trail byte equal to a backslash is not mistaken for a
        // separator.
        bool pair =
            IsShiftJisLead(static_cast<std::uint8_t>(text[i])) && i + 1 < available && text[i + 1] != '\0';
        i += pair ? 2 : 1;
    }
    // For "gfx\\title" the result is 3. The caller steps over the separator itself.
    return i;
}

ArchiveSearchName ArchiveMakeSearchName(const char* component, std::size_t length) {
    ArchiveSearchName name;
    name.words.reserve(length + 4);
    for (std::size_t i = 0; i < length; ++i) {
        std::uint8_t b = static_cast<std::uint8_t>(component[i]);
        // The trail byte of a double-byte character is copied unchanged and never upper-cased. A
        // lead byte in the last position is kept as a single byte.
        if (IsShiftJisLead(b) && i + 1 < length) {
            name.words.push_back(static_cast<char>(b));
            name.words.push_back(component[++i]);
            continue;
        }
        if (b >= 'a' && b <= 'z') b = static_cast<std::uint8_t>(b - 'a' + 'A');
        name.words.push_back(static_cast<char>(b));
    }
    // The parity is the 16-bit wrapping sum of the name bytes before padding. For "abc" the words
    // start "ABC" and the parity is 65 + 66 + 67 = 198.
    for (char c : name.words)
        name.parity = static_cast<std::uint16_t>(name.parity + static_cast<std::uint8_t>(c));
    // Adding four before dividing always leaves room for at least one zero byte: three bytes give
    // one word, and four bytes give two words ending in four zero bytes.
    name.wordCount = static_cast<std::uint16_t>((name.words.size() + 4) / 4);
    name.words.resize(std::size_t{name.wordCount} * 4, '\0');
    return name;
}

// Multi-byte fields are little-endian whatever the host, so they are assembled byte by byte.
std::uint16_t ArchiveRead16(const std::uint8_t* at) {
    return static_cast<std::uint16_t>(at[0] | at[1] << 8);
}
std::uint32_t ArchiveRead32(const std::uint8_t* at) {
    return std::uint32_t{at[0]} | std::uint32_t{at[1]} << 8 | std::uint32_t{at[2]} << 16 |
           std::uint32_t{at[3]} << 24;
}
std::uint64_t ArchiveRead64(const std::uint8_t* at) {
    return std::uint64_t{ArchiveRead32(at)} | std::uint64_t{ArchiveRead32(at + 4)} << 32;
}
void ArchiveWrite16(std::uint8_t* at, std::uint16_t value) {
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}
void ArchiveWrite32(std::uint8_t* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}
void ArchiveWrite64(std::uint8_t* at, std::uint64_t value) {
    ArchiveWrite32(at, static_cast<std::uint32_t>(value));
    ArchiveWrite32(at + 4, static_cast<std::uint32_t>(value >> 32));
}

// The fields sit at offsets 0, 2, 4, 8, 12, 16 and 20, filling the 24 header bytes. The bytes must
// already be deciphered.
ArchiveHeader ArchiveParseHeader(const std::uint8_t* bytes) {
    ArchiveHeader header;
    header.magic = ArchiveRead16(bytes);
    header.version = ArchiveRead16(bytes + 2);
    header.tableBlockSize = ArchiveRead32(bytes + 4);
    header.dataAreaOffset = ArchiveRead32(bytes + 8);
    header.tableBlockOffset = ArchiveRead32(bytes + 12);
    header.fileTableOffset = ArchiveRead32(bytes + 16);
    header.directoryTableOffset = ArchiveRead32(bytes + 20);
    return header;
}

void ArchiveStoreHeader(const ArchiveHeader& header, std::uint8_t* bytes) {
    ArchiveWrite16(bytes, header.magic);
    ArchiveWrite16(bytes + 2, header.version);
    ArchiveWrite32(bytes + 4, header.tableBlockSize);
    ArchiveWrite32(bytes + 8, header.dataAreaOffset);
    ArchiveWrite32(bytes + 12, header.tableBlockOffset);
    ArchiveWrite32(bytes + 16, header.fileTableOffset);
    ArchiveWrite32(bytes + 20, header.directoryTableOffset);
}

// A version 1 entry has no packed size field, so it reads as not packed and its member is stored
// as is.
ArchiveFileEntry ArchiveParseFileEntry(const std::uint8_t* bytes, std::uint16_t version) {
    ArchiveFileEntry entry;
    entry.nameOffset = ArchiveRead32(bytes);
    entry.attributes = ArchiveRead32(bytes + 4);
    entry.creationTime = ArchiveRead64(bytes + 8);
    entry.accessTime = ArchiveRead64(bytes + 16);
    entry.writeTime = ArchiveRead64(bytes + 24);
    entry.dataAddress = ArchiveRead32(bytes + 32);
    entry.dataSize = ArchiveRead32(bytes + 36);
    entry.packedSize = version >= 2 ? ArchiveRead32(bytes + 40) : kArchiveNotPacked;
    return entry;
}

// For version 1 the packed size is dropped, so only 40 bytes are written.
void ArchiveStoreFileEntry(const ArchiveFileEntry& entry, std::uint16_t version, std::uint8_t* bytes) {
    ArchiveWrite32(bytes, entry.nameOffset);
    ArchiveWrite32(bytes + 4, entry.attributes);
    ArchiveWrite64(bytes + 8, entry.creationTime);
    ArchiveWrite64(bytes + 16, entry.accessTime);
    ArchiveWrite64(bytes + 24, entry.writeTime);
    ArchiveWrite32(bytes + 32, entry.dataAddress);
    ArchiveWrite32(bytes + 36, entry.dataSize);
    if (version >= 2) ArchiveWrite32(bytes + 40, entry.packedSize);
}

// A directory entry is four 32-bit fields, 16 bytes in every version.
ArchiveDirectoryEntry ArchiveParseDirectoryEntry(const std::uint8_t* bytes) {
    ArchiveDirectoryEntry entry;
    entry.ownEntry = ArchiveRead32(bytes);
    entry.parent = ArchiveRead32(bytes + 4);
    entry.entryCount = ArchiveRead32(bytes + 8);
    entry.firstEntry = ArchiveRead32(bytes + 12);
    return entry;
}

void ArchiveStoreDirectoryEntry(const ArchiveDirectoryEntry& entry, std::uint8_t* bytes) {
    ArchiveWrite32(bytes, entry.ownEntry);
    ArchiveWrite32(bytes + 4, entry.parent);
    ArchiveWrite32(bytes + 8, entry.entryCount);
    ArchiveWrite32(bytes + 12, entry.firstEntry);
}
