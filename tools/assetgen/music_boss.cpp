// "boss000": the fight with a stage's boss, a kitchen march at the double. D minor at a gallop:
// trumpet and xylophone hammer out the tune over a tuba's oom-pah and stabbing strings, with
// woodblocks and a cowbell for ladles on pans. The strings take the tune back from the brass,
// a heroic turn to F major gives the horns their say, then a break where the xylophone calls,
// the brass answers and a piccolo shrieks like a kettle on the boil, before a last full verse
// and a climb over the dominant that runs straight back to the top.
#include "music.h"

namespace {

// Sections of the body, in bars from the start of the piece (the intro is bars 0-1).
constexpr int kIntro = 0, kA = 2, kA2 = 10, kB = 18, kC = 26, kA3 = 34, kClimb = 42, kEnd = 50;

const Progression kIntroChords = {"Dm", "A7"};
const Progression kAChords = {"Dm", "A7", "Dm", "Gm", "Bb", "Gm A7", "A7", "Dm"};
const Progression kBChords = {"F", "C", "Dm", "Bb", "Gm", "C", "F", "A7"};
const Progression kCChords = {"Dm", "Dm", "Gm", "A7", "Dm", "Dm", "Bb", "A7"};
const Progression kClimbChords = {"Dm/A", "A7", "Dm/A", "A7", "Bb", "Gm", "A7", "A7"};

// The tune: dotted marching steps that climb and tumble.
const char kTune[] =
    "A4:0.75 A4:0.25 D5:0.5 E5:0.5 F5:1 D5:1 "
    "E5:0.75 E5:0.25 C#5:0.5 E5:0.5 A5:1 E5:1 "
    "F5:0.5 E5:0.5 D5:0.5 F5:0.5 A5:1 D6:1 "
    "Bb5:0.75 A5:0.25 G5:0.5 F5:0.5 G5:1 D5:1 "
    "F5:0.5 G5:0.5 A5:0.5 Bb5:0.5 D6:1.5 Bb5:0.5 "
    "G5:0.5 A5:0.5 Bb5:0.5 G5:0.5 E5:1 C#5:1 "
    "A5:0.75 G5:0.25 F5:0.5 E5:0.5 D5:0.5 C#5:0.5 E5:1 "
    "D5:1! A4:0.5 D5:0.5 D5:1! r:1";

// A countermelody for the second verse: long notes under the strings' tune.
const char kCounter[] =
    "D5:2 F5:2 E5:2 C#5:2 D5:2 A5:2 G5:2 Bb5:2 "
    "D6:2 F5:2 G5:1 Bb5:1 A5:2 E5:2 G5:2 F5:2 r:2";

void Melody(Song& song) {
    Track& trumpet = AddTrack(song, "trumpet", 0, gm::trumpet, 112, 58, 35, 0.8);
    Track& xylophone = AddTrack(song, "xylophone", 2, gm::xylophone, 100, 80, 35, 1.0);
    Track& violin = AddTrack(song, "violin", 3, gm::violin, 100, 46, 45, 0.85);
    Track& horn = AddTrack(song, "horn", 4, gm::frenchHorn, 108, 70, 50, 0.95);
    Track& piccolo = AddTrack(song, "piccolo", 7, gm::piccolo, 84, 86, 40, 0.9);
    Track& glock = AddTrack(song, "glockenspiel", 11, gm::glockenspiel, 62, 90, 50, 0.6);

    // The intro: the xylophone climbs the minor chord to the first downbeat.
    AddLine(xylophone, song.BarBeat(kIntro),
            "r:4 A4:0.25 D5:0.25 F5:0.25 A5:0.25 D6:0.25 F6:0.25 A6:0.5 E6:0.5 C#6:0.5 A5:1", 96);

    // First verse: trumpet with the xylophone an octave up.
    AddLine(trumpet, song.BarBeat(kA), kTune, 110);
    AddLine(xylophone, song.BarBeat(kA), kTune, 80);
    // Second verse: the violins take the tune, the horn holds a line under it.
    AddLine(violin, song.BarBeat(kA2), kTune, 104);
    AddLine(horn, song.BarBeat(kA2), kCounter, 78);
    AddLine(xylophone, song.BarBeat(kA2 + 7), "r:2 A5:0.25 Bb5:0.25 C6:0.25 C#6:0.25", 84);

    // The heroic turn: the horn sings broad and high, the trumpet answers at the ends.
    AddLine(horn, song.BarBeat(kB),
            "C5:1.5 F5:0.5 A5:2 "
            "G5:1.5 E5:0.5 C5:2 "
            "D5:1 F5:1 A5:1 D6:1 "
            "C6:1.5 Bb5:0.5 F5:2 "
            "G5:1 Bb5:1 D6:1.5 C6:0.5 "
            "Bb5:1 A5:1 G5:1 E5:1 "
            "F5:1.5 G5:0.5 A5:1 C6:1 "
            "C#6:2 E6:1! r:1",
            104);
    AddLine(trumpet, song.BarBeat(kB + 1), "r:2 C6:0.5 A5:0.5 G5:1", 80);
    AddLine(trumpet, song.BarBeat(kB + 3), "r:2 D6:0.5 C6:0.5 Bb5:1", 80);
    AddLine(trumpet, song.BarBeat(kB + 5), "r:2 E6:0.5 D6:0.5 C6:1", 82);

    // The break: the xylophone calls, the brass barks back, the kettle whistles.
    AddLine(xylophone, song.BarBeat(kC),
            "D6:0.25 C#6:0.25 D6:0.5 A5:0.5 F5:0.5 r:2 "
            "D6:0.25 C#6:0.25 D6:0.5 A5:0.5 F5:0.5 r:2 "
            "G5:0.25 A5:0.25 Bb5:0.5 D6:0.5 G6:0.5 r:2 "
            "A5:0.25 C#6:0.25 E6:0.5 G6:0.5 A6:0.5 r:2 "
            "D6:0.25 C#6:0.25 D6:0.5 A5:0.5 F5:0.5 r:2 "
            "F6:0.25 E6:0.25 F6:0.5 D6:0.5 A5:0.5 r:2 "
            "Bb5:0.5 D6:0.5 F6:0.5 D6:0.5 Bb5:0.5 F5:0.5 D5:0.5 F5:0.5 "
            "E5:0.5 A5:0.5 C#6:0.5 E6:0.5 G6:0.5 E6:0.5 C#6:0.5 A5:0.5",
            100);
    for (int bar : {kC, kC + 1, kC + 4, kC + 5}) {
        AddLine(trumpet, song.BarBeat(bar), "r:2 D5+F5:0.5! r:0.5 D5+F5:0.5! r:0.5", 96);
    }
    AddLine(trumpet, song.BarBeat(kC + 2), "r:2 D5+G5:0.5! r:0.5 D5+Bb5:0.5! r:0.5", 96);
    AddLine(trumpet, song.BarBeat(kC + 3), "r:2 E5+A5:0.5! r:0.5 E5+C#6:0.5! r:0.5", 96);
    // The whistle: a shrill trill that swells as the pot boils over.
    AddLine(piccolo, song.BarBeat(kC + 3),
            "r:1 A6:0.125 Bb6:0.125 A6:0.125 Bb6:0.125 A6:0.125 Bb6:0.125 A6:0.125 Bb6:0.125 "
            "A6:0.125 Bb6:0.125 A6:0.125 Bb6:0.125 A6:0.125 Bb6:0.125 A6:0.125 Bb6:0.125 "
            "A6:1!",
            82);
    AddLine(piccolo, song.BarBeat(kC + 7),
            "r:0.5 A6:0.125 Bb6:0.125 A6:0.125 Bb6:0.125 A6:0.125 Bb6:0.125 A6:0.125 Bb6:0.125 "
            "A6:0.125 Bb6:0.125 A6:0.125 Bb6:0.125 C#7:0.5 D7:0.5 E7:1!",
            92);

    // Last verse: everyone on the tune, the glockenspiel glinting over it.
    AddLine(trumpet, song.BarBeat(kA3), kTune, 104);
    AddLine(violin, song.BarBeat(kA3), kTune, 96);
    AddLine(xylophone, song.BarBeat(kA3), kTune, 70);
    AddLine(glock, song.BarBeat(kA3), kTune, 60);
    AddLine(horn, song.BarBeat(kA3), kCounter, 72);

    // The climb: rising steps over the dominant, faster and faster, back into the first verse.
    AddLine(trumpet, song.BarBeat(kClimb),
            "A4:1 D5:1 F5:1 A5:1 "
            "G5:1.5 E5:0.5 C#5:2 "
            "A4:1 D5:1 F5:1 A5:1 "
            "Bb5:1.5 G5:0.5 E5:2 "
            "D5:0.5 F5:0.5 Bb5:0.5 D6:0.5 F6:1 D6:1 "
            "Bb5:0.5 D6:0.5 G6:1 F6:0.5 D6:0.5 Bb5:1 "
            "A5:0.5 C#6:0.5 E6:0.5 G6:0.5 A6:2! "
            "r:2 E5:0.5 F5:0.5 G5:0.5 G#5:0.5",
            110);
    AddLine(violin, song.BarBeat(kClimb + 6),
            "A4:0.25 Bb4:0.25 C#5:0.25 D5:0.25 E5:0.25 F5:0.25 G5:0.25 A5:0.25 "
            "Bb5:0.25 C#6:0.25 D6:0.25 E6:0.25 F6:0.25 G6:0.25 A6:0.5 "
            "A6:2 r:2",
            92);
}

void Accompaniment(Song& song) {
    Track& tuba = AddTrack(song, "tuba", 5, gm::tuba, 110, 64, 25, 0.7);
    Track& strings = AddTrack(song, "strings", 6, gm::strings, 78, 60, 50, 0.45);
    Track& brass = AddTrack(song, "brass", 8, gm::brass, 74, 72, 40, 0.6);
    Track& pizz = AddTrack(song, "pizzicato", 10, gm::pizzicato, 88, 40, 40);
    Track& timpani = AddTrack(song, "timpani", 12, 47, 100, 64, 45, 0.9);
    Track& pad = AddTrack(song, "pad", 13, gm::slowStrings, 62, 64, 70, 1.0);

    AddLine(timpani, song.BarBeat(kIntro),
            "D2:0.25 D2:0.25 D2:0.25 D2:0.25 D2:0.25 D2:0.25 D2:0.25 D2:0.25 D2:1! A1:1! "
            "A1:0.5 A1:0.5 A1:0.5 A1:0.5 A1:1! r:1",
            100);
    AddPattern(brass, song, kIntro, kIntroChords, "x...x...", 2, 57, 3, 96);

    // The march: the tuba on the beat, the strings stabbing the off-beats.
    struct Verse {
        int bar;
        const Progression* chords;
    };
    for (const Verse& verse : {Verse{kA, &kAChords}, Verse{kA2, &kAChords}, Verse{kA3, &kAChords}}) {
        AddPattern(tuba, song, verse.bar, *verse.chords, "b...f...", 2, 33, 1, 100);
        AddPattern(strings, song, verse.bar, *verse.chords, ".x.x.x.x", 2, 57, 3, 84);
    }
    AddPattern(brass, song, kA, kAChords, "x.......", 2, 57, 3, 76);
    AddPattern(brass, song, kA3, kAChords, "x..x..x.", 2, 57, 3, 70);
    AddPads(pad, song, kA, kAChords, 50, 3, 48);
    AddPads(pad, song, kA2, kAChords, 50, 3, 56);

    AddPads(pad, song, kB, kBChords, 53, 4, 66);
    AddPattern(pizz, song, kB, kBChords, "0.1.2.1.", 2, 53, 3, 74);
    AddPattern(tuba, song, kB, kBChords, "b.f.b.f.", 2, 33, 1, 96);
    AddPattern(strings, song, kB + 4, {"Gm", "C", "F", "A7"}, "x.x.x.xx", 2, 55, 3, 74);

    // The break: bare tuba and stabs, timpani on the turns.
    AddPattern(tuba, song, kC, kCChords, "b..b..f.", 2, 33, 1, 100);
    AddLine(timpani, song.BarBeat(kC + 3), "r:2 A1:0.5 A1:0.5 A1:1", 84);
    AddLine(timpani, song.BarBeat(kC + 7),
            "A1:0.25 A1:0.25 A1:0.25 A1:0.25 A1:0.25 A1:0.25 A1:0.25 A1:0.25 A1:0.25 A1:0.25 A1:0.25 A1:0.25 "
            "A1:0.25 A1:0.25 A1:0.25 A1:0.25",
            92);

    // The climb: the bass holds the dominant while the chords rise over it.
    AddPattern(tuba, song, kClimb, kClimbChords, "b.b.b.b.", 2, 33, 1, 96);
    AddPattern(strings, song, kClimb, kClimbChords, "xxxxxxxx", 2, 57, 3, 86);
    AddPattern(brass, song, kClimb + 4, {"Bb", "Gm", "A7", "A7"}, "x...x.x.", 2, 57, 3, 84);
    AddPads(pad, song, kClimb, kClimbChords, 50, 3, 72);
}

void Drums(Song& song) {
    Track& kit = AddTrack(song, "drums", 9, 0, 100, 64, 25, 1.0);
    AddDrums(kit, song, kIntro, 1, 4, drum::snare, "o.o.o.o.o.o.x.x.", 70);
    AddDrums(kit, song, kIntro + 1, 1, 4, drum::snare, "x.x.x.x.xxxxXXXX", 84);
    AddDrums(kit, song, kIntro + 1, 1, 4, drum::crash, "............x...", 80);

    for (int section : {kA, kA2, kA3}) {
        AddDrums(kit, song, section, 1, 1, drum::crash, "x...", 90);
        AddDrums(kit, song, section, 8, 2, drum::kick, "x...x...", 100);
        // A march snare: the backbeat with the drummer's little pickups.
        AddDrums(kit, song, section, 8, 4, drum::snare, "....X.o.....X.oo", 84);
        AddDrums(kit, song, section, 8, 2, drum::closedHat, "xoxoxoxo", 58);
        AddDrums(kit, song, section + 7, 1, 4, drum::snare, "........x.x.xxXX", 86);
    }
    // Ladles on pans.
    AddDrums(kit, song, kA2, 8, 2, drum::woodBlockHigh, ".x.x.x.x", 62);
    AddDrums(kit, song, kA3, 8, 2, drum::cowbell, "x.x.x.x.", 52);
    AddDrums(kit, song, kA3, 8, 2, drum::tambourine, "xxxxxxxx", 50);

    AddDrums(kit, song, kB, 1, 1, drum::crash, "x...", 84);
    AddDrums(kit, song, kB, 8, 2, drum::kick, "x.....x.", 94);
    AddDrums(kit, song, kB, 8, 2, drum::snare, "..x...x.", 78);
    AddDrums(kit, song, kB, 8, 2, drum::ride, "xoxoxoxo", 56);
    AddDrums(kit, song, kB + 7, 1, 4, drum::snare, "....o.o.x.x.xxxX", 84);

    // The break: pots and pans, the kick only where the brass barks.
    AddDrums(kit, song, kC, 8, 2, drum::woodBlockHigh, "x..x..x.", 60);
    AddDrums(kit, song, kC, 8, 2, drum::woodBlockLow, "....x...", 58);
    AddDrums(kit, song, kC, 8, 4, drum::shaker, "xoxoxoxoxoxoxoxo", 52);
    AddDrums(kit, song, kC, 8, 4, drum::kick, "x.......x...x...", 92);
    AddDrums(kit, song, kC, 8, 4, drum::cowbell, "........x...x...", 50);
    AddDrums(kit, song, kC + 3, 1, 4, drum::crash, "............x...", 62);
    AddDrums(kit, song, kC + 7, 1, 4, drum::snare, "x.x.x.x.xxxxXXXX", 84);

    // The climb: a snare roll that grows bar by bar.
    AddDrums(kit, song, kClimb, 1, 1, drum::crash, "x...", 86);
    AddDrums(kit, song, kClimb, 8, 2, drum::kick, "x.x.x.x.", 92);
    AddDrums(kit, song, kClimb, 4, 4, drum::snare, "o.o.X.o.o.o.X.o.", 74);
    AddDrums(kit, song, kClimb + 4, 3, 4, drum::snare, "o.o.X.o.o.xoX.xo", 80);
    AddDrums(kit, song, kClimb + 7, 1, 4, drum::snare, "xxxxxxxxXXXXXXXX", 88);
    AddDrums(kit, song, kClimb, 8, 2, drum::closedHat, "xxxxxxxx", 56);
}

}  // namespace

Song BossSong() {
    Song song;
    song.name = "boss000";
    song.bpm = 168;
    song.beatsPerBar = 4;
    song.introBars = kA - kIntro;
    song.loopBars = kEnd - kA;
    song.seed = 57;
    Melody(song);
    Accompaniment(song);
    Drums(song);
    return song;
}
