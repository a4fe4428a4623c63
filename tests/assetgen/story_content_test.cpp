// The heroes' walking and flying pictures, the fields and the opening show's score as the
// generator and the data tree ship them: real frames in every direction, nothing cut off at a
// cell's edge, screen-sized layers, wall maps of the whole screen, and music that lasts the
// whole show.
#include <gtest/gtest.h>
#include <png.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "assetgen/data_lines.h"
#include "assetgen/png_pixels.h"

namespace fs = std::filesystem;

namespace {

// Checks the shipped story assets by reading their text descriptions with CrLfLines and Section,
// then opening the files those lines name: PNG sheets through ReadPng, wall maps as
// comma-separated rows, and music through vorbisfile. Each test takes counts, sizes or names from
// the lines after a tag and uses them to find cells in a picture or a file to open. When a tag is
// missing, Section returns nothing and the size ASSERT that follows stops the test before any
// value is indexed. Cell i of a sheet sits at column i % columns and row i / columns, each w by h
// pixels.
const fs::path kData = fs::path(QUORVANE_GAME_DIR) / "data";


// The `count` lines that follow the first line equal to `tag`, from line `from` on.
std::vector<std::string> Section(const std::vector<std::string>& lines, const std::string& tag,
                                 std::size_t count, std::size_t from = 0) {
    // Only the first match at or after `from` counts. If the file ends early, std::min clamps the
    // end, so a tag on the last line gives an empty vector rather than reading past the end.
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (lines[i] != tag) continue;
        std::vector<std::string> values(
            lines.begin() + static_cast<long>(i + 1),
            lines.begin() + static_cast<long>(std::min(lines.size(), i + 1 + count)));
        return values;
    }
    // No line equals the tag, so callers see size 0 and their ASSERT_EQ on the size fails.
    return {};
}

}  // namespace

TEST(StoryContent, HeroesWalkAndFlyInEightDirectionsWithRealFrames) {
    for (const char* name : {"tavin", "viruz"}) {
        SCOPED_TRACE(name);
        const std::vector<std::string> lines =
            CrLfLines(kData / "graphic/animation" / (std::string(name) + ".txt"));
        const std::vector<std::string> grid = Section(lines, "#DATA", 7);
        const std::vector<std::string> dir = Section(lines, "#DIR_DATA", 2);
        ASSERT_EQ(grid.size(), 7u);
        ASSERT_EQ(dir.size(), 2u);
        // Of the seven #DATA values, only 0, 1, 3 and 4 (cell count, columns, width, height) are
        // used; value 2 is skipped.
        const int cells = static_cast<int>(ValueAfterLastEquals(grid[0])), columns = static_cast<int>(ValueAfterLastEquals(grid[1])), w = static_cast<int>(ValueAfterLastEquals(grid[3])),
                  h = static_cast<int>(ValueAfterLastEquals(grid[4]));
        EXPECT_EQ(static_cast<int>(ValueAfterLastEquals(dir[0])), 8);
        // Each direction needs an equal run of cells. For example, 32 cells split into 8 runs of
        // 4.
        ASSERT_EQ(cells % 8, 0);
        const int perDirection = cells / 8;
        EXPECT_GE(perDirection, 4) << "a walk or wing beat needs at least four frames";
        EXPECT_LE(cells, 64);
        Rgba image;
        ASSERT_TRUE(ReadPng(kData / "graphic/animation" / (std::string(name) + ".png"), image));
        std::set<std::string> firstFrames;
        for (int d = 0; d < 8; ++d) {
            std::set<std::string> frames;
            for (int f = 0; f < perDirection; ++f) {
                // The directions' runs follow one another in cell order. With 8 columns and 4
                // frames a direction, d = 1 and f = 2 give i = 6, so x = 6w and y = 0.
                const int i = d * perDirection + f, x = (i % columns) * w, y = (i / columns) * h;
                std::string bytes = CellBytes(image, x, y, w, h);
                // A set keeps one copy of identical byte strings, so two directions with the same
                // first frame leave fewer than 8 entries.
                if (f == 0) firstFrames.insert(bytes);
                frames.insert(bytes);
                // An outermost ring no more than 16 opaque means the figure fades out before the
                // cell's edge, instead of being cut there.
                EXPECT_LE(EdgeAlpha(image, x, y, w, h), 16)
                    << "direction " << d << " frame " << f << " is cut off";
            }
            // One repeat is allowed. A 4-frame cycle that holds one pose twice still has 3
            // distinct pictures and passes.
            EXPECT_GE(frames.size(), static_cast<std::size_t>(perDirection) - 1)
                << "direction " << d << " repeats one picture instead of moving";
        }
        EXPECT_EQ(firstFrames.size(), 8u) << "each direction must look its own way";
    }
}

TEST(StoryContent, ShowPicturesStayInsideTheirCells) {
    // The knocked-down figure and every picture the shows glide about.
    std::vector<std::string> names = {"tavin_dead"};
    for (const auto& entry : fs::directory_iterator(kData / "graphic/animation")) {
        const std::string stem = entry.path().stem().string();
        // rfind with position 0 only matches at the start, so this is a prefix test.
        const bool shown = stem.rfind("story_", 0) == 0 || stem.rfind("feast_", 0) == 0 || stem.rfind("lights_", 0) == 0;
        if (entry.path().extension() == ".png" && shown) names.push_back(stem);
    }
    EXPECT_GE(names.size(), 60u);
    for (const std::string& name : names) {
        const std::vector<std::string> grid =
            Section(CrLfLines(kData / "graphic/animation" / (name + ".txt")), "#DATA", 5);
        ASSERT_EQ(grid.size(), 5u) << name;
        Rgba image;
        ASSERT_TRUE(ReadPng(kData / "graphic/animation" / (name + ".png"), image)) << name;
        const int columns = static_cast<int>(ValueAfterLastEquals(grid[1])), w = static_cast<int>(ValueAfterLastEquals(grid[3])), h = static_cast<int>(ValueAfterLastEquals(grid[4]));
        // The cell count comes from grid[0], while columns, w and h place each cell exactly as in
        // the hero test.
        for (int i = 0; i < static_cast<int>(ValueAfterLastEquals(grid[0])); ++i)
            EXPECT_LE(EdgeAlpha(image, (i % columns) * w, (i / columns) * h, w, h), 16)
                << name << " cell " << i;
    }
}

TEST(StoryContent, FieldsCoverTheScreenAndMapTheWholeOfIt) {
    for (const char* field : {"hill", "storyHill", "storyFeast", "storyPantry"}) {
        SCOPED_TRACE(field);
        const std::vector<std::string> lines =
            CrLfLines(kData / "gameDetail/field" / (std::string(field) + ".txt"));
        int layers = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i] != "#LAYER_DATA") continue;
            // This makes sure the reads of lines i+1 to i+3 below stay inside the file.
            ASSERT_LT(i + 6, lines.size());
            const int group = static_cast<int>(ValueAfterLastEquals(lines[i + 1])), index = static_cast<int>(ValueAfterLastEquals(lines[i + 2]));
            const std::string picture = lines[i + 3];
            EXPECT_TRUE(index >= 0 && index <= 4) << picture;
            Rgba image;
            ASSERT_TRUE(ReadPng(kData / "graphic/plain" / (picture + ".png"), image)) << picture;
            EXPECT_EQ(image.width, 1024) << picture;
            EXPECT_EQ(image.height, 768) << picture;
            if (group == 0 && index == 0) {
                // The backmost layer is the whole backdrop: no hole may show the black behind it.
                int holes = 0;
                // The pixels are RGBA, so every fourth byte from index 3 is an alpha value.
                // Anything short of fully opaque counts as a hole.
                for (std::size_t p = 3; p < image.pixels.size(); p += 4) holes += image.pixels[p] != 255;
                EXPECT_EQ(holes, 0) << picture;
            }
            ++layers;
        }
        EXPECT_GE(layers, 4);
        const std::vector<std::string> dust = Section(lines, "#EFFECTDUST_DATA", 1);
        ASSERT_EQ(dust.size(), 1u);
        const std::vector<std::string> settings =
            Section(CrLfLines(kData / "gameDetail/effectDust" / (dust[0] + ".txt")), "#DATA", 9);
        ASSERT_EQ(settings.size(), 9u) << dust[0];
        EXPECT_TRUE(fs::exists(kData / "graphic/div" / (settings[0] + ".png"))) << settings[0];
        EXPECT_EQ(Section(lines, "#TOP_FLASH_DATA", 5).size(), 5u);
    }
    // Every map: 96 rows of 128 numbers (where the walls lie is Picnic Hill's own test).
    for (const char* field : {"hill", "storyHill", "storyFeast", "storyPantry"}) {
        const std::vector<std::string> rows =
            CrLfLines(kData / "gameDetail/field" / (std::string(field) + ".matData"));
        ASSERT_EQ(rows.size(), 96u) << field;
        for (const std::string& row : rows) {
            std::stringstream cells(row);
            std::string cell;
            int count = 0;
            while (std::getline(cells, cell, ',')) ++count;
            EXPECT_EQ(count, 128) << field;
        }
    }
}

TEST(StoryContent, EachShowsMusicLastsTheWholeShow) {
    for (const char* show : {"qeuCall", "picnicFeast", "pantryLights"}) {
        SCOPED_TRACE(show);
        const std::vector<std::string> lines = CrLfLines(kData / "storyShow" / (std::string(show) + ".txt"));
        int lastFrame = 0;
        // The bound i + 1 makes sure the frame line after each script tag exists.
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            if (lines[i] == "#NEW_STORYSHOWSCRIPT")
                lastFrame = std::max(lastFrame, static_cast<int>(ValueAfterLastEquals(lines[i + 1])));
        }
        const std::vector<std::string> music = Section(lines, "#USE_BGM", 2);
        ASSERT_EQ(music.size(), 2u);
        OggVorbis_File vf;
        // music[1] is the second line after #USE_BGM, the name of the .ogg file under audio/bgm.
        ASSERT_EQ(ov_fopen((kData / "audio/bgm" / (music[1] + ".ogg")).c_str(), &vf), 0) << music[1];
        const double seconds = ov_time_total(&vf, -1);
        // The file is released here, before the EXPECTs below, so a failed check does not leave it
        // open.
        ov_clear(&vf);
        // The show cues its scenes to the score, so the score must not start over before it ends.
        EXPECT_GE(seconds, lastFrame / 62.5) << "the show runs " << lastFrame << " frames";
        EXPECT_GE(seconds, 45.0);
        EXPECT_LE(seconds, 120.0);
    }
}
