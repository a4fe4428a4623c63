// The play sheet: the sprites and effects of play at the size the game draws them, frame by frame,
// over the grass and the path of Picnic Hill, to judge whether they read as a player sees them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// How an animation or a divided graphic is cut, read from its layout file as the game reads it
// (a divided graphic has no hold or end mode: they read 0).
struct SheetLayout {
    int cells = 0, columns = 0, rows = 0, width = 0, height = 0, hold = 0, endMode = 0;
    int directions = -1;  // -1: a plain animation
};
bool ReadSheetLayout(const std::filesystem::path& file, SheetLayout& layout);

// `animations` are names under data/graphic/animation; each is shown cut as the game cuts it
// (a row per direction for directional ones). The field picture is read from the same tree.
bool MakePlaySheet(const std::filesystem::path& dataDir, const std::vector<std::string>& animations,
                   const std::filesystem::path& file, std::string& error);
// A mock moment of play on Picnic Hill at 1024 x 768: heroes, critters and effects where a
// player would see them together, to judge the whole before the game draws it.
bool MakePlayScene(const std::filesystem::path& dataDir, const std::filesystem::path& file,
                   std::string& error);
// A shot on the combat sheet, and how play draws it.
enum class ShotSide { Heroes, Critters, Halo };
struct CombatShot {
    std::string name;
    ShotSide side = ShotSide::Heroes;
    // The smallest and largest scale play draws it at (the steam ring grows as it flies).
    double smallest = 1, largest = 1;
};

// The combat sheet: every shot in `shots` at 1x and 2x over each layer of the field (the hill's
// grass, its path and its hedges, and a dark pantry floor), drawn as play draws them (the
// critters' over their warm halo, the heroes' half see-through), then the food, the weapon item
// plate with each mark and the display's weapon slot (combat_sheet.cpp).
bool MakeCombatSheet(const std::filesystem::path& dataDir, const std::vector<CombatShot>& shots,
                     const std::filesystem::path& file, std::string& error);
