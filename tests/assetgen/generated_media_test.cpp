// The media the generator made: every picture fits its layout file, every effect is clean
// 16-bit PCM below full scale, and every piece of music loops at its loop point without a jump.
#include <gtest/gtest.h>
#include <png.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Root of the generated data tree; QUORVANE_GAME_DIR is a macro the build must define, and every
// path the tests below check hangs off it.
const fs::path kData = fs::path(QUORVANE_GAME_DIR) / "data";

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Reads the whole file as raw bytes so CR and LF survive untranslated for ReadDataValues and
    // ParseWav; a file that cannot be opened gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The integer lines after "#DATA", read as the game does: the number after the last "=".
// Also checks that every line ends in CR LF, which is all the game's line reader accepts.
std::vector<int> ReadDataValues(const fs::path& file) {
    std::string text = ReadBytes(file);
    std::vector<int> values;
    bool inData = false;
    std::size_t at = 0;
    while (at < text.size()) {
        // The last line must end in CR LF too: text after the final CR LF fails the expectation
        // and ends the scan.
        std::size_t end = text.find("\r\n", at);
        EXPECT_NE(end, std::string::npos) << file << " has a line without CR LF";
        if (end == std::string::npos) break;
        std::string line = text.substr(at, end - at);
        // The line runs up to the next CR LF, so any LF left inside it had no CR before it.
        EXPECT_EQ(line.find('\n'), std::string::npos) << file << " has a lone LF";
        if (inData) {
            std::size_t equals = line.rfind('=');
            // Takes the text after the last "=", or the whole line when there is none, and atoi
            // reads its leading number: "width = 32" gives 32, and a line with no number gives 0.
            values.push_back(std::atoi(line.c_str() + (equals == std::string::npos ? 0 : equals + 1)));
        }
        // Checked after the push, so the "#DATA" line itself is never read as a value, and no line
        // before it is either.
        if (line == "#DATA") inData = true;
        at = end + 2;
    }
    return values;
}

bool PngSize(const fs::path& file, int& width, int& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // Only the header is read here; the full decode below is what proves the pixel data is intact.
    if (!png_image_begin_read_from_file(&image, file.c_str())) return false;
    image.format = PNG_FORMAT_RGBA;
    // PNG_IMAGE_SIZE gives the buffer size for the RGBA format set just above, which must be set
    // before the size is taken.
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    bool ok = png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
    // The sizes are filled in even when decoding fails, but callers use them only after the
    // returned flag is true.
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return ok;
}

std::vector<fs::path> FilesWithExtension(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> files;
    // A missing folder yields no files, so the tests' minimum-count checks are what catch it.
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Sorted so files are checked, and failures reported, in the same order on every run.
    std::sort(files.begin(), files.end());
    return files;
}

struct Wav {
    int format = 0, channels = 0, rate = 0, bits = 0;
    // Interleaved 16-bit samples across all channels, in file order.
    std::vector<std::int16_t> samples;
};

bool ParseWav(const std::string& bytes, Wav& wav) {
    auto u16 = [&](std::size_t at) {
        // Little-endian: the bytes 0x44 0xAC read as 0xAC44, which is 44100.
        return static_cast<int>(static_cast<std::uint8_t>(bytes[at]) |
                                static_cast<std::uint8_t>(bytes[at + 1]) << 8);
    };
    auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(u16(at)) | static_cast<std::uint32_t>(u16(at + 2)) << 16;
    };
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return false;
    std::size_t at = 12;
    bool haveFormat = false;
    while (at + 8 <= bytes.size()) {
        std::uint32_t size = u32(at + 4);
        std::string id = bytes.substr(at, 4);
        // A chunk whose stated size runs past the end of the file rejects the whole file rather
        // than reading out of range.
        if (at + 8 + size > bytes.size()) return false;
        if (id == "fmt " && size >= 16) {
            wav.format = u16(at + 8);
            wav.channels = u16(at + 10);
            wav.rate = static_cast<int>(u32(at + 12));
            // Bits per sample sits at offset 22 of the fmt chunk body, after the block align
            // field.
            wav.bits = u16(at + 22);
            haveFormat = true;
        } else if (id == "data" && haveFormat && wav.bits == 16) {
            // A trailing odd byte in the data chunk is ignored, since it cannot form a whole
            // sample.
            for (std::size_t i = 0; i + 1 < size; i += 2)
                wav.samples.push_back(static_cast<std::int16_t>(u16(at + 8 + i)));
            return true;
        }
        // RIFF pads odd-sized chunks to an even length: a chunk of size 3 advances by 8 + 3 + 1 =
        // 12 bytes.
        at += 8 + size + (size & 1);
    }
    return false;
}

struct Music {
    int channels = 0;
    long rate = 0;
    // Only the first channel's decoded samples are kept, and that channel alone is used for the
    // loop and length checks.
    std::vector<float> left;
};

bool DecodeOgg(const fs::path& file, Music& music) {
    OggVorbis_File vf;
    // ov_fopen returns 0 on success; on failure there is nothing to clear.
    if (ov_fopen(file.c_str(), &vf) != 0) return false;
    // Passing -1 asks for the info of the current bitstream.
    vorbis_info* info = ov_info(&vf, -1);
    music.channels = info->channels;
    music.rate = info->rate;
    float** pcm = nullptr;
    int section = 0;
    long got;
    // ov_read_float returns the number of frames decoded per channel, with pcm[0] pointing at the
    // first channel; 0 means end of stream and a negative value an error.
    while ((got = ov_read_float(&vf, &pcm, 4096, &section)) > 0) {
        music.left.insert(music.left.end(), pcm[0], pcm[0] + got);
    }
    ov_clear(&vf);
    // True only when decoding reached a clean end of stream, not when it stopped on an error.
    return got == 0;
}

}  // namespace

TEST(GeneratedMedia, EveryNamedPictureExists) {
    const char* const animations[] = {"cursor_spoon", "cursor_spoon_clicked"};
    const char* const divided[] = {"num16_01", "num16_02", "num16_03",        "num24_02",
                                   "num32_01", "num32_02", "num32to24_03",    "num64_01col",
                                   "num64_02", "num96_01", "num96_01g_vPress"};
    for (const char* name : animations) {
        // Each animation must ship both its picture and its layout text, which the size test below
        // reads together.
        EXPECT_TRUE(fs::exists(kData / "graphic/animation" / (std::string(name) + ".png"))) << name;
        EXPECT_TRUE(fs::exists(kData / "graphic/animation" / (std::string(name) + ".txt"))) << name;
    }
    for (const char* name : divided) {
        EXPECT_TRUE(fs::exists(kData / "graphic/div" / (std::string(name) + ".png"))) << name;
        EXPECT_TRUE(fs::exists(kData / "graphic/div" / (std::string(name) + ".txt"))) << name;
    }
    EXPECT_TRUE(fs::exists(kData / "graphic/plain/gameIcon.png"));
    EXPECT_TRUE(fs::exists(fs::path(QUORVANE_GAME_DIR) / "media-sheet.png"));
}

TEST(GeneratedMedia, PicturesDecodeAtTheSizeTheirLayoutCuts) {
    int checked = 0;
    for (const char* kind : {"div", "animation"}) {
        const bool animation = std::string(kind) == "animation";
        for (const fs::path& png : FilesWithExtension(kData / "graphic" / kind, ".png")) {
            SCOPED_TRACE(png.string());
            int width = 0, height = 0;
            ASSERT_TRUE(PngSize(png, width, height));
            std::vector<int> v = ReadDataValues(fs::path(png).replace_extension(".txt"));
            // Divided pictures need five layout values; animations add two more, the hold and the
            // end mode.
            ASSERT_GE(v.size(), animation ? 7u : 5u);
            const int cells = v[0], columns = v[1], rows = v[2], cellWidth = v[3], cellHeight = v[4];
            EXPECT_GT(cells, 0);
            EXPECT_LE(cells, columns * rows);
            EXPECT_LE(cells, animation ? 64 : 128);  // the game's fixed capacities
            // Cells must tile the picture exactly: four columns of 32-pixel cells need a
            // 128-pixel-wide picture.
            EXPECT_EQ(columns * cellWidth, width);
            EXPECT_EQ(rows * cellHeight, height);
            if (animation) {
                EXPECT_GE(v[5], 1) << "hold";
                EXPECT_TRUE(v[6] == 1 || v[6] == 4) << "end mode " << v[6];
            }
            ++checked;
        }
    }
    // Plain pictures have no layout file, so they only need to decode.
    for (const fs::path& png : FilesWithExtension(kData / "graphic/plain", ".png")) {
        int width = 0, height = 0;
        EXPECT_TRUE(PngSize(png, width, height)) << png;
        ++checked;
    }
    // Counts pictures across all three folders, so an empty or missing folder cannot pass
    // silently.
    EXPECT_GE(checked, 14);
}

TEST(GeneratedMedia, SoundEffectsAreCleanPcmBelowFullScale) {
    std::vector<fs::path> files = FilesWithExtension(kData / "audio/se", ".wav");
    EXPECT_GE(files.size(), 15u);
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        Wav wav;
        ASSERT_TRUE(ParseWav(ReadBytes(file), wav));
        EXPECT_EQ(wav.format, 1);
        EXPECT_EQ(wav.bits, 16);
        EXPECT_EQ(wav.rate, 44100);
        ASSERT_FALSE(wav.samples.empty());
        int peak = 0, atRail = 0;
        for (std::int16_t s : wav.samples) {
            // The sample is widened to int before abs, so -32768 becomes 32768 instead of
            // overflowing.
            peak = std::max(peak, std::abs(static_cast<int>(s)));
            // A sample at either end of the range, including -32768, counts as clipped.
            if (s >= 32767 || s <= -32767) ++atRail;
        }
        EXPECT_EQ(atRail, 0) << "clipped";
        // The limit is 32767 × 0.95, about 31129.
        EXPECT_LT(peak, 32767 * 0.95) << "peaks at or above -0.4 dBFS";
        EXPECT_GT(peak, 32767 * 0.1) << "too quiet to hear";
        // Length in seconds is samples over channels times rate: 264600 stereo samples at 44100 Hz
        // is exactly 3 seconds, which already fails.
        EXPECT_LT(wav.samples.size() / static_cast<double>(wav.channels * wav.rate), 3.0)
            << "an effect, not a song";
    }
}

TEST(GeneratedMedia, MusicLoopsAtItsLoopPointWithoutAJump) {
    std::vector<fs::path> files = FilesWithExtension(kData / "audio/bgm", ".ogg");
    EXPECT_GE(files.size(), 5u);
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        Music music;
        ASSERT_TRUE(DecodeOgg(file, music));
        EXPECT_EQ(music.channels, 2);
        EXPECT_EQ(music.rate, 44100);
        std::vector<int> loop = ReadDataValues(fs::path(file).replace_extension(".txt"));
        ASSERT_EQ(loop.size(), 1u);
        // The loop point is in milliseconds, and 44.1 samples fall in each one: 1230 ms gives 1230
        // × 441 / 10 = 54243; 1235 ms would need 54463.5 and is truncated, which is why the
        // whole-tens check follows.
        const std::size_t loopStart = static_cast<std::size_t>(loop[0]) * 441 / 10;
        ASSERT_GT(loop[0], 0);
        ASSERT_LT(loopStart + 44100, music.left.size()) << "the loop must hold more than a second";
        EXPECT_EQ(loop[0] % 10, 0) << "whole tens of milliseconds land on whole samples";

        float peak = 0;
        // Float samples reach full scale at ±1.0.
        for (float s : music.left) peak = std::max(peak, std::fabs(s));
        EXPECT_LT(peak, 1.0f);
        // After the last sample playback continues at the loop start: that step must look like
        // any ordinary step between neighbouring samples, not a cut.
        std::vector<float> steps;
        for (std::size_t i = 1; i < music.left.size(); ++i)
            steps.push_back(std::fabs(music.left[i] - music.left[i - 1]));
        // nth_element places only the 99th-percentile step correctly, which is all that is read:
        // with 1,000,000 steps that is index 990,000.
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
        const float ordinary = steps[steps.size() * 99 / 100];
        // The jump playback makes from the final sample back to the sample at the loop start.
        const float seam = std::fabs(music.left.back() - music.left[loopStart]);
        // The seam may be at most the larger of 0.02 and half an ordinary step: an ordinary step
        // of 0.1 allows 0.05.
        EXPECT_LT(seam, std::max(0.02f, ordinary * 0.5f)) << "ordinary step " << ordinary;
    }
}

TEST(GeneratedMedia, MenuAndStageMusicIsLongEnoughNotToWearThin) {
    for (const char* name :
         {"title000", "stageSelect000", "tutorial003", "picnicHill000", "pantry000", "boss000"}) {
        Music music;
        ASSERT_TRUE(DecodeOgg(kData / "audio/bgm" / (std::string(name) + ".ogg"), music)) << name;
        std::vector<int> loop = ReadDataValues(kData / "audio/bgm" / (std::string(name) + ".txt"));
        ASSERT_EQ(loop.size(), 1u) << name;
        // The length assumes 44100 Hz, as the loop test requires. The looped part is what plays
        // after the loop point: 100 s of music looping at 30000 ms repeats 70 s.
        double seconds = music.left.size() / 44100.0, loopSeconds = seconds - loop[0] / 1000.0;
        EXPECT_GE(loopSeconds, 45) << name;
        EXPECT_LE(seconds, 120) << name;
    }
}
