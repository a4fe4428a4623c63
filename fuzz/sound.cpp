// Sound loading from hostile bytes: WAV headers and Ogg streams, then a short loop of playing.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "kit/audio.h"
#include "kit/audio/audio_probe.h"
#include "kit/kit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool started = false;
    if (!started) {
        AudioStart(false);
        started = true;
    }
    int handle = AudioLoadSoundFromMemory(data, size, 3);
    if (handle > 0) {
        static std::vector<float> out(4096 * 2);
        KitSetLoopStart(size > 0 ? data[0] * 10 : 0, handle);
        KitPlaySound(handle, 1, 1);
        AudioMixInto(out.data(), 4096);
        KitPlaySound(handle, 1, 1);
        AudioMixInto(out.data(), 4096);
        KitFreeSound(handle, 0);
    }
    return 0;
}
