// "tutorial003": reading the cookbook. A gentle waltz in G: celesta and music box over a nylon
// guitar, a flute for the middle part, soft shaker and triangle.
#include "music.h"

namespace {

// The section layout is the same as the title theme's, but here a bar is three beats long
// (beatsPerBar 3).
constexpr int kIntro = 0, kA = 2, kA2 = 10, kB = 18, kA3 = 26;

const Progression kIntroChords = {"G", "D7"};
const Progression kAChords = {"G", "D/F#", "Em", "C", "G", "Am", "D7", "G"};
const Progression kA2Chords = {"G", "D/F#", "Em", "C", "Am", "D7", "G", "G"};
const Progression kBChords = {"C", "G", "Am", "D", "C", "G", "A7", "D7"};
const Progression kA3Chords = {"G", "D/F#", "Em", "C", "G", "Am", "D7", "D7"};

// Each quoted line adds to 3, for 12 in all: four waltz bars, half of an eight-bar A section.
const char kWaltzOpening[] =
    "D5:1 G5:1 B5:1 "
    "A5:2 F#5:1 "
    "G5:1.5 F#5:0.5 E5:1 "
    "E5:2 D5:1";

void Melody(Song& song) {
    Track& celesta = AddTrack(song, "celesta", 0, gm::celesta, 110, 58, 60, 0.95);
    Track& box = AddTrack(song, "music box", 1, gm::musicBox, 96, 74, 65, 1.0);
    Track& flute = AddTrack(song, "flute", 2, gm::flute, 92, 64, 60, 0.95);

    // Six one-beat notes fill the two three-beat intro bars.
    AddLine(box, song.BarBeat(kIntro), "B5:1 D6:1 G6:1 A6:1 F#6:1 D6:1", 70);

    double at = AddLine(celesta, song.BarBeat(kA), kWaltzOpening);
    AddLine(celesta, at, "D5:1 G5:1 B5:1 C6:2 B5:0.5 A5:0.5 F#5:1 A5:1 C6:1 B5:2 r:1");
    at = AddLine(box, song.BarBeat(kA2), kWaltzOpening, 88);
    AddLine(box, at, "C6:1 E6:1 C6:1 B5:1 A5:1 F#5:1 G5:3 r:2 D5:1", 88);

    AddLine(flute, song.BarBeat(kB),
            "E5:1 G5:1 C6:1 "
            "B5:2 G5:1 "
            "A5:1 C6:1 E6:1 "
            "D6:2 A5:1 "
            "G5:1 E5:1 C6:1 "
            "B5:1.5 A5:0.5 G5:1 "
            "C#6:1 E6:1 G5:1 "
            "F#5:2 A5:1");

    // Like kWaltzOpening this adds to 12; celesta and music box both play it through A3, the box
    // with its own trailing value of 70.
    const char lastRound[] = "D5:1 G5:1 B5:1 C6:2 B5:0.5 A5:0.5 A5:1 C6:1 F#5:1 A5:2 D5:1";
    at = AddLine(celesta, song.BarBeat(kA3), kWaltzOpening);
    AddLine(celesta, at, lastRound);
    at = AddLine(box, song.BarBeat(kA3), kWaltzOpening, 70);
    AddLine(box, at, lastRound, 70);
}

void Accompaniment(Song& song) {
    Track& guitar = AddTrack(song, "guitar", 3, gm::nylonGuitar, 92, 50, 45, 0.9);
    Track& bass = AddTrack(song, "bass", 4, gm::acousticBass, 88, 64, 25, 0.8);
    Track& strings = AddTrack(song, "strings", 5, gm::slowStrings, 62, 64, 75, 1.0);

    // Pairs a start bar with its progression, so one loop gives guitar and bass every section, the
    // intro included.
    struct Section {
        int bar;
        const Progression* chords;
    };
    const Section sections[] = {
        {kIntro, &kIntroChords}, {kA, &kAChords}, {kA2, &kA2Chords}, {kB, &kBChords}, {kA3, &kA3Chords}};
    for (const Section& s : sections) {
        AddPattern(guitar, song, s.bar, *s.chords, ".xx", 1, 55, 3, 62);
        // Only B's bass gets a second step ("b.f"); every other section has one bass step per bar.
        // Every pattern's length divided by its step number is 3, one waltz bar.
        AddPattern(bass, song, s.bar, *s.chords, s.bar == kB ? "b.f" : "b..", 1, 36, 1, 84);
    }
    AddPads(strings, song, kA2, kA2Chords, 55, 3, 44);
    AddPads(strings, song, kB, kBChords, 55, 4, 52);
    AddPads(strings, song, kA3, kA3Chords, 55, 3, 46);
}

void Percussion(Song& song) {
    Track& kit = AddTrack(song, "percussion", 9, 0, 80, 64, 45, 1.0);
    // One call with a count of 32 keeps the shaker going from bar 2 through A, A2, B and A3
    // without a break.
    AddDrums(kit, song, kA, 32, 2, drum::shaker, "..x.x.", 40);
    // A single triangle bar marks the start of A2.
    AddDrums(kit, song, kA2, 1, 1, drum::triangle, "x..", 50);
    AddDrums(kit, song, kB, 8, 1, drum::kick, "x..", 52);
    AddDrums(kit, song, kB, 8, 1, drum::triangleMute, ".o.", 54);
    AddDrums(kit, song, kA3, 8, 1, drum::triangle, "x..", 44);
    AddDrums(kit, song, kA3, 8, 1, drum::kick, "x..", 46);
}

}  // namespace

Song TutorialSong() {
    Song song;
    song.name = "tutorial003";
    song.bpm = 108;
    song.beatsPerBar = 3;
    song.introBars = 2;
    song.loopBars = 32;
    song.seed = 37;
    Melody(song);
    Accompaniment(song);
    Percussion(song);
    return song;
}
