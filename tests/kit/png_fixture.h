// Writes small PNG files of any colour type for the image tests.
#pragma once

#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

// The rows must match the colour type and depth, with sub-byte samples packed high bits first and
// 16-bit samples high byte first. paletteAlpha becomes the tRNS chunk.
struct PngLayout {
    int width = 2, height = 2;
    int colourType = PNG_COLOR_TYPE_RGB_ALPHA;
    int bitDepth = 8;
    bool interlaced = false;
    std::vector<std::uint8_t> rows;  // packed rows exactly as the format stores them
    std::vector<png_color> palette;
    std::vector<std::uint8_t> paletteAlpha;
};

// libpng's write callback; it appends each block to the std::string given as the I/O pointer.
inline void AppendToString(png_structp png, png_bytep data, png_size_t size) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

inline std::string MakePng(const PngLayout& layout) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by longjmp back here, so a layout libpng rejects yields an empty
    // string.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return "";
    }
    png_set_write_fn(png, &out, AppendToString, nullptr);
    png_set_IHDR(png, info, layout.width, layout.height, layout.bitDepth, layout.colourType,
                 layout.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!layout.palette.empty()) png_set_PLTE(png, info, layout.palette.data(), int(layout.palette.size()));
    if (!layout.paletteAlpha.empty())
        png_set_tRNS(png, info, layout.paletteAlpha.data(), int(layout.paletteAlpha.size()), nullptr);
    png_write_info(png, info);
    // Makes png_write_image run every interlace pass from the full rows, instead of the caller
    // feeding each pass.
    if (layout.interlaced) png_set_interlace_handling(png);
    // Assumes all rows are the same size; for the two-bit palette case one byte over one row gives
    // a stride of 1.
    const std::size_t stride = layout.rows.size() / layout.height;
    std::vector<png_bytep> rows(layout.height);
    // libpng's row pointer type is non-const, hence the cast.
    for (int y = 0; y < layout.height; ++y) rows[y] = const_cast<png_bytep>(layout.rows.data() + y * stride);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// A picture of RGBA pixels, one colour per pixel.
inline std::string MakeRgbaPng(int width, int height, const std::vector<std::uint32_t>& rgbaPixels) {
    PngLayout layout;
    layout.width = width;
    layout.height = height;
    // Each pixel is read as 0xRRGGBBAA and written high byte first, into the default 8-bit RGBA
    // layout.
    for (std::uint32_t p : rgbaPixels) {
        layout.rows.push_back(std::uint8_t(p >> 24));
        layout.rows.push_back(std::uint8_t(p >> 16));
        layout.rows.push_back(std::uint8_t(p >> 8));
        layout.rows.push_back(std::uint8_t(p));
    }
    return MakePng(layout);
}

inline std::string MakeSolidPng(int width, int height, std::uint32_t rgba) {
    return MakeRgbaPng(width, height, std::vector<std::uint32_t>(std::size_t(width) * height, rgba));
}

// A bare header claiming the given size, with correct checksums and no pixel data.
inline std::string MakePngHeaderOnly(std::uint32_t width, std::uint32_t height) {
    // PNG stores integers big-endian, most significant byte first.
    auto put32 = [](std::string& s, std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) s.push_back(char(v >> shift));
    };
    std::string chunk = "IHDR";
    put32(chunk, width);
    put32(chunk, height);
    // The remaining IHDR fields: bit depth, colour type, compression, filter and interlace method.
    chunk += std::string("\x08\x06\x00\x00\x00", 5);
    std::string out("\x89PNG\r\n\x1a\n", 8);
    // The IHDR data is 13 bytes: width and height of 4 bytes each, plus the 5 bytes above.
    put32(out, 13);
    out += chunk;
    // The CRC covers the chunk type and data but not the length field.
    put32(out, std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), uInt(chunk.size()))));
    put32(out, 0);
    out += "IEND";
    // IEND has no data, so its checksum is a constant computed over its type alone.
    put32(out, 0xAE426082u);
    return out;
}
