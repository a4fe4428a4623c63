// Every picture, sound and piece of music the game ships loads through the game's own catalogues.
#include <gtest/gtest.h>
#include <unistd.h>

#include "kit/harness.h"
#include "kit/kit.h"
#include "media/graphics.h"
#include "media/meters.h"
#include "media/sound_catalogue.h"
#include "support/test_support.h"

namespace {
class ShippedMedia : public ::testing::Test {
protected:
    // The game's shipped data is linked into the scratch directory, and the kit is started on the
    // headless backend. KitEnd in TearDown closes it again after every test.
    void SetUp() override {
        dir_.LinkGameData();
        KitUseBackend(KitBackend::Headless);
        ASSERT_EQ(KitStart(), 0);
    }
    void TearDown() override { KitEnd(); }
    ScratchDir dir_;
};

// Names are grouped by the loader that reads them: animations, divided numeral pictures, plain
// pictures, sound effects and music.
const char* const kAnimations[] = {"cursor_spoon", "cursor_spoon_clicked"};
const char* const kNumerals[] = {"num16_01", "num16_02", "num16_03",        "num24_02",
                                 "num32_01", "num32_02", "num32to24_03",    "num64_01col",
                                 "num64_02", "num96_01", "num96_01g_vPress"};
const char* const kPlain[] = {"gameIcon"};
const char* const kSoundEffects[] = {"glass000",      "glass001", "glass003",    "glass004", "pansBottom000",
                                     "pansBottom001", "break003", "break008",    "shot002",  "paku001",
                                     "page000",       "page001",  "voice_ready", "voice_go", "voice_unh"};
const char* const kMusic[] = {"title000", "stageSelect000", "tutorial003", "gameclear000", "gameover000"};
}  // namespace

TEST_F(ShippedMedia, PicturesLoad) {
    for (const char* name : kAnimations) {
        Animation animation;
        EXPECT_EQ(LoadAnimation(name, animation), 0) << name;
        // An animation must have at least two frames, and every frame must have a positive image
        // handle. Numeral pictures need at least ten cells, one per digit.
        EXPECT_GE(animation.lastIndex, 1) << name << " should move";
        for (int i = 0; i <= animation.lastIndex; ++i) EXPECT_GT(animation.images[i], 0) << name;
    }
    for (const char* name : kNumerals) {
        DividedGraphic digits;
        EXPECT_EQ(LoadDividedGraphic(digits, name), 0) << name;
        EXPECT_GE(digits.cellCount, 10) << name;
    }
    for (const char* name : kPlain) {
        PlainGraphic picture;
        EXPECT_EQ(LoadPlainGraphic(picture, name), 0) << name;
    }
}

TEST_F(ShippedMedia, SoundsAndMusicLoad) {
    for (const char* name : kSoundEffects) {
        SoundEffectEntry entry;
        EXPECT_TRUE(LoadSoundEffect(entry, name)) << name;
    }
    // The slot wraps at kMusicSlotCount, so more pieces than slots still load, each one over an
    // earlier slot.
    int slot = 0;
    for (const char* name : kMusic) {
        EXPECT_TRUE(LoadMusic(slot, name)) << name;
        slot = (slot + 1) % kMusicSlotCount;
    }
    // The shared music slots and sound table are freed so nothing stays loaded past this test.
    ResetMusic();
    ClearSoundEffects();
}

// Every meter the game draws has its file, with a direction the bar can grow in and margins that
// leave the bar room.
TEST_F(ShippedMedia, MetersHaveTheirFiles) {
    // Each meter's direction must lie between kFillRightward and kFillUpward, and no margin may be
    // negative. FreeStretchMeter releases every meter after its checks.
    for (const char* name :
         {"lifeMeter_yellow", "lifeMeter_red", "revivalMeter", "expMeter_tavin", "expMeter_viruz",
          "weaponExpMeter_tavin", "weaponExpMeter_viruz", "increaseRateMeter"}) {
        StretchMeter meter;
        EXPECT_EQ(LoadStretchMeter(name, meter), 0) << name;
        EXPECT_GE(meter.direction, kFillRightward) << name;
        EXPECT_LE(meter.direction, kFillUpward) << name;
        for (int margin : {meter.leftMargin, meter.rightMargin, meter.topMargin, meter.bottomMargin})
            EXPECT_GE(margin, 0) << name;
        FreeStretchMeter(meter);
    }
}
