// The shipped stages, read the way the game reads a stage file: every block is whole and every
// name it uses resolves; the heroes start, and the walking critters come in, on open ground;
// and once the script has set its clear rule the stage can really be cleared: on a stage won
// by clearing the field the generators can bring no one any more, and on a stage won by
// beating its boss only the boss's few helpers come while it switches the generators on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assetgen/data_lines.h"
#include "game/stage_script.h"
#include "ground/field.h"
#include "kit/harness.h"
#include "kit/kit.h"
#include "support/shipped_data.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

const fs::path kData = fs::path(QUORVANE_GAME_DIR) / "data";

struct GeneratorEntry {
    std::string name, unit;
    float x = 0, y = 0, heading = 0;
    int spreadW = 0, spreadH = 0, interval = 0, levelInterval = 0, perSpawn = 1;
};

struct ScriptEntry {
    unsigned time = 0;
    int command = -1;
    std::string args[3];
};

struct StageText {
    std::vector<std::string> lines;
    std::string field;
    std::string story;
    std::vector<std::string> music, units, bosses;
    std::vector<GeneratorEntry> generators;
    std::vector<ScriptEntry> script;
    bool tavin = false, viruz = false;
};

int IntOf(const std::string& line) {
    return static_cast<int>(ValueAfterLastEquals(line));
}

// Every line after `key` up to `end`, as names.
std::vector<std::string> ListAfter(const std::vector<std::string>& lines, std::size_t at,
                                   const std::string& end) {
    std::vector<std::string> names;
    for (std::size_t i = at + 1; i < lines.size() && lines[i] != end; ++i) names.push_back(lines[i]);
    return names;
}

StageText ReadStage(const fs::path& file) {
    StageText stage;
    stage.lines = CrLfLines(file);
    const std::vector<std::string>& l = stage.lines;
    auto line = [&](std::size_t i) { return i < l.size() ? l[i] : std::string(); };
    for (std::size_t i = 0; i < l.size(); ++i) {
        if (l[i] == "#OK_USE_PLAYER_TAVIN") stage.tavin = true;
        if (l[i] == "#OK_USE_PLAYER_VIRUZ") stage.viruz = true;
        if (l[i] == "#USE_FIELD") stage.field = line(i + 1);
        if (l[i] == "#USE_BGM") stage.music.push_back(line(i + 2));
        if (l[i] == "#USE_WIN_STORYSHOW") stage.story = line(i + 1);
        if (l[i] == "#UNIT_LIST_DATA_START") stage.units = ListAfter(l, i, "#UNIT_LIST_DATA_END");
        if (l[i] == "#BOSSUNIT_LIST_DATA_START") stage.bosses = ListAfter(l, i, "#BOSSUNIT_LIST_DATA_END");
        if (l[i] == "#NEW_UNIT_GENERATOR_POSITON") {
            GeneratorEntry g;
            g.name = line(i + 1);
            g.x = static_cast<float>(ValueAfterLastEquals(line(i + 2)));
            g.y = static_cast<float>(ValueAfterLastEquals(line(i + 3)));
            g.spreadW = IntOf(line(i + 4));
            g.spreadH = IntOf(line(i + 5));
            g.heading = static_cast<float>(ValueAfterLastEquals(line(i + 6)));
            g.interval = IntOf(line(i + 7));
            g.levelInterval = IntOf(line(i + 8));
            g.perSpawn = IntOf(line(i + 9));
            EXPECT_EQ(line(i + 10), "#THIS_GENERATOR_UNIT_LIST_START") << g.name << ": the list must follow";
            for (const std::string& unit : ListAfter(l, i + 10, "#THIS_GENERATOR_UNIT_LIST_END")) {
                g.unit = unit;
                stage.generators.push_back(g);
            }
        }
        if (l[i] == "#NEW_STAGESCRIPT") {
            ScriptEntry s;
            s.time = static_cast<unsigned>(IntOf(line(i + 1)));
            s.command = IntOf(line(i + 2));
            for (int a = 0; a < 3; ++a) s.args[a] = line(i + 3 + a);
            for (std::size_t k = i + 1; k <= i + 5; ++k)
                EXPECT_FALSE(line(k).empty() || line(k)[0] == '#')
                    << "script block at line " << i + 1 << " is short";
            stage.script.push_back(s);
        }
    }
    std::stable_sort(stage.script.begin(), stage.script.end(),
                     [](const ScriptEntry& a, const ScriptEntry& b) { return a.time < b.time; });
    return stage;
}

// Whether a unit file says its critter flies (and so passes over walls), its radius and how
// it moves (1: straight on for ever).
struct UnitFacts {
    bool found = false, floating = false;
    float radius = 0;
    int routine = 0;
};

UnitFacts ReadUnit(const std::string& name) {
    UnitFacts facts;
    const fs::path file = kData / "gameDetail/unit" / (name + ".txt");
    if (!fs::exists(file)) return facts;
    const std::vector<std::string> lines = CrLfLines(file);
    facts.found = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == "#OK_FLOATING_UNIT") facts.floating = true;
        if (lines[i] == "#DATA" && i + 13 < lines.size()) {
            facts.radius = static_cast<float>(ValueAfterLastEquals(lines[i + 10]));
            facts.routine = static_cast<int>(ValueAfterLastEquals(lines[i + 13]));
        }
    }
    return facts;
}

bool UnitFilesShipped() {
    return fs::is_directory(kData / "gameDetail/unit");
}

// The shipped stages are also the proof that the script is whole: between them they use every
// command the game knows.
TEST(ShippedStages, TogetherTheyUseEveryScriptCommand) {
    std::set<int> used;
    for (const auto& entry : fs::directory_iterator(kData / "gameDetail/stage"))
        if (entry.path().extension() == ".txt")
            for (const ScriptEntry& s : ReadStage(entry.path()).script) used.insert(s.command);
    for (int command = 0; command <= 1000; ++command)
        if (IsScriptCommand(command)) EXPECT_TRUE(used.count(command)) << "command " << command << " is used nowhere";
}

class ShippedStage : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        stage_ = ReadStage(kData / "gameDetail/stage" / (std::string(GetParam()) + ".txt"));
        ASSERT_FALSE(stage_.lines.empty());
        ASSERT_TRUE(StartOverShippedData(dir_));
        ResetField();
        ClearMap();
        LoadField(stage_.field.c_str());
    }
    void TearDown() override {
        ResetField();
        ClearMap();
        KitEnd();
    }

    // No wall cell within `radius` of (x, y).
    static bool OpenAround(float x, float y, float radius) {
        for (float dy = -radius; dy <= radius; dy += 4)
            for (float dx = -radius; dx <= radius; dx += 4)
                if (dx * dx + dy * dy <= radius * radius &&
                    IsWallCell(static_cast<int>(std::floor((x + dx) / kMapCellSize)),
                               static_cast<int>(std::floor((y + dy) / kMapCellSize))))
                    return false;
        return true;
    }

    StageText stage_;
    ScratchDir dir_;
};

}  // namespace

TEST_P(ShippedStage, EveryBlockIsWholeAndEveryNameResolves) {
    EXPECT_TRUE(stage_.tavin && stage_.viruz) << "played together";
    EXPECT_TRUE(fs::exists(kData / "gameDetail/field" / (stage_.field + ".txt"))) << stage_.field;
    ASSERT_FALSE(stage_.music.empty());
    for (const std::string& piece : stage_.music)
        EXPECT_TRUE(fs::exists(kData / "audio/bgm" / (piece + ".ogg"))) << piece;
    EXPECT_LE(stage_.generators.size(), 256u);
    EXPECT_LE(stage_.bosses.size(), 3u);
    EXPECT_LE(stage_.script.size(), 512u);
    for (const std::string& line : stage_.lines)
        if (!line.empty() && line[0] != ' ') EXPECT_LE(line.size(), 100u) << line;

    const std::set<std::string> listed(stage_.units.begin(), stage_.units.end());
    std::set<std::string> names, unitsMade;
    for (const GeneratorEntry& g : stage_.generators) {
        names.insert(g.name);
        unitsMade.insert(g.unit);
        EXPECT_EQ(listed.count(g.unit), 1u)
            << g.name << " makes " << g.unit << ", which the stage does not load";
    }
    auto found = [&](const std::string& name, const std::string& unit) {
        return std::any_of(stage_.generators.begin(), stage_.generators.end(),
                           [&](const GeneratorEntry& g) { return g.name == name && g.unit == unit; });
    };
    for (const ScriptEntry& s : stage_.script) {
        SCOPED_TRACE("frame " + std::to_string(s.time) + ", command " + std::to_string(s.command));
        switch (s.command) {
            case 1:
            case 2:
            case 9:
            case 10:
            case 20:
            case 56:
                EXPECT_TRUE(found(s.args[0], s.args[1])) << s.args[0] << " / " << s.args[1];
                break;
            case 5:
            case 6:
            case 12:
            case 22:
                EXPECT_EQ(names.count(s.args[0]), 1u) << s.args[0];
                break;
            case 7:
            case 8:
            case 13:
            case 23:
                EXPECT_EQ(unitsMade.count(s.args[0]), 1u) << s.args[0];
                break;
            case 100:
                EXPECT_TRUE(s.args[0] == "tavin" || s.args[0] == "viruz") << s.args[0];
                break;
            case 110:
                EXPECT_TRUE(s.args[0] == "tavin" || s.args[0] == "viruz") << s.args[0];
                EXPECT_TRUE(fs::exists(kData / "gameDetail/weapon" / (s.args[1] + ".txt"))) << s.args[1];
                break;
            case 410:
            case 411:
                EXPECT_NE(FindFieldLayer(s.args[0].c_str(), std::atoi(s.args[1].c_str())), nullptr);
                EXPECT_TRUE(FindFieldLayer(s.args[0].c_str(), std::atoi(s.args[1].c_str()))->inUse);
                break;
            case 460:
                EXPECT_TRUE(fs::exists(kData / "audio/se" / (s.args[0] + ".wav"))) << s.args[0];
                break;
            case 300:
                EXPECT_LT(static_cast<std::size_t>(std::atoi(s.args[0].c_str())), stage_.music.size());
                break;
            case 70: {
                EXPECT_NE(std::find(stage_.bosses.begin(), stage_.bosses.end(), s.args[0]),
                          stage_.bosses.end())
                    << s.args[0] << " is not in the boss list";
                EXPECT_TRUE(fs::exists(kData / "gameDetail/bossUnit" / (s.args[0] + ".txt"))) << s.args[0];
                const float x = static_cast<float>(std::atof(s.args[1].c_str()));
                const float y = static_cast<float>(std::atof(s.args[1].c_str() + s.args[1].find(',') + 1));
                EXPECT_TRUE(x > 0 && x < 1024 && y > 0 && y < 768)
                    << "a boss stands on the screen: " << s.args[1];
                break;
            }
            case 3:
            case 4:
            case 11:
            case 21:
            case 31:
            case 50:
            case 55:
            case 310:
            case 400:
            case 450:
            case 500:
                break;
            default:
                ADD_FAILURE() << "a command this stage does not mean to use";
        }
    }
    EXPECT_LE(stage_.bosses.size(), 3u);
    // Boss and story files come with the bosses and the stories; once their folders ship, every
    // name the stage gives must be there.
    if (fs::is_directory(kData / "gameDetail/bossUnit"))
        for (const std::string& boss : stage_.bosses)
            EXPECT_TRUE(fs::exists(kData / "gameDetail/bossUnit" / (boss + ".txt"))) << boss;
    EXPECT_EQ(stage_.story.find_first_of("\\/"), std::string::npos) << "a bare name: " << stage_.story;
    if (!UnitFilesShipped()) GTEST_SKIP() << "no unit files in the data yet";
    for (const std::string& unit : stage_.units) EXPECT_TRUE(ReadUnit(unit).found) << unit;
}

TEST_P(ShippedStage, HeroesStartAndWalkersComeInOnOpenGround) {
    // Where the game puts tavin, then wherever the script moves the heroes.
    EXPECT_TRUE(OpenAround(512, 384, 24));
    int placed = 0;
    for (const ScriptEntry& s : stage_.script) {
        if (s.command != 100) continue;
        const float x = static_cast<float>(std::atof(s.args[1].c_str()));
        const float y = static_cast<float>(std::atof(s.args[1].c_str() + s.args[1].find(',') + 1));
        EXPECT_TRUE(OpenAround(x, y, 32)) << s.args[0] << " at " << s.args[1];
        ++placed;
    }
    EXPECT_EQ(placed, 2);

    if (!UnitFilesShipped())
        GTEST_SKIP() << "no unit files in the data yet: which critters walk is not known";
    // A walker sets off along its generator's heading from anywhere in its spread; its whole
    // body must find open ground from the edge until it is well into the meadow (chasers turn
    // after that) or, for one that only ever walks straight, right across the screen.
    int walkers = 0;
    for (const GeneratorEntry& g : stage_.generators) {
        const UnitFacts unit = ReadUnit(g.unit);
        if (!unit.found || unit.floating) continue;
        ++walkers;
        const float dx = std::cos(g.heading), dy = std::sin(g.heading);
        for (int sx = 0; sx <= g.spreadW; sx += 4) {
            for (int sy = 0; sy <= g.spreadH; sy += 4) {
                float x = g.x + sx - g.spreadW / 2.0f, y = g.y + sy - g.spreadH / 2.0f;
                int onScreen = 0;
                for (int step = 0; step < 400; ++step, x += dx * 4, y += dy * 4) {
                    if (x < -unit.radius || x > 1024 + unit.radius || y < -unit.radius ||
                        y > 768 + unit.radius) {
                        if (onScreen > 0) break;
                        continue;
                    }
                    if (++onScreen * 4 > 240 && unit.routine != 1) break;
                    ASSERT_TRUE(OpenAround(x, y, unit.radius))
                        << g.name << " (" << g.unit << ") runs into a wall at " << x << "," << y;
                }
            }
        }
    }
    EXPECT_GT(walkers, 4);
}

// Plays the script's effect on the generators, line by line in time order: which may still be
// switched on after the last line, and how many critters each spawn would make. Coin tosses
// (command 50) may switch any generator on for ever; the growth (command 55) keeps adding to
// every generator it reaches for ever. A boss switches every generator on between its attacks,
// so on a stage won by beating it every generator counts as on.
TEST_P(ShippedStage, AfterTheClearRuleTheStageCanBeWon) {
    const std::size_t n = stage_.generators.size();
    std::vector<bool> active(n, false), locked(n, false);
    std::vector<int> perSpawn(n);
    for (std::size_t i = 0; i < n; ++i) perSpawn[i] = stage_.generators[i].perSpawn;
    bool coinTosses = false, growing = false;
    unsigned clearAt = 0, bossAt = 0;
    int clearRule = 0;
    // One growth step: every generator up to the first locked one gains `add`.
    auto grow = [&](int add) {
        for (std::size_t i = 0; i < n && !locked[i]; ++i) perSpawn[i] += add;
    };
    // The generators are followed up to the boss's arrival; from then on it switches them.
    unsigned followUntil = ~0u;
    for (const ScriptEntry& s : stage_.script)
        if (s.command == 70) followUntil = std::min(followUntil, s.time);
    for (const ScriptEntry& s : stage_.script) {
        const std::string& a = s.args[0];
        if (s.time > followUntil) {
            if (s.command == 500) {
                clearRule = std::atoi(a.c_str());
                clearAt = s.time;
            }
            continue;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const GeneratorEntry& g = stage_.generators[i];
            const bool pair = g.name == a && g.unit == s.args[1];
            switch (s.command) {
                case 1:
                case 2:
                    if (pair) active[i] = s.command == 1;
                    break;
                case 3:
                case 4:
                    active[i] = s.command == 3;
                    break;
                case 5:
                case 6:
                    if (g.name == a) active[i] = s.command == 5;
                    break;
                case 7:
                case 8:
                    if (g.unit == a) active[i] = s.command == 7;
                    break;
                case 31:
                    perSpawn[i] = std::atoi(a.c_str());
                    break;
                case 56:
                    if (pair) locked[i] = std::atoi(s.args[2].c_str()) == 1;
                    break;
                default:
                    break;
            }
        }
        if (s.command == 50) coinTosses = true;
        if (s.command == 55) {
            grow(std::atoi(a.c_str()));
            // A period longer than any game means the step never comes round again.
            growing = growing || std::atoi(s.args[1].c_str()) < 30000;
        }
        if (s.command == 70 && bossAt == 0) bossAt = s.time;
        if (s.command == 500) {
            clearRule = std::atoi(a.c_str());
            clearAt = s.time;
        }
    }
    ASSERT_TRUE(clearRule == 1 || clearRule == 2) << "cleared when no critter is left, or the boss is beaten";
    const unsigned decidedAt = clearRule == 2 ? bossAt : clearAt;
    EXPECT_GE(decidedAt, 120u * 625 / 10) << "at least two minutes of play before the end";
    EXPECT_LE(decidedAt, 240u * 625 / 10) << "at most four minutes of play before the end";
    if (clearRule == 2) {
        ASSERT_GT(bossAt, 0u) << "a stage won by its boss places it";
        EXPECT_LE(bossAt, clearAt) << "the boss is placed when the rule says to beat it";
        EXPECT_EQ(stage_.bosses.size(), 1u);
    }
    int helpers = 0;
    bool growthReaches = growing;
    for (std::size_t i = 0; i < n; ++i) {
        growthReaches = growthReaches && !locked[i];
        const bool mayRun = active[i] || coinTosses || clearRule == 2;
        const bool brings = perSpawn[i] > 0 || growthReaches;
        const GeneratorEntry& g = stage_.generators[i];
        if (clearRule == 1) {
            EXPECT_FALSE(mayRun && brings)
                << g.name << " (" << g.unit << ") can still bring critters after the clear rule";
        } else if (mayRun && brings) {
            ++helpers;
            EXPECT_FALSE(growthReaches)
                << g.name << " (" << g.unit << ") grows without end during the boss fight";
        }
    }
    if (clearRule == 2) {
        EXPECT_GE(helpers, 1) << "the boss switches the generators on to let its helpers in";
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, ShippedStage,
                         ::testing::Values("stage1_easy", "stage1_normal", "stage1_hard", "stage1_carnival",
                                           "stage2_easy", "stage2_normal", "stage2_hard", "stage2_carnival"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });
