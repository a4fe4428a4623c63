// "gameclear000" and "gameover000": the result screen's short pieces. Each plays its phrase once,
// then settles into a few quiet bars that repeat under the counting.
#include "music.h"

namespace {

constexpr int kTimpani = 47;

}  // namespace

Song GameClearSong() {
    Song song;
    song.name = "gameclear000";
    song.bpm = 126;
    song.beatsPerBar = 4;
    song.introBars = 3;
    song.loopBars = 4;
    song.seed = 51;

    Track& trumpet = AddTrack(song, "trumpet", 0, gm::trumpet, 110, 60, 50, 0.9);
    Track& brass = AddTrack(song, "brass", 1, gm::brass, 92, 70, 55, 0.95);
    Track& timpani = AddTrack(song, "timpani", 2, kTimpani, 96, 54, 40, 1.0);
    Track& strings = AddTrack(song, "strings", 3, gm::strings, 76, 64, 80, 1.0);
    Track& harp = AddTrack(song, "harp", 4, gm::harp, 84, 80, 70, 1.0);
    Track& glock = AddTrack(song, "glockenspiel", 5, gm::glockenspiel, 60, 44, 70, 0.6);
    Track& bass = AddTrack(song, "bass", 6, gm::acousticBass, 80, 64, 30, 0.9);
    Track& kit = AddTrack(song, "drums", 9, 0, 90, 64, 40, 1.0);

    // The fanfare: up through the chord, a turn, and a bright held top note.
    AddLine(trumpet, 0,
            "G4:0.5 C5:0.5 E5:0.5 G5:0.5 C6:1! B5:0.5 C6:0.5 "
            "A5:0.5 C6:0.5 F6:1 G5:0.5 B5:0.5 D6:1 "
            "E6:3! r:1");
    AddLine(brass, 0, "C4+E4+G4:1 r:1 C4+E4+G4:1 r:1 F4+A4+C5:2 G4+B4+D5:2 C4+E4+G4+C5:3 r:1", 90);
    AddLine(timpani, 0, "C3:1 r:1 G2:1 r:1 F2:2 G2:2 C3:0.25 C3 C3 C3 C3 C3 C3 C3 C3:1 r:1");
    AddDrums(kit, song, 0, 2, 1, drum::kick, "x.x.", 84);
    AddDrums(kit, song, 2, 1, 1, drum::crash, "x...", 92);

    // Then the warm held chord, rocking gently between C and F over C.
    const Progression glow = {"Cmaj7", "Fmaj7/C", "Cmaj7", "C"};
    AddPads(strings, song, 3, glow, 55, 4, 60);
    AddPattern(harp, song, 3, glow, "01234321", 2, 48, 5, 64);
    AddPattern(bass, song, 3, glow, "b.......", 2, 36, 1, 70);
    AddLine(glock, song.BarBeat(3), "r:3 E6:1 r:4 r:3 G6:1 r:4", 64);
    return song;
}

Song GameOverSong() {
    Song song;
    song.name = "gameover000";
    song.bpm = 76;
    song.beatsPerBar = 4;
    song.introBars = 3;
    song.loopBars = 4;
    song.seed = 67;

    Track& oboe = AddTrack(song, "oboe", 0, gm::oboe, 104, 60, 60, 0.95);
    Track& strings = AddTrack(song, "strings", 1, gm::slowStrings, 80, 64, 80, 1.0);
    Track& piano = AddTrack(song, "piano", 2, gm::piano, 80, 70, 60, 1.0);
    Track& bass = AddTrack(song, "bass", 3, gm::acousticBass, 78, 64, 30, 0.95);
    Track& box = AddTrack(song, "music box", 4, gm::musicBox, 70, 76, 70, 1.0);

    // A sigh: a slow fall through A minor onto the leading note, and home.
    AddLine(oboe, 0, "E5:1 D5:1 C5:1 B4:1 C5:1 A4:1 G#4:2 A4:3 r:1");
    AddPads(strings, song, 0, {"Am", "F E", "Am"}, 52, 3, 62);
    AddPattern(bass, song, 0, {"Am", "F E", "Am"}, "b...b...", 2, 33, 1, 80);
    AddPattern(piano, song, 0, {"Am", "F E", "Am"}, "x.......", 2, 57, 3, 58);

    // Then a soft, slow sway between A minor and F.
    const Progression rest = {"Am", "Fmaj7", "Am", "Am"};
    AddPads(strings, song, 3, rest, 52, 3, 50);
    AddPattern(piano, song, 3, rest, "0.1.2.1.", 2, 57, 3, 48);
    AddPattern(bass, song, 3, rest, "b.......", 2, 33, 1, 64);
    AddLine(box, song.BarBeat(3), "r:2 E5:2 r:2 C5:2 r:2 E5:1 D5:1 C5:2 B4:2", 56);
    return song;
}
