// The winning shows' scores, cued bar by bar like the opening's: each show ends on the bar its
// last scene closes, and the piece then settles into a soft loop of the heroes' theme.
// "picnicFeast000": a dusk waltz in F, 3/4 at 125 beats a minute (a bar is 90 frames).
// "pantryLights000": from the dark pantry in D minor to lamplight in F, 4/4 at 125 (120 frames).
#include <string>

#include "music.h"

namespace {

constexpr int kTimpani = 47;

// ---- picnicFeast000 ---------------------------------------------------------------------------

// Scenes of the show, in bars.
constexpr int kSunset = 0, kFeastHome = 4, kLanterns = 8, kPeeking = 12, kSharing = 16, kGoodnight = 20,
              kFeastLoop = 22;

const Progression kSunsetChords = {"F", "Dm7", "Bbmaj7", "C7"};
const Progression kHomeChords = {"F", "C7", "Bb", "F"};
const Progression kLanternChords = {"Dm", "Bb", "Gm7", "C7"};
const Progression kPeekChords = {"F", "C7", "F", "C7"};
const Progression kShareChords = {"F", "C/E", "Dm", "Bb"};
const Progression kGoodnightChords = {"Bb C7", "F"};
const Progression kFeastLoopChords = {"F", "Dm7", "Bbmaj7", "C7", "F", "Dm7", "Gm7 C7", "F"};

// The heroes' theme of the opening, turned into a waltz.
const char kWaltzTheme[] =
    "C5:1 F5:1 A5:1 "
    "G5:2 F5:1 "
    "D5:1 F5:1 Bb5:1 "
    "A5:3";

// Oom-pah-pah: the bass on the first beat, the chord on the other two.
void Waltz(Track& bass, Track& chords, const Song& song, int bar, const Progression& progression, int velocity) {
    AddPattern(bass, song, bar, progression, "b.....", 2, 36, 1, velocity);
    AddPattern(chords, song, bar, progression, "..x.x.", 2, 57, 3, velocity - 16);
}

void FeastScore(Song& song) {
    Track& flute = AddTrack(song, "flute", 0, gm::flute, 104, 60, 60, 0.92);
    Track& clarinet = AddTrack(song, "clarinet", 1, gm::clarinet, 92, 70, 55, 0.9);
    Track& harp = AddTrack(song, "harp", 2, gm::harp, 82, 46, 65, 1.0);
    Track& strings = AddTrack(song, "strings", 3, gm::slowStrings, 60, 64, 80, 1.0);
    Track& pizz = AddTrack(song, "pizzicato", 4, gm::pizzicato, 86, 78, 40, 1.0);
    Track& bass = AddTrack(song, "bass", 5, gm::acousticBass, 82, 64, 30, 0.9);
    Track& box = AddTrack(song, "music box", 6, gm::musicBox, 84, 72, 70, 1.0);
    Track& celesta = AddTrack(song, "celesta", 7, gm::celesta, 74, 40, 65, 0.9);
    Track& bassoon = AddTrack(song, "bassoon", 8, gm::bassoon, 98, 54, 35, 0.55);
    Track& violin = AddTrack(song, "violins", 10, gm::strings, 92, 58, 60, 0.98);
    Track& horn = AddTrack(song, "horn", 11, gm::frenchHorn, 86, 72, 55, 0.95);
    Track& glock = AddTrack(song, "glockenspiel", 12, gm::glockenspiel, 64, 84, 70, 0.6);
    Track& timpani = AddTrack(song, "timpani", 13, kTimpani, 80, 56, 40, 1.0);
    Track& kit = AddTrack(song, "drums", 9, 0, 76, 64, 30, 1.0);

    // Sunset: the clarinet sings the evening in over a rocking harp.
    AddLine(clarinet, song.BarBeat(kSunset), "A4:2 C5:1 D5:2 C5:1 Bb4:1 A4:1 G4:1 A4:2 r:1", 84);
    AddPattern(harp, song, kSunset, kSunsetChords, "012321", 2, 53, 4, 62);
    AddPads(strings, song, kSunset, kSunsetChords, 53, 3, 46);
    AddPattern(bass, song, kSunset, kSunsetChords, "b.....", 2, 36, 1, 66);

    // The feast comes home: the theme on the flute, glockenspiel as the dishes land.
    AddLine(flute, song.BarBeat(kFeastHome), kWaltzTheme, 96);
    Waltz(bass, pizz, song, kFeastHome, kHomeChords, 84);
    AddPads(strings, song, kFeastHome, kHomeChords, 53, 3, 50);
    AddLine(glock, song.BarBeat(kFeastHome), "r:3 r:1 C6:1 F6:1 r:3 A6:3", 66);

    // The lanterns: a music box and celesta, one light after another.
    AddLine(box, song.BarBeat(kLanterns), "A5:1 D6:1 F6:1 E6:2 D6:1 D6:1 C6:1 Bb5:1 C6:3", 80);
    AddPattern(celesta, song, kLanterns, kLanternChords, "012345", 2, 62, 6, 58);
    AddPads(strings, song, kLanterns, kLanternChords, 50, 4, 56);
    AddPattern(bass, song, kLanterns, kLanternChords, "b...f.", 2, 36, 1, 70);
    AddDrums(kit, song, kLanterns, 4, 1, drum::triangle, "x..", 46);

    // Peeking: a bassoon tiptoes in, curious and a little cheeky.
    AddLine(bassoon, song.BarBeat(kPeeking),
            "F3:0.5 r:0.5 A3:0.5 r:0.5 C4:1 "
            "Bb3:0.5 r:0.5 G3:0.5 r:0.5 E3:1 "
            "F3:0.5 A3:0.5 C4:0.5 F4:0.5 E4:0.5 D4:0.5 "
            "C4:1 G3:1 r:1",
            90);
    Waltz(bass, pizz, song, kPeeking, kPeekChords, 74);
    AddDrums(kit, song, kPeeking, 4, 2, drum::woodBlockHigh, "..x.x.", 50);
    AddDrums(kit, song, kPeeking, 4, 2, drum::woodBlockLow, "x.....", 56);

    // Sharing: everyone sings the theme.
    AddLine(violin, song.BarBeat(kSharing), kWaltzTheme, 100);
    AddLine(flute, song.BarBeat(kSharing), "C6:1 F6:1 A6:1 G6:2 F6:1 D6:1 F6:1 Bb6:1 A6:3", 80);
    AddLine(horn, song.BarBeat(kSharing), "A3:3 G3:3 F3:3 D3:3", 84);
    Waltz(bass, pizz, song, kSharing, kShareChords, 90);
    AddPads(strings, song, kSharing, kShareChords, 53, 4, 62);
    AddPattern(harp, song, kSharing, kShareChords, "012345", 2, 60, 6, 62);
    AddLine(timpani, song.BarBeat(kSharing), "F2:1 r:2 C3:1 r:2 D3:1 r:2 Bb2:1 r:2", 72);
    AddDrums(kit, song, kSharing, 1, 1, drum::crash, "x..", 70);

    // Goodnight: the last cadence and a held chord with a harp sweep.
    AddLine(flute, song.BarBeat(kGoodnight), "D6:1.5 E6:1.5 F6:3", 88);
    AddLine(violin, song.BarBeat(kGoodnight), "Bb5:1.5 G5:1.5 A5:3", 86);
    AddPads(strings, song, kGoodnight, kGoodnightChords, 53, 4, 64);
    AddPattern(bass, song, kGoodnight, kGoodnightChords, "b..b..", 2, 36, 1, 80);
    AddLine(harp, song.BarBeat(kGoodnight + 1), "F4:0.25 A4 C5 F5 A5 C6 F6 A6:1.5", 74);
    AddLine(timpani, song.BarBeat(kGoodnight + 1), "F2:0.25 F2 F2 F2 F2:2", 70);
    AddDrums(kit, song, kGoodnight + 1, 1, 1, drum::crash, "x..", 66);

    // The loop: the theme on the music box, softly, under the stars.
    AddLine(box, song.BarBeat(kFeastLoop), kWaltzTheme, 66);
    AddLine(box, song.BarBeat(kFeastLoop + 4), "C5:1 F5:1 A5:1 G5:2 F5:1 D5:1 E5:1 G5:1 F5:3", 66);
    AddPattern(harp, song, kFeastLoop, kFeastLoopChords, "012321", 2, 53, 4, 54);
    AddPads(strings, song, kFeastLoop, kFeastLoopChords, 53, 3, 44);
    AddPattern(bass, song, kFeastLoop, kFeastLoopChords, "b.....", 2, 36, 1, 60);
}

// ---- pantryLights000 --------------------------------------------------------------------------

constexpr int kDark = 0, kLamps = 4, kBigLamp = 7, kFlee = 8, kTriumph = 12, kPantryLoop = 16;

const Progression kDarkChords = {"Dm", "Dm", "Bb", "A7"};
const Progression kLampChords = {"Dm", "Bb", "Gm7 C7"};
const Progression kFleeChords = {"F", "C7", "F", "C7 F"};
const Progression kTriumphChords = {"F", "Dm", "Bb C", "F"};
const Progression kPantryLoopChords = {"F", "Dm7", "Bbmaj7", "C7", "F", "Dm7", "Gm7", "C7"};

const char kTheme[] =
    "C5:1 F5:1 A5:1.5 G5:0.5 "
    "F5:1 D5:1 A4:2 "
    "Bb4:1 D5:1 F5:1.5 G5:0.5 "
    "A5:1 G5:1 E5:1 C5:1";

void PantryScore(Song& song) {
    Track& clarinet = AddTrack(song, "clarinet", 0, gm::clarinet, 84, 70, 45, 0.6);
    Track& celesta = AddTrack(song, "celesta", 1, gm::celesta, 78, 40, 70, 0.9);
    Track& pizz = AddTrack(song, "pizzicato", 2, gm::pizzicato, 88, 44, 35, 1.0);
    Track& strings = AddTrack(song, "strings", 3, gm::slowStrings, 58, 64, 80, 1.0);
    Track& harp = AddTrack(song, "harp", 4, gm::harp, 84, 80, 65, 1.0);
    Track& glock = AddTrack(song, "glockenspiel", 5, gm::glockenspiel, 70, 84, 70, 0.6);
    Track& bass = AddTrack(song, "bass", 6, gm::acousticBass, 82, 64, 30, 0.85);
    Track& xylo = AddTrack(song, "xylophone", 7, gm::xylophone, 86, 76, 35, 0.5);
    Track& piccolo = AddTrack(song, "piccolo", 8, gm::piccolo, 80, 58, 45, 0.7);
    Track& trumpet = AddTrack(song, "trumpet", 10, gm::trumpet, 106, 60, 50, 0.9);
    Track& horn = AddTrack(song, "horn", 11, gm::frenchHorn, 94, 70, 55, 0.95);
    Track& violins = AddTrack(song, "violins", 12, gm::strings, 76, 58, 70, 1.0);
    Track& timpani = AddTrack(song, "timpani", 13, kTimpani, 84, 56, 40, 1.0);
    Track& box = AddTrack(song, "music box", 14, gm::musicBox, 84, 72, 70, 1.0);
    Track& kit = AddTrack(song, "drums", 9, 0, 80, 64, 30, 1.0);

    // The dark pantry: something tiptoes on the shelves.
    AddLine(clarinet, song.BarBeat(kDark),
            "r:2 D4:0.5 r:0.5 F4:0.5 r:0.5 "
            "A4:0.5 G#4:0.5 A4:1 r:2 "
            "r:2 Bb4:0.5 A4:0.5 G4:0.5 F4:0.5 "
            "E4:1 C#4:1 r:2",
            74);
    AddPattern(celesta, song, kDark, kDarkChords, "0.2.1.2.", 2, 62, 3, 50);
    AddPattern(pizz, song, kDark, kDarkChords, "b...f...", 2, 38, 1, 72);
    AddPads(strings, song, kDark, kDarkChords, 45, 3, 42);
    AddDrums(kit, song, kDark, 4, 2, drum::woodBlockHigh, "...x...x", 40);

    // The lamps: each one a bright note, the harp climbing to the big one.
    AddPattern(harp, song, kLamps, kLampChords, "0123432101234321", 4, 50, 5, 60);
    AddLine(glock, song.BarBeat(kLamps), "r:2.5 A6:1.5 r:2 r:2.5 D6:1.5 r:2 r:1 G6:1 C7:2", 76);
    AddPads(strings, song, kLamps, kLampChords, 50, 4, 58);
    AddPattern(bass, song, kLamps, kLampChords, "b.......", 2, 38, 1, 70);
    AddLine(timpani, song.BarBeat(kLamps + 2), "r:2 C3:0.25 C3 C3 C3 C3 C3 C3 C3", 74);
    // The big lamp: F major, all at once.
    AddLine(horn, song.BarBeat(kBigLamp), "F3+A3+C4:4!", 100);
    AddLine(harp, song.BarBeat(kBigLamp), "F3:0.125 A3 C4 F4 A4 C5 F5 A5 C6 F6 A6 C7:2.625", 84);
    AddPads(strings, song, kBigLamp, {"F"}, 53, 4, 70);
    AddLine(timpani, song.BarBeat(kBigLamp), "F2:2 r:2", 90);
    AddLine(bass, song.BarBeat(kBigLamp), "F2:4", 84);
    AddDrums(kit, song, kBigLamp, 1, 1, drum::crash, "x...", 86);

    // The critters run for it: a scampering galop.
    AddLine(xylo, song.BarBeat(kFlee),
            "C6:0.25 A5 F5 A5 C6 A5 F5 A5 Bb5 G5 E5 G5 Bb5 G5 E5 G5 "
            "C6:0.25 A5 F5 A5 C6 A5 F5 A5 Bb5 G5 E5 G5 C6:1 "
            "F6:0.25 E6 D6 C6 Bb5 A5 G5 F5 E5 G5 Bb5 C6 E6:1 "
            "F6:0.5 r:0.5 C6:0.5 r:0.5 F5:1 r:1",
            86);
    AddLine(piccolo, song.BarBeat(kFlee), "r:4 r:4 r:2 A6:0.5 Bb6:0.5 B6:0.5 C7:0.5 F7:1 r:3", 70);
    AddPattern(pizz, song, kFlee, kFleeChords, "b.f.b.f.", 2, 41, 1, 84);
    AddPattern(pizz, song, kFlee, kFleeChords, ".x.x.x.x", 2, 57, 3, 64);
    AddDrums(kit, song, kFlee, 4, 4, drum::snare, "x.x.x.x.x.x.xxx.", 58);
    AddDrums(kit, song, kFlee, 4, 2, drum::woodBlockLow, "x.x.x.x.", 52);

    // The larders are full: the heroes' theme on the trumpet, everyone behind it.
    AddLine(trumpet, song.BarBeat(kTriumph), kTheme, 100);
    AddLine(horn, song.BarBeat(kTriumph), "A3:2 C4:2 A3:2 F3:2 D4:1 F4:1 E4:2 F4:4", 86);
    AddLine(violins, song.BarBeat(kTriumph), "F5:4 D5:4 D5:2 E5:2 F5:4", 70);
    AddPads(strings, song, kTriumph, kTriumphChords, 53, 4, 62);
    AddPattern(bass, song, kTriumph, kTriumphChords, "b.f.b.fa", 2, 33, 1, 88);
    AddLine(timpani, song.BarBeat(kTriumph), "F2:1 C3:1 F2:1 C3:1 D3:1 A2:1 D3:1 A2:1 Bb2:1 Bb2:1 C3:1 C3:1 F2:2 r:2",
            80);
    AddDrums(kit, song, kTriumph, 1, 1, drum::crash, "x...", 80);
    AddDrums(kit, song, kTriumph, 3, 4, drum::snare, "x..xx.x.x..xx.x.", 56);
    AddDrums(kit, song, kTriumph, 3, 1, drum::kick, "x.x.", 76);
    AddDrums(kit, song, kTriumph + 3, 1, 1, drum::crash, "x...", 76);

    // The loop: lamplight, and the theme on a music box.
    AddLine(box, song.BarBeat(kPantryLoop), kTheme, 66);
    AddLine(box, song.BarBeat(kPantryLoop + 4), "C5:1 F5:1 A5:1.5 G5:0.5 F5:1 D5:1 A4:2 Bb4:1 D5:1 G5:1.5 A5:0.5 F5:4",
            66);
    AddPattern(harp, song, kPantryLoop, kPantryLoopChords, "01232101", 2, 53, 4, 52);
    AddPads(strings, song, kPantryLoop, kPantryLoopChords, 53, 3, 44);
    AddPattern(bass, song, kPantryLoop, kPantryLoopChords, "b...f...", 2, 36, 1, 60);
}

}  // namespace

Song PicnicFeastSong() {
    Song song;
    song.name = "picnicFeast000";
    song.bpm = 125;
    song.beatsPerBar = 3;
    song.introBars = kFeastLoop;
    song.loopBars = 8;
    song.seed = 97;
    FeastScore(song);
    return song;
}

Song PantryLightsSong() {
    Song song;
    song.name = "pantryLights000";
    song.bpm = 125;
    song.beatsPerBar = 4;
    song.introBars = kPantryLoop;
    song.loopBars = 8;
    song.seed = 101;
    PantryScore(song);
    return song;
}
