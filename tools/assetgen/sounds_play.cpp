// The sound effects of play: hits, pops and squishes as critters fall, their arrivals, the bite of
// eaten food, weapons taken up, thrown away and broken, level-ups, and viruz losing and finding
// its steam. Hits and arrivals repeat often, so they are short and sit low; the big moments are
// bright and brief.
#include <cmath>
#include <cstdio>
#include <string>

#include "sounds.h"
#include "wav_out.h"

namespace {

constexpr double kTau = 6.283185307179586;

// A drinking glass: far-apart modes that ring.
Strike Glass(double frequency, double decay, double amplitude) {
    return Struck({1.0, 2.32, 4.25, 6.63}, {1.0, 0.5, 0.25, 0.12}, 0.45, 0.0012, frequency, decay, amplitude);
}

// A pan or a pot lid: crowded, inharmonic modes.
Strike Pan(double frequency, double decay, double amplitude) {
    return Struck({1.0, 1.59, 2.14, 2.3, 2.65, 2.92}, {1.0, 0.7, 0.55, 0.45, 0.3, 0.22}, 0.5, 0.004,
                  frequency, decay, amplitude);
}

// Wood or a beetle's shell: a dull knock whose modes die at once.
Strike Knock(double frequency, double decay, double amplitude) {
    return Struck({1.0, 2.7, 5.4}, {1.0, 0.35, 0.15}, 0.8, 0.01, frequency, decay, amplitude);
}

// A buzzing wing: a soft square wobbling in loudness, gliding from one pitch to another.
void AddBuzz(Samples& out, double start, double duration, double fromHz, double toHz, double amplitude) {
    int first = ToSample(start), length = ToSample(duration);
    if (out.size() < static_cast<std::size_t>(first + length)) out.resize(first + length, 0.0f);
    double phase = 0, wobble = 0;
    for (int i = 0; i < length; ++i) {
        double t = static_cast<double>(i) / length;
        double f = fromHz * std::pow(toHz / fromHz, t);
        phase += f / kSampleRate;
        wobble += 28.0 / kSampleRate;
        double v = std::tanh(2.5 * std::sin(kTau * phase)) * (0.75 + 0.25 * std::sin(kTau * wobble));
        double envelope = std::min(1.0, t * 20) * std::pow(1 - t, 1.2);
        out[first + i] += static_cast<float>(v * amplitude * envelope);
    }
}

void Click(Samples& s, Noise& noise, double at, double amplitude, double lowCut) {
    AddNoiseBurst(s, noise, at, 0.0004, 0.006, amplitude, lowCut, 15000);
}

// ---- hits ----------------------------------------------------------------------------

Samples HitPop() {  // a character's shot lands on a critter: a soft, quick pop
    Noise noise(701);
    Samples s;
    Click(s, noise, 0, 0.5, 1500);
    AddGlide(s, 0, 0.06, 720, 240, 0.9, 0.001, 0);
    AddNoiseBurst(s, noise, 0, 0.001, 0.03, 0.3, 400, 3000);
    return s;
}

Samples HitTonk() {  // a critter's shot strikes a hero: a "tonk" on a little pot
    Noise noise(702);
    Samples s;
    AddNoiseBurst(s, noise, 0, 0.0008, 0.02, 0.5, 600, 7000);
    AddGlide(s, 0, 0.09, 260, 120, 0.6, 0.001, 0);
    AddStrike(s, 0, Pan(520, 0.35, 0.8));
    AddRoom(s, 0.1, 0.3);
    return s;
}

Samples Squish(std::uint32_t seed, double length, double pitch) {  // into jelly or jam
    Noise noise(seed);
    Samples s;
    AddSweptNoise(s, noise, 0, length, 2400 * pitch, 500 * pitch, 3.0, 1.0);
    AddGlide(s, 0, length * 0.7, 380 * pitch, 140 * pitch, 0.6, 0.004, 2);
    // Wet little bubbles after the splat.
    for (int i = 0; i < 4; ++i) {
        double t = length * (0.35 + 0.15 * i);
        AddGlide(s, t, 0.035, 500 * pitch, 1100 * pitch, 0.25, 0.002, 0);
    }
    LowPass(s, 6000);
    return s;
}

Samples Clink() {  // a shot glances off something hard: a small bright metal tink
    Noise noise(704);
    Samples s;
    Click(s, noise, 0, 0.6, 3000);
    AddStrike(s, 0, Pan(1850, 0.22, 0.8));
    AddRoom(s, 0.1, 0.3);
    return s;
}

// ---- arrivals ------------------------------------------------------------------------

Samples Dirt() {  // an ant digs up out of the ground: crumbly earth
    Noise noise(711);
    Samples s;
    for (int i = 0; i < 10; ++i) {
        double t = 0.02 + noise.Uniform(0, 0.2);
        AddNoiseBurst(s, noise, t, 0.001, noise.Uniform(0.01, 0.03), noise.Uniform(0.3, 0.7), 150, 2500);
    }
    AddNoiseBurst(s, noise, 0, 0.02, 0.12, 0.4, 100, 900);
    return s;
}

Samples Buzz() {  // a bee buzzes in
    Samples s;
    AddBuzz(s, 0, 0.32, 210, 250, 0.8);
    AddBuzz(s, 0, 0.32, 420, 500, 0.2);
    LowPass(s, 4000);
    return s;
}

Samples Bloop() {  // a jelly slime drops in: a bubbly bloop
    Samples s;
    AddGlide(s, 0, 0.09, 260, 720, 0.9, 0.004, 0);
    AddGlide(s, 0.08, 0.07, 420, 900, 0.4, 0.004, 0);
    AddRoom(s, 0.1, 0.3);
    return s;
}

Samples Rustle() {  // a beetle pushes out of the leaves
    Noise noise(714);
    Samples s;
    AddSweptNoise(s, noise, 0, 0.28, 3000, 6000, 1.4, 0.6);
    for (int i = 0; i < 8; ++i) {
        double t = noise.Uniform(0, 0.24);
        AddNoiseBurst(s, noise, t, 0.001, 0.012, noise.Uniform(0.2, 0.5), 2000, 9000);
    }
    HighPass(s, 300);
    return s;
}

Samples Poof() {  // something appears in a puff: a soft breath of air with a twinkle
    Noise noise(715);
    Samples s;
    AddSweptNoise(s, noise, 0, 0.25, 600, 2200, 1.2, 0.8);
    AddNoiseBurst(s, noise, 0, 0.005, 0.08, 0.4, 200, 1500);
    AddStrike(s, 0.05, Glass(2637, 0.3, 0.25));
    return s;
}

// ---- critters falling ----------------------------------------------------------------

Samples Pop() {  // an ant pops: a cork-like pop and a tiny ring
    Noise noise(721);
    Samples s;
    Click(s, noise, 0, 0.7, 800);
    AddGlide(s, 0, 0.07, 900, 260, 0.9, 0.0008, 0);
    AddNoiseBurst(s, noise, 0.005, 0.001, 0.05, 0.35, 300, 4000);
    AddStrike(s, 0.02, Glass(1760, 0.18, 0.2));
    return s;
}

Samples Bzzt() {  // a bee is beaten: its buzz drops away
    Noise noise(722);
    Samples s;
    Click(s, noise, 0, 0.5, 1200);
    AddBuzz(s, 0, 0.38, 320, 90, 0.8);
    AddGlide(s, 0, 0.06, 800, 300, 0.4, 0.001, 0);
    LowPass(s, 5000);
    return s;
}

Samples Crack(std::uint32_t seed, int cracks, double spread, double pitch) {  // a shell or wicker breaks
    Noise noise(seed);
    Samples s;
    AddNoiseBurst(s, noise, 0, 0.0005, 0.05, 1.0, 800, 9000);
    AddStrike(s, 0, Knock(210 * pitch, 0.12, 0.9));
    for (int i = 0; i < cracks; ++i) {
        double t = 0.01 + std::pow(noise.Uniform(0, 1), 1.5) * spread;
        AddNoiseBurst(s, noise, t, 0.0003, noise.Uniform(0.006, 0.02), noise.Uniform(0.25, 0.6), 1500, 10000);
        AddStrike(s, t, Knock(noise.Uniform(300, 700) * pitch, 0.05, noise.Uniform(0.15, 0.35)));
    }
    AddRoom(s, 0.1, 0.3);
    return s;
}

// ---- the heroes ----------------------------------------------------------------------

Samples Paku() {  // food eaten: "paku", and a little ting of love
    Noise noise(731);
    Samples s;
    AddGlide(s, 0, 0.055, 1050, 360, 0.8, 0.002, 2);
    AddNoiseBurst(s, noise, 0.05, 0.0005, 0.018, 0.55, 1500, 8000);
    AddGlide(s, 0.05, 0.045, 460, 280, 0.45, 0.001, 1);
    AddStrike(s, 0.1, Glass(2093, 0.35, 0.3));
    LowPass(s, 9000);
    return s;
}

Samples Pickup() {  // a weapon taken up: a quick two-note glass "ti-ding" with a shimmer
    Noise noise(732);
    Samples s;
    Click(s, noise, 0, 0.3, 3000);
    AddStrike(s, 0, Glass(1568, 0.5, 0.7));
    AddStrike(s, 0.07, Glass(2349, 0.8, 0.9));
    AddStrike(s, 0.09, Glass(4699, 0.3, 0.15));
    AddRoom(s, 0.18, 0.5);
    return s;
}

Samples Toss() {  // a weapon thrown away: a whoosh and a clatter as it lands
    Noise noise(733);
    Samples s;
    AddSweptNoise(s, noise, 0, 0.22, 2400, 500, 1.6, 0.8);
    AddStrike(s, 0.2, Knock(420, 0.08, 0.7));
    AddStrike(s, 0.26, Knock(510, 0.06, 0.4));
    AddNoiseBurst(s, noise, 0.2, 0.0005, 0.02, 0.4, 800, 6000);
    return s;
}

Samples Shatter() {  // a weapon item breaks: a small crockery shatter
    Noise noise(734);
    Samples s;
    AddNoiseBurst(s, noise, 0, 0.001, 0.12, 0.8, 1800, 12000);
    for (int i = 0; i < 20; ++i) {
        double t = std::pow(noise.Uniform(0, 1), 2) * 0.35;
        AddStrike(s, t, Glass(noise.Uniform(2200, 5600), noise.Uniform(0.05, 0.15), noise.Uniform(0.1, 0.3)));
    }
    AddStrike(s, 0, Knock(330, 0.1, 0.6));
    AddRoom(s, 0.12, 0.4);
    return s;
}

Samples Bonk() {  // tavin knocked down: a pan bonk and a falling slide whistle
    Noise noise(735);
    Samples s;
    AddNoiseBurst(s, noise, 0, 0.001, 0.03, 0.6, 300, 6000);
    AddGlide(s, 0, 0.1, 150, 70, 0.8, 0.002, 0);
    AddStrike(s, 0, Pan(240, 1.0, 1.0));
    AddGlide(s, 0.12, 0.55, 1300, 320, 0.45, 0.02, 0);
    AddRoom(s, 0.15, 0.5);
    return s;
}

Samples LevelUp() {  // a hero grows: a bright rising arpeggio of glasses and a shimmer
    Samples s;
    const double notes[5] = {1046.5, 1318.5, 1568.0, 2093.0, 2637.0};
    for (int i = 0; i < 5; ++i) AddStrike(s, i * 0.065, Glass(notes[i], 0.9, 0.6 + 0.08 * i));
    for (int i = 0; i < 6; ++i) AddStrike(s, 0.3 + i * 0.03, Glass(3136.0 * (1 + 0.12 * (i % 3)), 0.4, 0.15));
    AddGlide(s, 0, 0.35, 523, 1046, 0.25, 0.01, 1);
    AddRoom(s, 0.25, 0.8);
    return s;
}

Samples PowerUp() {  // a weapon grows: pan tings stepping up
    Samples s;
    const double notes[3] = {784.0, 1046.5, 1568.0};
    for (int i = 0; i < 3; ++i) AddStrike(s, i * 0.06, Pan(notes[i], 0.45, 0.7));
    AddGlide(s, 0, 0.22, 392, 1568, 0.3, 0.005, 2);
    AddRoom(s, 0.15, 0.5);
    return s;
}

Samples WispDown() {  // viruz runs out of steam: a kettle's whistle sagging into a hiss
    Noise noise(738);
    Samples s;
    AddGlide(s, 0, 0.75, 1500, 420, 0.7, 0.02, 0);
    AddGlide(s, 0, 0.75, 3000, 840, 0.12, 0.02, 0);
    AddSweptNoise(s, noise, 0.05, 0.8, 4200, 900, 1.5, 0.45);
    AddRoom(s, 0.2, 0.6);
    return s;
}

Samples ComeBack() {  // viruz bursts back: a rising whistle into a bell chord
    Noise noise(739);
    Samples s;
    AddSweptNoise(s, noise, 0, 0.3, 900, 5200, 1.4, 0.5);
    AddGlide(s, 0, 0.28, 520, 1560, 0.5, 0.01, 0);
    const double chord[3] = {1318.5, 1661.2, 1975.5};
    for (int i = 0; i < 3; ++i) AddStrike(s, 0.26 + i * 0.02, Glass(chord[i], 1.0, 0.6));
    AddRoom(s, 0.25, 0.8);
    return s;
}

}  // namespace

void MakePlaySoundEffects(const std::filesystem::path& dataDir, std::vector<std::string>& errors,
                          std::vector<std::string>& report) {
    // Hits and arrivals can play many times a second, so they sit well below the level-ups.
    const SoundEffectRecipe effects[] = {
        {"hitPop000", HitPop, -9},
        {"hitTonk000", HitTonk, -5},
        {"squish000", [] { return Squish(703, 0.14, 1.0); }, -8},
        {"squish001", [] { return Squish(723, 0.26, 0.8); }, -5},
        {"clink000", Clink, -9},
        {"dirt000", Dirt, -11},
        {"buzz000", Buzz, -13},
        {"bloop000", Bloop, -11},
        {"rustle000", Rustle, -11},
        {"poof000", Poof, -9},
        {"pop000", Pop, -6},
        {"bzzt000", Bzzt, -7},
        {"crack000", [] { return Crack(724, 5, 0.12, 1.0); }, -5},
        {"crack001", [] { return Crack(725, 12, 0.3, 1.4); }, -4},
        {"paku000", Paku, -4},
        {"pickup000", Pickup, -3},
        {"whoosh000", Toss, -5},
        {"break000", Shatter, -3},
        {"bonk000", Bonk, -1},
        {"levelUp000", LevelUp, -2},
        {"powerUp000", PowerUp, -3},
        {"wispDown000", WispDown, -4},
        {"comeBack000", ComeBack, -2},
    };
    SaveSoundEffects(dataDir, effects, errors, report);
}
