// The field: layer and flash loading, pulsing and drawing, the script setters, and how a
// broken or missing field file leaves the field.
#include "ground/field.h"

#include <cmath>
#include <string>
#include <vector>

#include "actors/actors.h"
#include "actors/dust.h"
#include "media/blend_state.h"
#include "media/media_fixture.h"

namespace {

using namespace media_test;

const std::string kFieldDir = "data/gameDetail/field/";

// Fixture for the field tests: field, wall map and dust are globals, so each is reset before and
// after every test; the two pictures sky and glow are written for the layers to load.
class FieldTest : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        ResetField();
        ClearMap();
        ResetDust();
        WritePng("data/graphic/plain/sky.png", 16, 12);
        WritePng("data/graphic/plain/glow.png", 16, 12);
    }
    void TearDown() override {
        ResetField();
        ClearMap();
        ResetDust();
        MediaTest::TearDown();
    }

    // A layer block: group, index, picture, blend, pulse speed, phase.
    static std::vector<std::string> Layer(int group, int index, const std::string& picture, int blend,
                                          const std::string& speed, const std::string& phase) {
        // Each block is one line per value in the order the loader reads them; group 0 lands in
        // the bottom layers, while groups 1 and 3 land in the top layers in these tests.
        return {"#LAYER_DATA",     "GROUP = " + std::to_string(group), "INDEX = " + std::to_string(index),
                picture,           "BLEND = " + std::to_string(blend), "SPEED = " + speed,
                "PHASE = " + phase};
    }

    static void WriteField(const std::string& name, const std::vector<std::vector<std::string>>& blocks) {
        // The field file opens with a free line of text ahead of its blocks.
        std::string text = "a field for the tests\r\n";
        for (const auto& block : blocks)
            for (const std::string& line : block) text += line + "\r\n";
        WriteBytes(kFieldDir + name + ".txt", std::vector<std::uint8_t>(text.begin(), text.end()));
    }

    // Records and returns the draws made by one draw function alone.
    static std::vector<KitDrawCall> DrawsOf(void (*draw)()) {
        KitClearRecordedDraws();
        draw();
        return KitRecordedDraws();
    }
};

// Loading keeps the last block for a slot, drops blocks whose index is out of range, and reads the
// dust and flash blocks.
TEST_F(FieldTest, LoadsLayersFlashAndDustAndDropsBadIndices) {
    WriteLines("data/gameDetail/effectDust/soot.txt",
               {"#DATA", "specks", "1.5", "-0.5", "12", "0.6", "128", "0.2", "30", "0.88"});
    WriteField("meadow", {Layer(0, 0, "sky", 0, "0", "0"),
                          Layer(3, 4, "glow", 2, "0.05", "1.0"),
                          Layer(0, 0, "glow", 1, "0.5", "0.25"),  // replaces the first block
                          Layer(0, 5, "sky", 0, "0", "0"),        // no such layer: dropped
                          Layer(1, -1, "sky", 0, "0", "0"),
                          {"#EFFECTDUST_DATA", "soot"},
                          {"#TOP_FLASH_DATA", "3", "255", "128", "0", "1"}});
    const int imagesBefore = KitLiveImageCount();
    LoadGround("meadow");

    const FieldLayer& bottom = gField.bottom[0];
    EXPECT_TRUE(bottom.inUse);
    EXPECT_STREQ(bottom.picture.name.text, "glow");
    EXPECT_EQ(bottom.blendMode, 1);
    EXPECT_FLOAT_EQ(bottom.pulseSpeed, 0.5f);
    EXPECT_FLOAT_EQ(bottom.phase, 0.25f);
    const FieldLayer& top = gField.top[4];
    EXPECT_TRUE(top.inUse);
    EXPECT_STREQ(top.picture.name.text, "glow");
    EXPECT_EQ(top.blendMode, 2);
    for (int i = 1; i < kFieldLayerCount; ++i) EXPECT_FALSE(gField.bottom[i].inUse) << i;
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(gField.top[i].inUse) << i;
    // The replaced layer's picture was freed: two layers hold two pictures.
    EXPECT_EQ(KitLiveImageCount() - imagesBefore, 2);

    // Flash fields from the block: decay 3, colour (255, 128, 0), blend 1; opacity starts at 0.
    EXPECT_EQ(gField.flash.decay, 3);
    EXPECT_EQ(gField.flash.colour, KitColour(255, 128, 0));
    EXPECT_EQ(gField.flash.blend, 1);
    EXPECT_EQ(gField.flash.opacity, 0);
    // The dust wind comes from the first two numbers of the soot file.
    EXPECT_FLOAT_EQ(gActors.dust.settings.windX, 1.5f);
    EXPECT_FLOAT_EQ(gActors.dust.settings.windY, -0.5f);

    // ResetField frees every layer picture and returns the flash to decay 1, white, blend 2.
    ResetField();
    EXPECT_EQ(KitLiveImageCount(), imagesBefore);
    EXPECT_FALSE(gField.bottom[0].inUse);
    EXPECT_EQ(gField.flash.decay, 1);
    EXPECT_EQ(gField.flash.colour, KitColour(255, 255, 255));
    EXPECT_EQ(gField.flash.blend, 2);
}

TEST_F(FieldTest, MissingOrBrokenFilesLeaveAnEmptyField) {
    LoadGround("nowhere");
    for (int i = 0; i < kFieldLayerCount; ++i) EXPECT_FALSE(gField.bottom[i].inUse || gField.top[i].inUse);
    EXPECT_EQ(gField.flash.decay, 1);

    // A layer whose picture is missing stays in use and draws nothing; a file cut short in the
    // middle of a block reads empty values.
    WriteBytes(kFieldDir + "cut.txt", {'#',  'L', 'A',  'Y',  'E', 'R',  '_',  'D', 'A', 'T', 'A', '\r',
                                       '\n', '1', '\r', '\n', '2', '\r', '\n', 'g', 'o', 'n', 'e'});
    // The cut file gives group 1, index 2 and the picture name gone; the blend line is missing, so
    // it reads 0, and with the flash at opacity 0 nothing is drawn.
    LoadGround("cut");
    EXPECT_TRUE(gField.top[2].inUse);
    EXPECT_FALSE(gField.top[2].picture.loaded);
    EXPECT_EQ(gField.top[2].blendMode, 0);
    EXPECT_TRUE(DrawsOf(DrawTopLayersAndFlash).empty());
}

// Opacity is 255 times the size of the phase's cosine, cut down to a whole number: cos 2.5 is
// about -0.801, so 204; cos 1.0 is about 0.540, so 137; an opacity of 0 is not drawn.
TEST_F(FieldTest, LayerOpacityFollowsTheCosineOfItsPhase) {
    struct Case {
        const char* phase;
        int blend;
        int drawnOpacity;  // 0: not drawn
    } cases[] = {
        {"0", 0, 255},    {"1.5708", 2, 0},  // never drawn
        {"2.5", 1, 204},  {"1.0", 2, 137},
        {"1.5707", 0, 0},  // a blend-0 layer disappears only when its opacity truncates to 0
        {"1.566", 0, 1},
    };
    for (const Case& c : cases) {
        WriteField("pulse", {Layer(0, 1, "sky", c.blend, "0", c.phase)});
        ResetField();
        LoadGround("pulse");
        const auto draws = DrawsOf(DrawBottomLayers);
        if (c.drawnOpacity == 0) {
            EXPECT_TRUE(draws.empty()) << c.phase;
            continue;
        }
        ASSERT_EQ(draws.size(), 1u) << c.phase;
        EXPECT_EQ(draws[0].op, "image");
        EXPECT_EQ(draws[0].handle, gField.bottom[1].picture.handle);
        EXPECT_EQ(draws[0].x, 0);
        EXPECT_EQ(draws[0].y, 0);
        EXPECT_EQ(draws[0].transparent, 1);
        EXPECT_EQ(draws[0].blendMode, c.blend) << c.phase;
        EXPECT_EQ(draws[0].blendParam, c.drawnOpacity) << c.phase;
        // gBlend keeps the last blend parameter set, which matches the layer's draw.
        EXPECT_EQ(gBlend.param, c.drawnOpacity);
    }
}

// Speeds of 4 and -1 show the wrap; speeds and phases near the float limit must still end inside a
// whole turn after 51 steps.
TEST_F(FieldTest, StepWrapsThePhaseAndSurvivesWildSpeeds) {
    WriteField("wrap", {Layer(0, 0, "sky", 0, "4.0", "0"), Layer(1, 0, "sky", 0, "-1.0", "0.5"),
                        Layer(0, 1, "sky", 0, "3e38", "3e38"), Layer(1, 1, "sky", 0, "-3e38", "0")});
    LoadGround("wrap");
    FieldStep();
    // Above half a turn, half a turn comes off once: 4.0 - 3.14159.
    EXPECT_NEAR(gField.bottom[0].phase, 0.85841f, 1e-5);
    // 0.5 - 1.0 = -0.5, and -0.5 + 6.28318 = 5.78318.
    EXPECT_NEAR(gField.top[0].phase, 5.78318f, 1e-5);  // below 0: a whole turn is added
    for (int i = 0; i < 50; ++i) FieldStep();
    for (const FieldLayer* layer : {&gField.bottom[0], &gField.top[0], &gField.bottom[1], &gField.top[1]}) {
        EXPECT_TRUE(layer->phase >= 0.0f && layer->phase <= kFullTurn) << layer->phase;
    }
}

TEST_F(FieldTest, FlashFadesByItsDecayAndIsDrawnOverTheTopLayers) {
    WriteField("flashy", {Layer(1, 0, "sky", 2, "0", "0"), {"#TOP_FLASH_DATA", "1", "10", "20", "30", "1"}});
    // With decay 1, opacity 200 reaches 0 in exactly 200 steps.
    LoadGround("flashy");
    SetFlashOpacity(200);
    int frames = 0;
    while (gField.flash.opacity > 0 && frames < 1000) {
        FieldStep();
        ++frames;
    }
    EXPECT_EQ(frames, 200);

    SetFlashOpacity(120);
    const auto draws = DrawsOf(DrawTopLayersAndFlash);
    // The top layer's picture is drawn first, then the flash as a rect in its colour, blend 1 and
    // opacity 120.
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].op, "image");
    EXPECT_EQ(draws[1].op, "rect");
    EXPECT_EQ(draws[1].colour, KitColour(10, 20, 30));
    EXPECT_EQ(draws[1].blendMode, 1);
    EXPECT_EQ(draws[1].blendParam, 120);

    // Decay 0 never fades; a blend other than 1 or 2 keeps the mode of the draw before it.
    gField.flash.decay = 0;
    gField.flash.blend = 7;
    for (int i = 0; i < 500; ++i) FieldStep();
    EXPECT_EQ(gField.flash.opacity, 120);
    const auto kept = DrawsOf(DrawTopLayersAndFlash);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1].blendMode, 2);  // the additive layer's mode

    // A negative decay brightens, and stops at the largest opacity instead of wrapping round.
    gField.flash.decay = -2000000000;
    for (int i = 0; i < 5; ++i) FieldStep();
    EXPECT_GT(gField.flash.opacity, 0);
}

// The setters take only the exact lower-case words top and bottom with an index in range; the
// wrong case, another word or a bad index change nothing, and FindFieldLayer returns nullptr for
// them.
TEST_F(FieldTest, SettersAddressLayersByExactGroupWordAndIndex) {
    WriteField("set", {Layer(1, 2, "sky", 0, "0", "0"), Layer(0, 4, "sky", 0, "0", "0")});
    LoadGround("set");
    SetPulsePhase("top", 2, 1.25f);
    SetPulseSpeed("bottom", 4, 0.125f);
    SetPulsePhase("Top", 2, 9.0f);
    SetPulsePhase("top", 5, 9.0f);
    SetPulseSpeed("bottom", -1, 9.0f);
    SetPulseSpeed("middle", 0, 9.0f);
    EXPECT_FLOAT_EQ(gField.top[2].phase, 1.25f);
    EXPECT_FLOAT_EQ(gField.bottom[4].pulseSpeed, 0.125f);
    EXPECT_EQ(FindFieldLayer("top", 5), nullptr);
    EXPECT_EQ(FindFieldLayer("Top", 0), nullptr);
    EXPECT_EQ(FindFieldLayer(LayerGroup::Bottom, 4), &gField.bottom[4]);
}

}  // namespace
