// Walking the data tree: every definition folder, each file checked once, the problems sorted.
#include "check/data_check.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "actors/bullets.h"
#include "actors/dust.h"
#include "actors/effects.h"
#include "actors/units.h"
#include "actors/weapons.h"
#include "check/check_formats.h"
#include "game/stage.h"
#include "media/graphics.h"
#include "media/meters.h"
#include "media/sound_catalogue.h"
#include "ui/story_show.h"
#include "ui/widgets.h"

namespace {

// The names of the ".txt" files of a folder (without the extension), sorted; `skip` (a list
// file) left out.
std::vector<std::string> Definitions(const DataCheck& check, const std::string& folder,
                                     const char* skip = nullptr) {
    // Filesystem errors go into `error`, so a missing or unreadable folder gives an empty list
    // instead of throwing.
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(check.root / folder, error)) {
        // The extension must equal ".txt" exactly, so a file ending ".TXT" or ".txt.bak" is left
        // out.
        if (!entry.is_regular_file(error) || entry.path().extension() != ".txt") continue;
        const std::string name = entry.path().stem().string();
        if (skip == nullptr || name != skip) names.push_back(name);
    }
    // Sorting by name gives a fixed check order, whatever order the filesystem lists entries in.
    std::sort(names.begin(), names.end());
    return names;
}

void CheckFolderOf(DataCheck& check, const char* directory, void (*checkFile)(DataCheck&, const std::string&),
                   const char* skip = nullptr) {
    // Each name is passed without folder or extension; `checkFile` builds the path itself.
    for (const std::string& name : Definitions(check, CheckFolder(directory), skip)) checkFile(check, name);
}

void CheckListedFolder(DataCheck& check, Listed kind, void (*checkFile)(DataCheck&, const std::string&)) {
    // The kind's list table is built before any definition is checked. The list file itself,
    // "_slotList", is kept out of the definitions.
    ListedTableOf(check, kind);
    for (const std::string& name : Definitions(check, ListedFolder(kind), "_slotList"))
        checkFile(check, name);
}

void CheckLayouts(DataCheck& check, const char* directory, LayoutKind kind) {
    for (const std::string& name : Definitions(check, CheckFolder(directory))) CheckLayout(check, kind, name);
}

void CheckFields(DataCheck& check) {
    for (const std::string& name : Definitions(check, kFieldFolder)) CheckFieldFile(check, name);
}

void CheckBosses(DataCheck& check) {
    for (const std::string& name : Definitions(check, kBossFolder)) CheckBossFile(check, name);
}

}  // namespace

int CheckDataTree(const std::filesystem::path& root, std::FILE* out) {
    std::error_code error;
    // Without a data folder nothing is checked or printed, and the caller gets -1 instead of a
    // count.
    if (!std::filesystem::is_directory(root / "data", error)) return -1;
    // A single DataCheck serves the whole run. Its maps keep each file read once, even when later
    // folders name it again.
    DataCheck check;
    check.root = root;

    // The order the main game loads them in: effects, bullets, weapons, then what names them.
    CheckListedFolder(check, Listed::Effect, CheckEffectFile);
    CheckListedFolder(check, Listed::Bullet, CheckBulletFile);
    CheckListedFolder(check, Listed::Weapon, CheckWeaponFile);
    CheckFolderOf(check, kUnitDirectory, CheckUnitFile);
    CheckBosses(check);
    CheckFolderOf(check, kDustDirectory, CheckDustFile);
    CheckFields(check);
    CheckFolderOf(check, kStageDirectory, CheckStageFile);
    CheckFolderOf(check, kStoryDirectory, CheckStoryFile);
    CheckFolderOf(check, kWidgetDirectory, CheckWidgetFile);
    CheckFolderOf(check, kStretchMeterDirectory, CheckMeterFile);
    CheckTutorialPages(check);
    CheckLayouts(check, kDividedGraphicDirectory, LayoutKind::Divided);
    CheckLayouts(check, kAnimationDirectory, LayoutKind::Animation);
    CheckFolderOf(check, kMusicDirectory, CheckLoopPoint);

    std::vector<Problem>& problems = check.problems;
    // Problems are ordered by file and then by line. The stable sort keeps problems on the same
    // line in the order they were reported.
    std::stable_sort(problems.begin(), problems.end(), [](const Problem& a, const Problem& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    // A file named from several places may have had the same fault reported more than once.
    std::set<std::string> printed;
    // Duplicates are matched on the full printed text. Two different messages on the same line are
    // both printed.
    for (const Problem& problem : problems) {
        const std::string line = problem.file + ":" + std::to_string(problem.line) + ": " + problem.message;
        if (printed.insert(line).second) std::fprintf(out, "%s\n", line.c_str());
    }
    // The count is of distinct lines printed, which can be smaller than the number of problems
    // gathered.
    return static_cast<int>(printed.size());
}
