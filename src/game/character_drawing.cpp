// Drawing the heroes: viruz (tavin is drawn with the units), the lights they carry on a dark
// stage, and the flicker of a weapon about to be thrown.
#include "game/character_parts.h"
#include "kit/kit.h"
#include "media/blend_state.h"

using namespace character_parts;

namespace {

void DrawLight(const Motion& at) {
    SetBlend(Blend::Add, 32 + KitRandom(16));
    DrawPlainScaled(C().effects.darkStageLight, at.x, at.y, 1.0);
}

void DrawViruz() {
    const Unit& body = C().viruz.body;
    DrawDirectional(body.animation, body.motion.x, body.motion.y);
    // Only a hurt viruz shows its bar, as the units do.
    if (body.hitPoints >= 0 && body.hitPoints < body.maxHitPoints) DrawHitPointBar(body);
    if (gGame.stage.darkStage) DrawLight(body.motion);
}

bool AboutToThrow(const HoldCounter* key, const WeaponSlot& slot) {
    return key && *key >= 1 && slot.weapon.inUse;
}

}  // namespace

void DrawCharacters() {
    const PlayerCharacters& c = C();
    SetBlend(Blend::Alpha, 255);
    if (ViruzStanding()) DrawViruz();
    if (c.tavin.present && gGame.stage.darkStage) {
        const Unit* tavin = TavinCurrentUnit();
        DrawLight(tavin->motion);
        if (AboutToThrow(c.tavin.throwKey, c.tavin.slot)) DrawLight(tavin->motion);
    }
    if (ViruzStanding() && AboutToThrow(c.viruz.throwKey, c.viruz.slot)) {
        SetBlend(Blend::Add, KitRandom(255));
        DrawViruz();
    }
    if (TavinStanding() && AboutToThrow(c.tavin.throwKey, c.tavin.slot)) {
        SetBlend(Blend::Add, KitRandom(255));
        const Unit* tavin = TavinCurrentUnit();
        DrawDirectional(tavin->animation, tavin->motion.x, tavin->motion.y);
    }
}
