// The kit's sound operations: a fixed table of loaded sounds behind generation-checked handles.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "kit/audio/audio_probe.h"
#include "kit/audio/sound.h"
#include "kit/files.h"
#include "kit/harness.h"
#include "kit/kit.h"

namespace {

// Handles carry the slot's generation, so a handle kept past its KitFreeSound finds nothing
// even after the slot is reused.
constexpr int kGenerations = 0x7FFFFFFF / kMaxSounds;

struct SoundSlot {
    std::unique_ptr<Sound> sound;
    int generation = 0;
};

// Lives for the whole program; sounds come and go with KitLoadSound and KitFreeSound.
SoundSlot gSlots[kMaxSounds];

int HandleFor(int index) {
    return gSlots[index].generation * kMaxSounds + index + 1;
}

int IndexOf(int handle) {
    if (handle <= 0) return -1;
    int index = (handle - 1) % kMaxSounds;
    int generation = (handle - 1) / kMaxSounds;
    if (!gSlots[index].sound || gSlots[index].generation != generation) return -1;
    return index;
}

// Takes the sound out of its slot; the caller frees it outside the lock.
std::unique_ptr<Sound> Detach(int index) {
    std::unique_ptr<Sound> sound = std::move(gSlots[index].sound);
    gSlots[index].generation = (gSlots[index].generation + 1) % kGenerations;
    return sound;
}

bool AnyVoiceActive(const Sound& sound) {
    for (int i = 0; i < sound.voiceCount; ++i)
        if (sound.voices[i].active) return true;
    return false;
}

std::size_t BytesHeld(const Sound& sound) {
    return sound.pcm.size() * sizeof(float) + (sound.stream ? sound.stream->bytes.size() : 0);
}

int Insert(std::unique_ptr<Sound> sound) {
    std::size_t held = BytesHeld(*sound);
    LockMixer();
    for (const SoundSlot& slot : gSlots) held += slot.sound ? BytesHeld(*slot.sound) : 0;
    int handle = -1;
    for (int i = 0; i < kMaxSounds && held <= kMaxLoadedSoundBytes; ++i) {
        if (!gSlots[i].sound) {
            gSlots[i].sound = std::move(sound);
            handle = HandleFor(i);
            break;
        }
    }
    UnlockMixer();
    return handle;  // a sound that did not fit is freed here, outside the lock
}

// Runs `action` on the handle's sound under the lock; -1 for a bad handle.
template <typename Action>
int WithSound(int handle, Action action) {
    LockMixer();
    int index = IndexOf(handle);
    int result = index < 0 ? -1 : action(*gSlots[index].sound);
    UnlockMixer();
    return result;
}

int StartVoice(Sound& sound) {
    if (!AnyVoiceActive(sound)) sound.appliedGain = sound.gain;
    if (sound.streamed) {
        sound.voices[0].active = RestartOggStream(*sound.stream);
        return sound.voices[0].active ? 0 : -1;
    }
    // Starts before the mixer has run again would sound as one louder copy, not several: they
    // join the voice already waiting to start.
    for (int i = 0; i < sound.voiceCount; ++i)
        if (sound.voices[i].active && sound.voices[i].fresh) return 0;
    // Voices are taken in turn, so when all of them sound the one started longest ago restarts.
    Voice& voice = sound.voices[sound.nextVoice];
    sound.nextVoice = (sound.nextVoice + 1) % sound.voiceCount;
    voice.active = true;
    voice.fresh = true;
    voice.frame = 0;
    return 0;
}

}  // namespace

float GainForVolume(int volume) {
    if (volume <= 0) return 0;
    if (volume >= 255) return 1;
    // 1000 x log10(v / 255) hundredths of a decibel is an amplitude of sqrt(v / 255).
    return std::sqrt(static_cast<float>(volume) / 255.0f);
}

Sound* SoundAt(int index) {
    return gSlots[index].sound.get();
}

std::int64_t EffectLoopFrame(const Sound& sound) {
    std::int64_t frame = static_cast<std::int64_t>(sound.loopStartMs) * kMixRate / 1000;
    return frame < sound.frames ? frame : 0;
}

std::unique_ptr<Sound> DecodeSound(std::vector<std::uint8_t>&& bytes, int buffers) {
    auto sound = std::make_unique<Sound>();
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) {
        sound->stream = OpenOggStream(std::move(bytes));
        if (!sound->stream) return nullptr;
        sound->streamed = true;
        sound->voiceCount = 1;  // one piece of music plays once at a time
        return sound;
    }
    if (!DecodeWav(bytes.data(), bytes.size(), sound->pcm)) return nullptr;
    sound->frames = static_cast<std::int64_t>(sound->pcm.size() / kMixChannels);
    sound->voiceCount = std::clamp(buffers, 1, kMaxVoicesPerSound);
    return sound;
}

void FreeEverySound() {
    std::vector<std::unique_ptr<Sound>> doomed;
    LockMixer();
    for (int i = 0; i < kMaxSounds; ++i)
        if (gSlots[i].sound) doomed.push_back(Detach(i));
    UnlockMixer();
}

int AudioLoadSoundFromMemory(const std::uint8_t* data, std::size_t size, int buffers) {
    if (!data || size == 0 || size > kMaxSoundFileBytes) return -1;
    std::unique_ptr<Sound> sound = DecodeSound(std::vector<std::uint8_t>(data, data + size), buffers);
    return sound ? Insert(std::move(sound)) : -1;
}

int KitLoadSound(const char* path, int buffers, int) {
    std::vector<std::uint8_t> bytes;
    if (!path || !KitReadWholeFile(path, bytes, kMaxSoundFileBytes) || bytes.empty()) return -1;
    std::unique_ptr<Sound> sound = DecodeSound(std::move(bytes), buffers);
    return sound ? Insert(std::move(sound)) : -1;
}

// The game always starts sounds from the beginning, in the background.
int KitPlaySound(int handle, int, int) {
    return WithSound(handle, [](Sound& sound) { return StartVoice(sound); });
}

int KitStopSound(int handle) {
    return WithSound(handle, [](Sound& sound) {
        for (Voice& voice : sound.voices) voice.active = false;
        return 0;
    });
}

int KitSoundPlaying(int handle) {
    return WithSound(handle, [](Sound& sound) { return AnyVoiceActive(sound) ? 1 : 0; });
}

int KitSetSoundVolume(int volume, int handle) {
    return WithSound(handle, [volume](Sound& sound) {
        sound.gain = GainForVolume(volume);
        if (!AnyVoiceActive(sound)) sound.appliedGain = sound.gain;
        return 0;
    });
}

int KitSetLoopStart(int milliseconds, int handle) {
    return WithSound(handle, [milliseconds](Sound& sound) {
        sound.looping = true;
        sound.loopStartMs = std::max(milliseconds, 0);
        return 0;
    });
}

int KitFreeSound(int handle, int) {
    std::unique_ptr<Sound> doomed;
    LockMixer();
    int index = IndexOf(handle);
    if (index >= 0) doomed = Detach(index);
    UnlockMixer();
    return index < 0 ? -1 : 0;
}

int KitFreeAllSounds(int) {
    FreeEverySound();
    return 0;
}

int KitLiveSoundCount() {
    LockMixer();
    int count = 0;
    for (const SoundSlot& slot : gSlots) count += slot.sound ? 1 : 0;
    UnlockMixer();
    return count;
}

std::int64_t AudioStreamPosition(int handle) {
    std::int64_t position = -1;
    WithSound(handle, [&position](Sound& sound) {
        if (sound.streamed) position = sound.stream->position;
        return 0;
    });
    return position;
}

int AudioSoundingVoices(int handle) {
    return WithSound(handle, [](Sound& sound) {
        int count = 0;
        for (int i = 0; i < sound.voiceCount; ++i) count += sound.voices[i].active ? 1 : 0;
        return count;
    });
}

std::int64_t AudioVoiceFrame(int handle, int voice) {
    std::int64_t frame = -1;
    WithSound(handle, [&frame, voice](Sound& sound) {
        if (!sound.streamed && voice >= 0 && voice < sound.voiceCount) frame = sound.voices[voice].frame;
        return 0;
    });
    return frame;
}

float AudioGainForVolume(int volume) {
    return GainForVolume(volume);
}
