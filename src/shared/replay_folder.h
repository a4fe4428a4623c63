// The replays folder among the player's files (shared/save_folders.h): a file per finished
// game, named by its stage and the time it ended, written safely, with only the newest kept.
#pragma once

#include <ctime>
#include <string>
#include <vector>

constexpr const char* kReplayFolder = "replays";
constexpr int kReplaysKept = 50;

// "stage1_normal_2026-12-14_0312.rpl" for a game of that stage ended at that local time, and
// "..._0312-2.rpl", "-3", ... for later copies in the same minute. The stage name keeps only
// letters, digits, '_' and '-'.
std::string ReplayFileName(const char* stage, const std::tm& when, int copy);

// True for a name ReplayFileName could have made.
bool IsGameNamedReplay(const std::string& name);

// The files of `folder` the game named itself, oldest first (by the time in their names).
// Other files are never counted or removed.
std::vector<std::string> GameNamedReplays(const std::string& folder);

// Writes `text` to a fresh name in `folder` (made when missing, as saves are) for `stage` at local time
// `when`, then removes the oldest game-named replays beyond `kept`. Returns the path written,
// or "" with one line on stderr when nothing could be saved.
std::string SaveReplayFile(const std::string& folder, const char* stage, std::time_t when,
                           const std::string& text, int kept = kReplaysKept);
