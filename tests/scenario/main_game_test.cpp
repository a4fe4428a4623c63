// The main game through the whole program: --stage starts it from the first pass, a stage
// plays its script, tavin walks into a wall, and a game is left through the pause menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

void WriteText(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    WriteFile(path, text);
}

// The shipped pictures, sounds and widgets, with the game's own definitions replaced by small
// ones of the test: characters and an ant without pictures, a field with one wall.
void MakeFixtureGame() {
    fs::create_directories("data/gameDetail");
    for (const auto& entry : fs::directory_iterator(fs::path(QUORVANE_GAME_DIR) / "data"))
        if (entry.path().filename() != "gameDetail")
            fs::create_symlink(entry.path(), fs::path("data") / entry.path().filename());
    auto unit = [](const std::string& name, int side, int hp, int radius, int speed, int ai) {
        WriteText("data/gameDetail/unit/" + name + ".txt", {"#DATA",
                                                            "none",
                                                            std::to_string(side),
                                                            "1",
                                                            std::to_string(hp),
                                                            "0",
                                                            "10",
                                                            "1",
                                                            "0",
                                                            "5",
                                                            std::to_string(radius),
                                                            "0",
                                                            std::to_string(speed),
                                                            std::to_string(ai),
                                                            "0",
                                                            "0",
                                                            "none",
                                                            "10",
                                                            "0",
                                                            "0"});
    };
    unit("tavin", 0, 100, 12, 3, 0);
    unit("tavin_dead", 16, 1, 12, 0, 0);
    unit("viruz", 0, 80, 10, 0, 0);
    unit("ant", 1, 10, 8, 1, 10);
    // A wall one cell wide at x 640..647, top to bottom.
    std::string row;
    for (int cx = 0; cx < 128; ++cx) row += std::string(cx ? "," : "") + (cx == 80 ? "1" : "0");
    WriteText("data/gameDetail/field/walls.matData", std::vector<std::string>(96, row));
}

struct Trace {
    std::vector<std::string> lines;
    const std::string& At(int pass) const { return lines.at(static_cast<std::size_t>(pass - 1)); }
    int Int(int pass, const std::string& key) const { return JsonInt(At(pass), key); }
    // A field of a nested object such as "tavin":{...}.
    float In(int pass, const std::string& object, const std::string& key) const {
        const std::string& line = At(pass);
        const auto at = line.find("\"" + object + "\":{");
        if (at == std::string::npos) return -99999.0f;
        return static_cast<float>(std::atof(JsonField(line.substr(at), key).c_str()));
    }
};

Trace RunGame(const std::string& args, const std::string& input = "") {
    std::string options = "--headless " + args + " --trace t.jsonl";
    if (!input.empty()) {
        WriteFile("input.txt", input);
        options += " --input input.txt";
    }
    EXPECT_EQ(RunGameBinary(options), 0);
    return Trace{ReadLines("t.jsonl")};
}

class MainGameScenario : public ::testing::Test {
protected:
    void SetUp() override { MakeFixtureGame(); }
    ScratchDir dir_;
};

TEST_F(MainGameScenario, AStageStartsFromTheFirstPassAndItsScriptRuns) {
    WriteText("data/gameDetail/stage/stage1_normal.txt", {"#OK_USE_PLAYER_TAVIN",
                                                          "#OK_USE_PLAYER_VIRUZ",
                                                          "#UNIT_LIST_DATA_START",
                                                          "ant",
                                                          "#UNIT_LIST_DATA_END",
                                                          "#NEW_UNIT_GENERATOR_POSITON",
                                                          "north",
                                                          "512",
                                                          "-20",
                                                          "200",
                                                          "0",
                                                          "1.5708",
                                                          "40",
                                                          "600",
                                                          "2",
                                                          "#THIS_GENERATOR_UNIT_LIST_START",
                                                          "ant",
                                                          "#THIS_GENERATOR_UNIT_LIST_END",
                                                          "#NEW_STAGESCRIPT",
                                                          "60",
                                                          "1",
                                                          "north",
                                                          "ant",
                                                          "",
                                                          "#NEW_STAGESCRIPT",
                                                          "400",
                                                          "2",
                                                          "north",
                                                          "ant",
                                                          ""});
    const Trace trace = RunGame("--stage stage1_normal --frames 500 --shot 300:stage.png");
    ASSERT_EQ(trace.lines.size(), 500u);
    EXPECT_EQ(trace.Int(1, "scene"), 20);
    EXPECT_EQ(trace.Int(1, "frame"), 1);
    EXPECT_EQ(trace.Int(1, "gameState"), 0);
    EXPECT_EQ(trace.Int(1, "music"), -1);
    EXPECT_EQ(trace.In(1, "tavin", "present"), 1);
    EXPECT_EQ(trace.In(1, "viruz", "present"), 1);
    const int banner[][2] = {{1, 1}, {240, 1}, {241, 2}, {360, 2}, {361, 3}, {420, 3}, {421, 999}};
    for (const auto& [pass, state] : banner) EXPECT_EQ(trace.Int(pass, "banner"), state) << pass;
    EXPECT_EQ(trace.Int(59, "activeGenerators"), 0);
    EXPECT_EQ(trace.Int(60, "activeGenerators"), 1);
    EXPECT_EQ(trace.Int(99, "enemies"), 2);  // the first spawn, 40 frames after the switch
    EXPECT_EQ(trace.Int(400, "activeGenerators"), 0);
    const int enemies = trace.Int(400, "enemies");
    EXPECT_EQ(trace.Int(500, "enemies"), enemies);
    EXPECT_EQ(trace.Int(500, "units"), enemies + 1);  // and tavin
    EXPECT_EQ(ReadFile("stage.png").compare(1, 3, "PNG"), 0);
}

TEST_F(MainGameScenario, TavinWalkedIntoAWallStopsThere) {
    WriteText("data/gameDetail/stage/walled.txt", {"#USE_FIELD", "walls"});
    const Trace trace = RunGame("--stage walled --frames 200", "10 key down d\n");
    EXPECT_FLOAT_EQ(trace.In(9, "tavin", "x"), 512.0f);
    EXPECT_GT(trace.In(20, "tavin", "x"), 512.0f);
    float farthest = 0;
    for (int pass = 10; pass <= 200; ++pass) farthest = std::max(farthest, trace.In(pass, "tavin", "x"));
    EXPECT_LT(farthest, 640.0f);
    EXPECT_GT(trace.In(200, "tavin", "x"), 620.0f);
}

TEST_F(MainGameScenario, AMissingStagePlaysWithoutEnemiesAndIsLeftThroughThePauseMenu) {
    struct Case {
        const char* stage;
        int keptStage, keptDifficulty, keptMode;
    } cases[] = {{"noSuchStage", 1, 2, 0}, {"stage2_hard_aloneViruz", 2, 3, 1}};
    for (const Case& c : cases) {
        // Escape released at pass 31; the back button clicked once the menu is up.
        const std::string input =
            "30 key down esc\n31 key up esc\n50 mouse 512 306\n50 down left\n51 up left\n";
        const Trace trace = RunGame(std::string("--stage ") + c.stage + " --frames 120", input);
        EXPECT_EQ(trace.Int(1, "scene"), 20) << c.stage;
        EXPECT_EQ(trace.Int(30, "units"), 1) << c.stage;
        EXPECT_EQ(trace.Int(30, "enemies"), 0) << c.stage;
        EXPECT_EQ(trace.In(30, "tavin", "present"), 1) << c.stage;
        EXPECT_EQ(trace.In(30, "viruz", "present"), 1) << c.stage;
        EXPECT_EQ(trace.Int(31, "pauseOpen"), 1) << c.stage;
        const auto back = std::find_if(trace.lines.begin(), trace.lines.end(), [](const std::string& line) {
            return JsonField(line, "scene") == "10";
        });
        ASSERT_NE(back, trace.lines.end()) << c.stage;
        const int pass = static_cast<int>(back - trace.lines.begin()) + 1;
        EXPECT_LT(pass, 100) << c.stage;
        EXPECT_EQ(trace.Int(pass + 2, "stage"), c.keptStage) << c.stage;
        EXPECT_EQ(trace.Int(pass + 2, "difficulty"), c.keptDifficulty) << c.stage;
        EXPECT_EQ(trace.Int(pass + 2, "mode"), c.keptMode) << c.stage;
    }
}

TEST_F(MainGameScenario, AStageOptionWithoutANameIsRefused) {
    std::string errors;
    EXPECT_EQ(RunGameBinary("--headless --stage", &errors), 2);
    EXPECT_NE(errors.find("--stage"), std::string::npos);
    EXPECT_EQ(RunGameBinary("--headless --stage " + std::string(96, 's'), &errors), 2);
}

// The shipped Picnic Hill, as a player starts it: the banner, the music the script starts, and
// critters streaming in from the generators it switches on.
TEST(ShippedStage, PicnicHillPlaysItsOpeningWaves) {
    ScratchDir dir;
    dir.LinkGameData();
    const Trace trace = RunGame("--stage stage1_normal --frames 3000 --shot 2000:hill.png");
    ASSERT_EQ(trace.lines.size(), 3000u);
    EXPECT_EQ(trace.Int(1, "scene"), 20);
    EXPECT_EQ(trace.Int(421, "banner"), 999);
    EXPECT_EQ(trace.Int(3000, "music"), 0);
    int mostEnemies = 0, generatorsSeen = 0;
    for (int pass = 1; pass <= 3000; ++pass) {
        mostEnemies = std::max(mostEnemies, trace.Int(pass, "enemies"));
        generatorsSeen = std::max(generatorsSeen, trace.Int(pass, "activeGenerators"));
    }
    EXPECT_GE(mostEnemies, 5);  // the heroes' fire thins each wave as it comes
    EXPECT_GE(generatorsSeen, 1);
    EXPECT_EQ(trace.Int(3000, "gameState"), 0);
    EXPECT_EQ(trace.In(3000, "tavin", "fallen"), 0);
}

// A character's weapon field: "" when the trace line shows none (null).
std::string WeaponField(const std::string& line, const std::string& character, const std::string& key) {
    const auto at = line.find("\"" + character + "\":{");
    const auto weapon = line.find("\"weapon\":", at);
    if (at == std::string::npos || weapon == std::string::npos || line.compare(weapon + 9, 4, "null") == 0)
        return "";
    return JsonField(line.substr(weapon), key);
}

// Picnic Hill fought as a player would: viruz sweeps the meadow for the food the critters drop,
// tavin feeds love charges into his ladle until it levels up, throws it away behind him and
// walks back over it to take it again.
TEST(ShippedStage, PicnicHillIsFoughtFedThrownAndPickedUp) {
    ScratchDir dir;
    dir.LinkGameData();
    std::string input;
    int pass = 1;
    while (pass < 2600) {
        for (int row = 200; row <= 700 && pass < 2600; row += 100) {
            for (int k = 0; k < 7; ++k, pass += 18) {
                const int x = (row / 100) % 2 == 0 ? 80 + k * 145 : 950 - k * 145;
                input +=
                    std::to_string(pass) + " mouse " + std::to_string(x) + " " + std::to_string(row) + "\n";
            }
        }
    }
    input += "2600 key down lshift\n2650 key up lshift\n";  // feeding the ladle
    input += "2780 key down w\n2785 key up w\n";            // facing up...
    input += "2800 key down x\n2870 key up x\n";            // ...throwing it down behind him...
    input += "2900 key down s\n2930 key up s\n";            // ...and walking back over it
    const Trace trace = RunGame("--seed 5 --stage stage1_normal --frames 3000", input);
    ASSERT_EQ(trace.lines.size(), 3000u);

    int mostBullets = 0, mostLove = 0;
    for (int p = 1; p <= 2600; ++p) {
        mostBullets = std::max(mostBullets, trace.Int(p, "bullets"));
        mostLove = std::max(mostLove, trace.Int(p, "love"));
    }
    EXPECT_GE(mostBullets, 5);
    EXPECT_GE(mostLove, 30) << "food eaten fills the love charges";
    EXPECT_GT(trace.In(2600, "tavin", "level"), 1.0f) << "kills credit the characters";
    EXPECT_GT(trace.In(2600, "viruz", "level"), 1.0f);

    EXPECT_EQ(WeaponField(trace.At(2599), "tavin", "name"), "\"ladle\"");
    EXPECT_EQ(WeaponField(trace.At(2599), "tavin", "level"), "1");
    EXPECT_EQ(WeaponField(trace.At(2700), "tavin", "level"), "2");
    EXPECT_LT(trace.Int(2700, "love"), trace.Int(2599, "love"));
    EXPECT_EQ(WeaponField(trace.At(2880), "tavin", "level"), "");
    EXPECT_EQ(trace.Int(2880, "weaponItems"), 1);
    EXPECT_EQ(WeaponField(trace.At(2880), "viruz", "name"), "\"whisk\"");
    EXPECT_EQ(WeaponField(trace.At(3000), "tavin", "level"), "2");
    EXPECT_EQ(trace.Int(3000, "weaponItems"), 0);
}

}  // namespace

// The shipped Midnight Pantry as the built-in player meets it (standing still, tavin would fall
// in the last push): the stage is dark from the first frame and its night music plays; the peas
// roll in alone once the banner has gone, the mice join them, and the last push brings every
// kind at once, most of them hidden in the dark until they come near a hero; then the music
// gives way to the boss's and the stage waits for the boss to be beaten.
TEST(ShippedStage, MidnightPantryIsDarkAndItsCrittersComeOutOfIt) {
    ScratchDir dir;
    dir.LinkGameData();
    const Trace trace =
        RunGame("--seed 7 --stage stage2_normal --autoplay --frames 10700 --shot 9400:pantry.png", "");
    ASSERT_EQ(trace.lines.size(), 10700u);
    EXPECT_EQ(trace.Int(1, "dark"), 1);
    EXPECT_EQ(trace.Int(1, "music"), 0) << "the pantry's own piece from the first frame";
    int firstEnemy = 0, mostKindsEarly = 0, mostKindsMice = 0, mostKindsLate = 0, mostEnemies = 0;
    bool hidden = false, seenNear = false;
    for (int pass = 1; pass < 10600; ++pass) {
        const int enemies = trace.Int(pass, "enemies"), kinds = trace.Int(pass, "enemyKinds");
        const int unseen = trace.Int(pass, "unseen");
        if (enemies > 0 && firstEnemy == 0) firstEnemy = pass;
        if (pass < 1500) mostKindsEarly = std::max(mostKindsEarly, kinds);
        if (pass >= 2300 && pass < 4000) mostKindsMice = std::max(mostKindsMice, kinds);
        if (pass >= 9000) mostKindsLate = std::max(mostKindsLate, kinds);
        mostEnemies = std::max(mostEnemies, enemies);
        hidden = hidden || unseen > 0;
        seenNear = seenNear || unseen < enemies;
        EXPECT_EQ(trace.Int(pass, "clearRule"), 0) << pass;
    }
    EXPECT_GE(firstEnemy, 420) << "nothing comes while the banner shows";
    EXPECT_LT(firstEnemy, 480) << "the first pea rolls in at once";
    EXPECT_EQ(mostKindsEarly, 1) << "the peas come alone";
    EXPECT_GE(mostKindsMice, 3) << "grey mice, brown thieves and peas together";
    EXPECT_GE(mostKindsLate, 6) << "the last push brings every kind";
    EXPECT_GE(mostEnemies, 30);
    EXPECT_TRUE(hidden) << "critters far from both heroes are hidden by the dark";
    EXPECT_TRUE(seenNear) << "and those near them are seen";
    EXPECT_EQ(trace.Int(10599, "gameState"), 0);
    EXPECT_EQ(trace.In(10599, "tavin", "fallen"), 0);
    // The boss's entrance: its music and the rule that waits for it to be beaten.
    EXPECT_EQ(trace.Int(10601, "music"), 1);
    EXPECT_EQ(trace.Int(10601, "clearRule"), 2);
    EXPECT_EQ(ReadFile("pantry.png").compare(1, 3, "PNG"), 0);
}
