// The sound effects of the menus and the result screen.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "synth.h"

// One effect of a table: its file name, how it is made, and the peak it is levelled to.
struct SoundEffectRecipe {
    const char* name;
    Samples (*make)();
    double peakDb;
};

// Levels `s` to `peakDb`, writes folder/name.wav and reports its length and peak.
void SaveSoundEffect(const std::filesystem::path& folder, const char* name, Samples& s, double peakDb,
                     std::vector<std::string>& errors, std::vector<std::string>& report);
// Makes and saves every effect of a table into audio/se/ under `dataDir`.
void SaveSoundEffects(const std::filesystem::path& dataDir, const SoundEffectRecipe* recipes,
                      std::size_t count, std::vector<std::string>& errors, std::vector<std::string>& report);
template <std::size_t N>
void SaveSoundEffects(const std::filesystem::path& dataDir, const SoundEffectRecipe (&recipes)[N],
                      std::vector<std::string>& errors, std::vector<std::string>& report) {
    SaveSoundEffects(dataDir, recipes, N, errors, report);
}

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
// The shots of a fight as they leave each weapon, and the shots that burst (sounds_combat.cpp).
void MakeCombatSoundEffects(const std::filesystem::path& dataDir, std::vector<std::string>& errors,
                            std::vector<std::string>& report);
// The Midnight Pantry's critters: squeaks, flutters, fizzes, plonks and popping wax
// (sounds_pantry.cpp).
void MakePantrySoundEffects(const std::filesystem::path& dataDir, std::vector<std::string>& errors,
                            std::vector<std::string>& report);
