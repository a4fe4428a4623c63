// How the generated sound sits for a player: every piece of music plays at one loudness with
// its peaks under -1 dBFS, and tavin's spoken words end in silence, with no click after them.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kData = fs::path(QUORVANE_GAME_DIR) / "data";

// Sums of squares and the peak over every channel of an Ogg Vorbis file.
struct Level {
    double sumSquares = 0;
    long long samples = 0;
    float peak = 0;
    double RmsDb() const { return 10 * std::log10(sumSquares / static_cast<double>(samples)); }
    double PeakDb() const { return 20 * std::log10(peak); }
};

bool MeasureOgg(const fs::path& file, Level& level) {
    OggVorbis_File vf;
    if (ov_fopen(file.c_str(), &vf) != 0) return false;
    const int channels = ov_info(&vf, -1)->channels;
    float** pcm = nullptr;
    int section = 0;
    long got;
    while ((got = ov_read_float(&vf, &pcm, 4096, &section)) > 0) {
        for (int c = 0; c < channels; ++c) {
            for (long i = 0; i < got; ++i) {
                level.sumSquares += static_cast<double>(pcm[c][i]) * pcm[c][i];
                level.peak = std::max(level.peak, std::fabs(pcm[c][i]));
            }
        }
        level.samples += got * channels;
    }
    ov_clear(&vf);
    return got == 0 && level.samples > 0;
}

// The samples of a 16-bit mono WAV file, as -1..1.
std::vector<float> ReadMonoWav(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> samples;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::uint32_t size = 0;
        for (int i = 3; i >= 0; --i) size = size << 8 | static_cast<std::uint8_t>(bytes[at + 4 + i]);
        if (bytes.compare(at, 4, "data") == 0) {
            for (std::size_t i = at + 8; i + 1 < std::min<std::size_t>(bytes.size(), at + 8 + size); i += 2) {
                auto value = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                                       static_cast<std::uint8_t>(bytes[i + 1]) << 8);
                samples.push_back(value / 32768.0f);
            }
            break;
        }
        at += 8 + size + (size & 1);
    }
    return samples;
}

}  // namespace

TEST(SoundLevel, EveryPieceOfMusicPlaysAtOneLoudnessWithPeaksUnderOneDecibel) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(kData / "audio/bgm")) {
        if (entry.path().extension() == ".ogg") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    ASSERT_GE(files.size(), 8u);
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        Level level;
        ASSERT_TRUE(MeasureOgg(file, level));
        EXPECT_NEAR(level.RmsDb(), -17.0, 1.5);
        EXPECT_LT(level.PeakDb(), -1.0);
    }
}

// A word that stops mid-wave, or a tick left after it, clicks. The last milliseconds must be
// silent, the wave must not sit off zero, and past the word's loudest part no sample may jump
// out of the smooth run of its neighbours (a click is a lone spike in the wave's curvature).
TEST(SoundLevel, SpokenWordsEndInSilenceWithoutAClick) {
    for (const char* name : {"voice_ready", "voice_go", "voice_unh"}) {
        SCOPED_TRACE(name);
        const std::vector<float> s = ReadMonoWav(kData / "audio/se" / (std::string(name) + ".wav"));
        ASSERT_GT(s.size(), 4410u);
        float peak = 0, tail = 0;
        double sum = 0;
        std::size_t loudest = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            sum += s[i];
            if (std::fabs(s[i]) > peak) peak = std::fabs(s[i]), loudest = i;
        }
        for (std::size_t i = s.size() - 441; i < s.size(); ++i) tail = std::max(tail, std::fabs(s[i]));
        EXPECT_LT(tail, 0.002f) << "the last 10 ms are not silent";
        EXPECT_LT(std::fabs(sum / s.size()), 0.001) << "off zero";

        std::vector<float> bend(s.size(), 0.0f);
        for (std::size_t i = 2; i < s.size(); ++i) bend[i] = std::fabs(s[i] - 2 * s[i - 1] + s[i - 2]);
        const std::size_t around = 88;  // 2 ms
        for (std::size_t i = std::max(loudest, around); i + around < s.size(); ++i) {
            if (bend[i] < 0.002f) continue;
            float neighbours = 0;
            for (std::size_t k = i - around; k <= i + around; ++k) {
                if (k + 4 < i || k > i + 4) neighbours = std::max(neighbours, bend[k]);
            }
            EXPECT_LT(bend[i], 3 * std::max(neighbours, 1e-6f)) << "a click " << i * 1000 / 44100 << " ms in";
        }
    }
}
