// Looking into the mixer from tests, benchmarks and fuzzers; the game never calls these.
#pragma once

#include <cstddef>
#include <cstdint>

// KitLoadSound over bytes already in memory.
int AudioLoadSoundFromMemory(const std::uint8_t* data, std::size_t size, int buffers);

// Mixes `frames` stereo frames at the mix rate into out (interleaved, through the master limiter),
// exactly as AudioAdvance would. Only without a device (headless or silent); returns the frames
// mixed.
int AudioMixInto(float* out, int frames);

int AudioMixRate();
// How many frames the mix lags behind the voices: what a voice plays at frame n of its sound comes
// out of AudioMixInto at frame n + AudioMixDelay() after its start.
int AudioMixDelay();

// The source sample a music stream decodes next; -1 for a bad handle or an effect.
std::int64_t AudioStreamPosition(int handle);

// How many voices of the sound are sounding, and where voice `voice` is (effects, in mix-rate
// frames); -1 for a bad handle or voice.
int AudioSoundingVoices(int handle);
std::int64_t AudioVoiceFrame(int handle, int voice);

// Amplitude for a kit volume on the kit's curve.
float AudioGainForVolume(int volume);
