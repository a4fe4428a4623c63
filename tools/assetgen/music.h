// The game's music: each piece composed in its own file, and the step that renders, encodes and
// writes a piece with its loop point file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "music_score.h"

Song TitleSong();        // "title000": the theme, bright and hopeful
Song StageSelectSong();  // "stageSelect000": a bouncy swing while choosing
Song TutorialSong();     // "tutorial003": a gentle kitchen waltz
Song GameClearSong();    // "gameclear000": a fanfare, then a warm held chord
Song GameOverSong();     // "gameover000": a sigh, then a soft minor chord
Song OpeningSong();      // "opening000": the opening show's score, cued bar by bar
Song PicnicHillSong();   // "picnicHill000": stage 1, a skipping march for a sunny day out
Song PantrySong();       // "pantry000": stage 2, tiptoeing about a dark kitchen at midnight
Song BossSong();         // "boss000": the boss fight, a kitchen march at the double
Song PicnicFeastSong();  // "picnicFeast000": Picnic Hill's winning show, a dusk waltz
Song PantryLightsSong(); // "pantryLights000": the Midnight Pantry's winning show, dark to lamplight

struct MusicPiece {
    const char* name;
    Song (*compose)();
};
const std::vector<MusicPiece>& MusicPieces();

// Renders `song` into audio/bgm/<name>.ogg and .txt under `dataDir`; one summary line in `report`.
bool MakeMusicPiece(const std::filesystem::path& dataDir, const Song& song, std::string& report,
                    std::string& error);
