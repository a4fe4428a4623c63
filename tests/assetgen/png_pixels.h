// Reading generated pictures in the media tests: their RGBA pixels, and of one cell the box of
// what is drawn, the most opaque pixel of its outermost ring and its bytes.
#pragma once

#include <png.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

struct Rgba {
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;
    const unsigned char* At(int x, int y) const {
        return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    }
    int Alpha(int x, int y) const { return At(x, y)[3]; }
    int Luma(int x, int y) const {
        const unsigned char* p = At(x, y);
        return (p[0] * 3 + p[1] * 6 + p[2]) / 10;
    }
};

inline bool ReadPng(const std::filesystem::path& file, Rgba& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return false;
    image.format = PNG_FORMAT_RGBA;
    out.pixels.resize(PNG_IMAGE_SIZE(image));
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    return png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr) != 0;
}

// The box of the pixels at least `threshold` opaque in a cell, in the cell's own coordinates.
struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool Empty() const { return right < 0; }
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

inline Box Ink(const Rgba& image, int x0, int y0, int w, int h, int threshold = 48) {
    Box box;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            if (image.Alpha(x, y) < threshold) continue;
            box.left = std::min(box.left, x - x0);
            box.right = std::max(box.right, x - x0);
            box.top = std::min(box.top, y - y0);
            box.bottom = std::max(box.bottom, y - y0);
        }
    return box;
}

// The most opaque pixel on the outermost ring of a cell: a figure drawn too big is cut there.
inline int EdgeAlpha(const Rgba& image, int x0, int y0, int w, int h) {
    int most = 0;
    for (int x = x0; x < x0 + w; ++x) most = std::max({most, image.Alpha(x, y0), image.Alpha(x, y0 + h - 1)});
    for (int y = y0; y < y0 + h; ++y) most = std::max({most, image.Alpha(x0, y), image.Alpha(x0 + w - 1, y)});
    return most;
}

inline std::string CellBytes(const Rgba& image, int x0, int y0, int w, int h) {
    std::string bytes;
    for (int y = y0; y < y0 + h; ++y)
        bytes.append(reinterpret_cast<const char*>(image.At(x0, y)), static_cast<std::size_t>(w) * 4);
    return bytes;
}
