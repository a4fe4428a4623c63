// The story show: loading a show file, the order its lines run in, its pictures, how Escape
// and the end-show line leave it, its limits, and its clean-up.
#include "ui/story_show.h"

#include <string>
#include <vector>

#include "actors/actors.h"
#include "actors/dust.h"
#include "app/scenes.h"
#include "ground/field.h"
#include "media/media_fixture.h"
#include "shared/input.h"

namespace {

using namespace media_test;

// Builds one script block of seven lines: header, FRAME, COMMAND and four text fields. Text fields
// that are not given are written as empty lines, so every block has the same shape.
std::vector<std::string> Line(int frame, int command, const std::string& t1 = "", const std::string& t2 = "",
                              const std::string& t3 = "", const std::string& t4 = "") {
    return {"#NEW_STORYSHOWSCRIPT",
            "FRAME = " + std::to_string(frame),
            "COMMAND = " + std::to_string(command),
            t1,
            t2,
            t3,
            t4};
}

// Runs story shows against media files written by each test, with dust on and no input held at the
// start of every test.
class StoryTest : public MediaTest {
protected:
    // Writes two looping animations, a sound effect, a music file, a plain picture, a dust picture
    // with its layout and settings, and a field file "stage". The field file gives one bottom and
    // one top layer on the hillside picture, the soot dust and a top flash.
    void SetUp() override {
        MediaTest::SetUp();
        gDustEnabled = true;
        gInput = InputState{};
        // Two pictures of 16 x 16, each shown for 4 frames, looping.
        WritePng("data/graphic/animation/walker.png", 32, 16);
        WriteLayout("data/graphic/animation/walker.txt", {2, 2, 1, 16, 16, 4, 1});
        WritePng("data/graphic/animation/blink.png", 16, 16);
        WriteLayout("data/graphic/animation/blink.txt", {1, 1, 1, 16, 16, 1, 1});
        WriteWav("data/audio/se/clink.wav", 2205);
        WriteBytes("data/audio/bgm/tune.ogg", WavBytes(22050));
        WritePng("data/graphic/plain/hillside.png", 8, 8);
        WritePng("data/graphic/div/specks.png", 8, 4);
        WriteLayout("data/graphic/div/specks.txt", {2, 2, 1, 4, 4});
        WriteLines("data/gameDetail/effectDust/soot.txt",
                   {"#DATA", "specks", "0.5", "0", "12", "0.6", "128", "0.2", "30", "0.88"});
        WriteLines("data/gameDetail/field/stage.txt", {"#LAYER_DATA",
                                                       "0",
                                                       "0",
                                                       "hillside",
                                                       "0",
                                                       "0",
                                                       "0",  //
                                                       "#LAYER_DATA",
                                                       "1",
                                                       "0",
                                                       "hillside",
                                                       "2",
                                                       "0",
                                                       "0",  //
                                                       "#EFFECTDUST_DATA",
                                                       "soot",
                                                       "#TOP_FLASH_DATA",
                                                       "0",
                                                       "255",
                                                       "255",
                                                       "255",
                                                       "2"});
    }
    // Cleans up the show before the media fixture tears down, then resets the input and dust
    // switch that tests change, so nothing carries into the next test.
    void TearDown() override {
        StoryAndTutorialCleanup();
        gInput = InputState{};
        gDustEnabled = true;
        MediaTest::TearDown();
    }

    // Lines end in CRLF because a file with bare LF line ends is not read, as a test below shows.
    // The first line is free text and carries no block.
    static void WriteShow(const std::string& name, const std::vector<std::vector<std::string>>& blocks) {
        std::string text = "a show for the tests\r\n";
        for (const auto& block : blocks)
            for (const std::string& line : block) text += line + "\r\n";
        WriteBytes("data/storyShow/" + name + ".txt", std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    static void Enter(const char* name) {
        SetName(gPendingStory, name);
        StoryShowEnter();
    }
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) StoryShowUpdate();
    }
    // Clears the recorded calls first, so only this frame's draws are returned.
    static std::vector<KitDrawCall> DrawFrame() {
        KitClearRecordedDraws();
        StoryShowDraw();
        return KitRecordedDraws();
    }
    // Pictures are drawn as "rotated" calls; dust is too, so this holds only the show's pictures
    // in tests that make no dust.
    static std::vector<KitDrawCall> ActorDraws() {
        std::vector<KitDrawCall> actors;
        for (const KitDrawCall& call : DrawFrame())
            if (call.op == "rotated") actors.push_back(call);
        return actors;
    }
};

// Names the field file "stage" written in SetUp.
const std::vector<std::string> kField = {"#USE_FIELD", "stage"};

// Lines are sorted by start frame, keeping file order within a frame. A frame of -1 is stored as
// 0xffffffff, so it sorts last. The frame counter equals the number of updates, and each update
// runs every line whose frame is at most the counter. Update 1 runs frames 0 and 1, so the opacity
// ends at 20. Update 2 runs frame 2: the unknown command and command 10. Update 3 runs frame 3,
// where 30 then 40 leaves 40. 5000 more updates bring the counter to 5003.
TEST_F(StoryTest, LinesRunByStartFrameAndInFileOrderWithinAFrame) {
    WriteShow("order", {kField, Line(3, 400, "30"), Line(0, 400, "10"), Line(1, 400, "20"),
                        Line(-1, 400, "99"), Line(3, 400, "40"), Line(2, 999, "unknown"), Line(2, 10)});
    Enter("order");
    ASSERT_EQ(gStoryShow.lines.size(), 7u);
    EXPECT_EQ(gStoryShow.lines.back().time, 0xffffffffu);  // a negative frame sorts last
    EXPECT_EQ(gStoryShow.lines[2].routine, nullptr);       // no command 999

    Step();  // frames 0 and 1 both run in the first update, in that order
    EXPECT_EQ(gField.flash.opacity, 20);
    EXPECT_EQ(gStoryShow.lines.size(), 5u);
    Step();  // the unknown command is only removed
    EXPECT_EQ(gStoryShow.lines.size(), 3u);
    Step();
    EXPECT_EQ(gField.flash.opacity, 40);
    Step(5000);
    ASSERT_EQ(gStoryShow.lines.size(), 1u);  // the negative frame never comes
    EXPECT_EQ(gStoryShow.frame, 5003u);
}

// A picture line at frame 5 with a lifetime of 10 and poses "x,y,angle,scale". Nothing shows for
// four updates; the fifth draws the start pose. Each later frame moves a tenth of the way: x 100 +
// 100/10 = 110, y 220, angle 0.1, scale 1.1. After ten frames it sits at the end pose, and it is
// gone on the next update.
TEST_F(StoryTest, APictureShowsItsStartPoseThenGlidesToItsEndPose) {
    WriteShow("glide", {Line(5, 1, "walker", "10", "100,200,0,1", "200,400,1,2")});
    Enter("glide");
    Step(4);
    EXPECT_TRUE(ActorDraws().empty());
    Step();  // its line runs after the pictures are stepped: the start pose for one frame
    auto draws = ActorDraws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].x, 100);
    EXPECT_EQ(draws[0].y, 200);
    EXPECT_DOUBLE_EQ(draws[0].scale, 1.0);
    EXPECT_EQ(draws[0].blendMode, 1);
    EXPECT_EQ(draws[0].blendParam, 255);
    const int firstImage = draws[0].handle;
    Step();
    draws = ActorDraws();
    EXPECT_EQ(draws[0].x, 110);
    EXPECT_EQ(draws[0].y, 220);
    EXPECT_NEAR(draws[0].angle, 0.1, 1e-6);
    EXPECT_NEAR(draws[0].scale, 1.1, 1e-6);
    Step(3);  // four frames of the first image, then the second
    EXPECT_NE(ActorDraws()[0].handle, firstImage);
    Step(6);  // the tenth frame: at the end pose, drawn once more
    draws = ActorDraws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].x, 200);
    EXPECT_EQ(draws[0].y, 400);
    EXPECT_DOUBLE_EQ(draws[0].scale, 2.0);
    Step();
    EXPECT_TRUE(gStoryShow.actors.empty());
}

// With a lifetime of 0, a picture shows its start pose, then its end pose once, then ends. With
// -5, the picture is still at 50,60 after a thousand updates. Poses without angle and scale draw
// at scale 0; that picture still ends after its 100 frames, leaving one draw.
TEST_F(StoryTest, LifetimeAndPoseEdges) {
    WriteShow("edges", {Line(1, 1, "walker", "0", "10,20,0,1", "30,40,0,1"),    // lifetime 0
                        Line(1, 1, "blink", "-5", "50,60,0,1", "900,900,0,1"),  // wraps: stays put
                        Line(1, 1, "walker", "100", "70,80", "70,80")});        // no scale: invisible
    Enter("edges");
    Step();
    auto draws = ActorDraws();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].x, 10);
    EXPECT_DOUBLE_EQ(draws[2].scale, 0.0);
    Step();
    draws = ActorDraws();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].x, 30);  // the end pose, once
    EXPECT_EQ(draws[1].x, 50);
    Step(1000);
    draws = ActorDraws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].x, 50);
    EXPECT_EQ(draws[0].y, 60);
}

// Command 10 at frame 2 drops the frame-1 picture and the one before it in file order. The blink
// line after it survives, so only the picture at x = 3 remains.
TEST_F(StoryTest, ClearingPicturesKeepsOnlyThoseShownAfterItInTheSameFrame) {
    WriteShow("clear", {Line(1, 1, "walker", "500", "1,1,0,1", "1,1,0,1"),
                        Line(2, 1, "walker", "500", "2,2,0,1", "2,2,0,1"), Line(2, 10),
                        Line(2, 1, "blink", "500", "3,3,0,1", "3,3,0,1")});
    Enter("clear");
    Step();
    EXPECT_EQ(gStoryShow.actors.size(), 1u);
    Step();
    ASSERT_EQ(gStoryShow.actors.size(), 1u);
    EXPECT_EQ(gStoryShow.actors[0].startPose.x, 3);
}

// Groups and indices are resolved when the show loads. Only the lowercase names "top" and "bottom"
// match, and an index of 5 or -1 reaches no layer. Command 410 sets a layer's phase and 411 its
// pulse speed, so the top layer's speed stays 0.
TEST_F(StoryTest, LayerCommandsReachOnlyExactGroupsAndIndices) {
    WriteShow("layers", {kField, Line(1, 410, "top", "0", "1.5708"), Line(1, 411, "bottom", "0", "0.25"),
                         Line(1, 410, "Top", "0", "3"), Line(1, 410, "top", "5", "3"),
                         Line(1, 411, "bottom", "-1", "3")});
    Enter("layers");
    EXPECT_EQ(gStoryShow.lines[0].layer, &gField.top[0]);
    EXPECT_EQ(gStoryShow.lines[2].layer, nullptr);
    EXPECT_EQ(gStoryShow.lines[3].layer, nullptr);
    EXPECT_EQ(gStoryShow.lines[4].layer, nullptr);
    Step();
    // The field steps after the lines: the new speed already moved the bottom layer once.
    EXPECT_FLOAT_EQ(gField.top[0].phase, 1.5708f);
    EXPECT_FLOAT_EQ(gField.bottom[0].pulseSpeed, 0.25f);
    EXPECT_FLOAT_EQ(gField.bottom[0].phase, 0.25f);
    EXPECT_FLOAT_EQ(gField.top[0].pulseSpeed, 0.0f);
}

// Command 460 plays once and ends. Command 461 keeps the sound going for the given number of
// frames and restarts it if it has stopped; a count of 0 or 1 ends in its first frame. After
// update 1, the 460 line, the count-1 line and the unresolved line are gone, leaving the count-100
// line and the frame-3 line. The count-100 line ends after 1 + 1 + 1 + 1 + 95 + 1 = 100 updates.
TEST_F(StoryTest, SoundsPlayOnceOrAreKeptGoingForTheirFrames) {
    WriteShow("sounds", {Line(1, 461, "clink", "100"), Line(1, 460, "clink"), Line(1, 461, "clink", "1"),
                         Line(1, 461, "nothing", "50"), Line(3, 461, "clink", "0")});
    Enter("sounds");
    const SoundEffectEntry* clink = gStoryShow.lines[0].sound;
    ASSERT_NE(clink, nullptr);
    EXPECT_EQ(gStoryShow.lines[1].sound, clink);
    EXPECT_EQ(gStoryShow.lines[3].sound, nullptr);
    EXPECT_EQ(gStoryShow.lines[0].keepsRunning, 1);
    Step();
    EXPECT_EQ(KitSoundPlaying(clink->handle), 1);
    EXPECT_EQ(gStoryShow.lines.size(), 2u);  // the count-1 and missing-sound lines end at once
    Step();
    EXPECT_EQ(gStoryShow.lines.size(), 2u);
    Step();  // count 0 plays once and ends in its first frame
    EXPECT_EQ(gStoryShow.lines.size(), 1u);
    KitStopSound(clink->handle);
    Step();  // the kept sound had ended: it starts again
    EXPECT_EQ(KitSoundPlaying(clink->handle), 1);
    Step(95);
    EXPECT_EQ(gStoryShow.lines.size(), 1u);
    Step();  // the hundredth frame: done, and the sound still playing is not cut off
    EXPECT_TRUE(gStoryShow.lines.empty());
    EXPECT_EQ(KitSoundPlaying(clink->handle), 1);
}

// Each #USE_BGM block gives a slot and a music name. "nope" names no file, slot 9 fills no slot,
// and an empty slot line loads slot 0. Command 300 starts slot 2; command 310 at frame 3, with 0
// frames, stops it in that update and sets the current slot to -1.
TEST_F(StoryTest, MusicSlotsComeFromTheFileAndPlayAndFade) {
    WriteShow("music", {{"#USE_BGM", "SLOT = 2", "nope"},
                        {"#USE_BGM", "9", "tune"},
                        {"#USE_BGM", "2", "tune"},
                        {"#USE_BGM", "", "tune"},
                        Line(1, 300, "2"),
                        Line(3, 310, "0")});
    Enter("music");
    EXPECT_TRUE(gMusicSlots[2].loaded);
    EXPECT_STREQ(gMusicSlots[2].name.text, "tune");
    EXPECT_TRUE(gMusicSlots[0].loaded);  // an empty slot line reads as 0
    for (int slot : {1, 3, 4, 5, 6, 7}) EXPECT_FALSE(gMusicSlots[slot].loaded) << slot;
    Step();
    EXPECT_EQ(gMusicFade.currentSlot, 2);
    EXPECT_EQ(KitSoundPlaying(gMusicSlots[2].handle), 1);
    Step(2);  // a fade over 0 frames takes the whole volume in one step
    EXPECT_EQ(gMusicFade.currentSlot, -1);
    EXPECT_EQ(KitSoundPlaying(gMusicSlots[2].handle), 0);
}

TEST_F(StoryTest, DustBurstsFollowTheFieldsDustAndTheSwitch) {
    WriteShow("dusty", {kField, Line(1, 450, "320,240", "0.5"), Line(2, 450, "10,10,7,7", "2")});
    gActors.dust.particles.resize(40);  // clouds of the scene before
    Enter("dusty");
    EXPECT_TRUE(gActors.dust.particles.empty());
    EXPECT_FLOAT_EQ(gActors.dust.settings.windX, 0.5f);  // the field's dust stays loaded
    EXPECT_TRUE(gActors.dust.settings.pictures.loaded);
    Step();
    EXPECT_EQ(gActors.dust.particles.size(), 15u);
    ASSERT_EQ(gActors.dust.blasts.size(), 1u);
    EXPECT_FLOAT_EQ(gActors.dust.blasts[0].motion.x, 320);
    EXPECT_FLOAT_EQ(gActors.dust.blasts[0].motion.y, 240);
    gDustEnabled = false;
    Step();
    EXPECT_EQ(gActors.dust.particles.size(), 15u);
}

// The skip target comes from the last end line in file order, not from the one that runs last:
// here "1", the title, though the frame-100 line asks for scene 10 when it runs.
TEST_F(StoryTest, TheLastEndShowLineOfTheFileIsWhereEscapeLeads) {
    WriteShow("ending", {Line(100, 500, "10"), Line(50, 500, "1")});
    Enter("ending");
    EXPECT_EQ(gStoryShow.skipTarget, kSceneTitle);
    Step(49);
    EXPECT_EQ(gStoryShow.requestedScene, 0);
    Step();
    EXPECT_EQ(gStoryShow.requestedScene, kSceneTitle);
    Step(50);
    EXPECT_EQ(gStoryShow.requestedScene, kSceneStageSelect);

    // Escape released (and only released) skips at once, before the end line's frame.
    Enter("ending");
    // A positive escape value counts as held and does not skip; -1, released, skips to the skip
    // target at once.
    gInput.escape = 5;
    Step();
    EXPECT_EQ(gStoryShow.requestedScene, 0);
    gInput.escape = -1;
    Step();
    EXPECT_EQ(gStoryShow.requestedScene, kSceneTitle);
}

// A show with no end line asks for nothing until Escape, which leads to the title.
TEST_F(StoryTest, ShowsThatCannotEndByThemselvesStillLeadSomewhere) {
    WriteShow("endless", {Line(1, 1, "walker", "5", "1,1,0,1", "1,1,0,1")});
    Enter("endless");
    Step(100);
    EXPECT_EQ(gStoryShow.requestedScene, 0);  // no end line: it plays on
    gInput.escape = -1;
    Step();
    EXPECT_EQ(gStoryShow.requestedScene, kSceneTitle);  // until Escape leads to the title

    // A scene the program does not have would strand the player, and a show leading to the
    // show would start again for ever: both end, and skip, in the title.
    for (const char* scene : {"77", "30"}) {
        // Scene 77 is not one the program has, and 30 is the story show itself; both are replaced
        // by the title at load, for the skip target and for the end line.
        WriteShow("nowhere", {Line(5, 500, scene)});
        Enter("nowhere");
        EXPECT_EQ(gStoryShow.skipTarget, kSceneTitle) << scene;
        Step(10);
        EXPECT_EQ(gStoryShow.requestedScene, kSceneTitle) << scene;
    }

    // A show that cannot be read asks for the title at once.
    for (const char* name : {"absent", "../etc", ""}) {
        // A missing file, a path that leaves the show folder, and an empty name all request the
        // title at once and load no lines.
        Enter(name);
        EXPECT_EQ(gStoryShow.requestedScene, kSceneTitle) << name;
        EXPECT_TRUE(gStoryShow.lines.empty());
    }
}

// Damaged copies of a show that ends in the stage select: with lines but no end line Escape
// leads to the title; with no line at all the show asks for the title at once.
TEST_F(StoryTest, DamagedShowsLeaveForTheTitle) {
    // Builds the damaged cases from one written show, so every case differs from a show that works
    // only in how it was damaged.
    WriteShow("whole", {kField, Line(1, 1, "walker", "5", "1,1,0,1", "1,1,0,1"), Line(300, 500, "10")});
    const std::vector<std::uint8_t> whole = ReadBytes("data/storyShow/whole.txt");
    std::vector<std::uint8_t> bareLf;
    for (std::uint8_t byte : whole)
        if (byte != '\r') bareLf.push_back(byte);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        // Zero means the show loaded some line and waits; kSceneTitle means it asked to leave at
        // once.
        int requestedAtOnce;
    } cases[] = {
        {"empty", {}, kSceneTitle},
        {"bare LF line ends", bareLf, kSceneTitle},
        {"cut in half", std::vector<std::uint8_t>(whole.begin(), whole.begin() + whole.size() / 2), 0},
        {"cut before its end line", std::vector<std::uint8_t>(whole.begin(), whole.end() - 12), 0},
    };
    for (const Case& c : cases) {
        WriteBytes("data/storyShow/damaged.txt", c.bytes);
        Enter("damaged");
        // The first update runs with Escape untouched, so only the load result can request a
        // scene.
        gInput.escape = 0;
        Step();
        EXPECT_EQ(gStoryShow.requestedScene, c.requestedAtOnce) << c.what;
        gInput.escape = -1;
        Step();
        EXPECT_EQ(gStoryShow.requestedScene, kSceneTitle) << c.what;
    }
    Enter("whole");  // the show as written still ends where it says
    gInput.escape = -1;
    Step();
    EXPECT_EQ(gStoryShow.requestedScene, kSceneStageSelect);
}

TEST_F(StoryTest, ScriptAndAnimationLimitsAreKept) {
    std::vector<std::vector<std::string>> blocks;
    blocks.push_back(Line(1, 1, "walker", "9", "1,1,0,1", "1,1,0,1"));
    for (int i = 0; i < 255; ++i) blocks.push_back(Line(1, 1, "missing" + std::to_string(i)));
    blocks.push_back(Line(1, 1, "walker", "9", "2,2,0,1", "2,2,0,1"));  // already cached
    blocks.push_back(Line(1, 1, "blink", "9", "3,3,0,1", "3,3,0,1"));   // the 257th name
    for (int i = 0; i < 800; ++i) blocks.push_back(Line(2, 999));
    WriteShow("crowded", blocks);
    Enter("crowded");
    EXPECT_EQ(gStoryShow.lines.size(), static_cast<std::size_t>(kStoryLineCapacity));
    EXPECT_EQ(gStoryShow.lines[0].animation, gStoryShow.lines[256].animation);
    EXPECT_EQ(gStoryShow.lines[257].animation, nullptr);
    Step();
    ASSERT_EQ(gStoryShow.actors.size(), 2u);
    EXPECT_EQ(gStoryShow.actors[1].startPose.x, 2);
}

// The expected order is: black backdrop, bottom layer, picture, dust particle, top layer, and the
// flash. The flash is drawn with blend mode 2 at the opacity 90 set by command 400.
TEST_F(StoryTest, DrawsBackdropFieldPicturesDustAndFlashInThatOrder) {
    WriteShow("layered", {kField, Line(1, 1, "blink", "100", "100,100,0,1", "100,100,0,1"),
                          Line(1, 450, "500,500", "0.05"), Line(1, 400, "90")});
    Enter("layered");
    Step();
    ASSERT_EQ(gActors.dust.particles.size(), 1u);
    std::vector<std::string> ops;
    for (const KitDrawCall& call : DrawFrame())
        ops.push_back(call.op + (call.op == "rotated" && call.x == 100 ? "-actor" : ""));
    EXPECT_EQ(ops, (std::vector<std::string>{"rect", "image", "rotated-actor", "rotated", "image", "rect"}));
    const auto draws = DrawFrame();
    EXPECT_EQ(draws[0].colour, KitColour(0, 0, 0));
    EXPECT_EQ(draws[0].blendMode, 1);
    EXPECT_EQ(draws[5].blendMode, 2);
    EXPECT_EQ(draws[5].blendParam, 90);
}

TEST_F(StoryTest, CleanUpEmptiesTheShowTheFieldTheMapAndTheDust) {
    // A map file beside the field file marks cell (2, 95) as a wall, so the test can see the map
    // loaded and then cleared.
    WriteLines("data/gameDetail/field/stage.matData", {"1,1,1"});
    WriteShow("full", {kField, Line(1, 1, "walker", "100", "1,1,0,1", "1,1,0,1"), Line(1, 450, "5,5", "1"),
                       Line(9, 500, "1")});
    // Counts live images before entering, so the cleanup can be checked to free every image the
    // show loaded.
    const int images = KitLiveImageCount();
    Enter("full");
    Step();
    EXPECT_TRUE(IsWallCell(2, 95));
    StoryAndTutorialCleanup();
    EXPECT_TRUE(gStoryShow.lines.empty());
    EXPECT_TRUE(gStoryShow.actors.empty());
    EXPECT_EQ(gStoryShow.skipTarget, 0);
    EXPECT_FALSE(gStoryShow.animations[0].name.set);
    EXPECT_FALSE(gField.bottom[0].inUse);
    EXPECT_FALSE(IsWallCell(2, 95));
    EXPECT_TRUE(gActors.dust.particles.empty());
    EXPECT_FLOAT_EQ(gActors.dust.settings.windX, 0.0f);
    EXPECT_EQ(KitLiveImageCount(), images);
}

}  // namespace
