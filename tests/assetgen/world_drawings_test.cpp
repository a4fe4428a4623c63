// The world's drawings, drawn by the generator's own code: every one turns with its facing and
// moves through a real cycle that closes where it began, keeps inside its square at any facing
// and moment, and draws the same picture every time. Sprite sheets put the facings in rows and
// the frames in columns, the order the game's eight-way animations read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "facing_grid.h"
#include "world/world.h"

namespace {

using world::Drawing;
using world::Pose;

constexpr int kSheetCell = 64;

struct Picture {
    int size = 0;
    std::vector<std::uint32_t> pixels;  // premultiplied ARGB
};

// A square canvas's pixels, row after row.
std::vector<std::uint32_t> Pixels(Canvas& canvas) {
    cairo_surface_flush(canvas.surface);
    const unsigned char* data = cairo_image_surface_get_data(canvas.surface);
    const int stride = cairo_image_surface_get_stride(canvas.surface);
    std::vector<std::uint32_t> pixels(canvas.width * canvas.height);
    for (int y = 0; y < canvas.height; ++y) {
        std::memcpy(&pixels[y * canvas.width], data + y * stride, canvas.width * 4);
    }
    return pixels;
}

// Two renders at the size the game shows count as different pictures when this many pixels
// clearly differ: a sliver of anti-aliasing is not a new pose.
int DistinctPixels(const Drawing& d) {
    return std::max(6, d.playSize * d.playSize / 200);
}

// The drawing in its square at the size it is played at (or `cell`), with `margin` pixels of
// room on every side.
Picture Render(const Drawing& d, double facing, double phase, int margin = 0, int cell = 0) {
    const int size = cell ? cell : d.playSize;
    Picture picture;
    picture.size = size + 2 * margin;
    Canvas canvas = MakeCanvas(picture.size, picture.size);
    Pose pose;
    pose.facing = facing;
    pose.phase = phase;
    world::DrawAt(canvas.cr, d.thing, picture.size / 2.0, picture.size / 2.0, size, pose);
    picture.pixels = Pixels(canvas);
    FreeCanvas(canvas);
    return picture;
}

int Differing(const Picture& a, const Picture& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        for (int shift = 0; shift < 32; shift += 8) {
            int ca = (a.pixels[i] >> shift) & 0xff, cb = (b.pixels[i] >> shift) & 0xff;
            if (ca - cb > 24 || cb - ca > 24) {
                ++count;
                break;
            }
        }
    }
    return count;
}

class WorldDrawing : public testing::TestWithParam<std::size_t> {
protected:
    const Drawing& drawing() const { return world::Drawings()[GetParam()]; }
};

TEST_P(WorldDrawing, IsListedUnderItsOwnThingWithFramesAnAnimationHolds) {
    const Drawing& d = drawing();
    EXPECT_EQ(&world::DrawingOf(d.thing), &d);
    EXPECT_GE(d.frames, 2);
    // An animation holds at most 64 pictures: 8 facings of at most 8 frames.
    EXPECT_LE(kFacings * d.frames, 64);
}

TEST_P(WorldDrawing, EveryFacingLooksItsOwnWay) {
    std::vector<Picture> facings;
    for (int row = 0; row < kFacings; ++row) facings.push_back(Render(drawing(), FacingOfRow(row), 0));
    for (int a = 0; a < kFacings; ++a) {
        for (int b = a + 1; b < kFacings; ++b) {
            EXPECT_GT(Differing(facings[a], facings[b]), DistinctPixels(drawing()))
                << "facings " << a << " and " << b;
        }
    }
}

TEST_P(WorldDrawing, MovesThroughACycleThatClosesWhereItBegan) {
    const Drawing& d = drawing();
    // Seen three-quarter on, each frame differs from the next, and the moment after the last
    // frame is the first again, so the loop runs without a jump.
    const double facing = FacingOfRow(1);
    std::vector<Picture> frames;
    for (int f = 0; f <= d.frames; ++f)
        frames.push_back(Render(d, facing, static_cast<double>(f) / d.frames));
    for (int f = 0; f + 1 < d.frames; ++f) {
        EXPECT_GT(Differing(frames[f], frames[f + 1]), DistinctPixels(d))
            << "frames " << f << " and " << f + 1;
    }
    EXPECT_GT(Differing(frames[d.frames - 1], frames[0]), DistinctPixels(d)) << "last and first frames";
    EXPECT_EQ(Differing(frames[d.frames], frames[0]), 0) << "the cycle does not close";
}

TEST_P(WorldDrawing, StaysInsideItsSquareAtEveryFacingAndFrame) {
    const Drawing& d = drawing();
    const int cell = d.playSize, margin = cell / 2;
    for (int row = 0; row < kFacings; ++row) {
        for (int f = 0; f < d.frames; ++f) {
            Picture picture = Render(d, FacingOfRow(row), static_cast<double>(f) / d.frames, margin);
            int outside = 0, inside = 0;
            for (int y = 0; y < picture.size; ++y) {
                for (int x = 0; x < picture.size; ++x) {
                    bool in = x >= margin && x < margin + cell && y >= margin && y < margin + cell;
                    bool ink = (picture.pixels[y * picture.size + x] >> 24) != 0;
                    (in ? inside : outside) += ink;
                }
            }
            EXPECT_EQ(outside, 0) << "facing " << row << ", frame " << f;
            EXPECT_GT(inside, cell * cell / 20) << "facing " << row << ", frame " << f;
        }
    }
}

TEST_P(WorldDrawing, FillsTheWidthAPictureGivesIt) {
    // Menus and the story place drawings by the width they should take up.
    const int size = 160, width = 60;
    Canvas canvas = MakeCanvas(size, size);
    Pose pose;
    pose.facing = 0.6;
    world::DrawFitted(canvas.cr, drawing().thing, size / 2.0, size / 2.0, width, pose);
    const std::vector<std::uint32_t> pixels = Pixels(canvas);
    FreeCanvas(canvas);
    int left = size, right = -1;
    for (int i = 0; i < size * size; ++i) {
        if ((pixels[i] >> 24) == 0) continue;
        left = std::min(left, i % size);
        right = std::max(right, i % size);
    }
    // Glows and streaks fade out before the edge they are measured by.
    EXPECT_GE(right - left + 1, width * 2 / 3);
    EXPECT_LE(right - left + 1, width + 2);
}

TEST_P(WorldDrawing, DrawsTheSamePictureEveryTime) {
    const Picture first = Render(drawing(), 2.2, 0.37), second = Render(drawing(), 2.2, 0.37);
    EXPECT_EQ(first.pixels, second.pixels);
}

std::vector<std::size_t> AllDrawings() {
    std::vector<std::size_t> all;
    for (std::size_t i = 0; i < world::Drawings().size(); ++i) all.push_back(i);
    return all;
}

INSTANTIATE_TEST_SUITE_P(Each, WorldDrawing, testing::ValuesIn(AllDrawings()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return std::string(world::Drawings()[info.param].name);
                         });

// The sheet's cell in row d, column f is the drawing facing d eighths of a turn clockwise from
// right at phase f / frames: the game hands each row's run of cells to direction d.
TEST(WorldFacingSheet, RowsAreFacingsClockwiseFromRightAndColumnsAreFrames) {
    const Drawing& ant = world::DrawingOf(world::Thing::Ant);
    const int frames = 4;
    GridLayout grid;
    Canvas sheet = world::FacingSheet(ant.thing, kSheetCell, frames, {}, grid);
    EXPECT_EQ(grid.rows, 8);
    EXPECT_EQ(grid.columns, frames);
    EXPECT_EQ(grid.cells, 8 * frames);
    EXPECT_EQ(sheet.width, frames * kSheetCell);
    EXPECT_EQ(sheet.height, 8 * kSheetCell);
    cairo_surface_flush(sheet.surface);
    const unsigned char* data = cairo_image_surface_get_data(sheet.surface);
    const int stride = cairo_image_surface_get_stride(sheet.surface);
    for (auto [row, column] : {std::pair{0, 0}, std::pair{2, 1}, std::pair{5, 3}, std::pair{7, 2}}) {
        Picture cell;
        cell.size = kSheetCell;
        cell.pixels.resize(kSheetCell * kSheetCell);
        for (int y = 0; y < kSheetCell; ++y) {
            std::memcpy(&cell.pixels[y * kSheetCell],
                        data + (row * kSheetCell + y) * stride + column * kSheetCell * 4, kSheetCell * 4);
        }
        Picture alone = Render(ant, row * kPi / 4, static_cast<double>(column) / frames, 0, kSheetCell);
        EXPECT_EQ(Differing(cell, alone), 0) << "row " << row << ", column " << column;
    }
    FreeCanvas(sheet);
}

}  // namespace
