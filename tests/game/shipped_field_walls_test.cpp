// The shipped fields' walls as the stages play them: the wall map agrees with the obstacles the
// field shows, and the wall along the top (Picnic Hill's hedge, the pantry's back wall and its
// shelves) keeps walkers off it. Where each stage's critters come in is checked with the stage
// (shipped_stages_test.cpp).
#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "assetgen/data_lines.h"
#include "ground/field.h"
#include "kit/harness.h"
#include "kit/kit.h"
#include "support/shipped_data.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

const fs::path kData = fs::path(QUORVANE_GAME_DIR) / "data";

// The alpha channel of a PNG, row by row.
struct AlphaImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> alpha;
};

bool ReadAlpha(const fs::path& file, AlphaImage& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return false;
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return false;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.alpha.clear();
    for (std::size_t i = 3; i < pixels.size(); i += 4) out.alpha.push_back(pixels[i]);
    return true;
}

// A field, the layer that draws its obstacles, the lowest line of its top wall (walkers stop
// below it) and the most of the screen its walls may cover.
struct FieldWalls {
    const char* field;
    const char* picture;
    float topWallBottom;
    int mostCells;
};

// The game's own map loader, over the shipped data.
class ShippedFieldWalls : public ::testing::TestWithParam<FieldWalls> {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartOverShippedData(dir_));
        ResetField();
        ClearMap();
        LoadField(GetParam().field);
    }
    void TearDown() override {
        ResetField();
        ClearMap();
        KitEnd();
    }

    ScratchDir dir_;
};

// Moves a ground body of `radius` from (x, y) along `heading` for `frames` frames at `speed`,
// held by the walls as every walking unit is; returns where it ends.
std::pair<float, float> Walk(float x, float y, float heading, float speed, int frames, float radius) {
    for (int i = 0; i < frames; ++i) {
        x += std::cos(heading) * speed;
        y += std::sin(heading) * speed;
        WallPushOut(x, y, radius, false, 0);
    }
    return {x, y};
}

}  // namespace

TEST_P(ShippedFieldWalls, WallsLieExactlyUnderTheDrawnObstacles) {
    const std::string picture = GetParam().picture;
    bool layerShown = false;
    for (const FieldLayer& layer : gField.bottom)
        layerShown |= layer.inUse && std::string(layer.picture.name.text) == picture;
    EXPECT_TRUE(layerShown) << "the obstacles' picture is not a layer of the field";

    AlphaImage walls;
    ASSERT_TRUE(ReadAlpha(kData / "graphic/plain" / (picture + ".png"), walls));
    ASSERT_EQ(walls.width, kMapColumns * kMapCellSize);
    ASSERT_EQ(walls.height, kMapRows * kMapCellSize);
    int wallCells = 0, wrong = 0;
    std::string firstWrong;
    for (int cx = 0; cx < kMapColumns; ++cx) {
        for (int cy = 0; cy < kMapRows; ++cy) {
            int drawn = 0;
            for (int y = cy * kMapCellSize; y < (cy + 1) * kMapCellSize; ++y)
                for (int x = cx * kMapCellSize; x < (cx + 1) * kMapCellSize; ++x)
                    drawn += walls.alpha[static_cast<std::size_t>(y * walls.width + x)] >= 128;
            const bool covered = drawn * 2 >= kMapCellSize * kMapCellSize;
            wallCells += IsWallCell(cx, cy);
            if (covered != IsWallCell(cx, cy)) {
                if (wrong++ == 0)
                    firstWrong =
                        std::to_string(cx) + "," + std::to_string(cy) + " drawn " + std::to_string(drawn);
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "cells whose wall does not match the picture, first " << firstWrong;
    // A real share of the ground, not a token wall, and room left to walk.
    EXPECT_GT(wallCells, kMapColumns * kMapRows / 20);
    EXPECT_LT(wallCells, GetParam().mostCells);
}

TEST_P(ShippedFieldWalls, TheTopWallKeepsWalkersOffIt) {
    // A small body walking up anywhere, straight or slanting, stops below the wall along the top.
    for (float x = 12; x < 1024; x += 4) {
        for (float heading : {-1.5708f, -1.0f, -2.14f}) {
            const auto [endX, endY] = Walk(x, 420, heading, 3.0f, 260, 10);
            ASSERT_GT(endY, GetParam().topWallBottom)
                << "a walker from x " << x << " slipped through at " << endX;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ShippedFieldWalls,
    ::testing::Values(FieldWalls{"hill", "hill_walls", 176.0f, kMapColumns* kMapRows / 4},
                      FieldWalls{"pantry", "pantry_walls", 196.0f, kMapColumns* kMapRows * 2 / 5}),
    [](const ::testing::TestParamInfo<FieldWalls>& info) { return std::string(info.param.field); });
