// Shared by the field, dust and story fuzz targets: a small data tree of good pictures, sounds
// and definitions for the fuzzed file to name, and a writer that makes tagged text easy to
// reach by mutation.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/harness.h"
#include "kit/kit.h"
#include "kit/png_image.h"

namespace scenery_fuzz {

inline void WriteBytes(const char* path, const void* data, std::size_t size) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    if (std::FILE* fp = std::fopen(path, "wb")) {
        if (size > 0) std::fwrite(data, 1, size, fp);
        std::fclose(fp);
    }
}

inline void WriteText(const char* path, const std::string& text) {
    WriteBytes(path, text.data(), text.size());
}

inline void WritePicture(const char* path, int width, int height) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 0xff);
    EncodePngFile(path, rgba.data(), width, height);
}

inline void WriteClick(const char* path) {
    const std::uint8_t wav[] = {'R', 'I', 'F',  'F',  44, 0, 0, 0, 'W', 'A', 'V', 'E',  'f',
                                'm', 't', ' ',  16,   0,  0, 0, 1, 0,   1,   0,   0x22, 0x56,
                                0,   0,   0x44, 0xac, 0,  0, 2, 0, 16,  0,   'd', 'a',  't',
                                'a', 8,   0,    0,    0,  0, 0, 1, 0,   2,   0,   3,    0};
    WriteBytes(path, wav, sizeof wav);
}

// Pictures "a" (animation), "p" (plain) and "d" (divided), sound "s", music "m", dust "d" and
// a field "g" with layers, dust, flash and a small wall map.
inline void PrepareScenery() {
    KitUseBackend(KitBackend::Headless);
    KitStart();
    KitHeadlessRender(false);
    WritePicture("data/graphic/animation/a.png", 32, 16);
    WriteText("data/graphic/animation/a.txt", "#DATA\r\n2\r\n2\r\n1\r\n16\r\n16\r\n3\r\n1\r\n");
    WritePicture("data/graphic/plain/p.png", 16, 16);
    WritePicture("data/graphic/div/d.png", 8, 4);
    WriteText("data/graphic/div/d.txt", "#DATA\r\n2\r\n2\r\n1\r\n4\r\n4\r\n");
    WriteClick("data/audio/se/s.wav");
    WriteClick("data/audio/bgm/m.ogg");
    WriteText("data/gameDetail/effectDust/d.txt",
              "#DATA\r\nd\r\n0.1\r\n0\r\n12\r\n0.6\r\n128\r\n0.2\r\n30\r\n0.88\r\n");
    WriteText(
        "data/gameDetail/field/g.txt",
        "#LAYER_DATA\r\n0\r\n0\r\np\r\n1\r\n0.02\r\n0\r\n#LAYER_DATA\r\n1\r\n4\r\np\r\n2\r\n0.5\r\n1\r\n"
        "#EFFECTDUST_DATA\r\nd\r\n#TOP_FLASH_DATA\r\n3\r\n255\r\n255\r\n255\r\n2\r\n");
    WriteText("data/gameDetail/field/g.matData", "0,1,0,1\r\n1,,1\r\n");
}

// The input as text: '\n' becomes CR LF and "@x" becomes one of the tags below, so that short
// inputs reach every section; every other byte is kept.
inline std::string ExpandTags(const std::uint8_t* data, std::size_t size,
                              const std::vector<std::string>& tags) {
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\n') {
            text += "\r\n";
        } else if (c == '@' && i + 1 < size) {
            text += tags[data[++i] % tags.size()];
        } else {
            text += c;
        }
    }
    return text;
}

// The text a fuzz input stands for: after its first byte (the mode), the bytes as they are when
// the mode's lowest bit is set, else expanded with `tags` as above. `size` is at least 1.
inline std::string InputText(const std::uint8_t* data, std::size_t size,
                             const std::vector<std::string>& tags) {
    return (data[0] & 1) ? std::string(reinterpret_cast<const char*>(data + 1), size - 1)
                         : ExpandTags(data + 1, size - 1, tags);
}

}  // namespace scenery_fuzz
