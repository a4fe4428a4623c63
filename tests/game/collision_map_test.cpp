// The wall map file (short, long and ragged maps) and the push-out that holds ground units
// beside walls and player-side units on the screen.
#include "ground/collision_map.h"

#include <string>

#include "ground/field.h"
#include "media/media_fixture.h"

namespace {

using namespace media_test;

const std::string kMapPath = "data/gameDetail/field/walls.matData";

class MapTest : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        ClearMap();
    }
    void TearDown() override {
        ClearMap();
        MediaTest::TearDown();
    }
    static void WriteMap(const std::string& text) {
        WriteBytes(kMapPath, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    static std::string Row(int count, int value) {
        std::string row;
        for (int i = 0; i < count; ++i) row += (i ? "," : "") + std::to_string(value);
        return row;
    }
};

TEST_F(MapTest, RowsFillColumnByColumnAndAShortMapRepeatsItsLastLine) {
    std::string text;
    for (int r = 0; r < 9; ++r) text += std::to_string(r) + ",,7\r\n";  // runs of commas are one separator
    text += "1,2,3";                                                    // the tenth line, with no line end
    WriteMap(text);
    ASSERT_EQ(LoadCollisionMap("walls"), 0);
    EXPECT_EQ(MapCell(0, 4), 4);
    EXPECT_EQ(MapCell(1, 4), 7);
    EXPECT_EQ(gCollisionMap.cells[1 * kMapRows + 4], 7);
    EXPECT_EQ(MapCell(2, 4), 0);  // a short line leaves the rest of its row open
    for (int r = 9; r < kMapRows; ++r) {
        EXPECT_EQ(MapCell(0, r), 1) << r;
        EXPECT_EQ(MapCell(2, r), 3) << r;
    }
    EXPECT_TRUE(IsWallCell(0, 95));
    EXPECT_FALSE(IsWallCell(1, 95));
    EXPECT_EQ(MapCell(-1, 0), 0);
    EXPECT_EQ(MapCell(0, kMapRows), 0);
    ClearMap();
    EXPECT_EQ(MapCell(0, 95), 0);
}

TEST_F(MapTest, OversizedMapsAreCutAtTheEdgesOfTheTable) {
    // 200 numbers a line and 150 lines: the extra numbers and lines are dropped, nothing lands
    // outside the 128 x 96 cells.
    std::string text;
    for (int r = 0; r < 150; ++r) text += Row(200, r < 96 ? 1 : 5) + "\r\n";
    WriteMap(text);
    ASSERT_EQ(LoadCollisionMap("walls"), 0);
    int walls = 0;
    for (int cx = 0; cx < kMapColumns; ++cx)
        for (int cy = 0; cy < kMapRows; ++cy) walls += IsWallCell(cx, cy);
    EXPECT_EQ(walls, kMapColumns * kMapRows);

    EXPECT_EQ(LoadCollisionMap("missing"), -1);
    WriteMap("");  // an empty file: every row stays open
    ClearMap();
    ASSERT_EQ(LoadCollisionMap("walls"), 0);
    EXPECT_EQ(MapCell(0, 0), 0);
}

TEST_F(MapTest, MissingMapLeavesTheFieldAllOpen) {
    WriteMap(Row(128, 1) + "\r\n");
    ASSERT_EQ(LoadCollisionMap("walls"), 0);
    ClearMap();
    LoadField("nothing");
    for (int cx = 0; cx < kMapColumns; ++cx) EXPECT_EQ(MapCell(cx, 50), 0);
}

// A wall cell at (cx, cy); the body sits in the cell at (10, 10), pixels 80-87 both ways.
void Wall(int cx, int cy) {
    gCollisionMap.cells[cx * kMapRows + cy] = kWallCell;
}

TEST_F(MapTest, PushOutTestsOnlyTheFourNeighboursInLine) {
    struct Case {
        const char* what;
        int wallX, wallY;
        float x, y, radius;
        bool floating;
        int side;
        float wantX, wantY;
        bool contact;
    } cases[] = {
        {"wall to the right", 11, 10, 86, 84, 4, false, 1, 84, 84, true},
        {"wall to the left", 9, 10, 81, 84, 4, false, 1, 84, 84, true},
        {"wall below", 10, 11, 84, 87, 3, false, 1, 84, 85, true},
        {"wall above", 10, 9, 84, 81, 3, false, 1, 84, 83, true},
        {"not touching yet", 11, 10, 82, 84, 4, false, 1, 82, 84, false},
        {"diagonal cells are never tested", 11, 11, 87, 87, 6, false, 1, 87, 87, false},
        {"its own cell is never tested", 10, 10, 84, 84, 6, false, 1, 84, 84, false},
        {"floating bodies pass over walls", 11, 10, 86, 84, 4, true, 1, 86, 84, false},
        {"the open value 2 is not a wall", -1, -1, 86, 84, 4, false, 1, 86, 84, false},
    };
    for (const Case& c : cases) {
        ClearMap();
        if (c.wallX >= 0) Wall(c.wallX, c.wallY);
        if (c.wallX < 0) gCollisionMap.cells[11 * kMapRows + 10] = 2;
        float x = c.x, y = c.y;
        EXPECT_EQ(WallPushOut(x, y, c.radius, c.floating, c.side), c.contact) << c.what;
        EXPECT_FLOAT_EQ(x, c.wantX) << c.what;
        EXPECT_FLOAT_EQ(y, c.wantY) << c.what;
    }
}

TEST_F(MapTest, PlayerSideBodiesAreHeldOnTheScreenAndEnemiesAreNot) {
    struct Case {
        float x, y;
        int side;
        float wantX, wantY;
    } cases[] = {
        {3, 300, 0, 11, 300},       // x - r < 0: back by 8
        {1020, 765, 0, 1012, 757},  // both edges at once
        {3, 300, 1, 3, 300},        // an enemy may leave
        {-9, 300, 0, -9, 300},      // past the map's first column: nothing at all
        {500, 770, 0, 500, 770},    // past the last row: nothing at all
    };
    for (const Case& c : cases) {
        float x = c.x, y = c.y;
        WallPushOut(x, y, 5, false, c.side);
        EXPECT_FLOAT_EQ(x, c.wantX) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(y, c.wantY) << c.x << "," << c.y;
    }
    // At row 0 beside a wall cell nothing is tested upward; the left wall still pushes.
    Wall(4, 0);
    float x = 41, y = 2;
    EXPECT_TRUE(WallPushOut(x, y, 3, false, 1));
    EXPECT_FLOAT_EQ(x, 43);
    EXPECT_FLOAT_EQ(y, 2);
}

}  // namespace
