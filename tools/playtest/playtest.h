// The playtest's records: one game played and what its trace said, read as it streams in.
#pragma once

#include <string>

// The numbers of one trace line's "game" object that the playtest follows.
struct GameSnapshot {
    bool inGame = false;  // the line has a "game" object
    int gameState = 0;    // 0 playing, 1 cleared, 2 lost
    int frame = 0;
    int score = 0, defeats = 0;
    int bullets = 0, units = 0, enemies = 0;
    int loveGathered = 0, foodEaten = 0;
    int tavinPresent = 0, tavinHp = 0, tavinMaxHp = 1, tavinWeaponLevel = 0;
    int viruzPresent = 0, viruzHp = 0, viruzMaxHp = 1, viruzWeaponLevel = 0, viruzDown = 0;
};

// Reads the fields above out of one trace line; false when the line has no "game" object.
bool ReadSnapshot(const std::string& line, GameSnapshot& snapshot);

enum class RunEnd { Unfinished = 0, Cleared = 1, Lost = 2, Failed = 3 };

// How low hits brought one hero. A level-up raises the maximum but not the hit points, and
// that gap is not a wound: it is kept apart and shrinks as healing fills it.
struct WoundTally {
    int lastMaxHp = 0;
    int levelGap = 0;
    int lowest = 100;  // hit points less the level gap, in hundredths of the maximum
};

// One game: a stage, a seed, and what happened.
struct GameRun {
    std::string stage;
    unsigned seed = 0;
    RunEnd end = RunEnd::Unfinished;
    std::string failure;  // why the game could not be played
    int frames = 0;       // the stage's frames at the end (or when the limit stopped it)
    int score = 0, defeats = 0;
    bool tavinPlays = false, viruzPlays = false;  // present in the game (not in the alone modes)
    WoundTally tavinWounds, viruzWounds;
    int viruzFalls = 0;
    bool viruzDown = false;  // at the last line read
    int loveGathered = 0, foodEaten = 0;
    int peakBullets = 0, peakUnits = 0;
    int tavinWeaponLevel = 0, viruzWeaponLevel = 0;
};

// Folds one trace line's snapshot into the run; true once the game has ended.
bool FoldSnapshot(const GameSnapshot& snapshot, GameRun& run);

struct PlayOptions {
    std::string gameDir;  // the folder holding quorvane and data/
    int frames = 20000;
    bool idle = false;  // no input at all: the yardstick the built-in player is measured by
};

// Plays `run.stage` with `run.seed` in a scratch folder of its own and fills `run`.
void PlayGame(const PlayOptions& options, GameRun& run);
