// "picnicHill000": stage 1, a sunny day out with critters to chase. A skipping march in D at a
// brisk pace: flute and xylophone share the tune over off-beat banjo and a bouncing bass; the
// trumpet takes the second verse, the oboe a broader middle part over strings, then a
// call-and-response break where the beat thins out before everyone comes back for the last verse.
#include "music.h"

namespace {

// Sections of the body, in bars from the start of the piece (the intro is bars 0-1).
constexpr int kIntro = 0, kA = 2, kA2 = 10, kB = 18, kC = 26, kA3 = 34, kEnd = 42;

const Progression kIntroChords = {"D", "A7"};
const Progression kAChords = {"D", "G", "Em", "A", "D", "G", "A7", "D"};
const Progression kBChords = {"Bm", "G", "D", "A", "Bm", "G", "Em7", "A7"};
const Progression kCChords = {"G", "A", "F#m", "Bm", "Em", "A", "D/F# G", "A7"};
const Progression kA3Chords = {"D", "G", "Em", "A", "D", "G", "G A7", "D A7"};

// The tune's first six bars, shared by every verse.
const char kTuneOpening[] =
    "F#5:0.5 A5:0.5 D6:1 A5:0.5 F#5:0.5 A5:1 "
    "B5:0.5 A5:0.5 G5:0.5 B5:0.5 D6:1.5 B5:0.5 "
    "G5:0.5 F#5:0.5 E5:0.5 G5:0.5 B5:1 G5:1 "
    "A5:0.75 B5:0.25 A5:0.5 G5:0.5 F#5:0.5 E5:0.5 C#5:1 "
    "F#5:0.5 A5:0.5 D6:1 E6:0.5 D6:0.5 A5:1 "
    "B5:0.5 D6:0.5 G6:1 F#6:0.5 E6:0.5 D6:1";

void Melody(Song& song) {
    Track& flute = AddTrack(song, "flute", 0, gm::flute, 110, 56, 45, 0.88);
    Track& xylophone = AddTrack(song, "xylophone", 2, gm::xylophone, 100, 78, 40, 1.0);
    Track& trumpet = AddTrack(song, "trumpet", 1, gm::trumpet, 96, 60, 40, 0.85);
    Track& oboe = AddTrack(song, "oboe", 3, gm::oboe, 104, 70, 50, 0.95);
    Track& glock = AddTrack(song, "glockenspiel", 7, gm::glockenspiel, 60, 84, 55, 0.6);

    AddLine(xylophone, song.BarBeat(kIntro),
            "r:2 D6:0.5 A5:0.5 F#5:0.5 A5:0.5 r:2 E5:0.5 G5:0.5 A5:0.5 C#6:0.5", 92);

    // First verse: the flute sings, the xylophone doubles it an octave down.
    double at = AddLine(flute, song.BarBeat(kA), kTuneOpening);
    AddLine(flute, at, "C#6:0.5 D6:0.5 E6:0.5 C#6:0.5 A5:0.5 G5:0.5 E5:1 D5:1 F#5:0.5 A5:0.5 D6:1.5 r:0.5");
    at = AddLine(xylophone, song.BarBeat(kA), kTuneOpening, 70);
    AddLine(xylophone, at,
            "C#6:0.5 D6:0.5 E6:0.5 C#6:0.5 A5:0.5 G5:0.5 E5:1 D5:1 F#5:0.5 A5:0.5 D6:1.5 r:0.5", 70);

    // Second verse: the trumpet, with the flute answering each phrase end.
    at = AddLine(trumpet, song.BarBeat(kA2), kTuneOpening);
    AddLine(trumpet, at, "E6:0.75 D6:0.25 C#6:0.5 B5:0.5 A5:0.5 B5:0.5 C#6:1 D6:2! r:1 A4:0.5 C#5:0.5");
    AddLine(flute, song.BarBeat(kA2 + 1), "r:3 A6:0.25 B6:0.25 A6:0.5", 78);
    AddLine(flute, song.BarBeat(kA2 + 3), "r:3 E6:0.5 C#6:0.5", 78);
    AddLine(flute, song.BarBeat(kA2 + 5), "r:3 F#6:0.25 G6:0.25 F#6:0.5", 78);

    // The middle: broader, the oboe over strings.
    AddLine(oboe, song.BarBeat(kB),
            "D5:1 F#5:1 B5:1.5 A5:0.5 "
            "G5:1 B5:1 D6:2 "
            "A5:1.5 F#5:0.5 D5:1 F#5:1 "
            "E5:3 r:1 "
            "D5:1 F#5:1 B5:1 C#6:1 "
            "D6:1.5 C#6:0.5 B5:1 G5:1 "
            "E5:1 G5:1 B5:1 D6:1 "
            "C#6:2 E6:1! r:1");

    // The break: the xylophone calls, the flute answers.
    AddLine(xylophone, song.BarBeat(kC),
            "B5:0.5 D6:0.5 B5:0.5 G5:0.5 r:2 "
            "C#6:0.5 E6:0.5 C#6:0.5 A5:0.5 r:2 "
            "A5:0.5 C#6:0.5 A5:0.5 F#5:0.5 r:2 "
            "B5:0.5 D6:0.5 F#6:1 D6:0.5 B5:0.5 F#5:1 "
            "G5:0.5 B5:0.5 E6:1 B5:0.5 G5:0.5 E5:1 "
            "A5:0.5 C#6:0.5 E6:1 G6:1 E6:1 "
            "F#6:1 D6:1 G6:1 D6:1 "
            "E6:0.5 D6:0.5 C#6:0.5 B5:0.5 A5:0.5 G5:0.5 F#5:0.5 E5:0.5",
            100);
    AddLine(flute, song.BarBeat(kC),
            "r:2 D5:0.5 G5:0.5 B5:1 "
            "r:2 E5:0.5 A5:0.5 C#6:1 "
            "r:2 C#5:0.5 F#5:0.5 A5:1",
            88);

    // Last verse: flute and trumpet together, the glockenspiel sparkling on top, and a run
    // that leads straight back into the first verse.
    const char lastRound[] =
        "B5:0.5 D6:0.5 G6:1 E6:0.5 C#6:0.5 A5:1 D6:1.5 A5:0.5 F#5:0.5 A5:0.5 D5:0.5 E5:0.5";
    at = AddLine(flute, song.BarBeat(kA3), kTuneOpening, 96);
    AddLine(flute, at, lastRound, 96);
    at = AddLine(trumpet, song.BarBeat(kA3), kTuneOpening, 78);
    AddLine(trumpet, at, lastRound, 78);
    at = AddLine(glock, song.BarBeat(kA3), kTuneOpening, 64);
    AddLine(glock, at, lastRound, 64);
}

void Accompaniment(Song& song) {
    Track& banjo = AddTrack(song, "banjo", 8, 105, 84, 40, 35, 0.55);
    Track& bass = AddTrack(song, "bass", 5, gm::acousticBass, 108, 64, 20, 0.8);
    Track& strings = AddTrack(song, "strings", 6, gm::strings, 66, 64, 70, 1.0);
    Track& pizz = AddTrack(song, "pizzicato", 10, gm::pizzicato, 86, 90, 45);

    AddPattern(banjo, song, kIntro, kIntroChords, ".x.x.x.x", 2, 55, 4, 74);
    AddPattern(bass, song, kIntro, kIntroChords, "b...f.ba", 2, 36, 1, 88);
    struct Verse {
        int bar;
        const Progression* chords;
    };
    for (const Verse& verse : {Verse{kA, &kAChords}, Verse{kA2, &kAChords}, Verse{kA3, &kA3Chords}}) {
        AddPattern(banjo, song, verse.bar, *verse.chords, ".x.x.x.x", 2, 55, 4, 72);
        AddPattern(bass, song, verse.bar, *verse.chords, "b.f.o.f.", 2, 36, 1, 96);
    }
    AddPads(strings, song, kA2, kAChords, 57, 3, 44);
    AddPads(strings, song, kB, kBChords, 54, 4, 60);
    AddPattern(pizz, song, kB, kBChords, "0.1.2.1.", 2, 54, 3, 70);
    AddPattern(bass, song, kB, kBChords, "b...f...", 2, 36, 1, 92);
    // The break: the band steps back to bass and pizzicato, then builds.
    AddPattern(pizz, song, kC, kCChords, "x...x...", 2, 55, 3, 74);
    AddPattern(bass, song, kC, kCChords, "b..b..fa", 2, 36, 1, 94);
    AddPattern(banjo, song, kC + 4, {"Em", "A", "D/F# G", "A7"}, ".x.x.xxx", 2, 55, 4, 70);
    AddPads(strings, song, kA3, kA3Chords, 57, 4, 54);
}

void Drums(Song& song) {
    Track& kit = AddTrack(song, "drums", 9, 0, 96, 64, 25, 1.0);
    AddDrums(kit, song, kIntro, 1, 2, drum::closedHat, "x.x.x.x.", 60);
    AddDrums(kit, song, kIntro + 1, 1, 4, drum::snare, "........o.x.x.xX", 76);
    for (int section : {kA, kA2, kA3}) {
        AddDrums(kit, song, section, 1, 1, drum::crash, "x...", 84);
        AddDrums(kit, song, section, 8, 2, drum::kick, "x...x...", 94);
        AddDrums(kit, song, section, 8, 2, drum::snare, "..x...x.", 80);
        AddDrums(kit, song, section, 8, 2, drum::closedHat, "xoxoxoxo", 58);
        AddDrums(kit, song, section + 7, 1, 4, drum::snare, "............o.xX", 80);
    }
    AddDrums(kit, song, kA2, 8, 2, drum::tambourine, ".x.x.x.x", 50);
    AddDrums(kit, song, kA3, 8, 2, drum::tambourine, "xxxxxxxx", 48);
    AddDrums(kit, song, kB, 1, 1, drum::crash, "x...", 78);
    AddDrums(kit, song, kB, 8, 2, drum::kick, "x.....x.", 86);
    AddDrums(kit, song, kB, 8, 2, drum::sideStick, "..x...x.", 70);
    AddDrums(kit, song, kB, 8, 2, drum::ride, "xoxoxoxo", 52);
    AddDrums(kit, song, kB + 7, 1, 4, drum::snare, "........o.o.x.xX", 78);
    // The break: woodblocks and shaker, the kick creeping back in its second half.
    AddDrums(kit, song, kC, 8, 2, drum::woodBlockHigh, "x..x..x.", 72);
    AddDrums(kit, song, kC, 8, 4, drum::shaker, "xoxoxoxoxoxoxoxo", 50);
    AddDrums(kit, song, kC + 4, 4, 2, drum::kick, "x...x...", 84);
    AddDrums(kit, song, kC + 6, 2, 2, drum::clap, "..x...x.", 70);
    AddDrums(kit, song, kC + 7, 1, 4, drum::snare, "....o.o.x.x.xxxX", 84);
}

}  // namespace

Song PicnicHillSong() {
    Song song;
    song.name = "picnicHill000";
    song.bpm = 144;
    song.beatsPerBar = 4;
    song.introBars = kA - kIntro;
    song.loopBars = kEnd - kA;
    song.seed = 41;
    Melody(song);
    Accompaniment(song);
    Drums(song);
    return song;
}
