// Cost of the mixer: a busy moment of play (24 effect voices and the music) per second of sound,
// and of the master limiter alone, holding a loud mix down and letting a quiet one through.
// "cpu_per_second_played" is the work per second of sound: 10ms would be 1% of one core.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "kit/audio.h"
#include "kit/audio/audio_probe.h"
#include "kit/audio/limiter.h"
#include "kit/kit.h"
#include "support/sound_fixture.h"

namespace {

constexpr double kPi = 3.14159265358979;
constexpr int kEffects = 8;  // three voices each: 24 voices
constexpr int kMixFrames = 44100;

// Half a second of 16-bit stereo: a falling tone with a little noise, as a hit or a shot sounds.
std::string EffectWav(int index) {
    const int rate = index % 2 ? 22050 : 44100;
    std::uint32_t noise = 12345u + static_cast<std::uint32_t>(index);
    return WavFile({1, 2, rate, 16}, rate / 2, [rate, index, &noise](int i, double* out) {
        const double t = static_cast<double>(i) / rate;
        noise = noise * 1664525u + 1013904223u;
        const double v = 0.2 * std::sin(2 * kPi * (600 + 150 * index) * t * (1 - t)) +
                         0.02 * ((noise >> 16) / 32768.0 - 1);
        out[0] = v;
        out[1] = -v;
    });
}

// Eight seconds of stereo chords, encoded as the game's music is.
std::string MusicOgg(int rate) {
    const double chord[] = {220, 277.18, 329.63, 440, 554.37};
    return EncodeOggVorbis(
        rate, 2, rate * 8,
        [rate, &chord](int frame, float* out) {
            const double t = static_cast<double>(frame) / rate;
            double left = 0, right = 0;
            for (int n = 0; n < 5; ++n) {
                double v = 0.08 * std::sin(2 * kPi * chord[n] * (1 + 0.5 * std::floor(t)) * t);
                left += v * (n % 2 ? 0.6 : 1.0);
                right += v * (n % 2 ? 1.0 : 0.6);
            }
            out[0] = static_cast<float>(left);
            out[1] = static_cast<float>(right);
        },
        3);
}

int LoadBytes(const std::string& bytes) {
    return AudioLoadSoundFromMemory(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), 3);
}

void StartEffects() {
    for (int e = 0; e < kEffects; ++e) {
        int handle = LoadBytes(EffectWav(e));
        KitSetLoopStart(0, handle);  // keeps all 24 voices sounding however long the run
        KitSetSoundVolume(200, handle);
        for (int v = 0; v < 3; ++v) {
            KitPlaySound(handle, 1, 1);
            std::vector<float> skip(static_cast<std::size_t>(3000 + 700 * e) * 2);
            AudioMixInto(skip.data(), 3000 + 700 * e);  // voices at different places
        }
    }
}

void StartMusic(int rate) {
    static std::string music44 = MusicOgg(44100);
    static std::string music48 = MusicOgg(48000);
    int handle = LoadBytes(rate == 44100 ? music44 : music48);
    KitSetLoopStart(1500, handle);
    KitSetSoundVolume(223, handle);
    KitPlaySound(handle, 1, 1);
}

// One iteration mixes one second of sound.
void RunMix(benchmark::State& state) {
    std::vector<float> out(static_cast<std::size_t>(kMixFrames) * 2);
    for (auto _ : state) {
        AudioMixInto(out.data(), kMixFrames);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["cpu_per_second_played"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_MixEffectsAndMusic(benchmark::State& state) {
    AudioStart(false);
    StartEffects();
    StartMusic(static_cast<int>(state.range(0)));
    RunMix(state);
    AudioEnd();
}
BENCHMARK(BM_MixEffectsAndMusic)->Arg(44100)->Arg(48000)->Unit(benchmark::kMillisecond);

void BM_MixEffectsOnly(benchmark::State& state) {
    AudioStart(false);
    StartEffects();
    RunMix(state);
    AudioEnd();
}
BENCHMARK(BM_MixEffectsOnly)->Unit(benchmark::kMillisecond);

void BM_MixMusicOnly(benchmark::State& state) {
    AudioStart(false);
    StartMusic(static_cast<int>(state.range(0)));
    RunMix(state);
    AudioEnd();
}
BENCHMARK(BM_MixMusicOnly)->Arg(44100)->Arg(48000)->Unit(benchmark::kMillisecond);

// One iteration limits one second of sound at `level` times full scale.
void BM_Limiter(benchmark::State& state) {
    const float level = static_cast<float>(state.range(0)) / 100.0f;
    std::vector<float> second(static_cast<std::size_t>(kMixFrames) * 2), out(second.size());
    for (int i = 0; i < kMixFrames; ++i) {
        const double t = static_cast<double>(i) / kMixFrames;
        second[i * 2] =
            level * static_cast<float>(std::sin(2 * kPi * 330 * t) * (0.6 + 0.4 * std::sin(2 * kPi * 3 * t)));
        second[i * 2 + 1] = -second[i * 2];
    }
    Limiter limiter;
    for (auto _ : state) {
        out = second;
        LimitInPlace(limiter, out.data(), kMixFrames);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["cpu_per_second_played"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// Under the ceiling (the limiter at rest) and three times over it.
BENCHMARK(BM_Limiter)->Arg(80)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
