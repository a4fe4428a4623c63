// The pictures and sounds of a fight as the data tree ships them: every shot, food, weapon item
// picture and firing sound the game loads by name is there and cut as it expects; shots loop
// with real frames, stay inside their cells and keep their side's colours (the heroes' glow
// cool, the critters' warm); the firing sounds are short, start without a click and sit at the
// hits' loudness, the critters' under the heroes'.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "assetgen/data_lines.h"
#include "assetgen/png_pixels.h"

namespace fs = std::filesystem;

namespace {

const fs::path kData = fs::path(QUORVANE_GAME_DIR) / "data";

struct Cut {
    int cells = 0, columns = 0, rows = 0, width = 0, height = 0, hold = 0, endMode = 0;
};

// The "#DATA" values of a picture's layout file, read as the game reads them.
Cut ReadCut(const fs::path& file) {
    const std::vector<std::string> lines = CrLfLines(file);
    std::vector<int> v;
    auto found = std::find(lines.begin(), lines.end(), "#DATA");
    for (auto it = found == lines.end() ? found : found + 1; it != lines.end() && v.size() < 7; ++it)
        v.push_back(static_cast<int>(ValueAfterLastEquals(*it)));
    v.resize(7, 0);
    return {v[0], v[1], v[2], v[3], v[4], v[5], v[6]};
}

using Image = Rgba;

// One cell of a picture cut as the game cuts it.
struct Cell {
    const Image* image;
    int x0, y0, w, h;

    int Alpha(int x, int y) const { return image->Alpha(x0 + x, y0 + y); }
    // The most opaque pixel on the cell's outermost ring: a drawing too big is cut there.
    int EdgeAlpha() const { return ::EdgeAlpha(*image, x0, y0, w, h); }
    // The width and height of what is clearly drawn (alpha at least half).
    void Solid(int& width, int& height) const {
        const Box box = Ink(*image, x0, y0, w, h, 128);
        width = box.Width(), height = box.Height();
    }
    std::string Bytes() const { return CellBytes(*image, x0, y0, w, h); }
};

struct Picture {
    Cut cut;
    Image image;
    Cell At(int i) const {
        return {&image, (i % cut.columns) * cut.width, (i / cut.columns) * cut.height, cut.width, cut.height};
    }
};

// `kind` is "animation" or "div"; false when either file is missing or the two disagree.
bool Load(const std::string& kind, const std::string& name, Picture& p) {
    const fs::path base = kData / "graphic" / kind / name;
    p.cut = ReadCut(base.string() + ".txt");
    return ReadPng(base.string() + ".png", p.image) && p.cut.cells > 0 && p.cut.columns > 0 &&
           p.cut.columns * p.cut.width == p.image.width && p.cut.rows * p.cut.height == p.image.height;
}

// Every cell differs from the one before it, the last from the first: a loop that moves.
void ExpectMovingLoop(const Picture& p) {
    std::set<std::string> frames;
    for (int i = 0; i < p.cut.cells; ++i) frames.insert(p.At(i).Bytes());
    EXPECT_EQ(frames.size(), static_cast<std::size_t>(p.cut.cells)) << "a frame repeats";
    EXPECT_EQ(p.cut.endMode, 1) << "loops";
}

enum class Side { Heroes, Critters };
enum class Shape { Round, Long, Across };

struct Shot {
    const char* name;
    Side side;
    int smallest, largest;  // what is clearly drawn, its longer side, in pixels
    Shape shape;            // drawn flying right: long shots lie along x, a rolling pin across
};

const Shot kShots[] = {
    {"bl_soupDrop", Side::Heroes, 11, 17, Shape::Long},
    {"bl_soupSplash", Side::Heroes, 7, 12, Shape::Round},
    {"bl_pepperPuff", Side::Heroes, 9, 15, Shape::Round},
    {"bl_forkTine", Side::Heroes, 17, 24, Shape::Long},
    {"bl_steamPuff", Side::Heroes, 13, 20, Shape::Round},
    {"bl_steamRing", Side::Heroes, 40, 52, Shape::Round},
    {"bl_rollingPin", Side::Heroes, 20, 28, Shape::Across},
    {"bl_whiskSwirl", Side::Heroes, 12, 20, Shape::Round},
    {"bl_crumb", Side::Critters, 8, 12, Shape::Round},
    {"bl_stinger", Side::Critters, 13, 20, Shape::Long},
    {"bl_seedPod", Side::Critters, 13, 20, Shape::Long},
    {"bl_seedShard", Side::Critters, 8, 12, Shape::Long},
    {"bl_jamBlob", Side::Critters, 15, 21, Shape::Long},
    {"bl_jamDrop", Side::Critters, 10, 16, Shape::Long},
    {"bl_ember", Side::Critters, 15, 22, Shape::Long},
    {"bl_scaldDrop", Side::Critters, 11, 18, Shape::Long},
    // The carnival's.
    {"bl_lantern", Side::Critters, 18, 25, Shape::Round},
    {"bl_confetti", Side::Critters, 6, 12, Shape::Round},
    // The Midnight Pantry's.
    {"bl_cheeseCrumb", Side::Critters, 8, 13, Shape::Round},
    {"bl_candleEmber", Side::Critters, 12, 21, Shape::Long},
    {"bl_mothScale", Side::Critters, 8, 14, Shape::Round},
    {"bl_waxBlob", Side::Critters, 12, 20, Shape::Long},
    {"bl_spark", Side::Critters, 8, 12, Shape::Round},
};

// Red against blue over the soft rim of a picture (its glow and edge, where it meets the field):
// positive is warm.
double RimWarmth(const Cell& cell) {
    double warmth = 0;
    for (int y = 0; y < cell.h; ++y) {
        for (int x = 0; x < cell.w; ++x) {
            const unsigned char* p = cell.image->At(cell.x0 + x, cell.y0 + y);
            if (p[3] < 8 || p[3] >= 160) continue;
            warmth += (p[0] - p[2]) * (p[3] / 255.0);
        }
    }
    return warmth;
}

// ---- sounds ----------------------------------------------------------------------------------

std::vector<double> ReadWav(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto u32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(bytes[at + i]);
        return v;
    };
    std::vector<double> samples;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = u32(at + 4);
        if (bytes.compare(at, 4, "data") == 0) {
            for (std::size_t i = at + 8; i + 1 < std::min<std::size_t>(bytes.size(), at + 8 + size); i += 2) {
                const auto s = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                                         static_cast<std::uint8_t>(bytes[i + 1]) << 8);
                samples.push_back(s / 32768.0);
            }
            break;
        }
        at += 8 + size + (size & 1);
    }
    return samples;
}

// How loud a short sound is: the loudest 30 ms, in dB of full scale.
double Loudness(const std::vector<double>& s) {
    const std::size_t window = 1323;
    double sum = 0, best = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        sum += s[i] * s[i];
        if (i >= window) sum -= s[i - window] * s[i - window];
        best = std::max(best, sum);
    }
    return 10 * std::log10(std::max(best / window, 1e-12));
}

double Peak(const std::vector<double>& s) {
    double peak = 0;
    for (double v : s) peak = std::max(peak, std::fabs(v));
    return peak;
}

// The hits every fight is full of: the level the shots are matched to.
double HitLoudness() {
    std::vector<double> levels;
    for (const char* name : {"hitPop000", "hitTonk000", "clink000", "squish000", "pop000"})
        levels.push_back(Loudness(ReadWav(kData / "audio/se" / (std::string(name) + ".wav"))));
    std::sort(levels.begin(), levels.end());
    return levels[levels.size() / 2];
}

}  // namespace

TEST(CombatContent, ShotsLoopInsideTheirCellsAtTheSizeAndShapeOfPlay) {
    for (const Shot& shot : kShots) {
        SCOPED_TRACE(shot.name);
        Picture p;
        ASSERT_TRUE(Load("animation", shot.name, p));
        EXPECT_GE(p.cut.cells, 2);
        EXPECT_LE(p.cut.cells, 4);
        EXPECT_EQ(p.cut.width, p.cut.height) << "turned about its middle";
        ExpectMovingLoop(p);
        for (int i = 0; i < p.cut.cells; ++i) {
            const Cell cell = p.At(i);
            EXPECT_LE(cell.EdgeAlpha(), 24) << "cut off in frame " << i;
            int w = 0, h = 0;
            cell.Solid(w, h);
            EXPECT_GE(std::max(w, h), shot.smallest) << "frame " << i;
            EXPECT_LE(std::max(w, h), shot.largest) << "frame " << i;
            if (shot.shape == Shape::Long) EXPECT_GT(w, h) << "a long shot flies along +x, frame " << i;
            if (shot.shape == Shape::Across) EXPECT_GT(h, w) << "frame " << i;
        }
    }
}

TEST(CombatContent, HeroesShotsGlowCoolAndCrittersShotsWarm) {
    for (const Shot& shot : kShots) {
        Picture p;
        ASSERT_TRUE(Load("animation", shot.name, p)) << shot.name;
        const double warmth = RimWarmth(p.At(0));
        if (shot.side == Side::Critters) {
            EXPECT_GT(warmth, 0) << shot.name;
        } else {
            EXPECT_LT(warmth, 0) << shot.name;
        }
    }
    // The halo laid under every critter shot: one soft warm disc that never hides what is on it.
    Picture halo;
    ASSERT_TRUE(Load("animation", "bl_dangerHalo", halo));
    EXPECT_EQ(halo.cut.cells, 1);
    EXPECT_GT(RimWarmth(halo.At(0)), 0);
    const Cell disc = halo.At(0);
    int most = 0;
    for (int y = 0; y < disc.h; ++y)
        for (int x = 0; x < disc.w; ++x) most = std::max(most, disc.Alpha(x, y));
    EXPECT_GT(most, 60);
    EXPECT_LT(most, 180);
    EXPECT_EQ(disc.EdgeAlpha(), 0);
    EXPECT_GE(disc.w, 28);
}

TEST(CombatContent, FoodBobsAtItsSizeAndGrowsWithItsWorth) {
    int previous = 0;
    for (int kind = 0; kind < 4; ++kind) {
        const std::string name = "food" + std::to_string(kind);
        SCOPED_TRACE(name);
        Picture p;
        ASSERT_TRUE(Load("animation", name, p));
        EXPECT_EQ(p.cut.cells, 4);
        ExpectMovingLoop(p);
        int biggest = 0;
        for (int i = 0; i < p.cut.cells; ++i) {
            EXPECT_LE(p.At(i).EdgeAlpha(), 24) << "cut off in frame " << i;
            int w = 0, h = 0;
            p.At(i).Solid(w, h);
            biggest = std::max({biggest, w, h});
        }
        // 24 to 32 pixels on the field, a crumb the smallest and the golden feast the largest.
        EXPECT_GE(biggest, 22);
        EXPECT_LE(biggest, 34);
        EXPECT_GE(biggest, previous);
        previous = biggest;
    }
}

TEST(CombatContent, WeaponItemPicturesAreCutAsTheGameReadsThem) {
    Picture plate, slot, marks;
    ASSERT_TRUE(Load("animation", "weaponItemFrame", plate));
    EXPECT_EQ(plate.cut.cells, 4);
    ExpectMovingLoop(plate);
    int w = 0, h = 0;
    plate.At(0).Solid(w, h);
    EXPECT_GE(w, 42);
    EXPECT_LE(w, 54);
    EXPECT_LE(plate.At(0).EdgeAlpha(), 24);

    ASSERT_TRUE(Load("div", "mainGame_inventoryWeaponItemFrame", slot));
    EXPECT_EQ(slot.cut.cells, 2);
    EXPECT_EQ(slot.cut.width, 64);
    EXPECT_EQ(slot.cut.height, 64);
    EXPECT_NE(slot.At(0).Bytes(), slot.At(1).Bytes());
    for (int i = 0; i < 2; ++i) EXPECT_LE(slot.At(i).EdgeAlpha(), 24) << "cell " << i;

    // One mark per weapon, in the weapon files' order, each its own picture and whole.
    ASSERT_TRUE(Load("div", "itemMarks", marks));
    EXPECT_EQ(marks.cut.cells, 10);
    EXPECT_EQ(marks.cut.width, 40);
    EXPECT_EQ(marks.cut.height, 40);
    std::set<std::string> distinct;
    for (int i = 0; i < marks.cut.cells; ++i) {
        SCOPED_TRACE("mark " + std::to_string(i));
        distinct.insert(marks.At(i).Bytes());
        EXPECT_LE(marks.At(i).EdgeAlpha(), 24);
        marks.At(i).Solid(w, h);
        EXPECT_GE(std::max(w, h), 28) << "fills its square";
    }
    EXPECT_EQ(distinct.size(), 10u);
}

TEST(CombatContent, ShotEffectsAreInTheEffectTable) {
    const std::vector<std::string> slots = CrLfLines(kData / "gameDetail/effectGraphic/_slotList.txt");
    for (const char* name : {"burstSeed", "burstSteam", "splashSoup", "muzzleSteam"})
        EXPECT_NE(std::find(slots.begin(), slots.end(), name), slots.end()) << name;
}

TEST(CombatContent, FiringSoundsAreShortSoftStartedAndLevelWithTheHits) {
    struct Fire {
        const char* name;
        Side side;
    };
    const Fire kFire[] = {
        {"slosh000", Side::Heroes},  {"shake000", Side::Heroes},    {"clatter000", Side::Heroes},
        {"hiss000", Side::Heroes},   {"thump000", Side::Heroes},    {"whirl000", Side::Heroes},
        {"spit000", Side::Critters}, {"tick000", Side::Critters},   {"sting000", Side::Critters},
        {"fizz000", Side::Critters}, {"flutter000", Side::Critters}};
    const double hits = HitLoudness();
    double quietestHero = 0, loudestCritter = -200;
    for (const Fire& fire : kFire) {
        SCOPED_TRACE(fire.name);
        const std::vector<double> s = ReadWav(kData / "audio/se" / (std::string(fire.name) + ".wav"));
        ASSERT_GT(s.size(), 441u);
        EXPECT_LT(s.size(), 44100u / 5) << "fired several times a second";
        // A hard first edge clicks when many shots start together.
        EXPECT_LT(std::fabs(s[0]), 0.002);
        double opening = 0;
        for (std::size_t i = 0; i < 22; ++i) opening = std::max(opening, std::fabs(s[i]));
        EXPECT_LT(opening, 0.3 * Peak(s)) << "the first half millisecond";
        const double loudness = Loudness(s);
        if (fire.side == Side::Heroes) {
            EXPECT_NEAR(loudness, hits, 3.0);
            quietestHero = std::min(quietestHero, loudness);
        } else {
            EXPECT_LT(loudness, hits - 2.0);
            EXPECT_GT(loudness, hits - 9.0) << "still heard";
            loudestCritter = std::max(loudestCritter, loudness);
        }
    }
    EXPECT_LT(loudestCritter, quietestHero) << "the critters' shots sit under the heroes'";
    for (const char* burst : {"ringBurst000", "seedBurst000", "splash000", "waxPop000"}) {
        const std::vector<double> s = ReadWav(kData / "audio/se" / (std::string(burst) + ".wav"));
        ASSERT_FALSE(s.empty()) << burst;
        EXPECT_NEAR(Loudness(s), hits, 3.0) << burst;
    }
}
