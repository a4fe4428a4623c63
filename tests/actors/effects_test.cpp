// Graphic effects: definition files and the slot list (gaps, limits, broken files), creating
// one or a fan (scatter, angles, the order of random draws), ending once or fading, moving, and
// drawing.
#include "actors/effects.h"

#include <cmath>
#include <string>

#include "actors/actors.h"
#include "actors_fixture.h"

namespace {

using namespace actors_test;

class EffectsTest : public ActorsTest {
protected:
    // An effect file: animation, motion code, end code, then any further sections.
    static void WriteEffect(const std::string& name, const std::string& animation, int motion, int end,
                            std::initializer_list<std::string> more = {}) {
        std::string text = "an effect for the tests\r\n#DATA\r\n" + animation +
                           "\r\nMOVE = " + std::to_string(motion) + "\r\nEND = " + std::to_string(end) +
                           "\r\n";
        for (const std::string& line : more) text += line + "\r\n";
        WriteBytes(EffectPath(name), std::vector<std::uint8_t>(text.begin(), text.end()));
    }
};

TEST_F(EffectsTest, ADefinitionFileFillsEveryField) {
    WriteAnimation("sparkle", 4, 3);
    WriteWav("data/audio/se/ping.wav");
    WriteEffect("burst", "sparkle", 1, 2,
                {"#OK_randomAngle", "#EXTRA_SPREAD_EFFECT", "COUNT = 3", "ANGLE = 0.5", "SPEED = 2",
                 "RANGE = 1.5", "#EXTRA_DATA_SOUND", "ping"});
    EffectType t;
    ASSERT_EQ(LoadEffectType(t, "burst"), 0);
    EXPECT_TRUE(t.inUse);
    EXPECT_STREQ(t.name.text, "burst");
    EXPECT_TRUE(t.animation.loaded);
    EXPECT_EQ(t.animation.lastIndex, 3);
    EXPECT_NE(t.motionRoutine, nullptr);
    EXPECT_NE(t.endRoutine, nullptr);
    EXPECT_TRUE(t.randomAngle);
    EXPECT_FALSE(t.fixedAngle);
    EXPECT_EQ(t.spreadCount, 3u);
    EXPECT_FLOAT_EQ(t.spreadAngle, 0.5f);
    EXPECT_FLOAT_EQ(t.spreadBaseSpeed, 2.0f);
    EXPECT_FLOAT_EQ(t.spreadSpeedRange, 1.5f);
    EXPECT_TRUE(t.sound.set);

    // Unknown codes: no motion, the plain ending; no sections: no fan, no sound.
    WriteEffect("plain", "sparkle", 7, 9);
    EffectType p;
    ASSERT_EQ(LoadEffectType(p, "plain"), 0);
    EXPECT_EQ(p.motionRoutine, nullptr);
    EXPECT_NE(p.endRoutine, t.endRoutine);
    EXPECT_EQ(p.spreadCount, 0u);
    EXPECT_FALSE(p.sound.set);

    // Fans asked for by a hostile file stop at the cap; a negative count is no fan.
    for (auto [count, expected] : {std::pair{"99999999999", kSpreadCountCap}, {"-3", 0u}, {"256", 256u}}) {
        WriteEffect("fan", "sparkle", 0, 0, {"#EXTRA_SPREAD_EFFECT", count, "1", "1", "1"});
        ASSERT_EQ(LoadEffectType(p, "fan"), 0);
        EXPECT_EQ(p.spreadCount, expected) << count;
    }
}

TEST_F(EffectsTest, TheSlotListFillsTheTableWithoutGaps) {
    WriteAnimation("sparkle", 2, 1);
    WriteEffect("hit", "sparkle", 0, 0);
    WriteEffect("puff", "sparkle", 0, 0);
    WriteDefinition(EffectPath("untagged"), {"sparkle", "0", "0"});
    std::string list = "hit\r\nmissing\r\nuntagged\r\npuff\r\n";
    for (int i = 0; i < 200; ++i) list += "hit\r\n";  // only 128 names are read
    WriteBytes(EffectPath("_slotList"), std::vector<std::uint8_t>(list.begin(), list.end()));
    LoadEffectSlotList();
    EXPECT_STREQ(gActors.effectTypes[0].name.text, "hit");
    EXPECT_STREQ(gActors.effectTypes[1].name.text, "puff");
    EXPECT_EQ(FindEffectType("puff"), &gActors.effectTypes[1]);
    EXPECT_EQ(FindEffectType("missing"), nullptr);
    int used = 0;
    for (const EffectType& t : gActors.effectTypes) used += t.inUse;
    EXPECT_EQ(used, 128 - 2);  // 128 names, two of them take no record
    // The search stops at the first free record.
    gActors.effectTypes[127].inUse = false;
    gActors.effectTypes[126].inUse = false;
    SetName(gActors.effectTypes[127].name, "late");
    gActors.effectTypes[127].inUse = true;
    EXPECT_EQ(FindEffectType("late"), nullptr);

    ClearEffects();
    EXPECT_EQ(FindEffectType("hit"), nullptr);
    std::remove(EffectPath("_slotList").c_str());
    LoadEffectSlotList();
    EXPECT_FALSE(gActors.effectTypes[0].inUse);
}

TEST_F(EffectsTest, CreatingScattersAndTurnsInTheOrderOfTheDraws) {
    EffectType type;
    type.inUse = true;
    Motion m = At(300, 200, 1.25f);

    const EffectHandle exact = CreateEffect(m, type, 0.0f);
    EXPECT_FLOAT_EQ(gActors.effects.Get(exact)->motion.x, 300.0f);
    EXPECT_FLOAT_EQ(gActors.effects.Get(exact)->motion.y, 200.0f);
    EXPECT_FLOAT_EQ(gActors.effects.Get(exact)->motion.heading, 1.25f);
    EXPECT_EQ(gActors.effects.Get(exact)->opacity, 255);

    KitSeedRandom(3);
    const float dx = KitRandom(3200000) * 0.00001f - 16.0f;
    const float dy = KitRandom(3200000) * 0.00001f - 16.0f;
    const float angle = KitRandom(628318) * 0.00001f;
    KitSeedRandom(3);
    type.randomAngle = true;
    const EffectHandle scattered = CreateEffect(m, type, 32.0f);
    EXPECT_FLOAT_EQ(gActors.effects.Get(scattered)->motion.x, 300.0f + dx);
    EXPECT_FLOAT_EQ(gActors.effects.Get(scattered)->motion.y, 200.0f + dy);
    EXPECT_FLOAT_EQ(gActors.effects.Get(scattered)->motion.heading, angle);

    type.fixedAngle = true;  // wins over the random angle
    EXPECT_FLOAT_EQ(gActors.effects.Get(CreateEffect(m, type, 0.0f))->motion.heading, 0.0f);

    // Wild scatter from a caller never overflows the draw.
    CreateEffect(m, type, 3e38f);
    CreateEffect(m, type, std::nanf(""));
    CreateEffect(m, type, -5.0f);
}

TEST_F(EffectsTest, AFanTurnsEachCopyFromTheOneBeforeAndReturnsTheLast) {
    EffectType type;
    type.inUse = true;
    type.spreadCount = 3;
    type.spreadAngle = 0.5f;
    type.spreadBaseSpeed = 2.0f;
    type.spreadSpeedRange = 1.0f;
    KitSeedRandom(9);
    float heading = 1.0f;
    float headings[3], speeds[3];
    for (int i = 0; i < 3; ++i) {
        heading += KitRandom(50000) * 0.00001f - 0.25f;
        headings[i] = heading;
        speeds[i] = 2.0f + KitRandom(100000) * 0.00001f;
    }
    KitSeedRandom(9);
    const EffectHandle last = CreateEffect(At(10, 20, 1.0f), type, 0.0f);
    ASSERT_EQ(gActors.effects.Size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(gActors.effects.At(i).motion.heading, headings[i]);
        EXPECT_FLOAT_EQ(gActors.effects.At(i).motion.speed, speeds[i]);
        EXPECT_LE(std::fabs(gActors.effects.At(i).motion.heading - (i ? headings[i - 1] : 1.0f)), 0.25f);
    }
    EXPECT_EQ(last, gActors.effects.HandleAt(2));
}

TEST_F(EffectsTest, AFrameStartsAndTheListHoldsOnlySoManyEffects) {
    EffectType type;
    type.inUse = true;
    type.spreadCount = kSpreadCountCap;
    for (int i = 0; i < 20; ++i) CreateEffect(At(10, 20, 0.0f), type, 0.0f);
    EXPECT_EQ(gActors.effects.Size(), kEffectStartsPerFrame);
    EXPECT_TRUE(CreateEffect(At(10, 20, 0.0f), type, 0.0f).IsNone());
    // Frame after frame, until the list is full (these effects are left unplayed).
    for (int frame = 0; frame < 10; ++frame) {
        gActors.effectsStartedThisFrame = 0;
        for (int i = 0; i < 20; ++i) CreateEffect(At(10, 20, 0.0f), type, 0.0f);
    }
    EXPECT_EQ(gActors.effects.Size(), kLiveEffectCapacity);
    // The effect update opens a new frame: what ended makes room again.
    UpdateEffects();
    UpdateEffects();
    EXPECT_TRUE(gActors.effects.Empty());
    EXPECT_FALSE(CreateEffect(At(10, 20, 0.0f), type, 0.0f).IsNone());
}

TEST_F(EffectsTest, EffectsPlayOnceFadeMoveAndLeaveTheListAfterBeingDrawnOnceMore) {
    WriteAnimation("blink", 1, 1);
    WriteAnimation("long", 16, 30);  // 480 frames: the fade step is 1
    WriteAnimation("short", 5, 3);   // 15 frames: the fade step is 17
    WriteEffect("blink", "blink", 0, 0);
    WriteEffect("glide", "short", 1, 0);
    WriteEffect("fadeLong", "long", 0, 2);
    WriteEffect("fadeShort", "short", 0, 2);
    EffectType blink, glide, fadeLong, fadeShort;
    ASSERT_EQ(LoadEffectType(blink, "blink"), 0);
    ASSERT_EQ(LoadEffectType(glide, "glide"), 0);
    ASSERT_EQ(LoadEffectType(fadeLong, "fadeLong"), 0);
    ASSERT_EQ(LoadEffectType(fadeShort, "fadeShort"), 0);

    const EffectHandle b = CreateEffect(At(0, 0), blink, 0);
    Motion moving = At(100, 100, 0.0f);
    moving.speed = 3.0f;
    const EffectHandle g = CreateEffect(moving, glide, 0);
    const EffectHandle l = CreateEffect(At(0, 0), fadeLong, 0);
    const EffectHandle s = CreateEffect(At(0, 0), fadeShort, 0);
    UpdateEffects();
    EXPECT_TRUE(gActors.effects.Get(b)->dead);  // one image held one frame ends on its first update
    EXPECT_FLOAT_EQ(gActors.effects.Get(g)->motion.x, 103.0f);
    EXPECT_EQ(gActors.effects.Get(l)->opacity, 254);
    EXPECT_EQ(gActors.effects.Get(s)->opacity, 255 - 17);
    UpdateEffects();
    EXPECT_EQ(gActors.effects.Get(b), nullptr);
    // The short fade ends with opacity to spare; the long one fades by 1 a frame and runs
    // below 0 before its last image has been held.
    int frames = 2, shortEnd = 0, shortOpacity = 0;
    while (!gActors.effects.Get(l)->dead) {
        UpdateEffects();
        ++frames;
        if (shortEnd == 0 && gActors.effects.Get(s)->dead) {
            shortEnd = frames;
            shortOpacity = gActors.effects.Get(s)->opacity;
        }
    }
    EXPECT_EQ(shortEnd, 13);  // 5 images of 3 frames, ended at hold - 2 of the last
    EXPECT_EQ(shortOpacity, 255 - 13 * 17);
    EXPECT_EQ(frames, 478);
    EXPECT_EQ(gActors.effects.Get(l)->opacity, 255 - 478);
    KitClearRecordedDraws();
    DrawEffects();
    bool drewFaded = false;
    for (const KitDrawCall& call : Draws()) {
        EXPECT_EQ(call.op, "rotated");
        if (call.blendParam == 0) drewFaded = true;
    }
    EXPECT_TRUE(drewFaded);  // below 0 draws fully transparent
}

TEST_F(EffectsTest, DrawsRotatedAtItsPlaceAndShowNeedsAType) {
    WriteAnimation("sparkle", 2, 4);
    WriteEffect("spark", "sparkle", 0, 0);
    EffectType spark;
    ASSERT_EQ(LoadEffectType(spark, "spark"), 0);
    ShowEffect(nullptr, At(1, 1));
    EXPECT_TRUE(gActors.effects.Empty());
    ShowEffect(&spark, At(40.8f, 60.2f, 0.75f));
    gActors.effects.At(0).opacity = 120;
    KitClearRecordedDraws();
    DrawEffects();
    const std::vector<KitDrawCall> draws = Draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].op, "rotated");
    EXPECT_FLOAT_EQ(draws[0].x, 40.0f);
    EXPECT_FLOAT_EQ(draws[0].y, 60.0f);
    EXPECT_NEAR(draws[0].angle, 0.75, 1e-6);
    EXPECT_DOUBLE_EQ(draws[0].scale, 1.0);
    EXPECT_EQ(draws[0].blendParam, 120);
    EXPECT_EQ(draws[0].handle, spark.animation.images[0]);
    // A type that never loaded still plays once and goes.
    EffectType empty;
    CreateEffect(At(0, 0), empty, 0);
    UpdateEffects();
    EXPECT_TRUE(gActors.effects.At(1).dead);
}

}  // namespace
