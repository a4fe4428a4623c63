// The mixer: sums every sounding voice into stereo float and sends the sum through the master
// limiter, fed to an SDL audio device or, with no device, advanced by the frame clock so sounds
// still end and music still streams.
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "kit/audio.h"
#include "kit/audio/audio_probe.h"
#include "kit/audio/limiter.h"
#include "kit/audio/sound.h"

namespace {

constexpr int kMixChunk = 1024;                  // frames mixed per step
constexpr float kGainRampPerFrame = 1.0f / 256;  // a volume change settles within about 6 ms

enum class MixerMode { Off, Device, Manual };

struct MixerState {
    MixerMode mode = MixerMode::Off;
    SDL_AudioDeviceID device = 0;
    bool ownsSubsystem = false;    // we initialised SDL audio the ordinary way
    bool ownsDummyDriver = false;  // we fell back to the dummy driver
    std::uint64_t carry = 0;       // milliseconds x rate not yet worth a whole frame (Manual)
    Limiter limiter;               // the master bus: the sum of every voice goes through it
};

// Set by AudioStart, cleared by AudioEnd.
MixerState gMixer;
// Work buffers of the mixing thread (the audio callback, or the game thread without a device).
float gMusicChunk[kMixChunk * kMixChannels];
float gAdvanceChunk[kMixChunk * kMixChannels];

// A volume change moves at a fixed rate per frame, whatever the size of the chunk being mixed.
struct GainRamp {
    float start = 0;
    float step = 0;
    float target = 0;
    int frames = 0;  // frames until the target is reached
};

GainRamp RampFor(const Sound& sound) {
    float distance = std::fabs(sound.gain - sound.appliedGain);
    int frames = static_cast<int>(std::ceil(distance / kGainRampPerFrame));
    float step = frames > 0 ? (sound.gain - sound.appliedGain) / static_cast<float>(frames) : 0.0f;
    return {sound.appliedGain, step, sound.gain, frames};
}

float GainAt(const GainRamp& ramp, int frame) {
    return frame < ramp.frames ? ramp.start + ramp.step * static_cast<float>(frame) : ramp.target;
}

// `offset` is where src's first frame lies in the chunk, so every voice of a sound ramps alike.
void AddScaled(float* out, const float* src, int frames, const GainRamp& ramp, int offset) {
    if (offset >= ramp.frames) {
        for (int i = 0; i < frames * 2; ++i) out[i] += src[i] * ramp.target;
        return;
    }
    for (int i = 0; i < frames; ++i) {
        float gain = GainAt(ramp, offset + i);
        out[i * 2] += src[i * 2] * gain;
        out[i * 2 + 1] += src[i * 2 + 1] * gain;
    }
}

void MixEffectVoice(const Sound& sound, Voice& voice, float* out, int frames, const GainRamp& ramp) {
    voice.fresh = false;
    int done = 0;
    while (done < frames) {
        if (voice.frame >= sound.frames) {
            if (!sound.looping) break;
            voice.frame = EffectLoopFrame(sound);
        }
        int count = static_cast<int>(std::min<std::int64_t>(frames - done, sound.frames - voice.frame));
        AddScaled(out + done * 2, sound.pcm.data() + voice.frame * 2, count, ramp, done);
        voice.frame += count;
        done += count;
    }
    if (!sound.looping && voice.frame >= sound.frames) voice.active = false;
}

void MixMusic(Sound& sound, float* out, int frames, const GainRamp& ramp) {
    int got = ReadOggStream(*sound.stream, gMusicChunk, frames, sound.looping, sound.loopStartMs);
    AddScaled(out, gMusicChunk, got, ramp, 0);
    if (got < frames) sound.voices[0].active = false;
}

void MixSound(Sound& sound, float* out, int frames) {
    GainRamp ramp = RampFor(sound);
    for (int i = 0; i < sound.voiceCount; ++i) {
        if (!sound.voices[i].active) continue;
        if (sound.streamed) {
            MixMusic(sound, out, frames, ramp);
        } else {
            MixEffectVoice(sound, sound.voices[i], out, frames, ramp);
        }
    }
    sound.appliedGain = GainAt(ramp, frames);
}

void MixChunk(float* out, int frames) {
    std::fill(out, out + frames * kMixChannels, 0.0f);
    for (int i = 0; i < kMaxSounds; ++i) {
        Sound* sound = SoundAt(i);
        if (sound) MixSound(*sound, out, frames);
    }
    LimitInPlace(gMixer.limiter, out, frames);
}

void Mix(float* out, int frames) {
    for (int done = 0; done < frames; done += kMixChunk)
        MixChunk(out + done * kMixChannels, std::min(kMixChunk, frames - done));
}

bool AnythingSounding() {
    for (int i = 0; i < kMaxSounds; ++i) {
        const Sound* sound = SoundAt(i);
        if (!sound) continue;
        for (int v = 0; v < sound->voiceCount; ++v)
            if (sound->voices[v].active) return true;
    }
    return false;
}

void AudioCallback(void*, Uint8* stream, int length) {
    Mix(reinterpret_cast<float*>(stream), length / static_cast<int>(kMixChannels * sizeof(float)));
}

SDL_AudioDeviceID OpenDevice() {
    SDL_AudioSpec want{};
    want.freq = kMixRate;
    want.format = AUDIO_F32SYS;
    want.channels = kMixChannels;
    want.samples = kMixChunk;
    want.callback = AudioCallback;
    SDL_AudioSpec have{};
    return SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
}

// Probing for sound on a machine with no sound card and no sound server only fills the
// terminal with the sound libraries' complaints; go straight to the dummy driver there.
bool MachineMayHaveSound() {
    if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return true;
    if (access("/dev/snd", F_OK) == 0) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime) return false;
    const std::string base(runtime);
    return access((base + "/pulse/native").c_str(), F_OK) == 0 || access((base + "/pipewire-0").c_str(), F_OK) == 0;
}

// The machine's own sound first, then the dummy driver; false leaves the mixer silent.
bool StartDevice() {
    if (MachineMayHaveSound() && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        gMixer.device = OpenDevice();
        if (gMixer.device) {
            gMixer.ownsSubsystem = true;
            return true;
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (SDL_AudioInit("dummy") == 0) {
        gMixer.device = OpenDevice();
        if (gMixer.device) {
            gMixer.ownsDummyDriver = true;
            return true;
        }
        SDL_AudioQuit();
    }
    return false;
}

}  // namespace

void LockMixer() {
    if (gMixer.mode == MixerMode::Device) SDL_LockAudioDevice(gMixer.device);
}

void UnlockMixer() {
    if (gMixer.mode == MixerMode::Device) SDL_UnlockAudioDevice(gMixer.device);
}

void AudioStart(bool useDevice) {
    if (gMixer.mode != MixerMode::Off) return;
    gMixer = MixerState{};
    gMixer.mode = useDevice && StartDevice() ? MixerMode::Device : MixerMode::Manual;
    if (gMixer.mode == MixerMode::Device) SDL_PauseAudioDevice(gMixer.device, 0);
}

void AudioEnd() {
    if (gMixer.mode == MixerMode::Device) {
        SDL_CloseAudioDevice(gMixer.device);
        if (gMixer.ownsDummyDriver) SDL_AudioQuit();
        if (gMixer.ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    gMixer = MixerState{};
    FreeEverySound();
}

void AudioAdvance(std::uint32_t milliseconds) {
    if (gMixer.mode != MixerMode::Manual) return;
    std::uint64_t total = gMixer.carry + static_cast<std::uint64_t>(milliseconds) * kMixRate;
    std::uint64_t frames = total / 1000;
    gMixer.carry = total % 1000;
    // Silence through a limiter at rest changes nothing, so it need not be mixed.
    while (frames > 0 && (AnythingSounding() || !LimiterIdle(gMixer.limiter))) {
        int step = static_cast<int>(std::min<std::uint64_t>(frames, kMixChunk));
        MixChunk(gAdvanceChunk, step);
        frames -= static_cast<std::uint64_t>(step);
    }
}

int AudioMixInto(float* out, int frames) {
    if (gMixer.mode != MixerMode::Manual || !out || frames <= 0) return 0;
    Mix(out, frames);
    return frames;
}

int AudioMixRate() {
    return kMixRate;
}

int AudioMixDelay() {
    return kLimiterDelayFrames;
}
