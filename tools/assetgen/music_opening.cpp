// "opening000": the opening show's score, four-bar scenes at 100 beats a minute, so that one bar
// lasts exactly 150 frames of the game and the show can cue its pictures on the bar lines.
// Dawn on a music box (played once), then the loop: the critters' night raid in D minor, the
// empty morning and tavin's horn call, viruz's sparkle, the march to win the feast back, and a
// soft bridge that leads into the night again.
#include <string>

#include "music.h"

namespace {

constexpr int kDawn = 0, kRaid = 4, kMorning = 8, kSprite = 12, kMarch = 16, kBridge = 20;
constexpr int kTimpani = 47;

const Progression kDawnChords = {"F", "Dm", "Bb", "C"};
const Progression kRaidChords = {"Dm", "A7", "Dm", "A7"};
const Progression kMorningChords = {"Bb", "F/A", "Gm7", "C7"};
const Progression kSpriteChords = {"F", "Dm7", "Bbmaj7", "Csus4 C"};
const Progression kMarchChords = {"F", "Dm", "Bb C", "F"};
const Progression kBridgeChords = {"Dm", "Bb", "Gm", "A7"};

// The heroes' theme: the dawn's music box sings it softly, the march's trumpet boldly.
// Later scenes reuse the instruments of earlier ones: every melodic channel but one has its own.
Track& Find(Song& song, const std::string& name) {
    for (Track& track : song.tracks) {
        if (track.name == name) return track;
    }
    return song.tracks.front();
}

const char kTheme[] =
    "C5:1 F5:1 A5:1.5 G5:0.5 "
    "F5:1 D5:1 A4:2 "
    "Bb4:1 D5:1 F5:1.5 G5:0.5 "
    "A5:1 G5:1 E5:1 C5:1";

void Dawn(Song& song) {
    Track& box = AddTrack(song, "music box", 0, gm::musicBox, 100, 70, 70, 1.0);
    Track& harp = AddTrack(song, "harp", 1, gm::harp, 80, 50, 65, 1.0);
    Track& strings = AddTrack(song, "slow strings", 2, gm::slowStrings, 58, 64, 80, 1.0);
    Track& flute = AddTrack(song, "flute", 3, gm::flute, 84, 76, 60, 0.95);
    AddLine(box, song.BarBeat(kDawn), kTheme, 84);
    AddPattern(harp, song, kDawn, kDawnChords, "01234321", 2, 53, 5, 62);
    AddPads(strings, song, kDawn, kDawnChords, 53, 3, 46);
    AddLine(flute, song.BarBeat(kDawn + 2), "r:2 F6:0.5 G6:0.5 A6:1 G6:2 E6:2", 60);
}

void Raid(Song& song) {
    Track& bassoon = AddTrack(song, "bassoon", 4, gm::bassoon, 104, 54, 35, 0.6);
    Track& clarinet = AddTrack(song, "clarinet", 5, gm::clarinet, 84, 76, 40, 0.55);
    Track& pizz = AddTrack(song, "pizzicato", 6, gm::pizzicato, 96, 40, 35, 1.0);
    Track& low = AddTrack(song, "strings", 7, gm::strings, 54, 64, 70, 1.0);
    Track& kit = AddTrack(song, "drums", 9, 0, 84, 64, 25, 1.0);
    // Tiptoeing: short notes with rests between, a sly chromatic turn at each bar's end.
    const char sneak[] =
        "D4:0.5 r:0.5 F4:0.5 r:0.5 A4:0.5 G#4:0.5 A4:1 "
        "C#4:0.5 r:0.5 E4:0.5 r:0.5 G4:0.5 F4:0.5 E4:1 "
        "D4:0.5 r:0.5 F4:0.5 r:0.5 A4:0.5 Bb4:0.5 A4:0.5 F4:0.5 "
        "E4:0.5 F4:0.5 E4:0.5 D4:0.5 C#4:1 r:1";
    AddLine(bassoon, song.BarBeat(kRaid), sneak, 96);
    AddLine(clarinet, song.BarBeat(kRaid + 2),
            "D5:0.5 r:0.5 F5:0.5 r:0.5 A5:0.5 Bb5:0.5 A5:0.5 F5:0.5 "
            "E5:0.5 F5:0.5 E5:0.5 D5:0.5 C#5:1 r:1",
            70);
    AddPattern(pizz, song, kRaid, kRaidChords, "b.f.b.fa", 2, 38, 1, 90);
    AddPattern(pizz, song, kRaid, kRaidChords, ".x...x..", 2, 57, 3, 66);
    AddPads(low, song, kRaid, kRaidChords, 45, 2, 44);
    AddDrums(kit, song, kRaid, 4, 2, drum::woodBlockHigh, ".x.x.x.x", 56);
    AddDrums(kit, song, kRaid, 4, 2, drum::woodBlockLow, "x.......", 60);
    AddDrums(kit, song, kRaid + 3, 1, 4, drum::triangle, "............x...", 64);
}

void Morning(Song& song) {
    Track& oboe = AddTrack(song, "oboe", 8, gm::oboe, 100, 60, 60, 0.95);
    Track& horn = AddTrack(song, "horn", 10, gm::frenchHorn, 104, 70, 55, 0.95);
    Track& strings = Find(song, "strings");
    Track& bass = AddTrack(song, "bass", 12, gm::acousticBass, 84, 64, 25, 0.85);
    Track& timpani = AddTrack(song, "timpani", 13, kTimpani, 90, 56, 40, 1.0);
    // "Not a crumb was left": a sigh on the oboe...
    AddLine(oboe, song.BarBeat(kMorning), "D5:1.5 C5:0.5 Bb4:1 A4:1 C5:1.5 Bb4:0.5 A4:2", 88);
    // ...then tavin's call to action on the horn, rising.
    AddLine(horn, song.BarBeat(kMorning + 2), "G3:0.5 Bb3:0.5 D4:1.5 C4:0.5 Bb3:1 A3:0.5 G3:0.5 C4:2!", 100);
    AddPads(strings, song, kMorning, kMorningChords, 50, 4, 52);
    AddPattern(bass, song, kMorning, {"Bb", "F/A"}, "b.......", 2, 33, 1, 78);
    AddPattern(bass, song, kMorning + 2, {"Gm7", "C7"}, "b...f...", 2, 33, 1, 86);
    AddLine(timpani, song.BarBeat(kMorning + 3), "r:2 C3:0.25 C3 C3 C3 C3 C3 C3 C3", 70);
}

void Sprite(Song& song) {
    Track& celesta = AddTrack(song, "celesta", 14, gm::celesta, 92, 44, 65, 0.9);
    Track& glock = AddTrack(song, "glockenspiel", 15, gm::glockenspiel, 76, 84, 70, 0.7);
    // The dawn's instruments return for viruz: it is the morning's own light.
    Track& box = Find(song, "music box");
    Track& harp = Find(song, "harp");
    Track& strings = Find(song, "slow strings");
    Track& flute = Find(song, "flute");
    Track& bass = Find(song, "bass");
    Track& kit = Find(song, "drums");
    AddLine(harp, song.BarBeat(kSprite), "F4:0.125 A4 C5 F5 A5 C6 F6 A6:1.25 r:2", 80);
    AddPattern(celesta, song, kSprite, kSpriteChords, "0123432101234321", 4, 65, 5, 64);
    AddLine(glock, song.BarBeat(kSprite), kTheme, 78);
    AddLine(box, song.BarBeat(kSprite + 2), "r:3 C6:0.5 D6:0.5 E6:3 r:1", 70);
    AddLine(flute, song.BarBeat(kSprite),
            "A6:0.25 G6 A6 G6 A6:1 r:2 "
            "F6:0.25 E6 F6 E6 F6:1 r:2 "
            "D6:0.25 C6 D6 C6 D6:1 r:2 "
            "C6:1 D6:1 E6:2",
            64);
    AddPads(strings, song, kSprite, kSpriteChords, 53, 4, 54);
    AddPattern(bass, song, kSprite, kSpriteChords, "b...f...", 2, 36, 1, 76);
    AddDrums(kit, song, kSprite, 4, 4, drum::shaker, "x.o.x.o.x.o.x.o.", 48);
    AddDrums(kit, song, kSprite, 4, 1, drum::triangle, "x...", 50);
}

void March(Song& song) {
    // The march borrows the horn, strings, bass and drums of the scenes before it.
    Track& trumpet = AddTrack(song, "trumpet", 11, gm::trumpet, 112, 60, 50, 0.9);
    Track& horn = Find(song, "horn");
    Track& strings = Find(song, "strings");
    Track& bass = Find(song, "bass");
    Track& timpani = Find(song, "timpani");
    Track& kit = Find(song, "drums");
    Track& pizz = Find(song, "pizzicato");
    const char tune[] =
        "C5:0.5 F5:0.5 A5:1 G5:0.5 F5:0.5 G5:1 "
        "A5:1 F5:1 D5:1 F5:1 "
        "Bb5:1 A5:0.5 G5:0.5 C6:1 E5:1 "
        "F5:3! r:1";
    AddLine(trumpet, song.BarBeat(kMarch), tune, 104);
    AddLine(horn, song.BarBeat(kMarch), "A3:2 C4:2 A3:2 F3:2 D4:1 F4:1 E4:2 F4:3 r:1", 90);
    AddPads(strings, song, kMarch, kMarchChords, 53, 4, 64);
    AddPattern(pizz, song, kMarch, kMarchChords, "x.x.x.xx", 2, 57, 3, 74);
    AddPattern(bass, song, kMarch, kMarchChords, "b.f.b.fa", 2, 33, 1, 92);
    AddLine(timpani, song.BarBeat(kMarch),
            "F2:1 C3:1 F2:1 C3:1 D3:1 A2:1 D3:1 A2:1 Bb2:1 Bb2:1 C3:1 C3:1 F2:2 r:2", 84);
    AddDrums(kit, song, kMarch, 1, 1, drum::crash, "x...", 84);
    AddDrums(kit, song, kMarch, 3, 4, drum::snare, "x..xx.x.x..xx.x.", 70);
    AddDrums(kit, song, kMarch, 3, 1, drum::kick, "x.x.", 84);
    AddDrums(kit, song, kMarch + 3, 1, 1, drum::crash, "x...", 80);
}

void Bridge(Song& song) {
    Track& box = Find(song, "music box");
    Track& strings = Find(song, "slow strings");
    Track& bass = Find(song, "bass");
    // The theme once more, slow and far away, sinking back toward the night.
    AddLine(box, song.BarBeat(kBridge), "A5:2 F5:2 D5:2 Bb4:2 D5:1.5 E5:0.5 F5:2 E5:2 C#5:2", 70);
    AddPads(strings, song, kBridge, kBridgeChords, 50, 3, 48);
    AddPattern(bass, song, kBridge, kBridgeChords, "b.......", 2, 33, 1, 70);
}

}  // namespace

Song OpeningSong() {
    Song song;
    song.name = "opening000";
    song.bpm = 100;
    song.beatsPerBar = 4;
    song.introBars = kRaid;
    song.loopBars = kBridge + 4 - kRaid;
    song.seed = 83;
    Dawn(song);
    Raid(song);
    Morning(song);
    Sprite(song);
    March(song);
    Bridge(song);
    return song;
}
