// The story shows' sound effects: a chime for each caption, critters tiptoeing, a whoosh, a puff
// of steam, an owl in the night, birds at dawn, crickets at dusk, a paper lantern and a lamp
// catching light, and moths' wings, each synthesised and written as a WAV file.
#include <cmath>
#include <cstdio>
#include <string>

#include "sounds.h"
#include "wav_out.h"

namespace {

Strike Bell(double frequency, double decay, double amplitude) {
    Strike s;
    s.frequency = frequency;
    s.ratios = {1.0, 2.0, 3.01, 4.2, 5.4};
    s.gains = {1.0, 0.4, 0.22, 0.12, 0.06};
    s.decay = decay;
    s.decayTilt = 0.5;
    s.detune = 0.0015;
    s.amplitude = amplitude;
    return s;
}

Samples Chime() {  // a caption appears: three soft bells rising, like a music box opening
    Samples s;
    const double notes[3] = {1318.5, 1568.0, 2093.0};
    for (int i = 0; i < 3; ++i) AddStrike(s, i * 0.11, Bell(notes[i], 1.1, 0.7 - i * 0.1));
    AddRoom(s, 0.25, 0.8);
    return s;
}

Samples Tiptoe() {  // little feet hurrying on wood: quick, light taps in an uneven run
    Noise noise(611);
    Samples s = Silence(0.62);
    double t = 0;
    for (int i = 0; i < 9; ++i) {
        double pitch = (i % 2) ? 880 : 740;
        AddNoiseBurst(s, noise, t, 0.0006, 0.018, 0.55, 500, 3500);
        AddGlide(s, t, 0.03, pitch, pitch * 0.8, 0.35, 0.0008, 1);
        t += noise.Uniform(0.05, 0.075);
    }
    LowPass(s, 5000);
    AddRoom(s, 0.08, 0.3);
    return s;
}

Samples Whoosh() {  // something quick passing by
    Noise noise(612);
    Samples s;
    AddSweptNoise(s, noise, 0, 0.42, 400, 2400, 1.6, 1.0);
    AddSweptNoise(s, noise, 0.05, 0.32, 900, 4200, 2.2, 0.4);
    HighPass(s, 120);
    return s;
}

Samples SteamPuff() {  // viruz bursts out of a cloud of steam: a hiss with bright sparkles
    Noise noise(613);
    Samples s;
    AddSweptNoise(s, noise, 0, 0.7, 5200, 1800, 1.2, 0.9);
    AddNoiseBurst(s, noise, 0, 0.004, 0.3, 0.6, 2500, 12000);
    for (int i = 0; i < 14; ++i) {
        double t = 0.08 + std::pow(noise.Uniform(0, 1), 1.6) * 0.6;
        AddStrike(s, t, Bell(noise.Uniform(2400, 5200), noise.Uniform(0.15, 0.35), noise.Uniform(0.1, 0.25)));
    }
    AddGlide(s, 0.05, 0.25, 520, 1040, 0.35, 0.01, 0);  // a little rising "pop" of arrival
    AddRoom(s, 0.22, 0.7);
    return s;
}

Samples Hoot() {  // an owl in the night: hoo... hoo-hoo
    Samples s;
    const double starts[3] = {0, 0.46, 0.66};
    const double lengths[3] = {0.32, 0.16, 0.3};
    for (int i = 0; i < 3; ++i) {
        AddGlide(s, starts[i], lengths[i], 420, 380, 0.7, 0.04, 0);
        AddGlide(s, starts[i], lengths[i], 840, 760, 0.08, 0.04, 0);
    }
    LowPass(s, 2500);
    AddRoom(s, 0.3, 0.9);
    return s;
}

Samples Birds() {  // birdsong at dawn: a few quick chirps
    Noise noise(614);
    Samples s;
    double t = 0;
    for (int i = 0; i < 7; ++i) {
        double from = noise.Uniform(2600, 3400), to = from * noise.Uniform(1.25, 1.5);
        if (i % 3 == 2) std::swap(from, to);
        AddGlide(s, t, 0.055, from, to, 0.6, 0.004, 0);
        t += (i % 3 == 2) ? 0.18 : 0.075;
    }
    AddRoom(s, 0.2, 0.6);
    return s;
}

Samples Crickets() {  // crickets at dusk: two of them trilling in turn, far off in the grass
    Samples s = Silence(1.6);
    const double calls[][2] = {{0.0, 4600}, {0.42, 4150}, {0.8, 4600}, {1.18, 4150}};
    for (const auto& call : calls) {
        // A trill is a quick run of chirps, each a short bright pulse.
        for (int k = 0; k < 7; ++k) AddGlide(s, call[0] + k * 0.028, 0.016, call[1], call[1] * 0.97, 0.5, 0.002, 0);
    }
    AddRoom(s, 0.35, 0.9);
    return s;
}

Samples Lantern() {  // a paper lantern catching light: a soft breath of flame and a small bell
    Noise noise(615);
    Samples s;
    AddSweptNoise(s, noise, 0, 0.3, 700, 2200, 1.4, 0.5);
    AddStrike(s, 0.05, Bell(1760, 0.9, 0.55));
    AddStrike(s, 0.12, Bell(2637, 0.7, 0.3));
    AddRoom(s, 0.3, 0.8);
    return s;
}

Samples LampOn() {  // a lamp turned up: a click, a warm swell of flame and a shimmer
    Noise noise(616);
    Samples s;
    AddNoiseBurst(s, noise, 0, 0.0005, 0.012, 0.7, 1500, 7000);
    AddSweptNoise(s, noise, 0.02, 0.55, 300, 1400, 1.1, 0.7);
    AddGlide(s, 0.03, 0.5, 196, 262, 0.35, 0.08, 1);
    for (int i = 0; i < 5; ++i) AddStrike(s, 0.12 + i * 0.05, Bell(1568 * (1 + i * 0.25), 0.5, 0.18));
    LowPass(s, 9000);
    AddRoom(s, 0.3, 0.8);
    return s;
}

Samples Flutter() {  // moths' wings: soft papery beats, quickening as they fly off
    Noise noise(617);
    Samples s = Silence(0.6);
    double t = 0;
    for (int i = 0; i < 12; ++i) {
        AddNoiseBurst(s, noise, t, 0.004, 0.03, 0.6, 600, 3000);
        t += 0.055 - i * 0.002;
    }
    AddRoom(s, 0.15, 0.5);
    return s;
}

}  // namespace

void MakeStorySoundEffects(const std::filesystem::path& dataDir, std::vector<std::string>& errors,
                           std::vector<std::string>& report) {
    // Scenery sounds (footsteps, birds, the owl) sit under the music; the events stand out.
    const SoundEffectRecipe effects[] = {
        {"story_chime", Chime, -3},         {"story_tiptoe", Tiptoe, -6}, {"story_whoosh", Whoosh, -4},
        {"story_steamPuff", SteamPuff, -2}, {"story_hoot", Hoot, -6},     {"story_birds", Birds, -7},
        {"story_crickets", Crickets, -14},  {"story_lantern", Lantern, -5}, {"story_lampOn", LampOn, -3},
        {"story_flutter", Flutter, -7},
    };
    SaveSoundEffects(dataDir, effects, errors, report);
}
