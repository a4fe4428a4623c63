// Spoken words for the menus: tavin's voice, from the espeak-ng speech synthesiser, given a tune,
// a little vibrato, a second take layered under it and a brighter tone, and cut clean at both ends.
//
// espeak on its own sounds like a machine: an even pitch, one thin voice, and a word that stops
// dead mid-wave (with a stray tick after it). So each take is cut to the word and faded to
// silence where the word dies away, bent along a tune with a swelling vibrato by reading it at
// a varying speed (which also lifts the formants a touch: a young, bright voice), doubled with a
// second take at another pitch, stretched to the first so the consonants meet, a few cents and
// milliseconds apart, and given presence.
#include "voice.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr double kPi = 3.141592653589793;

Samples* gCapture = nullptr;

int Capture(short* wav, int count, espeak_EVENT*) {
    if (wav && gCapture) {
        for (int i = 0; i < count; ++i) gCapture->push_back(static_cast<float>(wav[i] / 32768.0));
    }
    return 0;
}

bool Speak(const char* text, const VoiceSettings& settings, int pitch, Samples& out, std::string& error) {
    static int rate = 0;
    if (rate == 0) {
        rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (rate <= 0) {
            error = "espeak-ng would not start (is espeak-ng-data installed?)";
            return false;
        }
        espeak_SetSynthCallback(Capture);
    }
    if (espeak_SetVoiceByName(settings.voice) != EE_OK) {
        error = std::string("espeak-ng has no voice ") + settings.voice;
        return false;
    }
    espeak_SetParameter(espeakRATE, settings.rate, 0);
    espeak_SetParameter(espeakPITCH, pitch, 0);
    espeak_SetParameter(espeakRANGE, settings.range, 0);
    Samples raw;
    gCapture = &raw;
    espeak_ERROR result = espeak_Synth(text, std::strlen(text) + 1, 0, POS_CHARACTER, 0,
                                       espeakCHARS_AUTO | espeakPHONEMES, nullptr, nullptr);
    espeak_Synchronize();
    gCapture = nullptr;
    if (result != EE_OK || raw.empty()) {
        error = std::string("espeak-ng could not speak ") + text;
        return false;
    }
    out = Resample(raw, static_cast<double>(rate) / kSampleRate);
    return true;
}

// The loudness over 10 ms around each sample.
std::vector<float> Envelope(const Samples& s) {
    const std::size_t half = static_cast<std::size_t>(ToSample(0.005));
    std::vector<double> sums(s.size() + 1, 0.0);
    for (std::size_t i = 0; i < s.size(); ++i) sums[i + 1] = sums[i] + double(s[i]) * s[i];
    std::vector<float> level(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        std::size_t a = i > half ? i - half : 0, b = std::min(s.size(), i + half);
        level[i] = static_cast<float>(std::sqrt((sums[b] - sums[a]) / std::max<std::size_t>(1, b - a)));
    }
    return level;
}

// Keeps the word: from where it rises out of silence to where it dies away (30 dB under its
// loudest), fading in over a few milliseconds and out over the word's last stretch, so the
// synthesiser's hard stop and anything after it are gone.
void CutToWord(Samples& s) {
    if (s.empty()) return;
    const std::vector<float> level = Envelope(s);
    const float loudest = *std::max_element(level.begin(), level.end());
    if (loudest <= 0) return;
    std::size_t first = 0, last = s.size();
    while (first < s.size() && level[first] < loudest * 0.01f) ++first;
    while (last > first && level[last - 1] < loudest * 0.0316f) --last;
    first -= std::min(first, static_cast<std::size_t>(ToSample(0.004)));
    s = Samples(s.begin() + static_cast<long>(first), s.begin() + static_cast<long>(last));
    const std::size_t fadeIn = std::min(s.size(), static_cast<std::size_t>(ToSample(0.004)));
    const std::size_t fadeOut = std::min(s.size() / 3, static_cast<std::size_t>(ToSample(0.07)));
    for (std::size_t i = 0; i < fadeIn; ++i) s[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / fadeIn));
    for (std::size_t i = 0; i < fadeOut; ++i) {
        s[s.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / fadeOut));
    }
}

// Reads `s` at a speed that follows the tune (semitones from `bendStart` to `bendEnd`, eased)
// plus a vibrato swelling in over the second half and a fixed detune. Cubic interpolation.
Samples Bend(const Samples& s, const VoiceSettings& v, double detuneCents) {
    Samples out;
    if (s.size() < 4) return s;
    const double length = static_cast<double>(s.size());
    double at = 1, vibratoPhase = 0;
    while (at < length - 2) {
        const double t = at / length;
        const double ease = t * t * (3 - 2 * t);
        const double swell = std::clamp((t - 0.4) / 0.5, 0.0, 1.0);
        vibratoPhase += 2 * kPi * 5.6 / kSampleRate;
        const double cents = 100 * (v.bendStart + (v.bendEnd - v.bendStart) * ease) + detuneCents +
                             v.vibratoCents * swell * std::sin(vibratoPhase);
        const std::size_t i = static_cast<std::size_t>(at);
        const double f = at - i;
        const double p0 = s[i - 1], p1 = s[i], p2 = s[i + 1], p3 = s[i + 2];
        out.push_back(static_cast<float>(
            p1 + 0.5 * f * (p2 - p0 + f * (2 * p0 - 5 * p1 + 4 * p2 - p3 + f * (3 * (p1 - p2) + p3 - p0)))));
        at += std::pow(2.0, cents / 1200);
    }
    return out;
}

// A peaking filter (gain in dB at `hz`), for the voice's presence.
void Presence(Samples& s, double hz, double gainDb, double q) {
    const double a = std::pow(10.0, gainDb / 40), w = 2 * kPi * hz / kSampleRate;
    const double alpha = std::sin(w) / (2 * q), c = std::cos(w);
    const double a0 = 1 + alpha / a;
    const double b0 = (1 + alpha * a) / a0, b1 = -2 * c / a0, b2 = (1 - alpha * a) / a0;
    const double a1 = -2 * c / a0, a2 = (1 - alpha / a) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& x : s) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        x = static_cast<float>(y);
    }
}

}  // namespace

bool SpeakWord(const char* text, const VoiceSettings& settings, Samples& out, std::string& error) {
    Samples lead;
    if (!Speak(text, settings, settings.pitch, lead, error)) return false;
    CutToWord(lead);
    out = Bend(lead, settings, 0);
    if (settings.layerPitch > 0) {
        Samples under;
        if (!Speak(text, settings, settings.layerPitch, under, error)) return false;
        CutToWord(under);
        // Stretched to the lead's length, then a few cents and milliseconds apart from it.
        if (!under.empty() && !lead.empty()) under = Resample(under, under.size() / double(lead.size()));
        under = Bend(under, settings, 9);
        const std::size_t delay = static_cast<std::size_t>(ToSample(0.011));
        out.resize(std::max(out.size(), under.size() + delay), 0.0f);
        for (std::size_t i = 0; i < under.size(); ++i) out[i + delay] += 0.45f * under[i];
    }
    HighPass(out, 120);
    Presence(out, 3000, settings.presenceDb, 0.9);
    LowPass(out, 9500);
    return true;
}
