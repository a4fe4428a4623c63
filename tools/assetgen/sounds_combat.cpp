// The sound effects of a fight: each weapon's shot as it leaves (the heroes' ladle, pepper
// shaker, fork, tea kettle, rolling pin and whisk; the critters' seed spit, crumb tick and
// sting) and the shots that burst (the steam ring, a seed pod, a splash of broth).
//
// Shots are fired several times a second and many at once, so each is short (under a fifth of
// a second), starts softly (a hard edge clicks when a hundred of them stack), carries no room
// tail, and sits at the loudness of the hits; the critters' sit a few decibels under the
// heroes', so the player's own weapon leads and a swarm's chatter stays behind it.
#include <algorithm>
#include <cmath>

#include "sounds.h"

namespace {

constexpr double kTau = 6.283185307179586;

// A pan or a pot lid: crowded, inharmonic modes.
Strike Pan(double frequency, double decay, double amplitude) {
    return Struck({1.0, 1.59, 2.14, 2.3, 2.65, 2.92}, {1.0, 0.7, 0.55, 0.45, 0.3, 0.22}, 0.5, 0.004,
                  frequency, decay, amplitude);
}

// Wood or a hard crumb: a dull knock whose modes die at once.
Strike Knock(double frequency, double decay, double amplitude) {
    return Struck({1.0, 2.7, 5.4}, {1.0, 0.35, 0.15}, 0.8, 0.01, frequency, decay, amplitude);
}

// A drinking glass, for the shimmer of steam.
Strike Glass(double frequency, double decay, double amplitude) {
    return Struck({1.0, 2.32, 4.25, 6.63}, {1.0, 0.5, 0.25, 0.12}, 0.45, 0.0012, frequency, decay, amplitude);
}

// A raised-cosine rise over the first `seconds`, so a sound stacked on many others never clicks.
void SoftStart(Samples& s, double seconds) {
    const int rise = std::min<int>(ToSample(seconds), static_cast<int>(s.size()));
    for (int i = 0; i < rise; ++i) s[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kTau / 2 * i / rise));
}

// Loudness wobbling `rate` times a second by `depth`: a whirr.
void Tremolo(Samples& s, double rate, double depth) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        s[i] *= static_cast<float>(1 - depth * (0.5 + 0.5 * std::cos(kTau * rate * t)));
    }
}

// ---- the heroes' shots ------------------------------------------------------------------

Samples Slosh() {  // the ladle flings broth: a wet slosh with a bubble in it
    Noise noise(801);
    Samples s;
    AddSweptNoise(s, noise, 0, 0.15, 650, 1900, 2.5, 1.0);
    AddGlide(s, 0.03, 0.05, 300, 650, 0.35, 0.006, 0);
    AddGlide(s, 0.075, 0.045, 430, 820, 0.25, 0.005, 0);
    LowPass(s, 5000);
    SoftStart(s, 0.004);
    return s;
}

Samples Shake() {  // the pepper shaker: three quick rattles of grains
    Noise noise(802);
    Samples s;
    const double level[3] = {1.0, 0.85, 0.7};
    for (int k = 0; k < 3; ++k) {
        const double t = k * 0.04;
        AddNoiseBurst(s, noise, t, 0.006, 0.045, level[k], 2500, 9000);
        for (int g = 0; g < 3; ++g)
            AddNoiseBurst(s, noise, t + noise.Uniform(0.004, 0.03), 0.002, 0.006, 0.2, 4000, 12000);
    }
    SoftStart(s, 0.003);
    return s;
}

Samples Clatter() {  // the fork flies: a small bright clatter of tines
    Noise noise(803);
    Samples s;
    AddNoiseBurst(s, noise, 0, 0.002, 0.012, 0.5, 3000, 12000);
    AddStrike(s, 0, Pan(2350, 0.09, 0.6));
    AddNoiseBurst(s, noise, 0.032, 0.002, 0.01, 0.35, 3000, 12000);
    AddStrike(s, 0.032, Pan(3050, 0.07, 0.42));
    SoftStart(s, 0.003);
    return s;
}

Samples Hiss() {  // the tea kettle lets go a puff of steam
    Noise noise(804);
    Samples s;
    AddSweptNoise(s, noise, 0, 0.18, 5200, 2600, 1.2, 1.0);
    AddNoiseBurst(s, noise, 0, 0.015, 0.07, 0.35, 3000, 10000);
    HighPass(s, 1500);
    SoftStart(s, 0.006);
    return s;
}

Samples Thump() {  // the rolling pin is thrown: a wooden thump
    Noise noise(805);
    Samples s;
    AddGlide(s, 0, 0.12, 180, 80, 1.0, 0.004, 0);
    AddStrike(s, 0, Knock(320, 0.07, 0.5));
    AddNoiseBurst(s, noise, 0, 0.003, 0.02, 0.4, 200, 1500);
    SoftStart(s, 0.003);
    return s;
}

Samples Whirl() {  // the whisk: a quick whirr of air
    Noise noise(806);
    Samples s;
    AddSweptNoise(s, noise, 0, 0.17, 1200, 3200, 4, 1.0);
    AddGlide(s, 0, 0.16, 500, 900, 0.15, 0.01, 1);
    Tremolo(s, 45, 0.6);
    SoftStart(s, 0.005);
    return s;
}

// ---- the critters' shots ------------------------------------------------------------------

Samples Spit() {  // a beetle spits a seed pod: "ptoo"
    Noise noise(811);
    Samples s;
    AddNoiseBurst(s, noise, 0, 0.003, 0.025, 0.8, 600, 3000);
    AddGlide(s, 0, 0.07, 520, 220, 0.6, 0.004, 0);
    SoftStart(s, 0.003);
    return s;
}

Samples Tick() {  // an ant flicks a crumb: a tiny dry tick
    Noise noise(812);
    Samples s;
    AddStrike(s, 0, Knock(1500, 0.03, 0.8));
    AddNoiseBurst(s, noise, 0, 0.002, 0.008, 0.4, 2000, 8000);
    SoftStart(s, 0.002);
    return s;
}

Samples Sting() {  // a bee darts its sting: a short buzzing zip
    Noise noise(813);
    Samples s;
    AddGlide(s, 0, 0.09, 620, 980, 0.6, 0.006, 2);
    AddSweptNoise(s, noise, 0, 0.09, 3000, 6500, 3, 0.4);
    Tremolo(s, 110, 0.35);
    LowPass(s, 7000);
    SoftStart(s, 0.004);
    return s;
}

// ---- shots bursting -----------------------------------------------------------------------

Samples RingBurst() {  // the steam puff bursts into its ring: a soft whoomp and a rush of steam
    Noise noise(821);
    Samples s;
    AddGlide(s, 0, 0.2, 140, 60, 0.8, 0.006, 0);
    AddSweptNoise(s, noise, 0, 0.35, 600, 4200, 1.0, 0.9);
    AddStrike(s, 0.02, Glass(1975, 0.3, 0.12));
    SoftStart(s, 0.004);
    AddRoom(s, 0.1, 0.25);
    return s;
}

Samples SeedBurst() {  // a seed pod bursts: a pop and seeds pattering out
    Noise noise(822);
    Samples s;
    AddNoiseBurst(s, noise, 0, 0.002, 0.03, 0.8, 500, 5000);
    AddGlide(s, 0, 0.05, 620, 250, 0.7, 0.003, 0);
    for (int i = 0; i < 6; ++i) {
        const double t = 0.03 + noise.Uniform(0, 0.13);
        AddStrike(s, t, Knock(noise.Uniform(900, 1600), 0.025, noise.Uniform(0.15, 0.35)));
    }
    SoftStart(s, 0.003);
    return s;
}

Samples Splash() {  // the broth splashes: a wet splat and a few bubbles
    Noise noise(823);
    Samples s;
    AddSweptNoise(s, noise, 0, 0.22, 2600, 700, 2.0, 1.0);
    AddGlide(s, 0, 0.12, 420, 180, 0.4, 0.005, 2);
    for (int i = 0; i < 3; ++i) AddGlide(s, 0.08 + 0.04 * i, 0.03, 600, 1200, 0.2, 0.002, 0);
    LowPass(s, 6000);
    SoftStart(s, 0.003);
    return s;
}

}  // namespace

void MakeCombatSoundEffects(const std::filesystem::path& dataDir, std::vector<std::string>& errors,
                            std::vector<std::string>& report) {
    // Peaks chosen so the loudest 30 ms of each sits where the hits sit (hitPop000, squish000):
    // the heroes' shots level with them, the critters' a few decibels under.
    const SoundEffectRecipe effects[] = {
        {"slosh000", Slosh, -9},         {"shake000", Shake, -2.5},
        {"clatter000", Clatter, -5},     {"hiss000", Hiss, -8},
        {"thump000", Thump, -10},        {"whirl000", Whirl, -8},
        {"spit000", Spit, -12},          {"tick000", Tick, -7},
        {"sting000", Sting, -15.5},      {"ringBurst000", RingBurst, -10},
        {"seedBurst000", SeedBurst, -7}, {"splash000", Splash, -9},
    };
    SaveSoundEffects(dataDir, effects, errors, report);
}
