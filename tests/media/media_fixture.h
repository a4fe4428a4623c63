// A scratch working directory with a data tree, the headless kit, and writers for the small
// pictures, sounds and layout files the media tests load.
#pragma once

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "kit/harness.h"
#include "kit/kit.h"
#include "media/sound_catalogue.h"
#include "support/test_support.h"

namespace media_test {

using Pixel = std::uint32_t;  // 0xRRGGBBAA
using Painter = std::function<Pixel(int x, int y)>;

inline Pixel Solid(Pixel colour, int, int) {
    return colour;
}

inline void MakeParent(const std::string& path) {
    const std::filesystem::path target(path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
}

inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        int c;
        while ((c = std::fgetc(f)) != EOF) bytes.push_back(static_cast<std::uint8_t>(c));
        std::fclose(f);
    }
    return bytes;
}

inline void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    MakeParent(path);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// A layout or definition file: every line ends with CR LF, as the game's files do.
inline void WriteLines(const std::string& path, std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// An RGBA PNG written with libpng directly, so the fixtures do not depend on the kit.
inline void WritePng(const std::string& path, int width, int height, const Painter& paint) {
    MakeParent(path);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, f);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<std::size_t>(width) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Pixel p = paint(x, y);
            row[x * 4 + 0] = static_cast<png_byte>(p >> 24);
            row[x * 4 + 1] = static_cast<png_byte>(p >> 16);
            row[x * 4 + 2] = static_cast<png_byte>(p >> 8);
            row[x * 4 + 3] = static_cast<png_byte>(p);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
}

inline void WritePng(const std::string& path, int width, int height, Pixel colour = 0xffffffffu) {
    WritePng(path, width, height, [colour](int x, int y) { return Solid(colour, x, y); });
}

// A PNG whose header claims a picture far too large to decode, followed by no pixels.
inline void WriteHugePngHeader(const std::string& path) {
    std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    auto put32 = [&bytes](std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(v >> shift));
    };
    put32(13);
    const std::size_t chunkStart = bytes.size();
    for (char c : std::string("IHDR")) bytes.push_back(static_cast<std::uint8_t>(c));
    put32(1000000);  // width
    put32(1000000);  // height
    bytes.insert(bytes.end(), {8, 6, 0, 0, 0});
    put32(static_cast<std::uint32_t>(crc32(0, bytes.data() + chunkStart, 17)));
    put32(0);
    const std::size_t endStart = bytes.size();
    for (char c : std::string("IEND")) bytes.push_back(static_cast<std::uint8_t>(c));
    put32(static_cast<std::uint32_t>(crc32(0, bytes.data() + endStart, 4)));
    WriteBytes(path, bytes);
}

// A short mono 16-bit WAV holding a sawtooth.
inline std::vector<std::uint8_t> WavBytes(int samples = 2205, int rate = 22050) {
    std::vector<std::uint8_t> bytes;
    auto put = [&bytes](std::uint32_t v, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto tag = [&bytes](const char* t) { bytes.insert(bytes.end(), t, t + 4); };
    const std::uint32_t dataSize = static_cast<std::uint32_t>(samples) * 2;
    tag("RIFF");
    put(36 + dataSize, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(dataSize, 4);
    for (int i = 0; i < samples; ++i) put(static_cast<std::uint32_t>((i % 64) * 256), 2);
    return bytes;
}

inline void WriteWav(const std::string& path, int samples = 2205) {
    WriteBytes(path, WavBytes(samples));
}

// Each test runs in a fresh scratch folder with a freshly started headless kit, and leaves the
// sound catalogue empty.
class MediaTest : public ::testing::Test {
protected:
    void SetUp() override {
        scratch_ = std::make_unique<ScratchDir>();
        KitUseBackend(KitBackend::Headless);
        ASSERT_EQ(KitStart(), 0) << KitLastError();
        KitHeadlessRender(false);
        KitSetBlend(0, 255);
        KitRecordDraws(true);
        KitClearRecordedDraws();
    }

    void TearDown() override {
        KitRecordDraws(false);
        KitClearRecordedDraws();
        ClearSoundEffects();
        ResetMusic();
        KitEnd();
        scratch_.reset();
    }

    // An animation or divided-graphic layout: "#DATA" and one labelled line per value.
    static void WriteLayout(const std::string& path, std::initializer_list<int> values) {
        std::vector<std::string> lines = {"a layout for the tests", "#DATA"};
        for (int v : values) lines.push_back("VALUE = " + std::to_string(v));
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
    }

    static std::vector<KitDrawCall> Draws() { return KitRecordedDraws(); }

    std::unique_ptr<ScratchDir> scratch_;
};

}  // namespace media_test
