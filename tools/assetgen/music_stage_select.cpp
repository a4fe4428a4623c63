// "stageSelect000": choosing where to go. A bouncy swing in C: clarinet and marimba trade the
// tune over off-beat piano and an oom-pah tuba, with a legato bridge before it comes round.
#include "music.h"

namespace {

// Bar 0 is the intro, then four eight-bar sections. StageSelectSong sets introBars = 1 and
// loopBars = 32 as plain numbers, so they only match while kA is 1 and kC + 8 - kA is 32.
constexpr int kIntro = 0, kA = 1, kA2 = 9, kB = 17, kC = 25;

// Each entry is one bar, and a two-chord entry such as "Dm G" shares its bar.
const Progression kAChords = {"C", "Am", "F", "G", "C", "Am", "Dm G", "C"};
const Progression kBChords = {"F", "G", "Em", "Am", "Dm", "G", "C Am", "D7 G"};
const Progression kCChords = {"Am", "Em", "F", "C", "Dm", "Em", "F", "G7"};

// The opening lasts 24 beats, which is six bars. Each caller appends its own two-bar ending so
// that the phrase fills eight bars.
const char kTuneOpening[] =
    "E5:0.5 G5:0.5 C6:0.5 G5:0.5 A5:1 G5:1 "
    "E5:0.5 G5:0.5 A5:0.5 G5:0.5 E5:1 C5:1 "
    "F5:0.5 A5:0.5 C6:0.5 A5:0.5 D6:1 C6:1 "
    "B5:0.5 A5:0.5 G5:0.5 F5:0.5 D5:2 "
    "E5:0.5 G5:0.5 C6:0.5 G5:0.5 A5:1 G5:1 "
    "C6:0.5 B5:0.5 A5:0.5 G5:0.5 E5:1 A5:1";

void Melody(Song& song) {
    Track& clarinet = AddTrack(song, "clarinet", 0, gm::clarinet, 108, 54, 45, 0.88);
    Track& marimba = AddTrack(song, "marimba", 1, gm::marimba, 112, 76, 45, 1.0);

    // The returned position is where the ending starts, so the ending follows straight on from the
    // opening.
    double at = AddLine(clarinet, song.BarBeat(kA), kTuneOpening);
    // The G4 and B4 pickup in the last beat leads into the marimba's entry at kA2.
    AddLine(clarinet, at, "F5:0.5 E5:0.5 D5:1 G5:0.5 F5:0.5 D5:1 C5:2 r:1 G4:0.5 B4:0.5");

    at = AddLine(marimba, song.BarBeat(kA2), kTuneOpening, 100);
    AddLine(marimba, at, "F5:0.5 A5:0.5 D6:1 B5:0.5 G5:0.5 F5:1 E5:0.5 D5:0.5 C5:2 r:1");
    // The clarinet answers the marimba's phrase ends from below.
    AddLine(clarinet, song.BarBeat(kA2 + 3), "r:2 G4:0.5 A4:0.5 B4:1", 78);
    // Bar kA2 + 7 is the phrase's last bar. After two beats' rest this answer sounds under the
    // marimba's held C5, just as the one at kA2 + 3 sounds under its held D5.
    AddLine(clarinet, song.BarBeat(kA2 + 7), "r:2 E4:0.5 F4:0.5 G4:1", 78);

    AddLine(marimba, song.BarBeat(kB),
            "A5:1 C6:0.5 A5:0.5 F5:1 A5:1 "
            "B5:1 D6:0.5 B5:0.5 G5:2 "
            "G5:1 B5:0.5 G5:0.5 E5:1 G5:1 "
            "A5:1.5 G5:0.5 E5:2 "
            "F5:1 A5:0.5 F5:0.5 D5:1 F5:1 "
            "G5:0.5 A5:0.5 B5:0.5 C6:0.5 D6:2 "
            "E6:1 D6:0.5 C6:0.5 A5:1 C6:1 "
            "D6:1 C6:0.5 A5:0.5 B5:2",
            104);

    AddLine(clarinet, song.BarBeat(kC),
            "C6:2 B5:1 A5:1 "
            "G5:3 E5:1 "
            "A5:1.5 G5:0.5 F5:1 A5:1 "
            "G5:3 r:1 "
            "F5:1 G5:1 A5:1 F5:1 "
            "G5:1 A5:1 B5:1 G5:1 "
            "A5:1 B5:1 C6:1 D6:1 "
            "F6:1! E6:0.5 D6:0.5 B5:1 G5:1",
            96);
}

void Accompaniment(Song& song) {
    Track& piano = AddTrack(song, "piano", 2, gm::piano, 84, 70, 35, 0.45);
    Track& tuba = AddTrack(song, "tuba", 3, gm::tuba, 100, 60, 25, 0.7);
    Track& strings = AddTrack(song, "strings", 4, gm::strings, 64, 64, 70, 1.0);

    // The intro bar sits on G7 so that it resolves onto C at kA.
    AddPattern(piano, song, kIntro, {"G7"}, "x...x.x.", 2, 55, 4, 72);
    AddPattern(tuba, song, kIntro, {"G7"}, "b...b.b.", 2, 36, 1, 84);
    for (int section : {kA, kA2}) {
        AddPattern(piano, song, section, kAChords, ".x.x.x.x", 2, 55, 3, 66);
        AddPattern(tuba, song, section, kAChords, "b...f...", 2, 36, 1, 94);
    }
    AddPattern(piano, song, kB, kBChords, ".x.x.x.x", 2, 55, 3, 66);
    AddPattern(tuba, song, kB, kBChords, "b...f...", 2, 36, 1, 94);
    AddPattern(piano, song, kC, kCChords, "x..x..x.", 2, 52, 4, 60);
    AddPattern(tuba, song, kC, kCChords, "b.f.o.a.", 2, 36, 1, 88);
    AddPads(strings, song, kC, kCChords, 55, 4, 52);
}

void Drums(Song& song) {
    Track& kit = AddTrack(song, "drums", 9, 0, 90, 64, 25, 1.0);
    AddDrums(kit, song, kIntro, 1, 4, drum::snare, "........o.x.x.xX", 72);
    // Kick and snare run 24 bars, through A, A2 and B. The closed hat stops after A2, and B adds
    // woodblock and pedal hat instead.
    AddDrums(kit, song, kA, 24, 2, drum::kick, "x...x...", 90);
    AddDrums(kit, song, kA, 24, 2, drum::snare, "..x...x.", 66);
    AddDrums(kit, song, kA, 16, 2, drum::closedHat, "xoxoxoxo", 58);
    AddDrums(kit, song, kB, 8, 2, drum::woodBlockHigh, ".o..o.o.", 80);
    AddDrums(kit, song, kB, 8, 2, drum::pedalHat, "..x...x.", 60);
    // Crashes mark the starts of the second verse and of the legato section.
    AddDrums(kit, song, kA2, 1, 1, drum::crash, "x...", 80);
    AddDrums(kit, song, kC, 1, 1, drum::crash, "x...", 76);
    AddDrums(kit, song, kC, 8, 2, drum::kick, "x.....x.", 80);
    AddDrums(kit, song, kC, 8, 2, drum::ride, "xoxoxoxo", 56);
    AddDrums(kit, song, kC, 8, 2, drum::sideStick, "..x...x.", 64);
    // The intro bar's fill comes back in the loop's last bar (kC + 7 is bar 32) to lead back into
    // kA.
    AddDrums(kit, song, kC + 7, 1, 4, drum::snare, "........o.x.x.xX", 72);
}

}  // namespace

Song StageSelectSong() {
    Song song;
    song.name = "stageSelect000";
    song.bpm = 132;
    song.beatsPerBar = 4;
    song.introBars = 1;
    song.loopBars = 32;
    song.swing = 0.12;
    song.seed = 23;
    Melody(song);
    Accompaniment(song);
    Drums(song);
    return song;
}
