// Building blocks for the synthesised sound effects: struck modes, noise, sweeps, filters and a
// small room, all on mono float buffers at the game's sample rate.
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace {

// One full turn in radians, 2π.
constexpr double kTau = 6.283185307179586;

// A textbook two-pole filter section (RBJ cookbook), run in place.
struct Biquad {
    // The coefficients are already divided by a0, so Run treats a0 as 1; the defaults pass input
    // straight through.
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    // The last two inputs and outputs, carried between calls to Run; a copy also copies this
    // history.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    static Biquad Make(bool highPass, double cutoffHz, double q = 0.7071) {
        // The cutoff is capped at 0.45 of the sample rate, keeping w below π.
        double w = kTau * std::min(cutoffHz, kSampleRate * 0.45) / kSampleRate;
        double alpha = std::sin(w) / (2 * q), c = std::cos(w);
        double a0 = 1 + alpha;
        Biquad f;
        if (highPass) {
            f.b0 = (1 + c) / 2 / a0;
            f.b1 = -(1 + c) / a0;
        } else {
            f.b0 = (1 - c) / 2 / a0;
            f.b1 = (1 - c) / a0;
        }
        // b2 equals b0 in both the low-pass and the high-pass form.
        f.b2 = f.b0;
        f.a1 = -2 * c / a0;
        f.a2 = (1 - alpha) / a0;
        return f;
    }

    double Run(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// Only ever grows the buffer, zero-filling it, so each adder mixes into what is already there and
// can extend the sound.
void Ensure(Samples& out, std::size_t size) {
    if (out.size() < size) out.resize(size, 0.0f);
}

// Decay time to -60 dB as a per-sample multiplier.
double DecayFactor(double seconds) {
    // Returns the factor f with f^(seconds × rate) = 0.001; the 0.1 ms floor keeps a zero or
    // negative time from dividing by zero.
    return std::exp(std::log(0.001) / (std::max(seconds, 1e-4) * kSampleRate));
}

}  // namespace

float Noise::Next() {
    // xorshift32: tiny, fast and the same everywhere.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Maps the 32-bit state, 0 up to 2^32, onto −1 up to just under 1.
    return static_cast<float>(state / 2147483648.0 - 1.0);
}

double Noise::Uniform(double lo, double hi) {
    // Shifts Next's −1 to 1 range onto lo to hi.
    return lo + (hi - lo) * (Next() * 0.5 + 0.5);
}

Samples Silence(double seconds) {
    return Samples(static_cast<std::size_t>(ToSample(seconds)), 0.0f);
}

int ToSample(double seconds) {
    // Negative times clamp to sample 0; others round to the nearest sample.
    return static_cast<int>(std::lround(std::max(0.0, seconds) * kSampleRate));
}

void AddMode(Samples& out, double start, double frequency, double amplitude, double decay, double phase) {
    // Partials at or above 0.45 of the sample rate, or at zero or negative frequency, are skipped.
    if (frequency <= 0 || frequency >= kSampleRate * 0.45) return;
    int first = ToSample(start);
    // The mode runs 5% past its −60 dB time, so it has already faded when it is cut off.
    int length = ToSample(decay * 1.05);
    Ensure(out, static_cast<std::size_t>(first + length));
    double step = kTau * frequency / kSampleRate, factor = DecayFactor(decay), envelope = amplitude;
    // A 1 ms rise: a mode that starts at full level clicks.
    int rise = ToSample(0.001);
    for (int i = 0; i < length; ++i) {
        double shaped = i < rise ? envelope * i / rise : envelope;
        out[first + i] += static_cast<float>(shaped * std::sin(phase + step * i));
        envelope *= factor;
    }
}

void AddStrike(Samples& out, double start, const Strike& strike) {
    for (std::size_t n = 0; n < strike.ratios.size(); ++n) {
        double gain = n < strike.gains.size() ? strike.gains[n] : 1.0 / (n + 1);
        // Higher partials die sooner: Bell's decay 1.1 with tilt 0.5 gives the 3.01 partial 1.1 /
        // 2.005, about 0.55 s.
        double decay = strike.decay / (1 + strike.decayTilt * (strike.ratios[n] - 1));
        double f = strike.frequency * strike.ratios[n];
        // Each partial is split 60/40 with a slightly sharper twin (the third partial with Bell's
        // detune sits 0.45% higher), so the two beat; differing start phases stop them from adding
        // into one peak.
        AddMode(out, start, f, strike.amplitude * gain * 0.6, decay, 0.3 * n);
        AddMode(out, start, f * (1 + strike.detune * (n + 1)), strike.amplitude * gain * 0.4, decay * 0.9,
                1.1 * n);
    }
}

void AddNoiseBurst(Samples& out, Noise& noise, double start, double attack, double decay, double amplitude,
                   double lowCut, double highCut) {
    // At least one rise sample, so the ramp below never divides by zero.
    int first = ToSample(start), rise = std::max(1, ToSample(attack));
    int length = rise + ToSample(decay * 1.1);
    Ensure(out, static_cast<std::size_t>(first + length));
    Biquad hp = Biquad::Make(true, lowCut), lp = Biquad::Make(false, highCut);
    // Running each filter twice steepens both edges of the band; the copies are made before any
    // Run, so every stage starts from silence.
    Biquad hp2 = hp, lp2 = lp;
    double factor = DecayFactor(decay), envelope = amplitude;
    for (int i = 0; i < length; ++i) {
        double x = lp2.Run(lp.Run(hp2.Run(hp.Run(noise.Next()))));
        // The level climbs linearly to `amplitude`, and the decay starts only after the rise.
        double shaped = i < rise ? amplitude * i / rise : envelope;
        if (i >= rise) envelope *= factor;
        out[first + i] += static_cast<float>(x * shaped);
    }
}

void AddGlide(Samples& out, double start, double duration, double fromHz, double toHz, double amplitude,
              double attack, int shape) {
    int first = ToSample(start), length = ToSample(duration), rise = std::max(1, ToSample(attack));
    Ensure(out, static_cast<std::size_t>(first + length));
    double phase = 0;
    for (int i = 0; i < length; ++i) {
        double t = static_cast<double>(i) / length;
        // An exponential sweep: halfway through a 420 to 380 Hz glide it sits near 399.5 Hz, not
        // 400.
        double f = fromHz * std::pow(toHz / fromHz, t);
        // The phase is kept in cycles and accumulated sample by sample, so the changing frequency
        // never makes the waveform jump.
        phase += f / kSampleRate;
        double p = phase - std::floor(phase), v;
        if (shape == 1) {
            // Shape 1 is a triangle: 1 at p = 0, −1 at p = 0.5.
            v = 4 * std::fabs(p - 0.5) - 1;
        } else if (shape == 2) {
            // Shape 2 is a soft-clipped sine, divided by tanh(3) so its peak stays at 1.
            v = std::tanh(3 * std::sin(kTau * p)) / std::tanh(3.0);
        } else {
            v = std::sin(kTau * p);
        }
        // Rise, then a smooth fall to zero at the end.
        double envelope = i < rise ? static_cast<double>(i) / rise : 1.0;
        // Falls to zero at the last sample; at t = 0.5 the level is about 0.35.
        envelope *= std::pow(1 - t, 1.5);
        out[first + i] += static_cast<float>(v * amplitude * envelope);
    }
}

void AddSweptNoise(Samples& out, Noise& noise, double start, double duration, double fromHz, double toHz,
                   double q, double amplitude) {
    int first = ToSample(start), length = ToSample(duration);
    Ensure(out, static_cast<std::size_t>(first + length));
    // A state-variable band-pass (topology-preserving form) stays stable while its centre moves.
    double ic1 = 0, ic2 = 0, k = 1 / q;
    for (int i = 0; i < length; ++i) {
        double t = static_cast<double>(i) / length;
        double f = fromHz * std::pow(toHz / fromHz, t);
        // The filter gain is worked out again every sample from the current centre, which is what
        // lets the band move.
        double g = std::tan(kTau / 2 * std::min(f, kSampleRate * 0.45) / kSampleRate);
        double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
        double x = noise.Next();
        double v3 = x - ic2;
        double v1 = a1 * ic1 + a2 * v3;
        double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        // A quarter-sine rise over the first sixth of the sweep, then a fall by (1 − t)^1.2.
        double envelope = std::sin(kTau / 4 * std::min(1.0, t * 6)) * std::pow(1 - t, 1.2);
        // v1 is the band-pass output; multiplying by k evens the gain at the centre across
        // different q values.
        out[first + i] += static_cast<float>(v1 * k * amplitude * envelope);
    }
}

void LowPass(Samples& samples, double cutoffHz) {
    Biquad f = Biquad::Make(false, cutoffHz);
    // One pass of a two-pole section over the whole buffer, with its state carried from sample to
    // sample.
    for (float& s : samples) s = static_cast<float>(f.Run(s));
}

void HighPass(Samples& samples, double cutoffHz) {
    Biquad f = Biquad::Make(true, cutoffHz);
    for (float& s : samples) s = static_cast<float>(f.Run(s));
}

void AddRoom(Samples& samples, double wet, double size) {
    const double combMs[4] = {29.7, 37.1, 41.1, 43.7};
    const double allPassMs[2] = {5.0, 1.7};
    std::size_t dry = samples.size();
    // Silence of 1.6 × size seconds is added after the sound so the reverb tail has room.
    samples.resize(dry + static_cast<std::size_t>(ToSample(size * 1.6)), 0.0f);
    Samples wetOut(samples.size(), 0.0f);
    for (double ms : combMs) {
        // Comb delay in seconds: 29.7 ms at size 0.8 gives about 52 ms.
        int delay = std::max(1, ToSample(ms * size / 1000 * 2.2));
        // Feedback chosen so each comb's echoes fall 60 dB over `size` seconds, whatever its
        // delay.
        double feedback = std::pow(0.001, delay / (size * kSampleRate));
        std::vector<double> line(static_cast<std::size_t>(delay), 0.0);
        double damp = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            double y = line[i % delay];
            // A one-pole low-pass inside the feedback loop.
            damp = y * 0.6 + damp * 0.4;  // highs die first, as in a real room
            // Only the original samples feed the combs; the added tail feeds in zero.
            line[i % delay] = (i < dry ? samples[i] : 0.0) + damp * feedback;
            wetOut[i] += static_cast<float>(y * 0.25);
        }
    }
    for (double ms : allPassMs) {
        int delay = std::max(1, ToSample(ms / 1000));
        std::vector<double> line(static_cast<std::size_t>(delay), 0.0);
        std::size_t at = 0;
        for (float& s : wetOut) {
            double buffered = line[at];
            double input = s + buffered * 0.6;
            line[at] = input;
            at = (at + 1) % line.size();
            // An all-pass with gain 0.6 smears the echoes in time without colouring their level.
            s = static_cast<float>(buffered - input * 0.6);
        }
    }
    // The wet signal is added on top; the dry signal is not turned down.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += static_cast<float>(wetOut[i] * wet);
}

double PeakDb(const Samples& samples) {
    double peak = 0;
    for (float s : samples) peak = std::max(peak, static_cast<double>(std::fabs(s)));
    // −200 dB stands for an all-zero buffer.
    return peak > 0 ? 20 * std::log10(peak) : -200;
}

void Finish(Samples& samples, double peakDb) {
    double peak = std::pow(10.0, PeakDb(samples) / 20);
    if (peak <= 0) return;
    // The gain that brings the loudest sample exactly to `peakDb`.
    double gain = std::pow(10.0, peakDb / 20) / peak;
    for (float& s : samples) s = static_cast<float>(s * gain);
    // Trim the inaudible tail (below -66 dB of the peak), keeping a little after it.
    double floor = std::pow(10.0, (peakDb - 66) / 20);
    std::size_t last = samples.size();
    while (last > 0 && std::fabs(samples[last - 1]) < floor) --last;
    // Keeps 10 ms after the last sample above the floor.
    samples.resize(std::min(samples.size(), last + static_cast<std::size_t>(ToSample(0.01))));
    int fadeOut = std::min<int>(ToSample(0.006), static_cast<int>(samples.size()));
    for (int i = 0; i < fadeOut; ++i) {
        // A raised-cosine fade over the last 6 ms; the final sample ends at zero.
        samples[samples.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kTau / 2 * i / fadeOut));
    }
    int fadeIn = std::min<int>(ToSample(0.0005), static_cast<int>(samples.size()));
    // A 0.5 ms linear fade-in from zero.
    for (int i = 0; i < fadeIn; ++i) samples[i] *= static_cast<float>(i) / fadeIn;
}

Samples Resample(const Samples& in, double ratio) {
    if (in.empty() || ratio <= 0) return {};
    // `ratio` is input samples per output sample, so a ratio of 2 halves the length.
    std::size_t length = static_cast<std::size_t>(in.size() / ratio);
    Samples out(length, 0.0f);
    // Going down in rate, the kernel widens to cut what would otherwise fold back.
    double cutoff = std::min(1.0, 1.0 / ratio) * 0.95;
    // Half-width of the windowed sinc: ratio 1 gives 17 taps each side, ratio 2 gives 34.
    int half = static_cast<int>(std::ceil(16 / cutoff));
    for (std::size_t n = 0; n < length; ++n) {
        double centre = n * ratio;
        int first = static_cast<int>(std::floor(centre)) - half + 1;
        double sum = 0;
        for (int k = first; k < first + 2 * half; ++k) {
            if (k < 0 || k >= static_cast<int>(in.size())) continue;
            double x = k - centre;
            double sinc =
                std::fabs(x) < 1e-9 ? 1.0 : std::sin(kTau / 2 * cutoff * x) / (kTau / 2 * cutoff * x);
            // A Hann window, 1 at the centre and 0 at ±half.
            double window = 0.5 + 0.5 * std::cos(kTau / 2 * x / half);
            // Scaling by the cutoff keeps the overall gain near 1.
            sum += in[static_cast<std::size_t>(k)] * sinc * window * cutoff;
        }
        out[n] = static_cast<float>(sum);
    }
    return out;
}

// Note the order of the arguments: decayTilt and detune come before frequency, decay and
// amplitude.
Strike Struck(const std::vector<double>& ratios, const std::vector<double>& gains, double decayTilt,
              double detune, double frequency, double decay, double amplitude) {
    Strike s;
    s.frequency = frequency;
    s.ratios = ratios;
    s.gains = gains;
    s.decay = decay;
    s.decayTilt = decayTilt;
    s.detune = detune;
    s.amplitude = amplitude;
    return s;
}
