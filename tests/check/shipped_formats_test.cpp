// The shipped definitions between them show every key of their formats and every routine the
// loaders choose by number, so a modder finds each option at work in a real file; and the
// first file (in the order read here) to show an option that not every file has says so in a
// "Shown first here:" paragraph of its commentary.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "actors/actors.h"
#include "actors/boss_units.h"
#include "actors/bullets.h"
#include "actors/dust.h"
#include "actors/effects.h"
#include "actors/unit_routines.h"
#include "actors/units.h"
#include "actors/weapons.h"
#include "assetgen/data_lines.h"
#include "check/format_keys.h"
#include "game/main_game.h"
#include "game/stage.h"
#include "game/stage_script.h"
#include "kit/harness.h"
#include "kit/kit.h"
#include "media/text_file.h"
#include "support/test_support.h"
#include "support/shipped_data.h"

namespace fs = std::filesystem;

namespace {

constexpr char kShownFirst[] = "Shown first here:";
constexpr int kHighestNumber = 1000;

// Each routine a table offers, with the first number that chooses it written as "<word> <n>".
// Numbers from 1 up: 0 always means none.
template <class Routine>
struct Choices {
    std::vector<std::pair<Routine, std::string>> rows;

    Choices(const char* word, Routine (*choose)(int)) {
        for (int code = 1; code <= kHighestNumber; ++code) {
            const Routine routine = choose(code);
            if (routine != nullptr && Label(routine).empty())
                rows.emplace_back(routine, std::string(word) + " " + std::to_string(code));
        }
    }
    // The label of what a loaded file chose; empty for none.
    std::string Label(Routine routine) const {
        for (const auto& [known, label] : rows)
            if (known == routine) return label;
        return {};
    }
    void AddLabels(std::vector<std::string>& labels) const {
        for (const auto& row : rows) labels.push_back(row.second);
    }
};

const Choices<UnitRoutine>& UnitChoices() {
    static const Choices<UnitRoutine> choices("routine", ChooseUnitRoutine);
    return choices;
}
const Choices<BulletRoutine>& FlightChoices() {
    static const Choices<BulletRoutine> choices("flight", ChooseBulletRoutine);
    return choices;
}
const Choices<BulletRoutine>& HitChoices() {
    static const Choices<BulletRoutine> choices("hit", ChooseHitRoutine);
    return choices;
}
const Choices<FiringRoutine>& FiringChoices() {
    static const Choices<FiringRoutine> choices("firing", ChooseFiringRoutine);
    return choices;
}
const Choices<EffectRoutine>& MotionChoices() {
    static const Choices<EffectRoutine> choices("motion", ChooseEffectMotion);
    return choices;
}
const Choices<EffectRoutine>& EndingChoices() {
    static const Choices<EffectRoutine> choices("ending", ChooseEffectEnding);
    return choices;
}
const Choices<BossRoutine>& CycleChoices() {
    static const Choices<BossRoutine> choices("cycle", ChooseBossRoutine);
    return choices;
}

std::vector<std::string> CommandLabels() {
    std::vector<std::string> labels;
    for (int command = 0; command <= kHighestNumber; ++command)
        if (IsScriptCommand(command)) labels.push_back("command " + std::to_string(command));
    return labels;
}

// The numbered options one file chose, read by the game's own loader into a spare record.
using ChosenBy = std::vector<std::string> (*)(const char* name);

void AddIfSet(std::vector<std::string>& labels, const std::string& label) {
    if (!label.empty()) labels.push_back(label);
}

// Two flags of a unit choose routines too: firing by itself, and leaving once off the screen.
constexpr char kArmed[] = "armed 1";
constexpr char kOffScreen[] = "off screen 1";

std::vector<std::string> UnitChose(const char* name) {
    std::vector<std::string> labels;
    UnitType& type = gActors.unitTypes[0];
    if (LoadUnitType(type, name) == 0) {
        AddIfSet(labels, UnitChoices().Label(type.aiRoutine));
        if (type.weaponRoutine != nullptr) labels.push_back(kArmed);
        if (type.offScreenRoutine != nullptr) labels.push_back(kOffScreen);
    }
    ResetUnitTable();
    return labels;
}

std::vector<std::string> BulletChose(const char* name) {
    std::vector<std::string> labels;
    BulletType& type = gActors.bulletTypes[0];
    if (LoadBulletType(type, name) == 0) {
        AddIfSet(labels, FlightChoices().Label(type.extraRoutine));
        AddIfSet(labels, HitChoices().Label(type.hitRoutine));
    }
    ClearBullets();
    return labels;
}

std::vector<std::string> WeaponChose(const char* name) {
    std::vector<std::string> labels;
    WeaponType& type = gActors.weaponTypes[0];
    if (LoadWeaponType(type, name) == 0) AddIfSet(labels, FiringChoices().Label(type.firingRoutine));
    ResetWeaponTable();
    return labels;
}

std::vector<std::string> EffectChose(const char* name) {
    std::vector<std::string> labels;
    EffectType& type = gActors.effectTypes[0];
    if (LoadEffectType(type, name) == 0) {
        AddIfSet(labels, MotionChoices().Label(type.motionRoutine));
        AddIfSet(labels, EndingChoices().Label(type.endRoutine));
    }
    ClearEffects();
    return labels;
}

std::vector<std::string> BossChose(const char* name) {
    std::vector<std::string> labels;
    BossUnit& boss = gActors.bosses[0];
    if (LoadBoss(boss, name) == 0) AddIfSet(labels, CycleChoices().Label(boss.routine));
    ResetBossTable();
    return labels;
}

// A stage's script commands, as the main game loads the stage.
std::vector<std::string> StageChose(const char* name) {
    std::vector<std::string> labels;
    MainGameSetUp();
    NameRecord stage;
    SetName(stage, name);
    if (LoadStage(stage) == 0)
        for (const ScriptLine& line : gGame.stage.scriptLines)
            if (line.inUse) labels.push_back("command " + std::to_string(line.command));
    MainGameCleanup();
    return labels;
}

std::vector<std::string> NothingChosen(const char*) {
    return {};
}

struct Format {
    const char* title;
    const char* directory;  // as the loaders name it
    const FormatKeys* keys;
    std::vector<std::string> (*options)();
    ChosenBy chosen;
    bool playOrder = false;  // files read in the order they are played, else by name
};

void PrintTo(const Format& format, std::ostream* out) {
    *out << format.title;
}

const Format kFormats[] = {
    {"stage", kStageDirectory, &kStageKeys, CommandLabels, StageChose, true},
    {"unit", kUnitDirectory, &kUnitKeys,
     [] {
         std::vector<std::string> labels = {kArmed, kOffScreen};
         UnitChoices().AddLabels(labels);
         return labels;
     },
     UnitChose},
    {"bullet", kBulletDirectory, &kBulletKeys,
     [] {
         std::vector<std::string> labels;
         FlightChoices().AddLabels(labels);
         HitChoices().AddLabels(labels);
         return labels;
     },
     BulletChose},
    {"weapon", kWeaponDirectory, &kWeaponKeys,
     [] {
         std::vector<std::string> labels;
         FiringChoices().AddLabels(labels);
         return labels;
     },
     WeaponChose},
    {"effect", kEffectDirectory, &kEffectKeys,
     [] {
         std::vector<std::string> labels;
         MotionChoices().AddLabels(labels);
         EndingChoices().AddLabels(labels);
         return labels;
     },
     EffectChose},
    {"dust", kDustDirectory, &kDustKeys, [] { return std::vector<std::string>{}; }, NothingChosen},
    {"boss", kBossDirectory, &kBossKeys,
     [] {
         std::vector<std::string> labels;
         CycleChoices().AddLabels(labels);
         return labels;
     },
     BossChose},
};

fs::path Folder(const Format& format) {
    std::string folder = format.directory;
    std::replace(folder.begin(), folder.end(), '\\', '/');
    return fs::path(QUORVANE_GAME_DIR) / folder;
}

// Stages in the order they are played: by stage, then easy, normal, hard, carnival and any
// other mode; every other folder by name. The slot lists are not definitions.
int DifficultyRank(const std::string& name) {
    const char* modes[] = {"_easy", "_normal", "_hard", "_carnival"};
    for (int rank = 0; rank < 4; ++rank)
        if (name.ends_with(modes[rank])) return rank;
    return 4;
}

std::vector<std::string> FilesInOrder(const Format& format) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Folder(format)))
        if (entry.path().extension() == ".txt" && entry.path().stem() != "_slotList")
            names.push_back(entry.path().stem().string());
    auto stageOf = [](const std::string& name) { return name.substr(0, name.find('_')); };
    std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        if (!format.playOrder) return a < b;
        if (stageOf(a) != stageOf(b)) return stageOf(a) < stageOf(b);
        if (DifficultyRank(a) != DifficultyRank(b)) return DifficultyRank(a) < DifficultyRank(b);
        return a < b;
    });
    return names;
}

struct FileShows {
    std::string name;
    std::set<std::string> shows;  // keys, and numbered options by their labels
};

// The keys the game's section search finds in the file, and what its loader chose.
FileShows ReadShows(const Format& format, const std::string& name) {
    FileShows file{name, {}};
    TextFile text = OpenDataFile(format.directory, name.c_str(), ".txt");
    EXPECT_NE(text.handle, 0) << name;
    for (const std::string& key : format.keys->known)
        if (FindSectionFromStart(text, key.c_str()) == 0) file.shows.insert(key);
    CloseTextFile(text);
    for (const std::string& label : format.chosen(name.c_str())) file.shows.insert(label);
    return file;
}

// The commentary's "Shown first here:" paragraphs (up to an empty line), spaces collapsed.
std::string ShownFirstText(const fs::path& file) {
    std::string text;
    bool inside = false;
    for (const std::string& line : CrLfLines(file)) {
        if (line.find(kShownFirst) != std::string::npos) inside = true;
        if (line.find_first_not_of(" \t") == std::string::npos) inside = false;
        if (inside) text += " " + line;
    }
    std::string collapsed;
    for (char c : text)
        if (!(std::isspace(static_cast<unsigned char>(c)) && (collapsed.empty() || collapsed.back() == ' ')))
            collapsed += std::isspace(static_cast<unsigned char>(c)) ? ' ' : c;
    return collapsed;
}

// `label` as a whole word of `text`: "flight 1" is not found in "flight 16".
bool NamesWhole(const std::string& text, const std::string& label) {
    auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (std::size_t at = text.find(label); at != std::string::npos; at = text.find(label, at + 1)) {
        const std::size_t end = at + label.size();
        if ((at == 0 || !word(text[at - 1])) && (end == text.size() || !word(text[end]))) return true;
    }
    return false;
}

class ShippedFormat : public ::testing::TestWithParam<Format> {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartOverShippedData(dir_));
        for (const std::string& name : FilesInOrder(GetParam())) files_.push_back(ReadShows(GetParam(), name));
        ASSERT_FALSE(files_.empty());
    }
    void TearDown() override { KitEnd(); }

    std::vector<std::string> Options() const {
        std::vector<std::string> all = GetParam().keys->known;
        for (const std::string& label : GetParam().options()) all.push_back(label);
        return all;
    }

    ScratchDir dir_;
    std::vector<FileShows> files_;
};

}  // namespace

TEST_P(ShippedFormat, TogetherTheFilesShowEveryKeyAndNumberedOption) {
    for (const std::string& option : Options()) {
        const bool shown = std::any_of(files_.begin(), files_.end(),
                                       [&](const FileShows& file) { return file.shows.count(option) > 0; });
        EXPECT_TRUE(shown) << option << " is shown by no shipped " << GetParam().title << " file";
    }
}

// What every file shows is the format's frame, not an option one of them shows first.
TEST_P(ShippedFormat, TheFirstFileToShowAnOptionSaysSo) {
    for (const std::string& option : Options()) {
        const auto shows = [&](const FileShows& file) { return file.shows.count(option) > 0; };
        const auto first = std::find_if(files_.begin(), files_.end(), shows);
        if (first == files_.end() || std::all_of(files_.begin(), files_.end(), shows)) continue;
        const fs::path file = Folder(GetParam()) / (first->name + ".txt");
        EXPECT_TRUE(NamesWhole(ShownFirstText(file), option))
            << first->name << " is the first " << GetParam().title << " file to show " << option
            << ": its commentary says so in a paragraph starting \"" << kShownFirst << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, ShippedFormat, ::testing::ValuesIn(kFormats),
                         [](const ::testing::TestParamInfo<Format>& info) { return std::string(info.param.title); });
