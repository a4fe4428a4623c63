// A scratch data tree with a headless kit for the actor tests, a stand-in for the game above
// the actors (two characters and a log of what the actors asked of it), and writers for small
// unit and effect definition files.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "actors/actors.h"
#include "actors/dust.h"
#include "actors/effects.h"
#include "actors/game_links.h"
#include "actors/units.h"
#include "ground/collision_map.h"
#include "media/media_fixture.h"

namespace actors_test {

using namespace media_test;

// The game as the actors see it through their links: standing characters, dark stage, and a
// log of every call made upward, in order.
struct FakeGame {
    Unit* viruz = nullptr;  // standing when set
    Unit* tavin = nullptr;
    bool dark = false;
    std::vector<std::string> log;
    std::vector<Motion> foods;
    std::vector<Motion> weaponItems;
};
inline FakeGame gFake;

inline void ConnectFakeGame() {
    gFake = FakeGame{};
    gGameLinks = GameLinks{};
    gGameLinks.addScore = [](int score, float x, float y) {
        gFake.log.push_back("score " + std::to_string(score) + " at " + std::to_string(int(x)) + "," +
                            std::to_string(int(y)) + " effects " + std::to_string(gActors.effects.Size()));
    };
    gGameLinks.countDefeat = [] { gFake.log.push_back("defeat"); };
    gGameLinks.dropFood = [](int kind, const Motion& m) {
        gFake.log.push_back("food " + std::to_string(kind));
        gFake.foods.push_back(m);
    };
    gGameLinks.dropWeaponItem = [](const Motion& m, const WeaponInstance& w) {
        gFake.log.push_back("weapon level " + std::to_string(w.level));
        gFake.weaponItems.push_back(m);
    };
    gGameLinks.standingCharacter = [](int c) {
        return c == 1 ? gFake.viruz : c == 2 ? gFake.tavin : nullptr;
    };
    gGameLinks.characterHurt = [](int c) { gFake.log.push_back("hurt " + std::to_string(c)); };
    gGameLinks.characterKilled = [](int shooter, int experience) {
        gFake.log.push_back("credit " + std::to_string(shooter) + " " + std::to_string(experience));
    };
    gGameLinks.characterOf = [](const Unit* u) {
        return u == nullptr ? 0 : u == gFake.viruz ? 1 : u == gFake.tavin ? 2 : 0;
    };
    gGameLinks.darkStage = [] { return gFake.dark; };
}

// A definition file with CR LF line ends.
inline void WriteDefinition(const std::string& path, std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

inline std::string UnitPath(const std::string& name) {
    return "data/gameDetail/unit/" + name + ".txt";
}
inline std::string EffectPath(const std::string& name) {
    return "data/gameDetail/effectGraphic/" + name + ".txt";
}

// An animation of `images` 4 x 4 cells in a row, each held `hold` frames.
inline void WriteAnimation(const std::string& name, int images, int hold, int endMode = kEndStopOnLast) {
    WritePng("data/graphic/animation/" + name + ".png", 4 * images, 4);
    std::string text = "a layout for the tests\r\n#DATA\r\n";
    for (int v : {images, images, 1, 4, 4, hold, endMode}) text += "VALUE = " + std::to_string(v) + "\r\n";
    WriteBytes("data/graphic/animation/" + name + ".txt",
               std::vector<std::uint8_t>(text.begin(), text.end()));
}

// A type built in memory, as a loaded file would leave it.
inline UnitType MadeType(const char* name, int side, float radius, float speed = 0.0f) {
    UnitType type;
    type.inUse = true;
    SetName(type.name, name);
    type.side = side;
    type.radius = radius;
    type.speed = speed;
    type.baseHitPoints = 10;
    type.baseExperienceNeeded = 50;
    return type;
}

inline Motion At(float x, float y, float heading = 0.0f) {
    Motion m;
    m.x = x;
    m.y = y;
    m.heading = heading;
    return m;
}

class ActorsTest : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        KitSeedRandom(11);
        ConnectFakeGame();
        RenewActors();
        ClearMap();
    }
    void TearDown() override {
        RenewActors();
        ClearMap();
        gGameLinks = GameLinks{};
        MediaTest::TearDown();
    }
    static void WriteWall(int cx, int cy) { gCollisionMap.cells[cx * kMapRows + cy] = kWallCell; }
};

}  // namespace actors_test
