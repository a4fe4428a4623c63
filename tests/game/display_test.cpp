// The heads-up display: panels fading under a character, the level mark, the weapon panel's
// swell after a level, the revival meter, and nothing of it once the game has ended.
#include "game/display.h"

#include <string>

#include "actors/damage.h"
#include "game/characters.h"
#include "game/game.h"
#include "game/game_fixture.h"
#include "game/items.h"

namespace {

using namespace game_test;

// A meter with a frame of its own, so that drawing it shows as one picture.
void WriteMeter(const std::string& name) {
    // The frame picture is 16 by 64 and the bar picture 8 by 8.
    WritePng("data/graphic/plain/" + name + "_frame.png", 16, 64);
    WritePng("data/graphic/plain/" + name + "_bar.png", 8, 8);
    WriteText("data/indicator/stretchMeter/" + name + ".txt",
              {"#DATA", name + "_frame", name + "_bar", "2", "2", "2", "2", "3"});
}

// Fixture for the display tests: it writes the divided graphics and the revival meter the display
// loads, enters a game with no stage file and steps one frame before each test.
class DisplayTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        WriteCells("mainGame_indicatorCaption", 10);
        WriteCells("num32_02", 10);
        WriteCells("mainGame_inventoryWeaponItemFrame", 2);
        WriteCells("itemMarks", 4);
        WriteMeter("revivalMeter");
        EnterGame("noSuchStage");
        Frames(1);
    }
    // Sets the position directly, with no push-out, so a character can sit exactly over a panel.
    static void Place(Unit& body, float x, float y) {
        body.motion.x = x;
        body.motion.y = y;
    }
    // Fades move inside DrawDisplay, so each call here is one display frame for them.
    static std::vector<KitDrawCall> DrawOnce() {
        KitClearRecordedDraws();
        DrawDisplay();
        return KitRecordedDraws();
    }
    // Returns the first recorded draw of the given handle, or nullptr when none was drawn.
    static const KitDrawCall* Find(const std::vector<KitDrawCall>& draws, int handle) {
        for (const KitDrawCall& call : draws)
            if (call.handle == handle) return &call;
        return nullptr;
    }
    static int Caption(int cell) { return gGame.display.graphics.captions.cells[cell]; }
};

// Starting at 255, a fade drops 32 a frame under a character: 223 after one draw, and 255 - 7 * 32
// = 31 after seven.
TEST_F(DisplayTest, PanelsUnderACharacterFadeAndComeBackWhenItLeaves) {
    Place(*TavinCurrentUnit(), 50, 700);
    Place(gGame.characters.viruz.body, 512, 400);
    DrawOnce();
    EXPECT_EQ(gGame.display.fades[kTavinPortraitFade], 223);
    for (int i = 0; i < 10; ++i) DrawOnce();
    // 32 a frame while above 32: it rests at 31, and reaches the floor of 16 only from below 48.
    for (int panel : {kTavinPortraitFade, kTavinBottomFade, kViruzBottomFade, kLoveFade})
        EXPECT_EQ(gGame.display.fades[panel], 31) << panel;
    // Neither character stands over the top bar or viruz's portrait, so both stay at 255.
    EXPECT_EQ(gGame.display.fades[kTopBarFade], 255);
    EXPECT_EQ(gGame.display.fades[kViruzPortraitFade], 255);

    Place(*TavinCurrentUnit(), 512, 300);
    DrawOnce();
    // Away from the characters a fade rises 16 a frame: 31 becomes 47.
    EXPECT_EQ(gGame.display.fades[kLoveFade], 47);
    Place(*TavinCurrentUnit(), 50, 700);
    DrawOnce();
    // 47 - 32 = 15 falls below the floor, so it is held at 16.
    EXPECT_EQ(gGame.display.fades[kLoveFade], 16);
    Place(*TavinCurrentUnit(), 512, 300);
    for (int i = 0; i < 14; ++i) DrawOnce();
    // 16 + 14 * 16 = 240; the next rise would give 256, so it stops at 255.
    EXPECT_EQ(gGame.display.fades[kLoveFade], 240);
    DrawOnce();
    EXPECT_EQ(gGame.display.fades[kLoveFade], 255);
    // viruz fades the panels it flies under just the same.
    Place(gGame.characters.viruz.body, 1000, 760);
    // Viruz at the bottom right covers the love panel and its own portrait.
    DrawOnce();
    EXPECT_EQ(gGame.display.fades[kLoveFade], 223);
    EXPECT_EQ(gGame.display.fades[kViruzPortraitFade], 223);
    EXPECT_EQ(gGame.display.fades[kTavinPortraitFade], 255);
}

// Below level 100 both characters draw the level mark, two marks in all; at 100 and above neither
// draws it, but tavin's number still ends with its last digit drawn at x 56.
TEST_F(DisplayTest, ALevelOfAHundredOrMoreDrawsItsNumberWithoutTheMark) {
    const struct {
        int level;
        bool mark;
    } cases[] = {{5, true}, {99, true}, {100, false}, {250, false}};
    for (const auto& c : cases) {
        TavinCurrentUnit()->level = c.level;
        gGame.characters.viruz.body.level = c.level;
        const auto draws = DrawOnce();
        int marks = 0;
        for (const KitDrawCall& call : draws) marks += call.handle == Caption(kLevelCaption) ? 1 : 0;
        EXPECT_EQ(marks, c.mark ? 2 : 0) << c.level;
        const int lastDigit = gGame.display.graphics.digits32.cells[c.level % 10];
        bool tavinsNumber = false;
        for (const KitDrawCall& call : draws) tavinsNumber |= call.handle == lastDigit && call.x == 56;
        EXPECT_TRUE(tavinsNumber) << c.level;
    }
}

TEST_F(DisplayTest, AWeaponThatJustLevelledShowsItsPanelDoubledAndShrinkingBack) {
    WeaponType type;
    type.inUse = true;
    type.itemMark = 3;
    WeaponSlot& slot = gGame.characters.tavin.slot;
    slot.weapon.inUse = true;
    slot.weapon.type = &type;
    slot.weapon.level = 2;
    // FlashEased starts the level flash at its full value, so the panel is first drawn at twice
    // its size.
    FlashEased(slot.levelFlash);
    const DividedGraphic& frame = gGame.items.graphics.inventoryFrame;
    auto draws = DrawOnce();
    const KitDrawCall* drawn = Find(draws, frame.cells[0]);
    ASSERT_NE(drawn, nullptr);
    EXPECT_DOUBLE_EQ(drawn->scale, 2.0);
    EXPECT_EQ(drawn->x, 108);
    const KitDrawCall* mark = Find(draws, gGame.items.graphics.marks.cells[3]);
    ASSERT_NE(mark, nullptr);
    EXPECT_DOUBLE_EQ(mark->scale, 2.0);
    const KitDrawCall* glow = Find(draws, frame.cells[1]);
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->blendMode, 2);
    // Drawn with blend mode 2, the glow of the frame's second cell shows the weapon just levelled.
    EXPECT_EQ(glow->blendParam, 255);  // twice the panel's, held to the kit's range
    EXPECT_NE(Find(draws, Caption(kWeaponLevelCaption)), nullptr);

    Frames(1);
    draws = DrawOnce();
    const double shrunk = Find(draws, frame.cells[0])->scale;
    EXPECT_LT(shrunk, 1.95);
    // After one frame the scale is 1 plus the flash's current value, which has already eased down
    // below 0.95.
    EXPECT_NEAR(shrunk, 1.0 + slot.levelFlash.current, 1e-6);
    // An empty slot still shows its frame, at rest, and no glow.
    slot = WeaponSlot{};
    draws = DrawOnce();
    EXPECT_DOUBLE_EQ(Find(draws, frame.cells[0])->scale, 1.0);
    EXPECT_EQ(Find(draws, frame.cells[1]), nullptr);
}

// The meter's frame handle identifies its one draw; it is drawn only while viruz is down and tavin
// stands.
TEST_F(DisplayTest, TheRevivalMeterShowsWhileViruzIsDownAndTavinStands) {
    const int revival = gGame.display.graphics.revival.frame.handle;
    ASSERT_NE(revival, 0);
    EXPECT_EQ(Find(DrawOnce(), revival), nullptr);
    ApplyDamage(100000, gGame.characters.viruz.body, 0);
    ASSERT_TRUE(gGame.characters.viruz.down);
    const auto draws = DrawOnce();
    const KitDrawCall* meter = Find(draws, revival);
    ASSERT_NE(meter, nullptr);
    // The meter is drawn at 1004 less its frame's 16-pixel width.
    EXPECT_EQ(meter->x, 1004 - 16);
    ApplyDamage(100000, *TavinCurrentUnit(), 0);
    ASSERT_TRUE(gGame.characters.tavin.fallen);
    EXPECT_EQ(Find(DrawOnce(), revival), nullptr);
}

// While playing, MainGameDraw draws the score and defeats captions; after tavin falls and one
// frame ends the game, neither is drawn.
TEST_F(DisplayTest, NothingOfTheDisplayIsDrawnFromTheFrameTheGameEnds) {
    auto captionsDrawn = []() {
        KitClearRecordedDraws();
        MainGameDraw();
        for (const KitDrawCall& call : KitRecordedDraws())
            if (call.handle == Caption(kScoreCaption) || call.handle == Caption(kDefeatsCaption)) return true;
        return false;
    };
    EXPECT_TRUE(captionsDrawn());
    ApplyDamage(100000, *TavinCurrentUnit(), 0);
    Frames(1);
    ASSERT_EQ(gGame.gameState, kGameOver);
    EXPECT_FALSE(captionsDrawn());
}

}  // namespace
