// PNG decoding from memory into 8-bit pixels, and encoding RGBA bytes into a PNG file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Larger pictures are more than the game can draw or hold; they are refused before any pixel
// memory is taken.
constexpr int kMaxPictureSide = 4096;

enum class ChannelOrder { Rgba, Bgra };

// Memory for the decoded rows, asked for once the picture's size is known: the top row of
// width x height pixels and the distance between rows in bytes (at least width * 4), or
// nullptr to refuse the picture.
struct PixelDestination {
    std::uint8_t* (*open)(void* context, int width, int height, int* pitch);
    void* context;
};

struct DecodedPicture {
    int width = 0;
    int height = 0;
    bool translucent = false;  // some pixel has alpha below 255
};

// Any colour type, bit depth or interlace becomes 8-bit pixels in `order`, written once into
// the destination. False for anything broken, truncated, not a PNG, or too large; the
// destination may then hold part of a picture.
bool DecodePngInto(const std::uint8_t* data, std::size_t size, ChannelOrder order,
                   const PixelDestination& destination, DecodedPicture& out);

struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4, rows top to bottom, R G B A
};

// DecodePngInto a vector of its own; `out` is empty on failure.
bool DecodePng(const std::uint8_t* data, std::size_t size, RgbaPicture& out);

// Writes an RGBA picture (rows of width * 4 bytes); a new file gets `fileMode` (less the umask).
// False when the file cannot be written.
bool EncodePngFile(const char* path, const std::uint8_t* rgba, int width, int height,
                   unsigned fileMode = 0666);
