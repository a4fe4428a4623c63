// Building blocks for the synthesised sound effects: struck modes, noise, sweeps, filters and a
// small room, all on mono float buffers at the game's sample rate.
#pragma once

#include <cstdint>
#include <vector>

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

// A fixed-seed generator, so every effect comes out the same on every build.
struct Noise {
    std::uint32_t state = 0x9e3779b9u;
    explicit Noise(std::uint32_t seed) : state(seed ? seed : 1u) {}
    float Next();  // uniform in -1..1
    double Uniform(double lo, double hi);
};

Samples Silence(double seconds);
int ToSample(double seconds);

// One struck mode: a sine starting at `start` that dies away by 60 dB over `decay` seconds.
void AddMode(Samples& out, double start, double frequency, double amplitude, double decay, double phase = 0);

// A struck object: modes at `ratios` × `frequency`, each a little quieter and shorter than the last;
// every mode is doubled with a slight detune so it shimmers instead of ringing like a test tone.
struct Strike {
    double frequency = 1000;
    std::vector<double> ratios;
    std::vector<double> gains;  // per ratio; missing entries fall off as 1 / (n + 1)
    double decay = 1.0;         // of the lowest mode
    double decayTilt = 0.6;     // each higher mode decays this much faster (per ratio step)
    double detune = 0.0015;
    double amplitude = 1.0;
};
void AddStrike(Samples& out, double start, const Strike& strike);
// A struck body: the material's modes, how much faster the high ones die, how far each mode
// strays from true.
Strike Struck(const std::vector<double>& ratios, const std::vector<double>& gains, double decayTilt,
              double detune, double frequency, double decay, double amplitude);

// Noise shaped by an attack-decay envelope, band-limited between `lowCut` and `highCut` Hz.
void AddNoiseBurst(Samples& out, Noise& noise, double start, double attack, double decay, double amplitude,
                   double lowCut, double highCut);

// A tone gliding exponentially from `fromHz` to `toHz`; `shape` 0 = sine, 1 = triangle, 2 = soft square.
void AddGlide(Samples& out, double start, double duration, double fromHz, double toHz, double amplitude,
              double attack, int shape = 0);

// Noise through a band-pass whose centre sweeps from `fromHz` to `toHz` (paper, cloth, whooshes).
void AddSweptNoise(Samples& out, Noise& noise, double start, double duration, double fromHz, double toHz,
                   double q, double amplitude);

void LowPass(Samples& samples, double cutoffHz);
void HighPass(Samples& samples, double cutoffHz);

// A small bright room (parallel combs into all-passes) mixed in at `wet`.
void AddRoom(Samples& samples, double wet, double size);

// Scales so the highest peak sits at `peakDb` dBFS (negative), then trims trailing silence and
// fades the last few milliseconds so the sound never ends on a step.
void Finish(Samples& samples, double peakDb);
double PeakDb(const Samples& samples);

// Linear-phase resampling by a ratio (>1 raises pitch and shortens), windowed-sinc interpolation.
Samples Resample(const Samples& in, double ratio);
