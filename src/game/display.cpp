// The heads-up display: its pictures, the panel fades, and each panel's drawing.
#include "game/display.h"

#include "game/characters.h"
#include "game/game.h"
#include "game/items.h"
#include "game/score.h"
#include "kit/kit.h"
#include "media/blend_state.h"

namespace {

constexpr int kTransparent = 1;
// A level this high has no room for its mark.
constexpr int kLevelWithoutMark = 100;

// The stretch of screen each fading panel covers.
constexpr PanelArea kPanelAreas[kPanelFadeCount] = {
    kTopBarArea,          // top bar
    {0, 0, 128, 768},     // tavin's portrait and hit points
    {0, 640, 1024, 768},  // tavin's experience and weapon
    {896, 0, 1024, 768},  // viruz's portrait and hit points
    {0, 640, 1024, 768},  // viruz's experience and weapon
    {0, 640, 1024, 768},  // love charges
};

// The two looks of a weapon panel: tavin's grows rightward from its frame, viruz's leftward.
enum class PanelSide { Left, Right };

// Rows shared by both corner panels so that they line up: the portrait, the experience row and the
// weapon frame.
constexpr int kPortraitY = 716, kPanelY = 736, kWeaponFrameY = 704;

// The bounds count as inside. A null body is never inside, so an absent tavin never fades a panel.
// The bottom area {0,640,1024,768} reaches y 1408, so a body at y 700 is inside it.
bool Inside(const PanelArea& area, const Unit* body) {
    if (body == nullptr) return false;
    const float x = body->motion.x, y = body->motion.y;
    return x >= area.x && x <= area.x + area.width && y >= area.y && y <= area.y + area.height;
}

// Pictures that did not load are skipped, not drawn.
void DrawPlainAt(const PlainGraphic& picture, int x, int y) {
    if (picture.loaded) KitDrawImage(x, y, picture.handle, kTransparent);
}

// A shake of 0.5 gives 8 pixels of jitter bound. Truncation makes anything below 1/16 give 0, so
// the meter stops trembling before the eased value reaches its target.
int ShakeReach(const EasedValue& shake) {
    return TruncateToInt(shake.current * 16.0f);
}

// Half the maximum or more shows yellow; the yellow meter's width places both.
const StretchMeter& LifeMeter(const Unit& body) {
    const DisplayGraphics& g = gGame.display.graphics;
    // Integer halving applies: with a maximum of 7, half is 3, so 3 hit points still show yellow.
    return body.hitPoints >= body.maxHitPoints / 2 ? g.lifeYellow : g.lifeRed;
}

// The level mark is left out from level 100 up, but the number is always drawn.
void DrawLevel(const Unit& body, int markX, int numberRight) {
    const DisplayGraphics& g = gGame.display.graphics;
    if (body.level < kLevelWithoutMark) DrawCell(g.captions, kLevelCaption, markX, 738);
    DrawNumber(body.level, numberRight, 736, 16, g.digits32, false);
}

// The fade step sets the alpha blend before the score and the previous best are drawn in it.
void DrawTopBar() {
    const DisplayGraphics& g = gGame.display.graphics;
    StepPanelFade(gGame.display.fades[kTopBarFade], kPanelAreas[kTopBarFade]);
    DrawCell(g.captions, kScoreCaption, 110, 0);
    DrawNumberPadded(gGame.score.score, 350, 0, 18, g.digits32);
    DrawCell(g.captions, kBestScoreCaption, 520, 0);
    DrawNumberPadded(gGame.score.previousBestScore, 782, 0, 18, g.digits32);
}

// Drawn in the blend the panel found, which it leaves as it was.
void DrawWeaponPanel(const WeaponSlot& slot, int x, PanelSide side) {
    const DisplayGraphics& g = gGame.display.graphics;
    const ItemGraphics& items = gGame.items.graphics;
    const BlendState found = gBlend;
    const WeaponInstance& weapon = slot.weapon;
    if (weapon.inUse && side == PanelSide::Left) {
        const int meterWidth = g.weaponExpTavin.width;
        if (weapon.level < kLevelWithoutMark) DrawCell(g.captions, kWeaponLevelCaption, x, 684);
        DrawNumber(weapon.level, x + 64, 688, 12, g.digits24, true);
        DrawNumber(weapon.experience, x + meterWidth + 32, 711, 8, g.digits16, true);
        DrawStretchMeter(g.weaponExpTavin, x + 32, 713, weapon.experience, weapon.experienceNeeded);
    } else if (weapon.inUse) {
        const int meterWidth = g.weaponExpViruz.width;
        if (weapon.level < kLevelWithoutMark) DrawCell(g.captions, kWeaponLevelCaption, x - 128, 684);
        DrawNumber(weapon.level, x - 58, 688, 12, g.digits24, false);
        DrawNumber(weapon.experience, x - meterWidth - 48, 711, 8, g.digits16, false);
        DrawStretchMeter(g.weaponExpViruz, x - meterWidth - 32, 713, weapon.experience,
                         weapon.experienceNeeded);
    }
    // A weapon that has just gained a level shows its panel swollen, shrinking back.
    const double scale = 1.0 + slot.levelFlash.current;
    DrawCellRotated(0, items.inventoryFrame, x, kWeaponFrameY, 0.0f, scale);
    if (weapon.inUse) {
        if (weapon.type) DrawCellRotated(weapon.type->itemMark, items.marks, x, kWeaponFrameY, 0.0f, scale);
        // The glow cell is drawn additively at twice the alpha the panel found, so it fades along
        // with a faded panel.
        SetBlend(Blend::Add, 2 * found.param);
        DrawCellRotated(1, items.inventoryFrame, x, kWeaponFrameY, 0.0f, scale);
    }
    // Restores the blend that was saved on entry, so the caller's next draws keep their fade.
    SetBlend(found.mode, found.param);
}

// Two fade steps split the panel. The portrait step governs the portrait, the level and the life
// meter. The bottom step governs the experience and the weapon. A panel that is not drawn keeps
// its fade unchanged.
void DrawTavinPanel() {
    PlayerCharacters& c = gGame.characters;
    if (!TavinStanding()) return;
    const Unit* body = TavinCurrentUnit();
    if (body == nullptr) return;
    const DisplayGraphics& g = gGame.display.graphics;
    StepPanelFade(gGame.display.fades[kTavinPortraitFade], kPanelAreas[kTavinPortraitFade]);
    DrawPlainAt(g.portraitBack, -128, 672);
    DrawDirectionalLarge(body->animation, 48, kPortraitY);
    DrawLevel(*body, -16, 56);
    // The meter trembles while tavin smarts from a hit; the y value's number is drawn first.
    const int shake = ShakeReach(c.tavinShake);
    // The meter is nudged up and right by random amounts within the shake reach.
    const int y = 300 - KitRandom(shake);
    const int x = 20 + KitRandom(shake);
    DrawStretchMeter(LifeMeter(*body), x, y, body->hitPoints, body->maxHitPoints);

    StepPanelFade(gGame.display.fades[kTavinBottomFade], kPanelAreas[kTavinBottomFade]);
    DrawNumber(body->experience, g.expTavin.width + 96, kPanelY, 12, g.digits24, true);
    DrawStretchMeter(g.expTavin, 96, kPanelY, body->experience, body->experienceNeeded);
    DrawWeaponPanel(c.tavin.slot, 108, PanelSide::Left);
}

// When viruz is down and tavin is standing, the revival meter replaces the life meter, with no
// fade step of its own. The bottom part is skipped entirely while viruz is down.
void DrawViruzPanel() {
    PlayerCharacters& c = gGame.characters;
    const Viruz& viruz = c.viruz;
    if (!viruz.present) return;
    const DisplayGraphics& g = gGame.display.graphics;
    const Unit& body = viruz.body;
    if (!viruz.down) {
        StepPanelFade(gGame.display.fades[kViruzPortraitFade], kPanelAreas[kViruzPortraitFade]);
        DrawPlainAt(g.portraitBack, 896, 672);
        DrawDirectionalLarge(body.animation, 976, kPortraitY);
        DrawLevel(body, 912, 984);
        const int shake = ShakeReach(c.viruzShake);
        const int y = 300 - KitRandom(shake);
        const int x = 1004 - g.lifeYellow.width - KitRandom(shake);
        DrawStretchMeter(LifeMeter(body), x, y, body.hitPoints, body.maxHitPoints);
    } else if (TavinStanding()) {
        // In whatever fade the last panel drawn left.
        DrawStretchMeter(g.revival, 1004 - g.revival.width, 300, static_cast<int>(viruz.revivalTimer),
                         static_cast<int>(viruz.revivalTime));
    }
    if (viruz.down) return;
    StepPanelFade(gGame.display.fades[kViruzBottomFade], kPanelAreas[kViruzBottomFade]);
    DrawNumber(body.experience, 904 - g.expViruz.width, kPanelY, 12, g.digits24, false);
    DrawStretchMeter(g.expViruz, 928 - g.expViruz.width, kPanelY, body.experience, body.experienceNeeded);
    DrawWeaponPanel(viruz.slot, 916, PanelSide::Right);
}

// The count pops left and its caption right for a moment after food is eaten.
void DrawLoveCharges() {
    const DisplayGraphics& g = gGame.display.graphics;
    const float pop = gGame.characters.lovePop.current;
    StepPanelFade(gGame.display.fades[kLoveFade], kPanelAreas[kLoveFade]);
    DrawNumber(gGame.characters.loveCharges, 512 - pop * 32, 672, 32, g.loveDigits, false);
    DrawCell(g.captions, kLoveCaption, 504 + TruncateToInt(pop * 32), 712);
}

}  // namespace

// Frees only the display's own pictures. The inventory frame and marks used by the weapon panel
// belong to the items and are freed there.
void FreeDisplay() {
    DisplayGraphics& g = gGame.display.graphics;
    for (StretchMeter* meter : {&g.lifeYellow, &g.lifeRed, &g.revival, &g.expTavin, &g.expViruz,
                                &g.weaponExpTavin, &g.weaponExpViruz})
        FreeStretchMeter(*meter);
    for (DividedGraphic* digits : {&g.digits32, &g.digits24, &g.digits16, &g.loveDigits, &g.captions})
        FreeDividedGraphic(*digits);
    FreePlainGraphic(g.portraitBack);
}

void LoadDisplay() {
    DisplayGraphics& g = gGame.display.graphics;
    LoadStretchMeter("lifeMeter_yellow", g.lifeYellow);
    LoadStretchMeter("lifeMeter_red", g.lifeRed);
    LoadStretchMeter("revivalMeter", g.revival);
    LoadStretchMeter("expMeter_tavin", g.expTavin);
    LoadStretchMeter("expMeter_viruz", g.expViruz);
    LoadStretchMeter("weaponExpMeter_tavin", g.weaponExpTavin);
    LoadStretchMeter("weaponExpMeter_viruz", g.weaponExpViruz);
    LoadDividedGraphic(g.digits32, "num32_02");
    LoadDividedGraphic(g.digits24, "num24_02");
    LoadDividedGraphic(g.digits16, "num16_03");
    LoadDividedGraphic(g.loveDigits, "num64_01col");
    LoadDividedGraphic(g.captions, "mainGame_indicatorCaption");
    LoadPlainGraphic(g.portraitBack, "playerIndicatorSymbolBack");
}

// Starts at full alpha. The panel order matters, because each fade step leaves its blend for what
// follows. viruz's revival meter is drawn in the blend left by tavin's bottom fade, or by the top
// bar's fade when tavin's panel returns early.
void DrawDisplay() {
    SetBlend(Blend::Alpha, kShownPanel);
    DrawTopBar();
    DrawTavinPanel();
    DrawViruzPanel();
    DrawLoveCharges();
}

// Any standing character counts. When covered, the fade drops 32 per frame only while it is above
// 32, so from 255 it goes 223, 191 and so on, stopping at 31 after 7 frames. When uncovered, it
// rises 16 per frame, and from 31 it reaches 255 exactly after 14 frames. The clamp then holds the
// result within 16 to 255.
int StepPanelFade(int& fade, const PanelArea& area) {
    const bool covered = (TavinStanding() && Inside(area, TavinCurrentUnit())) ||
                         (ViruzStanding() && Inside(area, &gGame.characters.viruz.body));
    if (covered && fade > 32) fade -= 32;
    if (!covered && fade < kShownPanel) fade += 16;
    fade = fade < kFadedPanel ? kFadedPanel : (fade > kShownPanel ? kShownPanel : fade);
    SetBlend(Blend::Alpha, fade);
    return fade;
}
