// Graphic records: loading from layout files and pictures (good, broken and oversized), the two
// animation players, and what the drawing helpers hand to the kit.
#include "media/graphics.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "media/geometry.h"
#include "media_fixture.h"

namespace {

using namespace media_test;

// Folders the loaders read from, relative to the scratch directory that MediaTest makes current
// for each test.
const std::string kAnimDir = "data/graphic/animation/";
const std::string kDivDir = "data/graphic/div/";
const std::string kPlainDir = "data/graphic/plain/";

// A record built by hand, so the players can be checked without pictures.
Animation MadeAnimation(int images, int hold, int endMode) {
    Animation a;
    a.loaded = 1;
    // lastIndex is the count less one, so a record of 8 images has lastIndex 7.
    a.lastIndex = images - 1;
    a.hold = hold;
    a.endMode = endMode;
    // The handles run 100, 101 and on, so a current image tells which index the player is on.
    for (int i = 0; i < images; ++i) a.images[i] = 100 + i;
    return a;
}

DirectionalAnimation MadeDirectional(int mode, int perDirection, int hold, int endMode) {
    DirectionalAnimation d;
    d.loaded = 1;
    d.directionMode = mode;
    d.perDirectionLastIndex = perDirection - 1;
    for (int dir = 0; dir < kDirectionCapacity; ++dir) {
        d.directions[dir] = MadeAnimation(perDirection, hold, endMode);
        // Each facing gets its own run of handles, 1000 × (dir + 1) + i; facing 3, image 1 is
        // 4001.
        for (int i = 0; i < perDirection; ++i) d.directions[dir].images[i] = 1000 * (dir + 1) + i;
    }
    return d;
}

// A grid picture whose cells all differ in colour.
void WriteGridPicture(const std::string& path, int columns, int rows, int cell) {
    // Every pixel takes the colour of its cell's index, and the multiplier's low byte is zero, so
    // OR with 0xff always sets full alpha.
    WritePng(path, columns * cell, rows * cell, [cell, columns](int x, int y) {
        const Pixel index = static_cast<Pixel>((y / cell) * columns + x / cell);
        return (index * 0x1f3d5b00u) | 0xffu;
    });
}

// A set holds each handle once: its size counts distinct handles, and count(0) shows whether any
// slot stayed empty.
std::set<int> Distinct(const int* handles, int count) {
    return std::set<int>(handles, handles + count);
}

bool AllZero(const int* handles, int count) {
    for (int i = 0; i < count; ++i)
        if (handles[i] != 0) return false;
    return true;
}

// ---- Players -------------------------------------------------------------------------

TEST(AnimationPlayer, LoopsOrStopsAfterEachImageIsHeld) {
    for (int endMode : {kEndLoop, kEndStopOnLast}) {
        const Animation a = MadeAnimation(8, 3, endMode);
        AnimationPlayer player{&a};
        for (int step = 1; step <= 40; ++step) {
            StepAnimation(player);
            // With hold 3 the index moves on every third step; looping wraps from 7 back to 0 at
            // step 24, while stopping sits on 7 from step 21. For example, step 7 gives index 2.
            const int expected = endMode == kEndLoop ? (step / 3) % 8 : std::min(step / 3, 7);
            ASSERT_EQ(player.imageIndex, expected) << "end mode " << endMode << " step " << step;
            ASSERT_EQ(CurrentImage(player), 100 + expected);
        }
    }
}

TEST(AnimationPlayer, FinishesOnTheSecondStepShowingTheLastImage) {
    const Animation a = MadeAnimation(8, 3, kEndStopOnLast);
    AnimationPlayer player{&a};
    int finishedAt = 0;
    // The loop ends on the first step that reports the animation finished.
    for (int step = 1; step <= 30 && finishedAt == 0; ++step) {
        StepAnimation(player);
        if (AnimationFinished(player)) finishedAt = step;
    }
    // Image 7 first shows on step 21 (counter 0); the next step brings the counter to hold - 2.
    EXPECT_EQ(finishedAt, 22);
    EXPECT_EQ(player.imageIndex, 7);
    // A counter of 1 is hold - 2 for a hold of 3.
    EXPECT_EQ(player.counter, 1);
}

TEST(AnimationPlayer, HoldOneAdvancesEveryStepAndOddEndModesHold) {
    // With hold 1 the index moves on every step and wraps from 2 back to 0.
    const Animation quick = MadeAnimation(3, 1, kEndLoop);
    AnimationPlayer player{&quick};
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        StepAnimation(player);
        seen.push_back(player.imageIndex);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));

    // End mode 2 is neither loop nor stop, and with it the player never leaves image 0.
    const Animation odd = MadeAnimation(3, 1, 2);
    AnimationPlayer still{&odd};
    for (int i = 0; i < 5; ++i) StepAnimation(still);
    EXPECT_EQ(still.imageIndex, 0);
}

TEST(AnimationPlayer, NoAnimationIsHarmless) {
    // A default player has no animation: stepping it does nothing, it counts as finished and it
    // shows handle 0.
    AnimationPlayer player;
    StepAnimation(player);
    EXPECT_TRUE(AnimationFinished(player));
    EXPECT_EQ(CurrentImage(player), 0);
    player.imageIndex = 5000;  // a wild index never reads past the images
    const Animation a = MadeAnimation(2, 1, kEndLoop);
    player.animation = &a;
    // An index past lastIndex yields 0 rather than a handle.
    EXPECT_EQ(CurrentImage(player), 0);
}

TEST(DirectionalPlayer, ChoosesTheFacingFromTheAngle) {
    struct Case {
        int mode;
        float angle;
        int direction;
    };
    // Under four axes each facing is centred on an axis, so facing 0 gives way to 1 exactly at an
    // eighth turn. A full turn wraps to facing 0 there, but stays in the last quadrant (3) under
    // four quadrants.
    const float justBelowEighth = 0.7853f;
    const Case cases[] = {
        {kOneDirection, 2.0f, 0},      {kFourAxes, 0.0f, 0},           {kFourAxes, justBelowEighth, 0},
        {kFourAxes, kEighthTurn, 1},   {kFourAxes, 3.14159f, 2},       {kFourAxes, 4.712f, 3},
        {kFourAxes, 6.2f, 0},          {kFourAxes, kFullTurn, 0},      {kFourAxes, 7.0f, 0},
        {kFourQuadrants, 0.1f, 0},     {kFourQuadrants, 1.6f, 1},      {kFourQuadrants, 3.2f, 2},
        {kFourQuadrants, 4.8f, 3},     {kFourQuadrants, kFullTurn, 3}, {kEightDirections, 0.0f, 0},
        {kEightDirections, 0.5f, 1},   {kEightDirections, 1.5708f, 2}, {kEightDirections, 3.14159f, 4},
        {kEightDirections, 4.712f, 6}, {kEightDirections, 5.5f, 7},    {kEightDirections, 6.2f, 0},
    };
    for (const Case& c : cases) {
        const DirectionalAnimation d = MadeDirectional(c.mode, 2, 3, kEndLoop);
        DirectionalPlayer player{&d};
        player.direction = 2;  // a different facing before the step
        player.previousDirection = 2;
        StepDirectional(player, c.angle);
        EXPECT_EQ(player.direction, c.direction) << "mode " << c.mode << " angle " << c.angle;
        // The handle encodes both the facing and the image, so one comparison checks both.
        EXPECT_EQ(CurrentDirectionalImage(player), 1000 * (c.direction + 1) + player.imageIndex);
    }
}

TEST(DirectionalPlayer, TurningOrRestingStartsTheFacingOver) {
    // Eight directions, 2 images per facing, hold 2: the frames below follow (step / 2) mod 2.
    const DirectionalAnimation d = MadeDirectional(kEightDirections, 2, 2, kEndLoop);
    DirectionalPlayer player{&d};
    std::vector<int> frames;
    for (int i = 0; i < 5; ++i) {
        StepDirectional(player, 0.0f);
        frames.push_back(player.imageIndex);
    }
    // Facing 0 matches the player's starting facing, so nothing restarts and steps 2 and 3 show
    // image 1.
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 1, 0, 0}));

    StepDirectional(player, 0.5f);  // a new facing shows its first image
    EXPECT_EQ(player.direction, 1);
    EXPECT_EQ(player.imageIndex, 0);
    EXPECT_EQ(player.counter, 0);

    StepDirectional(player, 0.5f);
    StepDirectional(player, 0.5f);
    // Image 1 must be showing before the rest, so that the reset to image 0 can be seen.
    ASSERT_EQ(player.imageIndex, 1);
    // A negative or non-finite angle means resting. The facing is kept, the image goes back to 0
    // with the counter at 1, and repeating the rest keeps those values.
    for (float rest : {-1.0f, NAN, -INFINITY, INFINITY}) {
        StepDirectional(player, rest);
        EXPECT_EQ(player.direction, 1) << rest;
        EXPECT_EQ(player.imageIndex, 0) << rest;
        EXPECT_EQ(player.counter, 1) << rest;
    }

    // With a hold of 1 a resting player shows image 1.
    const DirectionalAnimation quick = MadeDirectional(kEightDirections, 2, 1, kEndLoop);
    DirectionalPlayer resting{&quick};
    StepDirectional(resting, -1.0f);
    // Unlike the hold-2 case above, a single resting step already reaches image 1.
    EXPECT_EQ(resting.imageIndex, 1);
}

TEST(DirectionalPlayer, StopAndOddEndModesStayOnTheLastImage) {
    // 7 is no named end mode, yet it behaves like stop-on-last.
    for (int endMode : {kEndStopOnLast, 7}) {
        const DirectionalAnimation d = MadeDirectional(kFourAxes, 3, 1, endMode);
        DirectionalPlayer player{&d};
        // Ten steps with hold 1 over 3 images would wrap several times if the animation looped.
        for (int i = 0; i < 10; ++i) StepDirectional(player, 0.0f);
        EXPECT_EQ(player.imageIndex, 2) << endMode;
    }
    DirectionalPlayer none;
    // A directional player with no animation shows handle 0 after a step.
    StepDirectional(none, 1.0f);
    EXPECT_EQ(CurrentDirectionalImage(none), 0);
}

// ---- Loading -------------------------------------------------------------------------

class GraphicsLoad : public MediaTest {};

TEST_F(GraphicsLoad, AnimationCutsItsGridAndDerivesItsTiming) {
    WriteGridPicture(kAnimDir + "walker.png", 4, 2, 8);
    // The values are the image count, columns, rows, cell width, cell height, hold and end mode.
    // Here that is 8 images from a 4 by 2 grid of 8-pixel cells, each held 3 steps, with end mode
    // 1 (loop).
    WriteLayout(kAnimDir + "walker.txt", {8, 4, 2, 8, 8, 3, 1});
    Animation a;
    ASSERT_EQ(LoadAnimation("walker", a), 0);
    EXPECT_EQ(a.loaded, 1);
    EXPECT_STREQ(a.name.text, "walker");
    EXPECT_EQ(a.lastIndex, 7);
    EXPECT_EQ(a.hold, 3);
    EXPECT_EQ(a.endMode, kEndLoop);
    EXPECT_EQ(a.fadeStep, 10);  // 255 / (8 x 3)
    // All 8 handles differ and none is 0, while every slot past them stays empty.
    EXPECT_EQ(Distinct(a.images, 8).size(), 8u);
    EXPECT_EQ(Distinct(a.images, 8).count(0), 0u);
    EXPECT_TRUE(AllZero(a.images + 8, kAnimationImageCapacity - 8));
    int w = 0, h = 0;
    // Each handle is a separate image of one 8 × 8 cell.
    ASSERT_EQ(KitImageSize(a.images[5], &w, &h), 0);
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 8);
}

TEST_F(GraphicsLoad, OversizedLayoutsAreCutToTheRecord) {
    WriteGridPicture(kAnimDir + "crowd.png", 10, 10, 2);
    // The layout asks for 100 images, more than the record can hold, so the load keeps only the
    // first kAnimationImageCapacity.
    WriteLayout(kAnimDir + "crowd.txt", {100, 10, 10, 2, 2, 5, 4});
    Animation a;
    ASSERT_EQ(LoadAnimation("crowd", a), 0);
    EXPECT_EQ(a.lastIndex, kAnimationImageCapacity - 1);
    EXPECT_EQ(a.fadeStep, 1);  // 255 / (64 x 5) is 0, raised to 1
    EXPECT_EQ(Distinct(a.images, kAnimationImageCapacity).size(),
              static_cast<size_t>(kAnimationImageCapacity));
    EXPECT_EQ(Distinct(a.images, kAnimationImageCapacity).count(0), 0u);

    WriteGridPicture(kDivDir + "crowd.png", 20, 10, 2);
    // 200 cells likewise exceed the divided graphic's capacity and are cut to
    // kDividedCellCapacity.
    WriteLayout(kDivDir + "crowd.txt", {200, 20, 10, 2, 2});
    DividedGraphic d;
    ASSERT_EQ(LoadDividedGraphic(d, "crowd"), 0);
    EXPECT_EQ(d.cellCount, kDividedCellCapacity);
    EXPECT_EQ(Distinct(d.cells, kDividedCellCapacity).count(0), 0u);
    // Only the kept images stay live, so the cells beyond either capacity were not left loaded.
    EXPECT_EQ(KitLiveImageCount(), kAnimationImageCapacity + kDividedCellCapacity);
}

TEST_F(GraphicsLoad, BadLayoutsAndNamesFailTheAnimation) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        const char* name;
    };
    // Unlike WriteLayout, these lines hold bare numbers after "#DATA", with no leading text line
    // and no labels.
    auto layout = [](std::initializer_list<int> v) {
        std::vector<std::string> lines = {"#DATA"};
        for (int x : v) lines.push_back(std::to_string(x));
        return lines;
    };
    const Case cases[] = {
        {"no cells", layout({0, 4, 2, 8, 8, 3, 1}), "walker"},
        {"negative cells", layout({-8, 4, 2, 8, 8, 3, 1}), "walker"},
        {"no hold", layout({8, 4, 2, 8, 8, 0, 1}), "walker"},
        {"negative hold", layout({8, 4, 2, 8, 8, -2, 1}), "walker"},
        {"no columns", layout({8, 0, 2, 8, 8, 3, 1}), "walker"},
        {"no rows", layout({8, 4, 0, 8, 8, 3, 1}), "walker"},
        {"negative rows", layout({8, 4, -1, 8, 8, 3, 1}), "walker"},
        {"empty cell", layout({8, 4, 2, 0, 8, 3, 1}), "walker"},
        {"flat cell", layout({8, 4, 2, 8, 0, 3, 1}), "walker"},
        {"negative cell height", layout({8, 4, 2, 8, -3, 3, 1}), "walker"},
        {"file ends early", {"#DATA", "8", "4"}, "walker"},
        {"tag with a trailing space", {"#DATA ", "8", "4", "2", "8", "8", "3", "1"}, "walker"},
        {"a path for a name", layout({8, 4, 2, 8, 8, 3, 1}), "sub/walker"},
        {"a backslash path", layout({8, 4, 2, 8, 8, 3, 1}), "sub\\walker"},
        {"climbing out", layout({8, 4, 2, 8, 8, 3, 1}), "../animation/walker"},
        {"missing file", {}, "nobody"},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty data tree, so no file from an earlier case is left to be
        // found.
        std::filesystem::remove_all("data");
        WriteGridPicture(kAnimDir + "walker.png", 4, 2, 8);
        // The sub folder holds a complete, valid copy, so the path-like names fail because they
        // are refused, not because the files are missing.
        WriteGridPicture(kAnimDir + "sub/walker.png", 4, 2, 8);
        std::string text;
        // Lines end in CR LF, as in the game's files.
        for (const std::string& line : c.lines) text += line + "\r\n";
        // The missing-file case writes no layout at all.
        if (!c.lines.empty()) {
            WriteBytes(kAnimDir + "walker.txt", std::vector<std::uint8_t>(text.begin(), text.end()));
            WriteBytes(kAnimDir + "sub/walker.txt", std::vector<std::uint8_t>(text.begin(), text.end()));
        }
        Animation a;
        a.loaded = 1;  // a failed load marks even a loaded record not loaded
        EXPECT_EQ(LoadAnimation(c.name, a), -1) << c.what;
        EXPECT_EQ(a.loaded, 0) << c.what;
        EXPECT_TRUE(AllZero(a.images, kAnimationImageCapacity)) << c.what;
    }
    // After all these failures no image or file handle is left open.
    EXPECT_EQ(KitLiveImageCount(), 0);
    EXPECT_EQ(KitLiveFileCount(), 0);

    // A 120-character name and a null name are both refused.
    const std::string tooLong(120, 'w');
    Animation a;
    EXPECT_EQ(LoadAnimation(tooLong.c_str(), a), -1);
    EXPECT_EQ(LoadAnimation(nullptr, a), -1);
}

TEST_F(GraphicsLoad, AnimationKeepsItsNameWhenTheSectionIsMissing) {
    // "#DATA " with a trailing space does not count as the section, yet the name is already
    // recorded when the load fails.
    WriteLines(kAnimDir + "walker.txt", {"#DATA ", "8"});
    Animation a;
    EXPECT_EQ(LoadAnimation("walker", a), -1);
    EXPECT_STREQ(a.name.text, "walker");
}

TEST_F(GraphicsLoad, ABrokenPictureLeavesAnAnimationThatShowsNothing) {
    // The good picture is written once into the scratch folder, so the truncated case can reuse
    // its first half.
    const std::vector<std::uint8_t> good = [] {
        WriteGridPicture("scratch.png", 4, 2, 8);
        return ReadBytes("scratch.png");
    }();
    struct Case {
        const char* what;
        std::function<void(const std::string&)> write;
    };
    const Case cases[] = {
        {"missing", [](const std::string&) {}},
        {"empty", [](const std::string& p) { WriteBytes(p, {}); }},
        {"truncated",
         [&good](const std::string& p) {
             WriteBytes(p, {good.begin(), good.begin() + good.size() / 2});
         }},
        {"not a picture", [](const std::string& p) { WriteBytes(p, WavBytes(100)); }},
        {"huge", [](const std::string& p) { WriteHugePngHeader(p); }},
        {"smaller than its grid", [](const std::string& p) { WriteGridPicture(p, 2, 2, 8); }},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all("data");
        WriteLayout(kAnimDir + "walker.txt", {8, 4, 2, 8, 8, 3, 1});
        c.write(kAnimDir + "walker.png");
        Animation a;
        // The layout alone makes the load succeed: the record is loaded and timed but holds only
        // zero handles.
        ASSERT_EQ(LoadAnimation("walker", a), 0) << c.what;
        EXPECT_EQ(a.loaded, 1) << c.what;
        EXPECT_EQ(a.lastIndex, 7) << c.what;
        EXPECT_TRUE(AllZero(a.images, kAnimationImageCapacity)) << c.what;
        AnimationPlayer player{&a};
        KitClearRecordedDraws();
        // Drawing a zero handle records no draw.
        DrawAnimationAt(player, 10, 10, 0, 1);
        EXPECT_TRUE(Draws().empty()) << c.what;
    }
    EXPECT_EQ(KitLiveImageCount(), 0);
}

TEST_F(GraphicsLoad, DividedGraphicFailsWhenItsGridDoesNotFit) {
    struct Case {
        const char* what;
        std::initializer_list<int> layout;
        int pictureColumns;
    };
    const Case cases[] = {
        {"more cells than the grid", {10, 3, 3, 8, 8}, 3},
        {"grid larger than the picture", {8, 4, 2, 8, 8}, 3},
        {"no cells", {0, 4, 2, 8, 8}, 4},
        {"empty cells", {8, 4, 2, 8, 0}, 4},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all("data");
        WriteLayout(kDivDir + "digits.txt", c.layout);
        WriteGridPicture(kDivDir + "digits.png", c.pictureColumns, 3, 8);
        DividedGraphic d;
        // A stale handle must be cleared by the failed load.
        d.cells[3] = 77;
        EXPECT_EQ(LoadDividedGraphic(d, "digits"), -1) << c.what;
        EXPECT_EQ(d.loaded, 0) << c.what;
        EXPECT_EQ(d.cellCount, 0) << c.what;
        EXPECT_TRUE(AllZero(d.cells, kDividedCellCapacity)) << c.what;
    }
    std::filesystem::remove_all("data");
    WriteLayout(kDivDir + "digits.txt", {10, 5, 2, 8, 8});
    DividedGraphic d;
    EXPECT_EQ(LoadDividedGraphic(d, "digits"), -1);  // no picture
    EXPECT_TRUE(AllZero(d.cells, kDividedCellCapacity));
    EXPECT_EQ(KitLiveImageCount(), 0);
}

TEST_F(GraphicsLoad, PlainGraphicLoadsOrIsCleared) {
    // A solid white picture of 30 × 20.
    WritePng(kPlainDir + "board.png", 30, 20);
    PlainGraphic p;
    ASSERT_EQ(LoadPlainGraphic(p, "board"), 0);
    EXPECT_EQ(p.loaded, 1);
    EXPECT_STREQ(p.name.text, "board");
    int w = 0, h = 0;
    ASSERT_EQ(KitImageSize(p.handle, &w, &h), 0);
    EXPECT_EQ(w, 30);
    EXPECT_EQ(h, 20);

    // These bytes are the PNG signature and a chunk length, then nothing else.
    WriteBytes(kPlainDir + "cut.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13});
    WriteBytes(kPlainDir + "text.png", {'h', 'e', 'l', 'l', 'o'});
    WriteHugePngHeader(kPlainDir + "huge.png");
    WritePng(kPlainDir + "sub/board.png", 4, 4);
    for (const char* name :
         {"cut", "text", "huge", "missing", "sub/board", "sub\\board", "..", "", "C:board"}) {
        // Each failure starts from a copy of the loaded record, to show that a failed load clears
        // its handle and name.
        PlainGraphic q = p;
        EXPECT_EQ(LoadPlainGraphic(q, name), -1) << name;
        EXPECT_EQ(q.loaded, 0) << name;
        EXPECT_EQ(q.handle, 0) << name;
        EXPECT_EQ(q.name.text[0], '\0') << name;
    }
    // Freeing clears loaded and the handle, and leaves nothing live.
    FreePlainGraphic(p);
    EXPECT_EQ(p.loaded, 0);
    EXPECT_EQ(p.handle, 0);
    EXPECT_EQ(KitLiveImageCount(), 0);
}

TEST_F(GraphicsLoad, FreeingReleasesTheImagesButKeepsTheTiming) {
    WriteGridPicture(kAnimDir + "walker.png", 4, 2, 8);
    // End mode 4 is stop-on-last, as checked after the free.
    WriteLayout(kAnimDir + "walker.txt", {8, 4, 2, 8, 8, 3, 4});
    WriteGridPicture(kDivDir + "digits.png", 5, 2, 8);
    WriteLayout(kDivDir + "digits.txt", {10, 5, 2, 8, 8});
    Animation a;
    DividedGraphic d;
    ASSERT_EQ(LoadAnimation("walker", a), 0);
    ASSERT_EQ(LoadDividedGraphic(d, "digits"), 0);
    EXPECT_EQ(d.cellCount, 10);
    // 8 animation images plus 10 cells make 18 live images.
    EXPECT_EQ(KitLiveImageCount(), 18);

    FreeAnimation(a);
    EXPECT_EQ(a.loaded, 0);
    EXPECT_TRUE(AllZero(a.images, kAnimationImageCapacity));
    // The animation keeps its name and timing after the free, but the divided graphic below loses
    // its name and count.
    EXPECT_STREQ(a.name.text, "walker");
    EXPECT_EQ(a.lastIndex, 7);
    EXPECT_EQ(a.endMode, kEndStopOnLast);
    FreeDividedGraphic(d);
    EXPECT_EQ(d.loaded, 0);
    EXPECT_EQ(d.cellCount, 0);
    EXPECT_EQ(d.name.text[0], '\0');
    EXPECT_EQ(KitLiveImageCount(), 0);
    FreeAnimation(a);  // twice is harmless
}

// ---- Directional animations --------------------------------------------------------------

class DirectionalLoad : public MediaTest {
protected:
    // The picture is an 8 by 2 grid of 4-pixel cells, 16 images in all. The layout uses the given
    // image count with hold 2 and end mode 1, followed by the facing lines.
    void Write(int cells, std::initializer_list<std::string> dirLines) {
        WriteGridPicture(kAnimDir + "slime.png", 8, 2, 4);
        std::vector<std::string> lines = {"#DATA"};
        for (int v : {cells, 8, 2, 4, 4, 2, 1}) lines.push_back(std::to_string(v));
        lines.insert(lines.end(), dirLines.begin(), dirLines.end());
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        WriteBytes(kAnimDir + "slime.txt", std::vector<std::uint8_t>(text.begin(), text.end()));
    }
};

TEST_F(DirectionalLoad, SplitsTheImagesIntoFacings) {
    // Text between the sections is skipped. 8 facings with flag 0 select eight directions, and 16
    // images over 8 facings give 2 each.
    Write(16, {"between the sections", "#DIR_DATA", "8", "0"});
    DirectionalAnimation d;
    ASSERT_EQ(LoadDirectionalAnimation(d, "slime"), 0);
    EXPECT_EQ(d.loaded, 1);
    EXPECT_STREQ(d.name.text, "slime");
    EXPECT_EQ(d.directionMode, kEightDirections);
    EXPECT_EQ(d.perDirectionLastIndex, 1);
    std::set<int> all;
    for (const Animation& facing : d.directions) {
        EXPECT_EQ(facing.lastIndex, 1);
        EXPECT_EQ(facing.hold, 2);
        EXPECT_EQ(facing.endMode, kEndLoop);
        EXPECT_NE(facing.images[0], 0);
        EXPECT_NE(facing.images[1], 0);
        EXPECT_EQ(facing.images[2], 0);
        all.insert(facing.images, facing.images + 2);
    }
    // The 16 handles are spread over the facings with none used twice.
    EXPECT_EQ(all.size(), 16u);

    DirectionalPlayer player{&d};
    StepDirectional(player, 0.5f);
    EXPECT_EQ(player.direction, 1);
    EXPECT_EQ(CurrentDirectionalImage(player), d.directions[1].images[0]);

    FreeDirectionalAnimation(d);
    EXPECT_EQ(d.loaded, 0);
    EXPECT_EQ(KitLiveImageCount(), 0);
}

TEST_F(DirectionalLoad, DirectionCountAndFlagChooseTheMode) {
    struct Case {
        std::string count, flag;
        int mode;
        int perDirection;
    };
    const Case cases[] = {
        {"0", "1", kOneDirection, 16}, {"4", "0", kFourAxes, 4}, {"4", "3", kFourQuadrants, 4}};
    for (const Case& c : cases) {
        Write(16, {"#DIR_DATA", c.count, c.flag});
        DirectionalAnimation d;
        ASSERT_EQ(LoadDirectionalAnimation(d, "slime"), 0) << c.count;
        EXPECT_EQ(d.directionMode, c.mode);
        EXPECT_EQ(d.perDirectionLastIndex, c.perDirection - 1);
        // The last slot of a facing is filled and the slot after it is empty.
        EXPECT_NE(d.directions[0].images[c.perDirection - 1], 0);
        EXPECT_EQ(d.directions[0].images[c.perDirection], 0);
        FreeDirectionalAnimation(d);
    }
}

TEST_F(DirectionalLoad, UnevenSplitsFreeTheLeftovers) {
    // 10 images over 8 facings give 1 each, since 10 / 8 = 1, and the 2 left over are freed, so 8
    // stay live.
    Write(10, {"#DIR_DATA", "8", "0"});
    DirectionalAnimation d;
    ASSERT_EQ(LoadDirectionalAnimation(d, "slime"), 0);
    EXPECT_EQ(d.perDirectionLastIndex, 0);
    EXPECT_EQ(KitLiveImageCount(), 8);
}

TEST_F(DirectionalLoad, MissingOrImpossibleFacingsFail) {
    struct Case {
        const char* what;
        int cells;
        std::initializer_list<std::string> dir;
    };
    const Case cases[] = {
        {"no section", 16, {}},
        {"three facings", 16, {"#DIR_DATA", "3", "0"}},
        {"fewer images than facings", 7, {"#DIR_DATA", "8", "0"}},
        {"fewer images than quadrants", 3, {"#DIR_DATA", "4", "1"}},
    };
    for (const Case& c : cases) {
        Write(c.cells, c.dir);
        DirectionalAnimation d;
        d.loaded = 1;
        EXPECT_EQ(LoadDirectionalAnimation(d, "slime"), -1) << c.what;
        EXPECT_EQ(d.loaded, 0) << c.what;
        // A failed directional load leaves no image live.
        EXPECT_EQ(KitLiveImageCount(), 0) << c.what;
    }
    DirectionalAnimation d;
    EXPECT_EQ(LoadDirectionalAnimation(d, "nobody"), -1);
}

// ---- Drawing ----------------------------------------------------------------------------

class GraphicsDraw : public MediaTest {};

TEST_F(GraphicsDraw, HelpersDrawTheCurrentPictureWhereAsked) {
    Animation a = MadeAnimation(4, 2, kEndLoop);
    // The player starts on image 2, so it draws handle 102.
    AnimationPlayer player{&a, 2, 0};
    DirectionalAnimation facing = MadeDirectional(kFourAxes, 2, 2, kEndLoop);
    // The braces leave this player on facing 3 at image 1, hence handle 4001 = 1000 × 4 + 1.
    DirectionalPlayer walker{&facing, 1, 3, 3, 0};
    DividedGraphic cells;
    cells.loaded = 1;
    cells.cellCount = 3;
    for (int i = 0; i < 3; ++i) cells.cells[i] = 50 + i;
    PlainGraphic plain;
    plain.loaded = 1;
    plain.handle = 40;

    DrawAnimationAt(player, 100, 200, 1.5f, 2.0f);
    DrawAnimationAtF(player, -3.7f, 2.9f, 0.0f, 1.0f);
    DrawDirectional(walker, 10.9f, 20.2f);
    DrawDirectionalLarge(walker, 48, 716);
    DrawCell(cells, 2, 5.5f, 6.5f);
    DrawCellRotated(1, cells, 7.9f, 8.1f, 0.25f, 0.5);
    DrawPlainScaled(plain, 1e12f, NAN, 3.0);

    const std::vector<KitDrawCall> draws = Draws();
    ASSERT_EQ(draws.size(), 7u);
    struct Expected {
        const char* op;
        int handle;
        float x, y;
        double scale, angle;
    };
    // Float positions drop their fractions toward zero (-3.7 gives -3, 10.9 gives 10). The large
    // directional draw uses scale 1.4, and DrawCell makes a plain, unrotated image draw.
    // DrawCellRotated draws cell 1 (handle 51) at angle 0.25 and scale 0.5. An x of 1e12 is
    // clamped to the largest int and a NaN y becomes 0.
    const Expected expected[] = {
        {"rotated", 102, 100, 200, 2.0, 1.5},
        {"rotated", 102, -3, 2, 1.0, 0.0},
        {"rotated", 4001, 10, 20, 1.0, 0.0},
        {"rotated", 4001, 48, 716, 1.4, 0.0},
        {"image", 52, 5, 6, 1.0, 0.0},
        {"rotated", 51, 7, 8, 0.5, 0.25},
        {"rotated", 40, 2147483647.0f, 0, 3.0, 0.0},
    };
    for (std::size_t i = 0; i < draws.size(); ++i) {
        EXPECT_EQ(draws[i].op, expected[i].op) << i;
        EXPECT_EQ(draws[i].handle, expected[i].handle) << i;
        EXPECT_FLOAT_EQ(draws[i].x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(draws[i].y, expected[i].y) << i;
        if (std::string(expected[i].op) == "rotated") {
            EXPECT_NEAR(draws[i].scale, expected[i].scale, 1e-6) << i;
            EXPECT_NEAR(draws[i].angle, expected[i].angle, 1e-6) << i;
        }
        // Every helper draws with transparency on.
        EXPECT_EQ(draws[i].transparent, 1) << i;
    }
}

TEST_F(GraphicsDraw, NothingLoadedDrawsNothing) {
    Animation empty;
    // A default Animation is not loaded, so drawing it records nothing.
    AnimationPlayer player{&empty};
    AnimationPlayer none;
    DirectionalPlayer noFacing;
    DividedGraphic cells;
    cells.loaded = 1;
    cells.cellCount = 2;
    cells.cells[0] = cells.cells[1] = 9;
    cells.cells[2] = 9;  // beyond the cell count: never drawn
    PlainGraphic plain;
    plain.handle = 40;  // not loaded

    DrawAnimationAt(player, 0, 0, 0, 1);
    DrawAnimationAt(none, 0, 0, 0, 1);
    DrawDirectional(noFacing, 0, 0);
    // Index 2 equals cellCount, and -1 and kDividedCellCapacity are outside the cells too, so none
    // of these draws.
    DrawCell(cells, 2, 0, 0);
    DrawCell(cells, -1, 0, 0);
    DrawCellRotated(kDividedCellCapacity, cells, 0, 0, 0, 1);
    // The handle is set, but the graphic is not marked loaded, so nothing is drawn.
    DrawPlainScaled(plain, 0, 0, 1);
    EXPECT_TRUE(Draws().empty());
}

}  // namespace
