// The Midnight Pantry's critters: a mouse's squeak, a moth's flutter, the fizz of a candle wisp
// kindling and spitting embers, a pea dropping on the boards, and hot wax popping into sparks.
// Like the picnic's critters, they repeat often, so they are short, soft at the start and sit
// under the hits.
#include <algorithm>
#include <cmath>

#include "sounds.h"

namespace {

constexpr double kTau = 6.283185307179586;

void SoftStart(Samples& s, double seconds) {
    const int rise = std::min<int>(ToSample(seconds), static_cast<int>(s.size()));
    for (int i = 0; i < rise; ++i) s[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kTau / 2 * i / rise));
}

// A wooden floorboard knocked: a dull knock whose modes die at once.
Strike Board(double frequency, double decay, double amplitude) {
    return Struck({1.0, 2.45, 4.1}, {1.0, 0.3, 0.12}, 0.8, 0.01, frequency, decay, amplitude);
}

Samples Squeak() {  // a mouse: two quick chirps that bend up and fall away
    Samples s;
    AddGlide(s, 0, 0.055, 2300, 3400, 0.7, 0.004, 1);
    AddGlide(s, 0.07, 0.09, 3100, 2200, 0.8, 0.004, 1);
    AddGlide(s, 0.07, 0.09, 6200, 4400, 0.12, 0.004, 0);
    LowPass(s, 9000);
    SoftStart(s, 0.003);
    return s;
}

Samples Flutter() {  // a moth's wings: soft puffs of air beating fast, fading
    Noise noise(901);
    Samples s;
    for (int i = 0; i < 6; ++i) {
        const double t = i * 0.028;
        AddNoiseBurst(s, noise, t, 0.004, 0.018, 0.8 * (1 - i / 8.0), 500, 2600);
    }
    LowPass(s, 3500);
    SoftStart(s, 0.004);
    return s;
}

Samples Fizz() {  // a match struck, a flame catching: a scratch, then a soft rushing fizz
    Noise noise(902);
    Samples s;
    AddSweptNoise(s, noise, 0, 0.05, 5000, 2500, 2.0, 0.7);
    AddSweptNoise(s, noise, 0.03, 0.16, 1800, 4200, 0.8, 0.45);
    AddNoiseBurst(s, noise, 0.03, 0.01, 0.12, 0.25, 2500, 9000);
    SoftStart(s, 0.003);
    return s;
}

Samples Plonk() {  // a pea bouncing on the boards: a hollow knock and a smaller one after
    Noise noise(903);
    Samples s;
    AddNoiseBurst(s, noise, 0, 0.0006, 0.006, 0.4, 1200, 8000);
    AddStrike(s, 0, Board(520, 0.1, 0.9));
    AddStrike(s, 0.09, Board(560, 0.07, 0.4));
    AddGlide(s, 0, 0.05, 380, 300, 0.35, 0.002, 0);
    SoftStart(s, 0.002);
    return s;
}

Samples WaxPop() {  // a drop of hot wax bursting: a wet pop and a crackle of sparks
    Noise noise(904);
    Samples s;
    AddGlide(s, 0, 0.05, 900, 220, 0.8, 0.002, 0);
    AddNoiseBurst(s, noise, 0, 0.001, 0.04, 0.5, 300, 3500);
    for (int i = 0; i < 7; ++i) {
        const double t = 0.03 + noise.Uniform(0, 0.2);
        AddNoiseBurst(s, noise, t, 0.0005, noise.Uniform(0.004, 0.01), noise.Uniform(0.2, 0.45), 3000, 12000);
    }
    SoftStart(s, 0.002);
    return s;
}

}  // namespace

void MakePantrySoundEffects(const std::filesystem::path& dataDir, std::vector<std::string>& errors,
                            std::vector<std::string>& report) {
    const SoundEffectRecipe effects[] = {
        {"squeak000", Squeak, -9}, {"flutter000", Flutter, -8}, {"fizz000", Fizz, -12},
        {"plonk000", Plonk, -10},  {"waxPop000", WaxPop, -8},
    };
    SaveSoundEffects(dataDir, effects, errors, report);
}
