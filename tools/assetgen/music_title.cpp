// "title000": the game's theme. F major, a skipping flute tune over pizzicato and harp; the
// oboe takes the middle section; the last round adds glockenspiel and a fuller beat.
#include "music.h"

namespace {

// Sections of the body, in bars from the start of the piece (the intro is bars 0-1).
constexpr int kIntro = 0, kA = 2, kA2 = 10, kB = 18, kA3 = 26;

const Progression kIntroChords = {"F", "C7"};
const Progression kAChords = {"F", "C/E", "Dm", "Bb", "F", "Bb", "C", "F"};
const Progression kA2Chords = {"F", "C/E", "Dm", "Bb", "Gm", "C7", "F", "F"};
const Progression kBChords = {"Dm", "Bb", "F", "C", "Dm", "Bb", "Gm", "C7"};
const Progression kA3Chords = {"F", "C/E", "Dm", "Bb", "Gm", "Bb", "C", "C7"};

// The tune's first half, shared by every A section.
const char kThemeOpening[] =
    "A5:0.75 G5:0.25 F5:0.5 C5:0.5 F5:1 A5:1 "
    "G5:0.75 F5:0.25 E5:0.5 C5:0.5 G5:2 "
    "F5:0.75 E5:0.25 D5:0.5 F5:0.5 A5:1 D6:1 "
    "C6:1.5 Bb5:0.5 F5:2";

// Adds the flute, oboe and glockenspiel tracks and places each line at a bar from song.BarBeat;
// where a line is split in two, the position AddLine returns is passed as the start of the next
// call, so the second half begins exactly where the first ends.
void Melody(Song& song) {
    Track& flute = AddTrack(song, "flute", 0, gm::flute, 112, 58, 50, 0.9);
    Track& oboe = AddTrack(song, "oboe", 1, gm::oboe, 100, 70, 50, 0.95);
    Track& glock = AddTrack(song, "glockenspiel", 6, gm::glockenspiel, 62, 80, 60, 0.6);

    // The lengths here add to 8 (a rest of 2, then six notes), which fills the two intro bars at
    // four beats a bar.
    AddLine(glock, song.BarBeat(kIntro), "r:2 C6:0.5 A5:0.5 F5:1 G5:1 Bb5:1 C6:1 r:1", 80);

    // kThemeOpening's lengths add to 16, four per quoted line, so it fills bars 2-5; the
    // continuation also adds to 16 and fills bars 6-9, the rest of A before A2 starts at bar 10.
    double at = AddLine(flute, song.BarBeat(kA), kThemeOpening);
    AddLine(flute, at,
            "A5:0.75 G5:0.25 F5:0.5 C5:0.5 F5:1 A5:1 "
            "Bb5:0.75 A5:0.25 G5:0.5 F5:0.5 D6:1 Bb5:1 "
            "C6:0.5 D6:0.5 C6:0.5 Bb5:0.5 A5:1 G5:1 "
            "F5:3 r:1");
    at = AddLine(flute, song.BarBeat(kA2), kThemeOpening);
    AddLine(flute, at,
            "Bb5:0.75 A5:0.25 G5:0.5 D5:0.5 G5:1 Bb5:1 "
            "C6:0.75 Bb5:0.25 A5:0.5 G5:0.5 E5:1 C5:1 "
            "F5:0.5 G5:0.5 A5:0.5 C6:0.5 F6:1.5! E6:0.5 "
            "F6:2 r:2");

    // Each of the eight quoted lines adds to 4, so this single call covers all of B, bars 18-25.
    AddLine(oboe, song.BarBeat(kB),
            "D5:1.5 E5:0.5 F5:1 A5:1 "
            "Bb5:1.5 A5:0.5 F5:2 "
            "A5:1 G5:0.5 F5:0.5 C5:1 F5:1 "
            "E5:3 r:1 "
            "D5:1.5 E5:0.5 F5:1 A5:1 "
            "D6:1.5 C6:0.5 Bb5:1 F5:1 "
            "G5:1 A5:1 Bb5:1 D6:1 "
            "C6:2 Bb5:1 G5:1");

    // Shared by flute and glockenspiel so the two double each other through A3; like kThemeOpening
    // it adds to 16, and the pair fills A3's eight bars.
    const char lastRound[] =
        "Bb5:0.75 A5:0.25 G5:0.5 D5:0.5 G5:1 Bb5:1 "
        "D6:0.75 C6:0.25 Bb5:0.5 A5:0.5 Bb5:1 D6:1 "
        "C6:1.5 D6:0.5 E6:1! C6:1 "
        "G5:1 Bb5:1 C6:0.5 Bb5:0.5 G5:1";
    // The trailing value stays the same for both halves of each track (96 for the flute, 70 for
    // the glockenspiel), so nothing changes at the join.
    at = AddLine(flute, song.BarBeat(kA3), kThemeOpening, 96);
    AddLine(flute, at, lastRound, 96);
    at = AddLine(glock, song.BarBeat(kA3), kThemeOpening, 70);
    AddLine(glock, at, lastRound, 70);
}

// Pizzicato and bass play the three A sections, the harp plays only the intro and B, and the
// strings come in from A2 onward.
void Accompaniment(Song& song) {
    Track& pizz = AddTrack(song, "pizzicato", 2, gm::pizzicato, 92, 44, 45);
    Track& bass = AddTrack(song, "bass", 3, gm::acousticBass, 104, 64, 20, 0.85);
    Track& strings = AddTrack(song, "strings", 4, gm::strings, 70, 64, 70, 1.0);
    Track& harp = AddTrack(song, "harp", 5, gm::harp, 78, 84, 60, 1.0);

    const std::string oomPa = "..x...x.";
    const std::string walk = "b...f...";
    const std::string walkIn = "b...f.ba";
    // In every pattern call here, the pattern's length divided by the number after it is 4 (8 /
    // 2), which matches song.beatsPerBar.
    AddPattern(harp, song, kIntro, kIntroChords, "01234321", 2, 53, 5, 70);
    // The bass comes in only at the intro's second bar, on the C7 that leads into A.
    AddPattern(bass, song, kIntro + 1, {"C7"}, "b.......", 2, 36, 1, 80);
    for (int section : {kA, kA2, kA3}) {
        // Picks the progression that matches the section; the walkIn bass, whose last steps differ
        // from walk, is used only in A3, the final section of the loop.
        const Progression& chords = section == kA ? kAChords : section == kA2 ? kA2Chords : kA3Chords;
        AddPattern(pizz, song, section, chords, oomPa, 2, 55, 3, 76);
        AddPattern(bass, song, section, chords, section == kA3 ? walkIn : walk, 2, 36, 1, 92);
    }
    AddPads(strings, song, kA2, kA2Chords, 53, 4, 48);
    AddPads(strings, song, kB, kBChords, 53, 4, 58);
    AddPads(strings, song, kA3, kA3Chords, 53, 4, 56);
    AddPattern(harp, song, kB, kBChords, "01234321", 2, 50, 5, 72);
    AddPattern(bass, song, kB, kBChords, "b.....f.", 2, 36, 1, 88);
}

// A snare fill closes the intro. A and A2 share a kick, side-stick and hat groove, with tambourine
// added in A2. B thins to kick and ride, with a fill in its last bar (kB + 7 = bar 25). A3 opens
// with a crash and a busier kick. As in Accompaniment, each pattern's length divided by its step
// number is 4.
void Drums(Song& song) {
    Track& kit = AddTrack(song, "drums", 9, 0, 88, 64, 30, 1.0);
    AddDrums(kit, song, kIntro + 1, 1, 4, drum::snare, "........o.o.x.xX", 70);
    for (int section : {kA, kA2}) {
        AddDrums(kit, song, section, 8, 2, drum::kick, "x...x...", 88);
        AddDrums(kit, song, section, 8, 2, drum::sideStick, "..x...x.", 70);
        AddDrums(kit, song, section, 8, 2, drum::closedHat, "oxoxoxox", 52);
    }
    AddDrums(kit, song, kA2, 8, 2, drum::tambourine, ".x.x.x.x", 46);
    AddDrums(kit, song, kB, 8, 1, drum::kick, "x...", 76);
    AddDrums(kit, song, kB, 8, 2, drum::ride, "x.x.x.x.", 50);
    AddDrums(kit, song, kB + 7, 1, 4, drum::snare, "........o.o.x.xX", 76);
    AddDrums(kit, song, kA3, 1, 1, drum::crash, "x...", 86);
    AddDrums(kit, song, kA3, 8, 2, drum::kick, "x...x.x.", 92);
    AddDrums(kit, song, kA3, 8, 2, drum::snare, "..x...x.", 78);
    AddDrums(kit, song, kA3, 8, 2, drum::closedHat, "xxxxxxxx", 56);
    AddDrums(kit, song, kA3, 8, 2, drum::tambourine, ".x.x.x.x", 52);
}

}  // namespace

// introBars and loopBars match the section constants: A starts at bar 2 and A3 ends at bar 34 (26
// + 8), which gives the 32 loop bars, four sections of eight.
Song TitleSong() {
    Song song;
    song.name = "title000";
    song.bpm = 112;
    song.beatsPerBar = 4;
    song.introBars = 2;
    song.loopBars = 32;
    song.seed = 11;
    Melody(song);
    Accompaniment(song);
    Drums(song);
    return song;
}
