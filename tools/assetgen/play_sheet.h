// The play sheet: the sprites and effects of play at the size the game draws them, frame by frame,
// over the grass and the path of Picnic Hill, to judge whether they read as a player sees them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// `animations` are names under data/graphic/animation; each is shown cut as the game cuts it
// (a row per direction for directional ones). The field picture is read from the same tree.
bool MakePlaySheet(const std::filesystem::path& dataDir, const std::vector<std::string>& animations,
                   const std::filesystem::path& file, std::string& error);
// A mock moment of play on Picnic Hill at 1024 x 768: heroes, critters and effects where a
// player would see them together, to judge the whole before the game draws it.
bool MakePlayScene(const std::filesystem::path& dataDir, const std::filesystem::path& file,
                   std::string& error);
