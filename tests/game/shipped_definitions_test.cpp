// Every shipped stage loaded through the game's own loaders, as the main game loads it: its
// field, music, critters, their weapons, shots and effects all resolve, and whatever a
// definition file names (a weapon, a bullet it releases, an effect, a sound) is found in the
// game's tables, so nothing a modder reads in the files silently goes missing in play.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "actors/actors.h"
#include "actors/bullets.h"
#include "actors/effects.h"
#include "actors/units.h"
#include "actors/weapons.h"
#include "assetgen/data_lines.h"
#include "game/main_game.h"
#include "game/stage.h"
#include "ground/field.h"
#include "kit/harness.h"
#include "kit/kit.h"
#include "media/sound_catalogue.h"
#include "support/shipped_data.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

const fs::path kGameDetail = fs::path(QUORVANE_GAME_DIR) / "data" / "gameDetail";

std::vector<std::string> ShippedStages() {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(kGameDetail / "stage", ignored))
        if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The lines right after the first line equal to `tag` (as many as there are, up to `count`).
std::vector<std::string> Section(const fs::path& file, const std::string& tag, std::size_t count) {
    const std::vector<std::string> lines = CrLfLines(file);
    const auto found = std::find(lines.begin(), lines.end(), tag);
    if (found == lines.end()) return {};
    const auto first = found + 1;
    return {first, first + static_cast<long>(std::min<std::size_t>(count, lines.end() - first))};
}

bool Named(const std::vector<std::string>& section, std::size_t line) {
    return section.size() > line && !section[line].empty() && section[line] != "-";
}

bool SoundFound(const SoundRef& ref) {
    return ref.set && ref.entry != nullptr && ref.entry->loaded;
}

const WeaponType* WeaponNamed(const char* name) {
    for (const WeaponType& type : gActors.weaponTypes)
        if (type.inUse && std::strcmp(type.name.text, name) == 0) return &type;
    return nullptr;
}

const BulletType* BulletNamed(const char* name) {
    for (const BulletType& type : gActors.bulletTypes)
        if (type.inUse && std::strcmp(type.name.text, name) == 0) return &type;
    return nullptr;
}

// What one weapon's file names, found in its loaded type; then the same for the bullets it
// fires, following each burst into the bullets it releases.
void ExpectWeaponWhole(const WeaponType& weapon) {
    SCOPED_TRACE(std::string("weapon ") + weapon.name.text);
    const fs::path file = kGameDetail / "weapon" / (std::string(weapon.name.text) + ".txt");
    ASSERT_NE(weapon.bulletType, nullptr) << "its bullet " << Section(file, "#DATA", 1).at(0);
    if (Named(Section(file, "#EXTRA_DATA_EFFECT", 1), 0)) EXPECT_NE(weapon.muzzleEffect, nullptr);
    if (Named(Section(file, "#EXTRA_DATA_SOUND", 1), 0)) EXPECT_TRUE(SoundFound(weapon.fireSound));
    std::set<const BulletType*> seen;
    for (const BulletType* bullet = weapon.bulletType; bullet && seen.insert(bullet).second;
         bullet = bullet->extraType) {
        SCOPED_TRACE(std::string("bullet ") + bullet->name.text);
        const fs::path bulletFile = kGameDetail / "bullet" / (std::string(bullet->name.text) + ".txt");
        EXPECT_TRUE(bullet->animation.loaded) << "its picture";
        if (Named(Section(bulletFile, "#EXTRA_DATA_EFFECT", 1), 0)) EXPECT_NE(bullet->effect, nullptr);
        if (Named(Section(bulletFile, "#EXTRA_DATA_SOUND", 1), 0)) EXPECT_TRUE(SoundFound(bullet->sound));
        if (bullet->extraSection) EXPECT_NE(bullet->extraType, nullptr) << "the bullet it releases";
        if (bullet->effect) EXPECT_TRUE(bullet->effect->animation.loaded);
    }
}

class ShippedDefinitions : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartOverShippedData(dir_));
        MainGameSetUp();
        NameRecord name;
        SetName(name, GetParam().c_str());
        ASSERT_EQ(LoadStage(name), 0);
    }
    void TearDown() override {
        MainGameCleanup();
        KitEnd();
    }
    ScratchDir dir_;
};

}  // namespace

TEST_P(ShippedDefinitions, TheStageLoadsWithEveryNameResolved) {
    // The field: each of its layers has its picture, and its walls are there.
    int layers = 0;
    for (const FieldLayer* group : {gField.bottom, gField.top})
        for (int i = 0; i < kFieldLayerCount; ++i)
            if (group[i].inUse) {
                ++layers;
                EXPECT_TRUE(group[i].picture.loaded) << group[i].picture.name.text;
            }
    EXPECT_GE(layers, 2) << gGame.stage.fieldName.text;
    bool anyWall = false;
    for (int cx = 0; cx < kMapColumns && !anyWall; ++cx)
        for (int cy = 0; cy < kMapRows && !anyWall; ++cy) anyWall = IsWallCell(cx, cy);
    EXPECT_TRUE(anyWall) << "the field's wall map";
    // Its music, every slot it names.
    for (int slot = 0; slot < kStageMusicCount; ++slot)
        if (gGame.stage.music[slot].set) EXPECT_TRUE(gMusicSlots[slot].loaded) << gGame.stage.music[slot].text;

    // Every critter of the unit list is loaded whole: its picture, its effects and its weapon.
    for (const NameRecord& unitName : gGame.stage.units) {
        if (!unitName.set) break;
        SCOPED_TRACE(std::string("unit ") + unitName.text);
        const UnitType* type = FindUnitType(unitName.text);
        ASSERT_NE(type, nullptr);
        const fs::path file = kGameDetail / "unit" / (std::string(unitName.text) + ".txt");
        const std::vector<std::string> data = Section(file, "#DATA", 19);
        ASSERT_EQ(data.size(), 19u);
        EXPECT_TRUE(type->animation.loaded) << "its picture " << data[0];
        if (Named(data, 15)) {
            EXPECT_TRUE(type->weaponTemplate.inUse) << "its weapon " << data[15];
            if (const WeaponType* weapon = WeaponNamed(data[15].c_str())) ExpectWeaponWhole(*weapon);
        }
        const std::vector<std::string> effects = Section(file, "#EXTRA_DATA_EFFECT", 2);
        if (Named(effects, 0)) EXPECT_NE(type->appearEffect, nullptr) << effects[0];
        if (Named(effects, 1)) EXPECT_NE(type->deathEffect, nullptr) << effects[1];
    }
    // Every generator makes a loaded critter.
    ForEachGenerator([](const Generator& g) {
        EXPECT_NE(g.unitType, nullptr) << g.generatorName.text << " / " << g.unitName.text;
    });
    // Every script line has its routine and found what it looks up. Placing a boss (70) is
    // left out: its routine and its lookup come with the boss units.
    for (const ScriptLine& line : gGame.stageRun.loadedLines) {
        SCOPED_TRACE("frame " + std::to_string(line.time) + ", command " + std::to_string(line.command));
        if (line.command != 70) EXPECT_NE(line.routine, nullptr);
        switch (line.command) {
            case 1:
            case 2:
            case 9:
            case 10:
            case 20:
            case 56:
                EXPECT_NE(line.generator, nullptr);
                break;
            case 110:
                EXPECT_NE(line.weapon, nullptr);
                if (line.weapon) ExpectWeaponWhole(*line.weapon);
                break;
            case 410:
            case 411:
                EXPECT_NE(line.layer, nullptr);
                break;
            case 460:
                EXPECT_TRUE(line.sound != nullptr && line.sound->loaded) << line.texts[0].text;
                break;
            default:
                break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, ShippedDefinitions, ::testing::ValuesIn(ShippedStages()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// A weapon the stage never hands out or arms a critter with is still a shipped definition: every
// one in the slot list loads whole, and so does every effect its files name.
TEST(ShippedDefinitionsTables, EveryWeaponAndEffectInTheSlotListsLoadsWhole) {
    ScratchDir dir;
    ASSERT_TRUE(StartOverShippedData(dir));
    MainGameSetUp();
    const std::vector<std::string> weapons = CrLfLines(kGameDetail / "weapon/_slotList.txt");
    for (const std::string& name : weapons) {
        const WeaponType* weapon = WeaponNamed(name.c_str());
        EXPECT_NE(weapon, nullptr) << name;
        if (weapon) ExpectWeaponWhole(*weapon);
    }
    for (const std::string& name : CrLfLines(kGameDetail / "bullet/_slotList.txt"))
        EXPECT_NE(BulletNamed(name.c_str()), nullptr) << name;
    for (const std::string& name : CrLfLines(kGameDetail / "effectGraphic/_slotList.txt")) {
        const EffectType* effect = FindEffectType(name.c_str());
        ASSERT_NE(effect, nullptr) << name;
        EXPECT_TRUE(effect->animation.loaded) << name;
        if (Named(Section(kGameDetail / "effectGraphic" / (name + ".txt"), "#EXTRA_DATA_SOUND", 1), 0))
            EXPECT_TRUE(SoundFound(effect->sound)) << name;
    }
    MainGameCleanup();
    KitEnd();
}
