// The stage banner's three pictures: a panel for each play mode, a name for each stage and a
// sticker for each difficulty, cut as the game expects, and settling into one picture in which
// no piece covers another's lettering.
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assetgen/data_lines.h"

namespace fs = std::filesystem;

namespace {

const fs::path kDiv = fs::path(QUORVANE_GAME_DIR) / "data" / "graphic" / "div";

// One divided graphic: its layout and the alpha of every pixel of its picture.
struct Cells {
    int count = 0, columns = 0, rows = 0, width = 0, height = 0;
    int imageWidth = 0;
    std::vector<unsigned char> alpha;
    int AlphaAt(int cell, int x, int y) const {
        const int left = (cell % columns) * width, top = (cell / columns) * height;
        return alpha[static_cast<std::size_t>((top + y) * imageWidth + left + x)];
    }
};

bool ReadCells(const std::string& name, Cells& out) {
    const std::vector<std::string> lines = CrLfLines(kDiv / (name + ".txt"));
    std::size_t at = 0;
    while (at < lines.size() && lines[at] != "#DATA") ++at;
    if (at + 5 >= lines.size()) return false;
    out.count = static_cast<int>(ValueAfterLastEquals(lines[at + 1]));
    out.columns = static_cast<int>(ValueAfterLastEquals(lines[at + 2]));
    out.rows = static_cast<int>(ValueAfterLastEquals(lines[at + 3]));
    out.width = static_cast<int>(ValueAfterLastEquals(lines[at + 4]));
    out.height = static_cast<int>(ValueAfterLastEquals(lines[at + 5]));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, (kDiv / (name + ".png")).c_str())) return false;
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return false;
    out.imageWidth = static_cast<int>(image.width);
    for (std::size_t i = 3; i < pixels.size(); i += 4) out.alpha.push_back(pixels[i]);
    return static_cast<int>(image.width) == out.columns * out.width &&
           static_cast<int>(image.height) == out.rows * out.height;
}

int DrawnPixels(const Cells& cells, int cell) {
    int drawn = 0;
    for (int y = 0; y < cells.height; ++y)
        for (int x = 0; x < cells.width; ++x) drawn += cells.AlphaAt(cell, x, y) >= 128;
    return drawn;
}

}  // namespace

TEST(StageBanner, EveryModeStageAndDifficultyHasItsPictureAndNoneCoversAnother) {
    Cells panel, stage, difficulty;
    ASSERT_TRUE(ReadCells("mainGame_stageTitle_background", panel));
    ASSERT_TRUE(ReadCells("mainGame_stageTitle", stage));
    ASSERT_TRUE(ReadCells("mainGame_stageTitle_difficulty", difficulty));
    EXPECT_EQ(panel.count, 2) << "together, alone";
    EXPECT_EQ(stage.count, 2) << "Picnic Hill, Midnight Pantry";
    EXPECT_EQ(difficulty.count, 4) << "easy, normal, hard, carnival";
    // The difficulty slides in from x -256: wider and it would show at the start.
    EXPECT_LE(difficulty.width, 256);
    for (const Cells* cells : {&panel, &stage, &difficulty})
        for (int i = 0; i < cells->count; ++i)
            EXPECT_GT(DrawnPixels(*cells, i), cells->width * cells->height / 20);

    // Settled: panel at (180, 212), stage name at (260, 276), difficulty at (600, 320).
    const int stageX = 260 - 180, stageY = 276 - 212, difficultyX = 600 - 180, difficultyY = 320 - 212;
    EXPECT_LE(180 + panel.width, 1024);
    EXPECT_LE(600 + difficulty.width, 1024);
    for (int s = 0; s < stage.count; ++s) {
        for (int d = 0; d < difficulty.count; ++d) {
            int covered = 0;
            for (int y = 0; y < stage.height; ++y) {
                for (int x = 0; x < stage.width; ++x) {
                    const int dx = stageX + x - difficultyX, dy = stageY + y - difficultyY;
                    if (dx < 0 || dy < 0 || dx >= difficulty.width || dy >= difficulty.height) continue;
                    covered += stage.AlphaAt(s, x, y) >= 128 && difficulty.AlphaAt(d, dx, dy) >= 128;
                }
            }
            EXPECT_EQ(covered, 0) << "difficulty " << d << " covers part of stage " << s << "'s name";
        }
    }
}
