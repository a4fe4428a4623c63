// Cost of the mixer: a busy moment of play (24 effect voices and the music) per second of sound.
// "cpu_per_second_played" is the work per second of sound: 10ms would be 1% of one core.
#include <benchmark/benchmark.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "kit/audio.h"
#include "kit/audio/audio_probe.h"
#include "kit/kit.h"

namespace {

constexpr double kPi = 3.14159265358979;
constexpr int kEffects = 8;  // three voices each: 24 voices
constexpr int kMixFrames = 44100;

void Put16(std::string& out, int v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Half a second of 16-bit stereo: a falling tone with a little noise, as a hit or a shot sounds.
std::string EffectWav(int index) {
    const int rate = index % 2 ? 22050 : 44100;
    const int frames = rate / 2;
    std::string data;
    std::uint32_t noise = 12345u + static_cast<std::uint32_t>(index);
    for (int i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / rate;
        noise = noise * 1664525u + 1013904223u;
        double v = 0.2 * std::sin(2 * kPi * (600 + 150 * index) * t * (1 - t)) +
                   0.02 * ((noise >> 16) / 32768.0 - 1);
        Put16(data, static_cast<int>(v * 32767));
        Put16(data, static_cast<int>(-v * 32767));
    }
    std::string file = "RIFF";
    Put32(file, static_cast<std::uint32_t>(36 + data.size()));
    file += "WAVEfmt ";
    Put32(file, 16);
    Put16(file, 1);
    Put16(file, 2);
    Put32(file, static_cast<std::uint32_t>(rate));
    Put32(file, static_cast<std::uint32_t>(rate * 4));
    Put16(file, 4);
    Put16(file, 16);
    file += "data";
    Put32(file, static_cast<std::uint32_t>(data.size()));
    return file + data;
}

// Eight seconds of stereo chords, encoded as the game's music is.
std::string MusicOgg(int rate) {
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 2, rate, 0.4f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 3);
    ogg_packet head, commentPacket, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &head, &commentPacket, &codebooks);
    ogg_stream_packetin(&stream, &head);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebooks);
    std::string out;
    ogg_page page;
    auto append = [&out, &page] {
        out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
        out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
    };
    while (ogg_stream_flush(&stream, &page)) append();
    auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) append();
            }
        }
    };
    const double chord[] = {220, 277.18, 329.63, 440, 554.37};
    const int frames = rate * 8;
    for (int done = 0; done < frames; done += 1024) {
        int count = std::min(1024, frames - done);
        float** buffer = vorbis_analysis_buffer(&dsp, count);
        for (int i = 0; i < count; ++i) {
            double t = static_cast<double>(done + i) / rate;
            double left = 0, right = 0;
            for (int n = 0; n < 5; ++n) {
                double v = 0.08 * std::sin(2 * kPi * chord[n] * (1 + 0.5 * std::floor(t)) * t);
                left += v * (n % 2 ? 0.6 : 1.0);
                right += v * (n % 2 ? 1.0 : 0.6);
            }
            buffer[0][i] = static_cast<float>(left);
            buffer[1][i] = static_cast<float>(right);
        }
        vorbis_analysis_wrote(&dsp, count);
        drain();
    }
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page)) append();
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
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

}  // namespace
