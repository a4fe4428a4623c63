// The token stream that compressed archive members are stored in: literal bytes, and copies of
// earlier output announced by a marker byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Longest copy one token can describe, farthest distance a 3-byte field reaches.
constexpr std::size_t kArchiveLongestCopy = 4 + 31 + 255 * 32;
constexpr std::size_t kArchiveFarthestCopy = std::size_t{1} << 24;
// The most output one byte of token stream can stand for (a 4-byte token copying the longest
// run); an unpacked size beyond this many times the stream is a lie.
constexpr std::size_t kArchiveMostExpansion = (kArchiveLongestCopy + 3) / 4;

// Compresses `size` bytes into the complete packed content: unpacked size, packed size and marker
// byte, then the token stream.
std::vector<std::uint8_t> ArchivePack(const std::uint8_t* data, std::size_t size);

// Unpacks a complete packed content of `packedSize` bytes into `out`. False (and `out` emptied)
// when its head lies, when its unpacked size is above `sizeLimit` or beyond what the stream can
// hold, or when a token is cut off, copies from before the start, uses distance code 3, or the
// stream does not produce exactly the unpacked size.
bool ArchiveUnpack(const std::uint8_t* packed, std::size_t packedSize, std::vector<std::uint8_t>& out,
                   std::size_t sizeLimit);
