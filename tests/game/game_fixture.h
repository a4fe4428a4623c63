// A scratch game folder for the main game's tests: small unit files for the characters and a
// critter, stage files written from blocks, and a game entered and left as scene 20 does it.
#pragma once

#include <string>
#include <vector>

#include "game/main_game.h"
#include "game/stage.h"
#include "media/media_fixture.h"
#include "shared/stage_choice.h"

namespace game_test {

using namespace media_test;

// CR LF lines, as the game's files have them.
inline void WriteText(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

struct UnitFile {
    std::string name;
    int side = 1;
    int hitPoints = 10;
    float radius = 8;
    float speed = 2;
    int aiRoutine = 0;
};

// A unit definition with no animation: it moves, collides and counts like any other.
inline void WriteUnit(const UnitFile& u) {
    WriteText("data/gameDetail/unit/" + u.name + ".txt", {"#DATA",
                                                          "none",
                                                          "SIDE = " + std::to_string(u.side),
                                                          "SPARE = 1",
                                                          "HP = " + std::to_string(u.hitPoints),
                                                          "DEF = 0",
                                                          "EXP = 10",
                                                          "HP STEP = 1",
                                                          "DEF STEP = 0",
                                                          "EXP STEP = 5",
                                                          "RADIUS = " + std::to_string(u.radius),
                                                          "SPARE = 0",
                                                          "SPEED = " + std::to_string(u.speed),
                                                          "AI = " + std::to_string(u.aiRoutine),
                                                          "ARMED = 0",
                                                          "OFF SCREEN = 0",
                                                          "none",
                                                          "SCORE = 10",
                                                          "FOOD = 0",
                                                          "FOOD COUNT = 0"});
}

// One generator block: name, x, y, spread width and height, heading, spawn interval, level
// interval, units per spawn, then its unit list.
inline std::vector<std::string> GeneratorBlock(const std::string& name,
                                               const std::vector<std::string>& numbers,
                                               const std::vector<std::string>& units) {
    std::vector<std::string> lines = {"#NEW_UNIT_GENERATOR_POSITON", name};
    lines.insert(lines.end(), numbers.begin(), numbers.end());
    lines.push_back("#THIS_GENERATOR_UNIT_LIST_START");
    lines.insert(lines.end(), units.begin(), units.end());
    lines.push_back("#THIS_GENERATOR_UNIT_LIST_END");
    return lines;
}

inline std::vector<std::string> ScriptBlock(long long time, int command, const std::string& a = "",
                                            const std::string& b = "", const std::string& c = "") {
    return {"#NEW_STAGESCRIPT", std::to_string(time), std::to_string(command), a, b, c};
}

inline void WriteStage(const std::string& name, const std::vector<std::vector<std::string>>& blocks) {
    std::vector<std::string> lines = {"a stage for the tests"};
    for (const auto& block : blocks) lines.insert(lines.end(), block.begin(), block.end());
    WriteText(std::string("data/gameDetail/stage/") + name + ".txt", lines);
}

inline NameRecord Name(const std::string& text) {
    NameRecord name;
    SetName(name, text.c_str());
    return name;
}

// Each test starts with a headless kit, the characters' unit files and an "ant" critter, and
// leaves the game cleaned up.
class GameTest : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        KitSeedRandom(7);
        WriteUnit({"tavin", 0, 100, 12, 3, 0});
        WriteUnit({"tavin_dead", 16, 1, 12, 0, 0});
        WriteUnit({"viruz", 0, 80, 10, 0, 0});
        WriteUnit({"ant", 1, 10, 8, 2, 0});
        gKeptChoice = StageChoice{};
    }
    void TearDown() override {
        MainGameCleanup();
        MediaTest::TearDown();
    }

    // Scene 20 as the scene switch enters it, with the stage of that name.
    static void EnterGame(const std::string& stage) {
        SetName(gPendingStage, stage.c_str());
        MainGameEnter();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) MainGameUpdate();
    }
    // A divided graphic of `cells` 8 x 8 cells, so that every cell drawn reaches the kit.
    static void WriteCells(const std::string& name, int cells) {
        WritePng("data/graphic/div/" + name + ".png", 8 * cells, 8);
        WriteLayout("data/graphic/div/" + name + ".txt", {cells, cells, 1, 8, 8});
    }
};

}  // namespace game_test
