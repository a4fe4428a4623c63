// The kit's mixer, headless: loading WAV and Ogg Vorbis files, voices, volume, loops and handles,
// and the master bus that keeps the sum under full scale.
#include "kit/audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "kit/audio/audio_probe.h"
#include "kit/audio/limiter.h"
#include "kit/harness.h"
#include "kit/kit.h"
#include "support/sound_fixture.h"
#include "support/test_support.h"

namespace {

constexpr double kPi = 3.14159265358979;
// What a voice plays reaches the mix this many frames later (the master limiter's look-ahead).
const int kDelay = AudioMixDelay();

// A RIFF WAVE file holding `frames` frames; channel c holds levels[c] throughout.
std::string WavBytes(const WavLayout& layout, int frames, const std::vector<double>& levels) {
    // The levels are indexed modulo their count, so a list shorter than the channel count repeats:
    // {0.5} feeds every channel, and {0.5, -0.25} alternates left and right.
    return WavFile(layout, frames, [&levels, channels = layout.channels](int, double* out) {
        for (int c = 0; c < channels; ++c) out[c] = levels[static_cast<std::size_t>(c) % levels.size()];
    });
}

// A mono float WAVE file holding a sine of `hertz` at amplitude 0.5.
std::string WavTone(int rate, int frames, double hertz) {
    // Format 3 is the float layout, as in the "32-bit float mono" case below.
    return WavFile({3, 1, rate, 32}, frames, [rate, hertz](int i, double* out) {
        out[0] = 0.5 * std::sin(2 * kPi * hertz * i / rate);
    });
}

// An Ogg Vorbis tone of exactly `frames` frames: two partials that never line up with a short period.
std::string OggBytes(int rate, int channels, int frames) {
    // Channel 0 carries the tone and every other channel its negation, so the sides can be told
    // apart after decoding.
    return EncodeOggVorbis(rate, channels, frames, [rate, channels](int frame, float* out) {
        const double t = static_cast<double>(frame) / rate;
        const float v =
            static_cast<float>(0.3 * std::sin(2 * kPi * 437 * t) + 0.2 * std::sin(2 * kPi * 1213 * t));
        for (int c = 0; c < channels; ++c) out[c] = c == 0 ? v : -v;
    });
}

// Fixture for every test: SetUp starts the mixer headless, so nothing plays on a device and time
// moves only through AudioMixInto or AudioAdvance, and TearDown ends it. The scratch folder holds
// the files that Load writes.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override { AudioStart(false); }
    void TearDown() override { AudioEnd(); }

    // Writes the bytes under the scratch folder and loads them as the game would.
    int Load(const std::string& name, const std::string& bytes, int buffers = 3) {
        WriteFile("data/audio/" + name, bytes);
        return KitLoadSound(("data\\audio\\" + name).c_str(), buffers, -1);
    }

    // Mixes `frames` frames of interleaved stereo (two floats per frame, left first) and fails the
    // test unless every frame asked for was produced.
    std::vector<float> Mix(int frames) {
        std::vector<float> out(static_cast<std::size_t>(frames) * 2);
        EXPECT_EQ(AudioMixInto(out.data(), frames), frames);
        return out;
    }

    ScratchDir scratch;
};

TEST_F(AudioTest, WavFormatsDecodeToTheirLevelsAndLength) {
    struct Case {
        const char* name;
        WavLayout layout;
        int frames;
        double left, right;  // the levels written; mono plays the same on both sides
    };
    // Each case lasts 100 ms at its own rate (2205 frames at 22050 Hz, 4800 at 48000 Hz), so after
    // resampling every one should end on the same output frame. Mono cases list the same level
    // twice.
    const Case cases[] = {
        {"8-bit mono 22050 Hz", {1, 1, 22050, 8}, 2205, 0.5, 0.5},
        {"16-bit stereo 44100 Hz", {1, 2, 44100, 16}, 4410, 0.5, -0.25},
        {"24-bit stereo 48000 Hz", {1, 2, 48000, 24}, 4800, -0.5, 0.25},
        {"32-bit integer stereo", {1, 2, 44100, 32}, 4410, 0.25, -0.5},
        {"32-bit float mono", {3, 1, 44100, 32}, 4410, -0.25, -0.25},
        {"64-bit float stereo", {3, 2, 44100, 64}, 4410, 0.5, 0.25},
        {"extensible 16-bit stereo", {0xFFFE, 2, 44100, 16, 1}, 4410, 0.25, 0.5},
        {"extensible float 5.1 keeps the front pair", {0xFFFE, 6, 44100, 32, 3}, 4410, 0.5, -0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> levels = {c.left, c.right};
        // The four extra 5.1 channels hold 0.9. If any of them leaked into the mix, frame 2000
        // would no longer read the front pair's levels.
        if (c.layout.channels == 6) levels = {c.left, c.right, 0.9, 0.9, 0.9, 0.9};
        int handle = Load("se.wav", WavBytes(c.layout, c.frames, levels));
        ASSERT_GT(handle, 0);
        ASSERT_EQ(KitPlaySound(handle, 1, 1), 0);
        // Every case lasts 100 ms: 4410 frames at the mix rate, to the frame.
        std::vector<float> out = Mix(4409);
        EXPECT_NEAR(out[2000 * 2], c.left, 1e-4);
        EXPECT_NEAR(out[2000 * 2 + 1], c.right, 1e-4);
        EXPECT_EQ(KitSoundPlaying(handle), 1);
        Mix(1);
        EXPECT_EQ(KitSoundPlaying(handle), 0);
        KitFreeSound(handle, 0);
    }
}

TEST_F(AudioTest, ResamplingKeepsWhatCanBeHeardAndDropsWhatCannot) {
    struct Case {
        int rate;
        double hertz;
        double expectedAmplitude;  // 0: above what the mix rate can carry, must not fold back down
    };
    const Case cases[] = {
        {22050, 1000, 0.5}, {48000, 3000, 0.5}, {96000, 15000, 0.5}, {96000, 30000, 0}, {11025, 4000, 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, tone of " << c.hertz << " Hz");
        // Half a second at the source rate, played against a half-second mix (22050 frames at
        // 44100).
        int handle = Load("tone.wav", WavTone(c.rate, c.rate / 2, c.hertz));
        ASSERT_GT(handle, 0);
        KitPlaySound(handle, 1, 1);
        std::vector<float> out = Mix(22050);
        // Away from the edges the output is the same sine, sampled at the mix rate.
        double worst = 0, power = 0;
        // Phase step per output frame at the 44100 mix rate. The ideal sine is shifted by kDelay
        // so it lines up with what the limiter lets out.
        double phase = 2 * kPi * c.hertz / 44100;
        // Frames 5000 to 16999 (12000 of them) skip the start and end, where the resampler's edges
        // would spoil the comparison.
        for (int i = 5000; i < 17000; ++i) {
            double ideal = c.expectedAmplitude * std::sin(phase * (i - kDelay));
            worst = std::max(worst, std::fabs(out[i * 2] - ideal));
            power += out[i * 2] * out[i * 2];
        }
        if (c.expectedAmplitude > 0) {
            EXPECT_LT(worst, 0.005);
        } else {
            // For the 30 kHz tone, which is above the 22050 Hz half-rate of the mix, folding back
            // would show up as a 14100 Hz tone. Its RMS over the 12000 frames must stay near
            // silence.
            EXPECT_LT(std::sqrt(power / 12000), 0.005);
        }
        KitFreeSound(handle, 0);
    }
}

TEST_F(AudioTest, BrokenWavsFailToLoad) {
    const std::string good = WavBytes({1, 2, 44100, 16}, 441, {0.5, 0.5});
    std::string dataTooLong = good;
    // Dropping the last 100 bytes leaves the data chunk's stated size larger than what follows it.
    dataTooLong.resize(dataTooLong.size() - 100);  // the data chunk now claims more than is there
    std::string hugeClaim = good;
    // Overwrites four header bytes at offset 40, giving the "huge claimed data size" case.
    std::memcpy(&hugeClaim[40], "\x00\xFF\xFF\x7F", 4);
    std::string oddBits = WavBytes({1, 1, 44100, 12}, 441, {0.5});
    const std::string noFormat("RIFF\x14\x00\x00\x00WAVEdata\x04\x00\x00\x00\x01\x02\x03\x04", 24);
    // 20 minutes at 1 kHz is a small file but 400 MB as stereo float at the mix rate.
    std::string tooLongDecoded = WavBytes({1, 1, 1000, 8}, 1200000, {0.1});
    const std::pair<const char*, std::string> cases[] = {
        {"empty file", ""},
        {"truncated header", good.substr(0, 20)},
        {"data chunk claims more than present", dataTooLong},
        {"huge claimed data size", hugeClaim},
        {"decodes beyond the size limit", tooLongDecoded},
        {"12-bit samples", oddBits},
        {"ADPCM", WavBytes({2, 1, 44100, 16}, 441, {0.5})},
        {"no channels", WavBytes({1, 0, 44100, 16}, 0, {0.5})},
        {"data before fmt", noFormat},
        {"no samples", WavBytes({1, 2, 44100, 16}, 0, {0.5})},
        {"not a RIFF file", "hello, this is not a sound at all"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Load("broken.wav", bytes), -1);
    }
    // A path with no file behind it fails the same way.
    EXPECT_EQ(KitLoadSound("data\\audio\\missing.wav", 3, -1), -1);
    // None of the failed loads above may leave an entry in the sound table.
    EXPECT_EQ(KitLiveSoundCount(), 0);
}

TEST_F(AudioTest, MusicEndsWithoutALoopStartAndRepeatsWithOne) {
    int handle = Load("bgm.ogg", OggBytes(44100, 2, 44100));
    ASSERT_GT(handle, 0);
    KitPlaySound(handle, 1, 1);
    // AudioAdvance counts milliseconds. At 990 ms the one-second track is still sounding; 20 ms
    // more passes its end, and with no loop start it stops.
    AudioAdvance(990);
    EXPECT_EQ(KitSoundPlaying(handle), 1);
    AudioAdvance(20);
    EXPECT_EQ(KitSoundPlaying(handle), 0);

    KitSetLoopStart(0, handle);
    KitPlaySound(handle, 1, 1);
    // 5010 ms is 220941 frames: five passes of 44100 frames plus 441.
    AudioAdvance(5010);  // five times through and 441 frames on
    EXPECT_EQ(KitSoundPlaying(handle), 1);
    EXPECT_EQ(AudioStreamPosition(handle), 441);
    KitStopSound(handle);
    EXPECT_EQ(KitSoundPlaying(handle), 0);
}

TEST_F(AudioTest, LoopSeekLandsOnTheExactSample) {
    constexpr int kLength = 44100;
    constexpr int kLoopFrame = 11025;  // 250 ms
    int handle = Load("bgm.ogg", OggBytes(44100, 2, kLength));
    ASSERT_GT(handle, 0);
    KitPlaySound(handle, 1, 1);
    // Reference pass: the whole track plus kDelay frames, so frame i of the music sits at output
    // frame i + kDelay.
    std::vector<float> straight = Mix(kLength + kDelay);  // frame i of the music at i + kDelay

    // 250 ms at 44100 Hz is kLoopFrame, 11025.
    KitSetLoopStart(250, handle);
    KitPlaySound(handle, 1, 1);
    // Brings the output to 64 frames before the track's last frame appears.
    Mix(kLength - 64 + kDelay);
    // These 128 frames straddle the seam: the first 64 must match the track's final 64 frames, and
    // the next 64 must match the frames from kLoopFrame onward, on both channels.
    std::vector<float> seam = Mix(128);
    for (int i = 0; i < 64; ++i) {
        ASSERT_NEAR(seam[i * 2], straight[(kLength - 64 + i + kDelay) * 2], 1e-5)
            << "before the seam, frame " << i;
        ASSERT_NEAR(seam[(64 + i) * 2], straight[(kLoopFrame + i + kDelay) * 2], 1e-5)
            << "after the seam, frame " << i;
        ASSERT_NEAR(seam[(64 + i) * 2 + 1], straight[(kLoopFrame + i + kDelay) * 2 + 1], 1e-5);
    }
    // The stream position runs kDelay frames ahead of what has reached the output, because the
    // limiter holds that many back.
    EXPECT_EQ(AudioStreamPosition(handle), kLoopFrame + 64 + kDelay);

    // Positions follow the frame clock: 1200 ms is 52920 frames, 8820 past the end.
    KitPlaySound(handle, 1, 1);
    AudioAdvance(1200);
    // 11025 + 8820 gives 19845.
    EXPECT_EQ(AudioStreamPosition(handle), kLoopFrame + 8820);

    // 5000 ms is 220500 frames, beyond the 44100 in the track, so the loop restarts at frame 0.
    // 8820 frames past the end then lands at 8820.
    KitSetLoopStart(5000, handle);  // past the end: from the beginning
    KitPlaySound(handle, 1, 1);
    AudioAdvance(1200);
    EXPECT_EQ(AudioStreamPosition(handle), 8820);
}

TEST_F(AudioTest, MusicAtAnotherRateIsResampledToTheSameDuration) {
    // One second of mono music at 22050 Hz, resampled to the 44100 mix.
    int handle = Load("bgm.ogg", OggBytes(22050, 1, 22050));
    ASSERT_GT(handle, 0);
    KitPlaySound(handle, 1, 1);
    std::vector<float> out = Mix(22050);
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    // The two partials add to at most 0.5. A peak between 0.3 and 0.7 shows the tone passed
    // through at about its own level.
    EXPECT_GT(peak, 0.3f);
    EXPECT_LT(peak, 0.7f);
    // 500 ms are already mixed, so this reaches 980 ms. The next 40 ms reach 1020 ms, past the
    // one-second length.
    AudioAdvance(480);
    EXPECT_EQ(KitSoundPlaying(handle), 1);
    AudioAdvance(40);
    EXPECT_EQ(KitSoundPlaying(handle), 0);

    KitSetLoopStart(100, handle);
    KitPlaySound(handle, 1, 1);
    AudioAdvance(3000);
    EXPECT_EQ(KitSoundPlaying(handle), 1);
}

TEST_F(AudioTest, DamagedMusicFailsOrPlaysWithoutHarm) {
    const std::string good = OggBytes(44100, 2, 44100);
    // Ogg's capture pattern followed only by filler bytes.
    EXPECT_EQ(Load("a.ogg", "OggS" + std::string(500, '\x5A')), -1);
    // The first 200 bytes cut the stream off inside its headers.
    EXPECT_EQ(Load("b.ogg", good.substr(0, 200)), -1);
    EXPECT_EQ(Load("c.ogg", good.substr(0, 4)), -1);
    // Damage past the headers may still decode; either way it never hangs or crashes.
    for (std::size_t at : {good.size() / 3, good.size() / 2, good.size() - 20}) {
        std::string damaged = good;
        for (std::size_t i = at; i < at + 16 && i < damaged.size(); ++i)
            damaged[i] = static_cast<char>(i * 37);
        int handle = Load("d.ogg", damaged);
        if (handle < 0) continue;
        // Looping from the start makes the three-second mix pass over the damaged spot, and wrap,
        // more than once.
        KitSetLoopStart(0, handle);
        KitPlaySound(handle, 1, 1);
        std::vector<float> out = Mix(44100 * 3);
        // Whatever the decoder makes of the damage, every mixed sample must stay within full
        // scale.
        for (float v : out) ASSERT_TRUE(v >= -1.0f && v <= 1.0f);
        KitFreeSound(handle, 0);
    }
}

TEST_F(AudioTest, FourthPlayRestartsTheOldestVoice) {
    int handle = Load("se.wav", WavBytes({1, 2, 44100, 16}, 44100, {0.1, 0.1}));
    ASSERT_GT(handle, 0);
    // Each play is followed by 100 ms, which is 4410 frames.
    for (int i = 0; i < 3; ++i) {
        KitPlaySound(handle, 1, 1);
        AudioAdvance(100);
    }
    EXPECT_EQ(AudioSoundingVoices(handle), 3);
    // Voice 0 started first and has played 3 × 4410 = 13230 frames, voice 1 8820 and voice 2 4410.
    EXPECT_EQ(AudioVoiceFrame(handle, 0), 13230);
    EXPECT_EQ(AudioVoiceFrame(handle, 1), 8820);
    EXPECT_EQ(AudioVoiceFrame(handle, 2), 4410);
    // All three voices are busy. The fourth play restarts voice 0, the one furthest in, at frame
    // 0, and leaves the others where they are.
    KitPlaySound(handle, 1, 1);
    EXPECT_EQ(AudioSoundingVoices(handle), 3);
    EXPECT_EQ(AudioVoiceFrame(handle, 0), 0);
    EXPECT_EQ(AudioVoiceFrame(handle, 1), 8820);
    EXPECT_EQ(AudioVoiceFrame(handle, 2), 4410);
    // Three overlapping copies sum.
    std::vector<float> out = Mix(kDelay + 10);
    // Three voices of 0.1 add to 0.3 where the output catches up with them.
    EXPECT_NEAR(out[kDelay * 2], 0.3, 1e-3);
    KitStopSound(handle);
    EXPECT_EQ(AudioSoundingVoices(handle), 0);
}

TEST_F(AudioTest, VolumeFollowsTheLogarithmicCurve) {
    // Volumes at or below 0 give silence, and volumes above 255 give the same gain as 255.
    const std::pair<int, float> curve[] = {{255, 1.0f}, {128, 0.70849f}, {64, 0.50097f}, {1, 0.06262f},
                                           {0, 0.0f},   {-20, 0.0f},     {300, 1.0f}};
    for (const auto& [volume, gain] : curve) EXPECT_NEAR(AudioGainForVolume(volume), gain, 1e-4) << volume;

    int handle = Load("se.wav", WavBytes({1, 2, 44100, 16}, 44100, {0.5, 0.5}));
    KitSetSoundVolume(128, handle);
    KitPlaySound(handle, 1, 1);
    // A fresh voice reads 0.5 × 0.70849 ≈ 0.354 on its first audible frame, with no fade-in.
    EXPECT_NEAR(Mix(kDelay + 16)[kDelay * 2], 0.5 * 0.70849,
                1e-4);  // a new voice starts at its volume at once

    // A playing voice follows a change within a few milliseconds, without a jump.
    KitSetSoundVolume(0, handle);
    std::vector<float> out = Mix(1024);
    // Going from about 0.354 to 0 without any step above 0.01 takes at least 36 frames of ramp.
    for (int i = 1; i < 1024; ++i) ASSERT_LE(std::fabs(out[i * 2] - out[(i - 1) * 2]), 0.01f) << i;
    // Within 1024 frames, about 23 ms, the ramp reaches exactly zero.
    EXPECT_EQ(out[1023 * 2], 0.0f);
    // A voice turned down to silence still counts as playing.
    EXPECT_EQ(KitSoundPlaying(handle), 1);
    // Handle -1 is refused with -1.
    EXPECT_EQ(KitSetSoundVolume(255, -1), -1);
}

TEST_F(AudioTest, HundredsOfLoudVoicesStayUnderTheCeiling) {
    // 200 sounds at full scale and full volume, three voices each, started a little apart.
    for (int s = 0; s < 200; ++s) {
        // Square waves at full scale with half-periods of 30 to 79 frames. Odd sounds keep both
        // sides in phase and even ones invert the right side, so the sums differ between channels.
        const int period = 30 + s % 50;
        const int handle = Load("loud.wav", WavFile({1, 2, 44100, 16}, 8820, [period, s](int i, double* out) {
                                    out[0] = (i / period) % 2 ? 1.0 : -1.0;
                                    out[1] = s % 2 ? out[0] : -out[0];
                                }));
        ASSERT_GT(handle, 0);
        KitSetSoundVolume(255, handle);
        for (int v = 0; v < 3; ++v) {
            KitPlaySound(handle, 1, 1);
            // 37 frames between starts staggers the 600 voices, so their edges do not all fall on
            // the same frame.
            Mix(37);
        }
    }
    float peak = 0;
    for (int block = 0; block < 10; ++block)
        for (float v : Mix(997)) {
            // Every sample of the 9970 frames stays at or under the limiter's ceiling.
            ASSERT_LE(std::fabs(v), kLimiterCeiling);
            peak = std::max(peak, std::fabs(v));
        }
    // A peak above 0.85 shows the limiter holds the sum at the ceiling and does not pull it far
    // below.
    EXPECT_GT(peak, 0.85f) << "held down to the ceiling, not below it";
}

TEST_F(AudioTest, ALoneEffectComesThroughUnchanged) {
    // Effects are made with peaks near -1 dBFS; the game plays them at 223 unless told otherwise.
    const double peak = std::pow(10.0, -1.0 / 20);
    const std::string wav = WavFile({3, 2, 44100, 32}, 8820, [peak](int i, double* out) {
        out[0] = peak * std::sin(i * 0.09) * std::exp(-i / 3000.0);
        out[1] = -out[0];
    });
    // The same decaying sine, rounded to float here, is what the mixer should reproduce.
    std::vector<float> source(8820 * 2);
    for (int i = 0; i < 8820; ++i) {
        source[i * 2] = static_cast<float>(peak * std::sin(i * 0.09) * std::exp(-i / 3000.0));
        source[i * 2 + 1] = -source[i * 2];
    }
    for (int volume : {223, 255}) {
        SCOPED_TRACE(volume);
        const int handle = Load("se.wav", wav);
        KitSetSoundVolume(volume, handle);
        KitPlaySound(handle, 1, 1);
        const std::vector<float> out = Mix(8820 + kDelay);
        const float gain = AudioGainForVolume(volume);
        // Exact equality: a lone effect at or under -1 dBFS comes out as its own samples times the
        // gain, only delayed by kDelay frames, with nothing altered by the limiter.
        for (int i = 0; i < 8820 * 2; ++i) ASSERT_EQ(out[kDelay * 2 + i], source[i] * gain) << i;
        KitFreeSound(handle, 0);
    }
    // One at full scale lost no more than the decibel of headroom.
    const int full = Load("full.wav", WavBytes({3, 2, 44100, 32}, 4410, {1.0, -1.0}));
    KitPlaySound(full, 1, 1);
    const std::vector<float> out = Mix(4410 + kDelay);
    // 10^(-1.01/20) ≈ 0.8904. A full-scale sound may be brought down by no more than about one
    // decibel.
    EXPECT_GE(*std::max_element(out.begin(), out.end()), std::pow(10.0f, -1.01f / 20));
}

TEST_F(AudioTest, StartsBeforeTheNextMixJoinIntoOneVoice) {
    const int handle = Load("se.wav", WavBytes({1, 2, 44100, 16}, 44100, {0.1, 0.1}));
    // All ten starts land before any mixing.
    for (int i = 0; i < 10; ++i) KitPlaySound(handle, 1, 1);
    EXPECT_EQ(AudioSoundingVoices(handle), 1);
    // A single voice reads 0.1, where ten stacked copies would read 1.0.
    EXPECT_NEAR(Mix(kDelay + 10)[kDelay * 2], 0.1, 1e-3) << "one copy, not ten";
    // Once the mixer has run, a start takes a voice of its own, up to the sound's three.
    for (int i = 0; i < 5; ++i) {
        KitPlaySound(handle, 1, 1);
        KitPlaySound(handle, 1, 1);
        AudioAdvance(10);
    }
    EXPECT_EQ(AudioSoundingVoices(handle), 3);
    // The three voices of 0.1 add to 0.3.
    EXPECT_NEAR(Mix(10)[0], 0.3, 1e-3);
}

// Music as the game's is made: -17 dB RMS, peaks under -1 dBFS; chords, a bass line and a kick.
void MusicFrame(int frame, float* out) {
    // `beat` wraps every 0.5 s, so the kick repeats twice a second.
    const double t = frame / 44100.0, beat = std::fmod(t, 0.5);
    const double chord = 0.08 * (std::sin(2 * kPi * 220 * t) + std::sin(2 * kPi * 277.18 * t) +
                                 std::sin(2 * kPi * 329.63 * t));
    // The bass moves from 55 Hz to 73.4 Hz at the two-second mark.
    const double bass = 0.09 * std::sin(2 * kPi * (t < 2 ? 55 : 73.4) * t);
    const double kick = 0.6 * std::exp(-beat * 30) * std::sin(2 * kPi * 60 * beat);
    out[0] = static_cast<float>(chord + bass + kick);
    // The chord sits lower on the right, so the channels differ.
    out[1] = static_cast<float>(0.8 * chord + bass + kick);
}

// Mean square of `count` samples, in decibels: 10·log10 of the average power.
double RmsDb(const float* samples, std::size_t count) {
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i) sum += double(samples[i]) * samples[i];
    return 10 * std::log10(sum / double(count));
}

TEST_F(AudioTest, MusicKeepsItsLevel) {
    constexpr int kFrames = 44100 * 4;
    std::vector<float> source(kFrames * 2);
    for (int i = 0; i < kFrames; ++i) MusicFrame(i, &source[i * 2]);
    // Measured over both channels together, as the mix is measured below.
    const double level = RmsDb(source.data(), source.size());
    ASSERT_NEAR(level, -17.0, 1.0) << "the fixture is not like the game's music";

    const int handle = Load("bgm.ogg", EncodeOggVorbis(44100, 2, kFrames, MusicFrame));
    ASSERT_GT(handle, 0);
    for (int volume : {223, 255}) {
        SCOPED_TRACE(volume);
        KitSetSoundVolume(volume, handle);
        KitPlaySound(handle, 1, 1);
        const std::vector<float> out = Mix(kFrames + kDelay);
        // The output level should be the source level shifted by the gain in decibels. At 255 the
        // gain is 1, so the shift is 0 dB, and a -17 dB RMS track must pass the limiter within
        // half a decibel.
        EXPECT_NEAR(RmsDb(out.data() + kDelay * 2, kFrames * 2),
                    level + 20 * std::log10(AudioGainForVolume(volume)), 0.5);
    }
}

TEST_F(AudioTest, EffectWithALoopStartRepeatsFromIt) {
    int handle = Load("se.wav", WavBytes({1, 2, 44100, 16}, 4410, {0.2, 0.2}));  // 100 ms
    // The loop start is given in milliseconds: 40 ms at 44100 Hz is frame 1764.
    KitSetLoopStart(40, handle);                                                 // frame 1764
    KitPlaySound(handle, 1, 1);
    AudioAdvance(150);  // 6615 frames: 2205 past the end
    EXPECT_EQ(KitSoundPlaying(handle), 1);
    // 6615 - 4410 = 2205 frames past the end, counted on from the loop start, gives 3969.
    EXPECT_EQ(AudioVoiceFrame(handle, 0), 1764 + 2205);
}

TEST_F(AudioTest, StaleAndBadHandlesDoNothing) {
    const std::string wav = WavBytes({1, 2, 44100, 16}, 441, {0.1, 0.1});
    int first = Load("a.wav", wav);
    ASSERT_GT(first, 0);
    EXPECT_EQ(KitFreeSound(first, 0), 0);
    // After the free, a new load gets a different handle number even if it reuses the freed slot.
    int second = Load("b.wav", wav);  // may take the same slot
    ASSERT_GT(second, 0);
    EXPECT_NE(second, first);
    // The stale handle, zero, a negative value and two large values must each be refused by every
    // call.
    for (int bad : {first, 0, -1, 1 << 30, 0x7FFFFFFF}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(KitPlaySound(bad, 1, 1), -1);
        EXPECT_EQ(KitSoundPlaying(bad), -1);
        EXPECT_EQ(KitStopSound(bad), -1);
        EXPECT_EQ(KitSetLoopStart(0, bad), -1);
        EXPECT_EQ(KitFreeSound(bad, 0), -1);
    }
    // The stale handle's calls did not reach the sound now holding the slot.
    EXPECT_EQ(KitSoundPlaying(second), 0);
    Load("c.wav", wav);
    // The second sound and "c.wav" are live; the first was freed.
    EXPECT_EQ(KitLiveSoundCount(), 2);
    KitFreeAllSounds(0);
    EXPECT_EQ(KitLiveSoundCount(), 0);
    // After freeing everything, the surviving handle is refused too.
    EXPECT_EQ(KitSoundPlaying(second), -1);
}

TEST_F(AudioTest, TheTableHoldsAFixedNumberOfSounds) {
    const std::string wav = WavBytes({1, 1, 44100, 16}, 16, {0.1});
    auto load = [&wav] {
        return AudioLoadSoundFromMemory(reinterpret_cast<const std::uint8_t*>(wav.data()), wav.size(), 3);
    };
    std::vector<int> handles;
    // Loads until the table refuses one, collecting every handle given out.
    for (int handle = load(); handle > 0; handle = load()) handles.push_back(handle);
    // The table holds exactly 1024 sounds.
    EXPECT_EQ(handles.size(), 1024u);
    EXPECT_EQ(KitLiveSoundCount(), 1024);
    // Freeing one sound frees exactly one slot: the next load succeeds and the one after fails
    // again.
    KitFreeSound(handles[500], 0);
    EXPECT_GT(load(), 0);
    EXPECT_EQ(load(), -1);
}

TEST_F(AudioTest, EndingTheMixerFreesEverythingAndItStartsAgain) {
    const std::string wav = WavBytes({1, 2, 44100, 16}, 4410, {0.1, 0.1});
    int before = Load("a.wav", wav);
    KitPlaySound(before, 1, 1);
    // Ending the mixer frees every sound, including one that is still playing.
    AudioEnd();
    EXPECT_EQ(KitLiveSoundCount(), 0);
    AudioStart(false);
    // Handles from before the restart are refused.
    EXPECT_EQ(KitSoundPlaying(before), -1);
    int after = Load("a.wav", wav);
    KitPlaySound(after, 1, 1);
    // 50 ms into the 100 ms sound it is still playing; at 110 ms it has ended.
    AudioAdvance(50);
    EXPECT_EQ(KitSoundPlaying(after), 1);
    AudioAdvance(60);
    EXPECT_EQ(KitSoundPlaying(after), 0);
}

// With a device (or the dummy driver where there is no sound card) the mixer runs on its own.
TEST_F(AudioTest, DeviceModeNeverFails) {
    AudioEnd();
    // Runs against a device, so the mixer advances by itself while the test checks the calls.
    AudioStart(true);
    int handle = Load("quiet.wav", WavBytes({1, 2, 44100, 16}, 44100, {0.0, 0.0}));
    ASSERT_GT(handle, 0);
    EXPECT_EQ(KitPlaySound(handle, 1, 1), 0);
    EXPECT_EQ(KitSoundPlaying(handle), 1);
    EXPECT_EQ(KitSetSoundVolume(0, handle), 0);
    KitStopSound(handle);
    EXPECT_EQ(KitSoundPlaying(handle), 0);
    AudioEnd();
    // Returns to headless mode so TearDown ends the mixer in the state SetUp started it in.
    AudioStart(false);
}

}  // namespace
