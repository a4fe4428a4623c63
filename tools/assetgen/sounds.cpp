// The sound effects of the menus and the result screen: glass clinks, pan hits, breaks, ticks,
// a bite, page turns and three spoken words, each synthesised and written as a WAV file.
#include "sounds.h"

#include <cmath>
#include <cstdio>

#include "voice.h"
#include "wav_out.h"

namespace {

// A thin drinking glass: its modes sit far apart and ring long.
const std::vector<double> kGlassRatios = {1.0, 2.32, 4.25, 6.63, 9.38};
const std::vector<double> kGlassGains = {1.0, 0.55, 0.3, 0.18, 0.1};
// A metal pan: crowded, inharmonic modes and a short life.
const std::vector<double> kPanRatios = {1.0, 1.59, 2.14, 2.3, 2.65, 2.92, 3.16, 3.5};
const std::vector<double> kPanGains = {1.0, 0.7, 0.55, 0.5, 0.35, 0.3, 0.22, 0.15};

Strike Glass(double frequency, double decay, double amplitude) {
    return Struck(kGlassRatios, kGlassGains, 0.45, 0.0012, frequency, decay, amplitude);
}

Strike Pan(double frequency, double decay, double amplitude) {
    return Struck(kPanRatios, kPanGains, 0.5, 0.004, frequency, decay, amplitude);
}

// The tiny tick of a hard object meeting glass or metal.
void Tick(Samples& out, Noise& noise, double at, double amplitude, double lowCut) {
    AddNoiseBurst(out, noise, at, 0.0004, 0.006, amplitude, lowCut, 16000);
}

Samples Glass000() {  // stage changed, game started: one bright clink
    Noise noise(101);
    Samples s;
    Tick(s, noise, 0, 0.5, 3000);
    AddStrike(s, 0, Glass(1480, 0.9, 1.0));
    AddRoom(s, 0.18, 0.6);
    return s;
}

Samples Glass001() {  // hover: a light, short tink
    Noise noise(102);
    Samples s;
    Tick(s, noise, 0, 0.35, 4000);
    AddStrike(s, 0, Glass(2350, 0.28, 0.8));
    AddRoom(s, 0.12, 0.4);
    return s;
}

Samples Glass003() {  // tutorial hover: a quick two-note ti-ting
    Noise noise(103);
    Samples s;
    Tick(s, noise, 0, 0.25, 4000);
    AddStrike(s, 0, Glass(1975, 0.22, 0.6));
    Tick(s, noise, 0.065, 0.3, 4000);
    AddStrike(s, 0.065, Glass(2637, 0.35, 0.8));
    AddRoom(s, 0.14, 0.45);
    return s;
}

Samples Glass004() {  // confirm: two glasses clinked together, a cheerful toast
    Noise noise(104);
    Samples s;
    Tick(s, noise, 0, 0.6, 2500);
    AddStrike(s, 0, Glass(1318.5, 1.1, 0.9));
    Tick(s, noise, 0.045, 0.5, 2500);
    AddStrike(s, 0.045, Glass(1760, 1.2, 1.0));
    // A high shimmer on top, the sparkle of the toast.
    AddStrike(s, 0.05, Glass(3520, 0.6, 0.25));
    AddRoom(s, 0.2, 0.7);
    return s;
}

Samples PansBottom000() {  // difficulty changed: a frying pan struck on its bottom
    Noise noise(201);
    Samples s;
    AddNoiseBurst(s, noise, 0, 0.001, 0.03, 0.5, 300, 6000);
    AddGlide(s, 0, 0.12, 140, 70, 0.7, 0.002);  // the thump of the hand behind it
    AddStrike(s, 0, Pan(196, 1.3, 1.0));
    AddRoom(s, 0.15, 0.5);
    LowPass(s, 9000);
    return s;
}

Samples PansBottom001() {  // hover on a difficulty arrow: a light tap on a small pan
    Noise noise(202);
    Samples s;
    AddNoiseBurst(s, noise, 0, 0.0006, 0.012, 0.4, 800, 9000);
    AddStrike(s, 0, Pan(330, 0.35, 0.8));
    AddRoom(s, 0.1, 0.35);
    return s;
}

Samples Break003() {  // new record: a burst of glass sparkles with a rising chime
    Noise noise(301);
    Samples s;
    AddNoiseBurst(s, noise, 0, 0.002, 0.18, 0.5, 2500, 14000);
    // Shards: many tiny glass modes, thick at first, thinning out.
    for (int i = 0; i < 42; ++i) {
        double t = std::pow(noise.Uniform(0, 1), 2.2) * 0.7;
        double f = noise.Uniform(2600, 7200);
        AddStrike(s, t, Glass(f, noise.Uniform(0.06, 0.22), noise.Uniform(0.08, 0.22)));
    }
    // The celebration: a quick major arpeggio of glass bells.
    const double notes[4] = {1046.5, 1318.5, 1568.0, 2093.0};
    for (int i = 0; i < 4; ++i) AddStrike(s, 0.06 + i * 0.07, Glass(notes[i], 0.9, 0.55));
    AddRoom(s, 0.22, 0.8);
    return s;
}

Samples Break008() {  // play mode toggled: a crisp snap, like breaking a cracker
    Noise noise(302);
    Samples s;
    AddNoiseBurst(s, noise, 0, 0.0005, 0.04, 0.9, 1200, 7000);
    AddGlide(s, 0, 0.05, 700, 220, 0.5, 0.0008, 1);
    // Crumbs: a few smaller cracks right after.
    for (int i = 0; i < 6; ++i) {
        double t = 0.02 + noise.Uniform(0, 0.12);
        AddNoiseBurst(s, noise, t, 0.0003, noise.Uniform(0.005, 0.015), noise.Uniform(0.15, 0.4), 2000, 9000);
    }
    AddRoom(s, 0.1, 0.3);
    return s;
}

Samples Shot002() {  // score tick: a tiny bright blip, repeated every frame while counting
    Samples s;
    AddGlide(s, 0, 0.045, 1900, 1650, 0.7, 0.001, 0);
    AddGlide(s, 0, 0.03, 3800, 3300, 0.25, 0.001, 0);
    return s;
}

Samples Paku001() {  // defeat-count tick: a cartoon bite, "paku"
    Noise noise(401);
    Samples s;
    AddGlide(s, 0, 0.06, 950, 320, 0.8, 0.002, 2);                  // the mouth opening: "pa"
    AddNoiseBurst(s, noise, 0.055, 0.0005, 0.02, 0.6, 1500, 8000);  // the teeth meeting: "ku"
    AddGlide(s, 0.055, 0.05, 420, 260, 0.5, 0.001, 1);
    LowPass(s, 7000);
    return s;
}

Samples PageTurn(std::uint32_t seed, double fromHz, double toHz, double flapAt) {
    Noise noise(seed);
    Samples s;
    AddSweptNoise(s, noise, 0, 0.26, fromHz, toHz, 2.4, 0.9);
    AddSweptNoise(s, noise, 0.03, 0.2, fromHz * 1.8, toHz * 1.8, 3.0, 0.3);
    // The paper's edge crinkling as it bends.
    for (int i = 0; i < 7; ++i) {
        double t = noise.Uniform(0.02, 0.22);
        AddNoiseBurst(s, noise, t, 0.0003, 0.004, noise.Uniform(0.1, 0.3), 3000, 12000);
    }
    AddNoiseBurst(s, noise, flapAt, 0.004, 0.05, 0.5, 120, 1200);  // the page landing
    HighPass(s, 90);
    return s;
}

// Voices: tavin, a bright and cheerful young cook (voice.cpp shapes the synthesiser's take); a
// little room makes the words sit in the menus, and the room's tail dies away to silence.
bool Voice(const char* text, VoiceSettings settings, Samples& out, std::string& error) {
    if (!SpeakWord(text, settings, out, error)) return false;
    AddRoom(out, 0.1, 0.3);
    return true;
}

}  // namespace

void SaveSoundEffect(const std::filesystem::path& folder, const char* name, Samples& s, double peakDb,
                     std::vector<std::string>& errors, std::vector<std::string>& report) {
    Finish(s, peakDb);
    std::filesystem::path file = folder / (std::string(name) + ".wav");
    if (!WriteWav16(file, s)) errors.push_back("cannot write " + file.string());
    char line[160];
    std::snprintf(line, sizeof line, "%-14s %5.0f ms  peak %5.1f dBFS", name, s.size() * 1000.0 / kSampleRate,
                  PeakDb(s));
    report.push_back(line);
}

void SaveSoundEffects(const std::filesystem::path& dataDir, const SoundEffectRecipe* recipes,
                      std::size_t count, std::vector<std::string>& errors, std::vector<std::string>& report) {
    const std::filesystem::path folder = dataDir / "audio" / "se";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    for (std::size_t i = 0; i < count; ++i) {
        Samples s = recipes[i].make();
        SaveSoundEffect(folder, recipes[i].name, s, recipes[i].peakDb, errors, report);
    }
}

void MakeSoundEffects(const std::filesystem::path& dataDir, std::vector<std::string>& errors,
                      std::vector<std::string>& report) {
    std::filesystem::path folder = dataDir / "audio" / "se";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // Peaks near -1 dBFS; the hover sounds and the per-frame ticks sit lower so they never
    // shout over the clicks they accompany.
    const SoundEffectRecipe effects[] = {
        {"glass000", Glass000, -1},
        {"glass001", Glass001, -4},
        {"glass003", Glass003, -4},
        {"glass004", Glass004, -1},
        {"pansBottom000", PansBottom000, -1},
        {"pansBottom001", PansBottom001, -4},
        {"break003", Break003, -1},
        {"break008", Break008, -1},
        {"shot002", Shot002, -7},
        {"paku001", Paku001, -5},
        {"page000", [] { return PageTurn(501, 900, 4200, 0.2); }, -2},
        {"page001", [] { return PageTurn(502, 4200, 900, 0.17); }, -2},
    };
    SaveSoundEffects(dataDir, effects, errors, report);
    struct Word {
        const char* name;
        const char* text;
        VoiceSettings settings;
    };
    const Word words[] = {
        // "Ready?" dips, then lifts into the question; "Go!" rings out high with a wobble of
        // excitement; "unh" is a short effort that falls away.
        {"voice_ready", "Ready?", {"en-us+m3", 88, 95, 160, -1, 4, 35, 82, 4}},
        {"voice_go", "Go!", {"en-us+m3", 92, 90, 160, 2, 2, 40, 86, 5}},
        {"voice_unh", "[['Vn]]", {"en-us+m3", 80, 70, 130, 1, -3, 25, 74, 3}},
    };
    for (const Word& word : words) {
        Samples s;
        std::string error;
        if (!Voice(word.text, word.settings, s, error)) {
            errors.push_back(error);
            continue;
        }
        SaveSoundEffect(folder, word.name, s, -1, errors, report);
    }
    MakeStorySoundEffects(dataDir, errors, report);
    MakePlaySoundEffects(dataDir, errors, report);
    MakeCombatSoundEffects(dataDir, errors, report);
    MakePantrySoundEffects(dataDir, errors, report);
}
