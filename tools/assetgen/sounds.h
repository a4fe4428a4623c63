// The sound effects of the menus and the result screen.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Writes audio/se/*.wav under `dataDir`; one line per effect (length, peak) goes to `report`.
// Uses espeak-ng, so it runs on one thread at a time.
void MakeSoundEffects(const std::filesystem::path& dataDir, std::vector<std::string>& errors,
                      std::vector<std::string>& report);
// The story shows' effects, in the same folder (sounds_story.cpp).
void MakeStorySoundEffects(const std::filesystem::path& dataDir, std::vector<std::string>& errors,
                           std::vector<std::string>& report);
// The effects of play: hits, arrivals, falls, pick-ups and level-ups (sounds_play.cpp).
void MakePlaySoundEffects(const std::filesystem::path& dataDir, std::vector<std::string>& errors,
                          std::vector<std::string>& report);
