// Names in definition files and what they must resolve to: pictures, sounds, music, and the
// definitions of the other folders, each looked up the way the game's loader looks it up.
#pragma once

#include <set>
#include <string>

#include "check/check_text.h"

// What a picture's layout file says, once checked (plain pictures have none).
struct LayoutInfo {
    bool found = false;      // the layout file exists
    bool loads = false;      // the game loads the graphic from it
    int cells = 0;           // cells cut, or images of an animation
    int directionMode = -1;  // from "#DIR_DATA"; -1 when it has no usable one
};

// The effect, bullet and weapon folders load what their slot list names: the names that load.
enum class Listed { Effect, Bullet, Weapon };
struct ListedTable {
    bool listFound = false;
    std::set<std::string> loaded;
};

// What the stage script and story shows may address in a field.
struct FieldSummary {
    bool loads = false;
    bool layerInUse[2][5] = {};  // [0 bottom, 1 top][index]
};

// Folders the game's headers do not name.
constexpr char kFieldFolder[] = "data/gameDetail/field/";
constexpr char kBossFolder[] = "data/gameDetail/bossUnit/";

// Each reports at line `index` of `text` when `name` does not resolve and returns false; a
// name too long to be a name was reported when it was read and is not looked up again.
bool NamesPlainPicture(DataCheck& check, const CheckedText& text, int index, const std::string& name);
bool NamesDivided(DataCheck& check, const CheckedText& text, int index, const std::string& name,
                  int* cells = nullptr);
// A directional animation needs "#DIR_DATA" in its layout as well.
bool NamesAnimation(DataCheck& check, const CheckedText& text, int index, const std::string& name,
                    bool directional);
bool NamesSound(DataCheck& check, const CheckedText& text, int index, const std::string& name);
bool NamesMusic(DataCheck& check, const CheckedText& text, int index, const std::string& name);
bool NamesListed(DataCheck& check, const CheckedText& text, int index, const std::string& name, Listed kind);
// A definition file "<folder><name>.txt" that the game can load: it opens and, when
// `requiredTag` is given, holds that tag.
bool NamesDefinition(DataCheck& check, const CheckedText& text, int index, const std::string& name,
                     const std::string& folder, const char* what, const char* requiredTag);
// The field's summary, or null (reported) when it does not load.
const FieldSummary* NamesField(DataCheck& check, const CheckedText& text, int index, const std::string& name);

// The table a slot list makes, read and checked once.
const ListedTable& ListedTableOf(DataCheck& check, Listed kind);
std::string ListedFolder(Listed kind);

// A picture's pixel size, or false when the file is missing or not a PNG.
bool PictureSize(DataCheck& check, const std::string& path, int& width, int& height);
