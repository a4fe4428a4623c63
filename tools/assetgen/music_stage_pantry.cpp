// "pantry000": stage 2, the Midnight Pantry. Tiptoeing about a dark kitchen at midnight: A minor
// at an easy walking pace, the clarinet creeping through a staccato tune over pizzicato strings
// and a bass that steps on its toes, a woodblock ticking like the kitchen clock. The bassoon
// takes the tune down low while a celesta twinkles back at it; then the moon comes out from
// behind a cloud (the relative major, vibraphone and flute over soft strings); a break where
// only the bassoon creeps chromatically between the clock's ticks; and a last verse with
// everyone, turning straight back to the top.
#include <string>

#include "music.h"

namespace {

// Sections of the body, in bars from the start of the piece (the intro is bars 0-1).
constexpr int kIntro = 0, kA = 2, kA2 = 10, kB = 18, kC = 26, kA3 = 30, kEnd = 38;

const Progression kIntroChords = {"Am", "E7"};
const Progression kAChords = {"Am", "Am", "Dm", "E7", "Am", "F", "Dm E7", "Am"};
const Progression kBChords = {"F", "C", "Dm", "Am", "F", "C", "Bdim", "E7"};
const Progression kCChords = {"Am", "Dm/A", "Am", "E7"};
const Progression kA3Chords = {"Am", "Am", "Dm", "E7", "Am", "F", "Dm E7", "Am E7"};

// The tune: short steps on tiptoe, each phrase stopping to listen.
const char kTuneOpening[] =
    "A4:0.5 r:0.5 C5:0.5 r:0.5 E5:0.5 r:0.5 A5:0.5 G#5:0.5 "
    "A5:0.5 r:0.5 E5:0.5 r:0.5 C5:1 r:1 "
    "D5:0.5 r:0.5 F5:0.5 r:0.5 A5:0.5 r:0.5 D6:0.5 C6:0.5 "
    "B5:0.5 r:0.5 G#5:0.5 r:0.5 E5:1 r:1 "
    "A4:0.5 r:0.5 C5:0.5 r:0.5 E5:0.5 F5:0.5 E5:0.5 D#5:0.5 "
    "E5:0.5 r:0.5 C5:0.5 r:0.5 A4:1 r:1 "
    "D5:0.5 F5:0.5 B4:0.5 D5:0.5 G#4:0.5 B4:0.5 E5:0.5 r:0.5";
const char kTuneEnd[] = "A4:1 r:0.5 E4:0.5 A4:1 r:1";
// The last verse turns back to the top instead of stopping.
const char kTuneTurn[] = "A4:1 r:0.5 E5:0.5 G#5:0.5 B5:0.5 E5:0.5 r:0.5";

// The celesta's twinkle at the end of each phrase.
const char kTwinkle[] = "r:2 E6:0.25 A6:0.25 C7:0.5 r:1 ";

void Melody(Song& song) {
    Track& clarinet = AddTrack(song, "clarinet", 0, gm::clarinet, 108, 58, 50, 0.55);
    Track& bassoon = AddTrack(song, "bassoon", 1, gm::bassoon, 104, 70, 45, 0.6);
    Track& celesta = AddTrack(song, "celesta", 2, gm::celesta, 84, 86, 70, 0.9);
    Track& flute = AddTrack(song, "flute", 3, gm::flute, 96, 50, 60, 0.92);
    Track& vibes = AddTrack(song, "vibraphone", 4, gm::vibraphone, 92, 76, 70, 1.0);

    // The intro: the celesta peeks round the door.
    AddLine(celesta, song.BarBeat(kIntro), "r:1 E6:0.5 r:0.5 A6:0.5 r:1.5 G#6:0.5 r:0.5 B6:0.5 r:0.5 E6:1",
            78);

    // First verse: the clarinet on tiptoe.
    double at = AddLine(clarinet, song.BarBeat(kA), kTuneOpening, 96);
    AddLine(clarinet, at, kTuneEnd, 92);

    // Second verse: the bassoon takes it an octave down; the celesta answers each phrase and the
    // flute holds a long line above.
    const char lowTune[] =
        "A3:0.5 r:0.5 C4:0.5 r:0.5 E4:0.5 r:0.5 A4:0.5 G#4:0.5 "
        "A4:0.5 r:0.5 E4:0.5 r:0.5 C4:1 r:1 "
        "D4:0.5 r:0.5 F4:0.5 r:0.5 A4:0.5 r:0.5 D5:0.5 C5:0.5 "
        "B4:0.5 r:0.5 G#4:0.5 r:0.5 E4:1 r:1 "
        "A3:0.5 r:0.5 C4:0.5 r:0.5 E4:0.5 F4:0.5 E4:0.5 D#4:0.5 "
        "E4:0.5 r:0.5 C4:0.5 r:0.5 A3:1 r:1 "
        "D4:0.5 F4:0.5 B3:0.5 D4:0.5 G#3:0.5 B3:0.5 E4:0.5 r:0.5 "
        "A3:1 r:0.5 E3:0.5 A3:1 r:1";
    AddLine(bassoon, song.BarBeat(kA2), lowTune, 100);
    std::string twinkles;
    for (int i = 0; i < 4; ++i) twinkles += std::string("r:4 ") + kTwinkle;
    AddLine(celesta, song.BarBeat(kA2), twinkles, 74);
    AddLine(flute, song.BarBeat(kA2), "E5:4 C5:4 D5:4 D5:2 B4:2 C5:4 C5:4 D5:2 B4:2 A4:4", 62);

    // The moon comes out: vibraphone and flute in thirds, broad and calm.
    const char moonTune[] =
        "A5:1.5 G5:0.5 F5:1 C5:1 "
        "E5:1.5 D5:0.5 C5:1 G4:1 "
        "F5:1 A5:1 D6:1.5 C6:0.5 "
        "C6:1 B5:0.5 A5:0.5 E5:2 "
        "A5:1.5 G5:0.5 F5:1 A5:1 "
        "G5:1.5 E5:0.5 C6:1 B5:1 "
        "A5:1 F5:1 D5:1 B4:1 "
        "G#4:1 B4:1 D5:1 E5:0.5 G#5:0.5";
    AddLine(vibes, song.BarBeat(kB), moonTune, 92);
    AddLine(flute, song.BarBeat(kB),
            "F5:1.5 E5:0.5 C5:1 A4:1 "
            "C5:1.5 B4:0.5 G4:1 E4:1 "
            "D5:1 F5:1 A5:1.5 A5:0.5 "
            "A5:1 G#5:0.5 E5:0.5 C5:2 "
            "F5:1.5 E5:0.5 C5:1 F5:1 "
            "E5:1.5 C5:0.5 G5:1 G5:1 "
            "F5:1 D5:1 B4:1 G#4:1 "
            "E4:1 G#4:1 B4:1 B4:0.5 D5:0.5",
            76);

    // The break: the bassoon creeps up and back down, the celesta plinks between the ticks.
    AddLine(bassoon, song.BarBeat(kC),
            "A3:0.5 r:0.5 B3:0.5 r:0.5 C4:0.5 r:0.5 C#4:0.5 r:0.5 "
            "D4:0.5 r:0.5 D#4:0.5 r:0.5 E4:1 r:1 "
            "F4:0.5 r:0.5 E4:0.5 r:0.5 D#4:0.5 r:0.5 D4:0.5 r:0.5 "
            "C4:0.5 B3:0.5 A3:0.5 G#3:0.5 E3:1 r:1",
            104);
    AddLine(celesta, song.BarBeat(kC),
            "r:3.5 A6:0.5 r:3.5 F6:0.5 r:3.5 E6:0.5 r:2 B6:0.25 G#6:0.25 E6:0.5 r:1", 70);

    // Last verse: clarinet and flute together, the celesta sparkling an octave up.
    at = AddLine(clarinet, song.BarBeat(kA3), kTuneOpening, 90);
    AddLine(clarinet, at, kTuneTurn, 88);
    at = AddLine(flute, song.BarBeat(kA3), kTuneOpening, 60);
    AddLine(flute, at, kTuneTurn, 58);
    const char highTune[] =
        "A5:0.5 r:0.5 C6:0.5 r:0.5 E6:0.5 r:0.5 A6:0.5 G#6:0.5 "
        "A6:0.5 r:0.5 E6:0.5 r:0.5 C6:1 r:1 "
        "D6:0.5 r:0.5 F6:0.5 r:0.5 A6:0.5 r:0.5 D7:0.5 C7:0.5 "
        "B6:0.5 r:0.5 G#6:0.5 r:0.5 E6:1 r:1";
    AddLine(celesta, song.BarBeat(kA3), highTune, 50);
    AddLine(celesta, song.BarBeat(kA3 + 4), std::string(kTwinkle) + "r:4 " + kTwinkle + "r:4", 66);
}

void Accompaniment(Song& song) {
    Track& pizz = AddTrack(song, "pizzicato", 5, gm::pizzicato, 82, 40, 50, 0.9);
    Track& bass = AddTrack(song, "bass", 6, gm::acousticBass, 124, 64, 25, 0.7);
    Track& strings = AddTrack(song, "strings", 7, gm::slowStrings, 96, 64, 80, 1.0);
    Track& pad = AddTrack(song, "pad", 8, gm::warmPad, 92, 64, 80, 1.0);

    // The bass steps on its toes: root and fifth, short, with a chromatic step into the next bar.
    AddPattern(bass, song, kIntro, kIntroChords, "b.f.b.fa", 2, 33, 1, 92);
    AddPattern(pizz, song, kIntro + 1, {"E7"}, "..x...x.", 2, 52, 3, 70);
    // A soft pad under everything but the break, so the night never falls silent.
    AddPads(pad, song, kIntro, kIntroChords, 52, 3, 50);
    for (int verse : {kA, kA2}) {
        AddPattern(pizz, song, verse, kAChords, "..x...x.", 2, 52, 3, 60);
        AddPattern(bass, song, verse, kAChords, "b.f.b.fa", 2, 33, 1, 100);
        AddPads(pad, song, verse, kAChords, 52, 3, 68);
    }
    AddPads(strings, song, kA2, kAChords, 57, 3, 48);
    // The moon: long strings, the pizzicato rocking in broken chords, the bass walking softly.
    AddPads(strings, song, kB, kBChords, 53, 4, 66);
    AddPads(pad, song, kB, kBChords, 48, 3, 64);
    AddPattern(pizz, song, kB, kBChords, "0.1.2.1.", 2, 55, 3, 70);
    AddPattern(bass, song, kB, kBChords, "b...f...", 2, 33, 1, 94);
    // The break: just the bass's tiptoe under the bassoon.
    AddPattern(bass, song, kC, kCChords, "b.b.f.fa", 2, 33, 1, 90);
    AddPattern(pizz, song, kC + 2, {"Am", "E7"}, "x.......", 2, 52, 3, 70);
    // The last verse: everything, the strings holding the harmony underneath.
    AddPattern(pizz, song, kA3, kA3Chords, "..x...x.", 2, 52, 3, 62);
    AddPattern(bass, song, kA3, kA3Chords, "b.f.b.fa", 2, 33, 1, 100);
    AddPads(strings, song, kA3, kA3Chords, 53, 3, 56);
    AddPads(pad, song, kA3, kA3Chords, 52, 3, 64);
}

void Drums(Song& song) {
    Track& kit = AddTrack(song, "drums", 9, 0, 74, 64, 30, 1.0);
    // The kitchen clock: tick on one and three, tock on two and four, through nearly everything.
    AddDrums(kit, song, kIntro, kEnd - kIntro, 1, drum::woodBlockHigh, "x.x.", 48);
    AddDrums(kit, song, kIntro, kEnd - kIntro, 1, drum::woodBlockLow, ".x.x", 38);
    for (int verse : {kA, kA2, kA3}) {
        AddDrums(kit, song, verse, 8, 2, drum::kick, "x.......", 62);
        AddDrums(kit, song, verse, 8, 2, drum::sideStick, "..x...x.", 44);
        AddDrums(kit, song, verse, 8, 4, drum::shaker, "o.o.x.o.o.o.x.o.", 44);
        AddDrums(kit, song, verse + 7, 1, 4, drum::sideStick, "..........o.x.x.", 60);
    }
    AddDrums(kit, song, kA2, 8, 2, drum::closedHat, ".o.o.o.o", 40);
    AddDrums(kit, song, kA3, 8, 2, drum::closedHat, ".x.x.x.x", 44);
    AddDrums(kit, song, kA3, 1, 1, drum::triangle, "x...", 60);
    // The moon: a ride shimmering, the kick soft on one.
    AddDrums(kit, song, kB, 1, 1, drum::triangle, "x...", 64);
    AddDrums(kit, song, kB, 8, 2, drum::kick, "x.......", 60);
    AddDrums(kit, song, kB, 8, 2, drum::ride, "x.o.x.o.", 40);
    AddDrums(kit, song, kB + 7, 1, 4, drum::sideStick, "........o.o.x.x.", 58);
}

}  // namespace

Song PantrySong() {
    Song song;
    song.name = "pantry000";
    song.bpm = 100;
    song.beatsPerBar = 4;
    song.introBars = kA - kIntro;
    song.loopBars = kEnd - kA;
    song.swing = 0.06;
    song.seed = 67;
    Melody(song);
    Accompaniment(song);
    Drums(song);
    return song;
}
