// The records the sound table and the mixer share: loaded sounds, their voices, and the
// limits every loaded file is held to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "kit/audio/ogg_stream.h"

constexpr int kMixRate = 44100;  // frames per second of everything the mixer makes
constexpr int kMixChannels = 2;  // interleaved left, right
constexpr int kMaxSounds = 1024;
constexpr int kMaxVoicesPerSound = 16;
// A decoded effect as it sits in memory (stereo float at the mix rate): about three minutes.
constexpr std::size_t kMaxDecodedEffectBytes = 64u << 20;
constexpr std::size_t kMaxSoundFileBytes = 128u << 20;
// Everything loaded at once; a data tree naming hundreds of huge sounds gets failed loads, not
// an exhausted machine.
constexpr std::size_t kMaxLoadedSoundBytes = std::size_t{1} << 30;

struct Voice {
    bool active = false;
    std::int64_t frame = 0;  // next frame to play (effects only; music keeps its place in the stream)
    bool fresh = false;      // started since the mixer last ran: a second start joins this one
};

struct Sound {
    bool streamed = false;
    std::vector<float> pcm;             // effects: interleaved stereo at kMixRate
    std::int64_t frames = 0;            // effects: frame count of pcm
    std::unique_ptr<OggStream> stream;  // music
    Voice voices[kMaxVoicesPerSound];
    int voiceCount = 1;
    int nextVoice = 0;
    float gain = 1;         // what the volume asks for
    float appliedGain = 1;  // where the mixer is on its way there (ramped to avoid zipper clicks)
    bool looping = false;
    int loopStartMs = 0;
};

// Amplitude for a kit volume: 1000 x log10(v / 255) hundredths of a decibel.
float GainForVolume(int volume);

// The table, for the mixer. Callers hold the mixer lock.
Sound* SoundAt(int index);
// The frame a looping effect resumes at (0 when the loop start lies past its end).
std::int64_t EffectLoopFrame(const Sound& sound);

// Builds a sound from a whole file (WAV or Ogg Vorbis, told apart by content); null when the
// bytes are not a sound we can play.
std::unique_ptr<Sound> DecodeSound(std::vector<std::uint8_t>&& bytes, int buffers);
// Interleaved stereo float at kMixRate; false for anything broken, unsupported or too large.
bool DecodeWav(const std::uint8_t* data, std::size_t size, std::vector<float>& out);

// The lock between the game thread and the audio callback (no-ops without a device).
void LockMixer();
void UnlockMixer();

// Frees every sound (AudioEnd).
void FreeEverySound();
