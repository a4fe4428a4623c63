// The neighbour scan: the narrowed scan yields exactly what the whole-row scan yields, in the
// same order, on random layouts (mixed, zero and negative radii, dead units, units spawned
// since the sort, broken positions); pushing apart matches the rule worked out pair by pair.
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "actors/actors.h"
#include "actors_fixture.h"

namespace {

using namespace actors_test;

class NeighbourScanTest : public ActorsTest {
protected:
    std::vector<UnitType> types_;
    std::mt19937 random_{1234};

    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }

    void MakeTypes(std::initializer_list<float> radii) {
        types_.clear();
        for (float r : radii) types_.push_back(MadeType("thing", 16, r));
        types_[0].floating = true;  // the first radius also comes floating
        types_.push_back(MadeType("thing", 16, *radii.begin()));
    }
    const UnitType& AnyType() { return types_[random_() % types_.size()]; }

    void Spread(int count, float top, float bottom) {
        for (int i = 0; i < count; ++i) SpawnUnit(AnyType(), At(Uniform(-50, 1074), Uniform(top, bottom)), 1);
    }

    static std::vector<const Unit*> Collect(NeighbourScan scan) {
        std::vector<const Unit*> found;
        while (const Unit* u = NextNeighbour(scan)) found.push_back(u);
        return found;
    }

    void ExpectSameAsRowScan(int probes, float radiusLow, float radiusHigh) {
        for (int i = 0; i < probes; ++i) {
            const float x = Uniform(-100, 1124), y = Uniform(-150, 918), r = Uniform(radiusLow, radiusHigh);
            const NeighbourScan narrowed = StartNeighbourScan(x, y, r);
            const NeighbourScan rows = StartRowScan(x, y, r);
            ASSERT_EQ(Collect(narrowed), Collect(rows)) << x << "," << y << " r " << r;
        }
    }
};

TEST_F(NeighbourScanTest, NarrowedScanYieldsWhatTheRowScanYields) {
    struct Case {
        std::initializer_list<float> radii;
        int units;
        float top, bottom;
        float probeLow, probeHigh;
    } cases[] = {
        {{8, 12, 20}, 1000, 0, 768, 0, 40},    // a busy screen
        {{8, 12, 20}, 200, 300, 340, 0, 40},   // everything in one band
        {{0, 5}, 300, -200, 1000, 0, 8},       // above and below the screen
        {{-30, 6, 10}, 300, 0, 768, -60, 20},  // negative radii reach too
        {{200, 3}, 300, 0, 768, 0, 5},         // one huge body
    };
    for (const Case& c : cases) {
        ResetUnitTable();
        MakeTypes(c.radii);
        Spread(c.units, c.top, c.bottom);
        UpdateUnits();
        ExpectSameAsRowScan(300, c.probeLow, c.probeHigh);
        // Some die, some are spawned since the sort (beyond the index, in no row).
        for (std::size_t i = 0; i < gActors.units.Size(); i += 7) gActors.units.At(i).dead = true;
        Spread(40, c.top, c.bottom);
        ExpectSameAsRowScan(300, c.probeLow, c.probeHigh);
    }
}

TEST_F(NeighbourScanTest, BrokenPositionsAndRadiiFindNothingAndBreakNothing) {
    MakeTypes({10, 12});
    Spread(200, 0, 768);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    gActors.units.At(3).motion.y = nan;
    gActors.units.At(4).motion.x = nan;
    gActors.units.At(5).motion.y = inf;
    gActors.units.At(6).motion.y = -inf;
    UnitType odd = MadeType("odd", 16, nan);
    SpawnUnit(odd, At(500, 400), 1);
    UpdateUnits();
    ExpectSameAsRowScan(200, 0, 30);
    for (float r : {nan, inf, -inf, 1e30f}) {
        for (float y : {nan, 400.0f, inf}) {
            ASSERT_EQ(Collect(StartNeighbourScan(500, y, r)), Collect(StartRowScan(500, y, r)))
                << r << " " << y;
        }
    }
}

TEST_F(NeighbourScanTest, NoScanFindsAnythingBeforeTheFirstSortOrInAnEmptyList) {
    MakeTypes({10});
    NeighbourScan scan = StartNeighbourScan(500, 400, 10);
    EXPECT_EQ(NextNeighbour(scan), nullptr);
    SpawnUnit(types_[1], At(500, 400), 1);
    scan = StartNeighbourScan(500, 400, 10);
    EXPECT_EQ(NextNeighbour(scan), nullptr);
    UpdateUnits();
    scan = StartNeighbourScan(500, 400, 10);
    EXPECT_EQ(NextNeighbour(scan), &gActors.units.At(0));
    ResetUnitTable();
    scan = StartNeighbourScan(500, 400, 10);
    EXPECT_EQ(NextNeighbour(scan), nullptr);
}

// Rows of 96 pixels: a point in row 3 sees rows 2 to 4, not 1 or 5, however close the body.
TEST_F(NeighbourScanTest, TheRowScanReachesOneRowEachWay) {
    MakeTypes({50});
    for (float y : {191.0f, 192.0f, 479.0f, 480.0f}) SpawnUnit(types_[1], At(500, y), 1);
    UpdateUnits();
    const std::vector<const Unit*> found = Collect(StartNeighbourScan(500, 290, 150));
    ASSERT_EQ(found.size(), 2u);
    EXPECT_FLOAT_EQ(found[0]->motion.y, 192.0f);
    EXPECT_FLOAT_EQ(found[1]->motion.y, 479.0f);
    EXPECT_EQ(Collect(StartRowScan(500, 290, 150)), found);
}

// Pushing apart worked out pair by pair as the rule states: each unit against the units after
// it through the row below its own.
TEST_F(NeighbourScanTest, PushingApartMatchesThePairByPairRule) {
    MakeTypes({6, 10, 14});
    Spread(600, 0, 768);
    UpdateUnits();  // no velocities yet: positions stay, the list is sorted and pushed once
    const std::size_t n = gActors.units.Size();
    std::vector<float> vx(n, 0.0f), vy(n, 0.0f);
    auto row = [](float y) { return std::clamp(static_cast<int>(y) / 96, 0, 7); };
    for (std::size_t i = 0; i < n; ++i) {
        const Unit& v = gActors.units.At(i);
        if (v.type->floating && v.wallContact) continue;
        const int last = std::min(row(v.motion.y) + 1, 7);
        for (std::size_t j = i; j < n && row(gActors.units.At(j).motion.y) <= last; ++j) {
            const Unit& p = gActors.units.At(j);
            if (j == i || !Touches(p, v.motion.x, v.motion.y, v.radius)) continue;
            if (p.type->floating || p.wallContact) continue;
            const float c = std::atan2(p.motion.y - v.motion.y, p.motion.x - v.motion.x);
            const float d = c - kHalfTurn;
            vx[i] += std::cos(d) * p.radius * 0.16f;
            vy[i] += std::sin(d) * p.radius * 0.16f;
            vx[j] += std::cos(c) * v.radius * 0.16f;
            vy[j] += std::sin(c) * v.radius * 0.16f;
        }
    }
    int pushed = 0;
    for (std::size_t i = 0; i < n; ++i) {
        ASSERT_EQ(gActors.units.At(i).motion.vx, vx[i]) << i;
        ASSERT_EQ(gActors.units.At(i).motion.vy, vy[i]) << i;
        if (vx[i] != 0.0f) ++pushed;
    }
    EXPECT_GT(pushed, 100);
}

}  // namespace
