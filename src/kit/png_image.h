// PNG decoding from memory into RGBA bytes, and encoding RGBA bytes into a PNG file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Pictures larger than this are refused before any pixel memory is taken.
constexpr int kMaxPictureSide = 8192;
constexpr std::uint64_t kMaxPicturePixels = 64ull << 20;

struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4, rows top to bottom, R G B A
};

// Any colour type, bit depth or interlace becomes 8-bit RGBA. False for anything broken,
// truncated, not a PNG, or too large; `out` is then empty.
bool DecodePng(const std::uint8_t* data, std::size_t size, RgbaPicture& out);

// Writes an RGBA picture (rows of width * 4 bytes). False when the file cannot be written.
bool EncodePngFile(const char* path, const std::uint8_t* rgba, int width, int height);
