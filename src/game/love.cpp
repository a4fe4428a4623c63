// Love charges at work: fed into a weapon while a charge key is held, and healing both heroes
// while they keep close together.
#include "game/character_parts.h"
#include "kit/kit.h"
#include "shared/input.h"

using namespace character_parts;

namespace {

// Healing by the squared distance between the two: (limit, share of maximum hit points per
// frame, extra point, love progress, aura).
struct HealingBand {
    float limit;
    float share;
    int extra;
    int progress;
    int aura;
};
constexpr HealingBand kHealingBands[] = {
    {2304.0f, 0.001f, 1, 10, 2},   // within 48 pixels
    {9216.0f, 0.0005f, 0, 5, 1},   // within 96
    {16384.0f, 0.0001f, 0, 1, 0},  // within 128
};

// Each frame a charge key is held, one love charge turns into one point of weapon experience.
void ChargeWeapon(WeaponSlot& slot, const Unit& owner, HoldCounter key) {
    PlayerCharacters& c = C();
    if (key < 1 || c.loveCharges <= 0 || !slot.weapon.inUse) return;
    AddWeaponExperience(slot, owner);
    c.loveCharges -= 1;
    Create(c.effects.weaponExpCharge, owner.motion, 32.0f);
}

void Heal(Unit& unit, const HealingBand& band) {
    const long long healed = static_cast<long long>(unit.hitPoints) +
                             TruncateToInt(unit.maxHitPoints * static_cast<double>(band.share)) + band.extra;
    unit.hitPoints = static_cast<int>(healed < 0                   ? 0
                                      : healed > unit.maxHitPoints ? unit.maxHitPoints
                                                                   : healed);
}

}  // namespace

namespace character_parts {

void WeaponCharging() {
    if (TavinStanding())
        if (const Unit* unit = TavinLiveUnit()) ChargeWeapon(C().tavin.slot, *unit, gInput.actionA);
    if (ViruzStanding()) ChargeWeapon(C().viruz.slot, C().viruz.body, gInput.actionAByMouse);
}

// While both stand close together and either is hurt, love heals them both.
void LoveHealing() {
    PlayerCharacters& c = C();
    if (c.loveCharges <= 0 || !ViruzStanding() || !TavinStanding()) return;
    Unit& viruz = c.viruz.body;
    Unit* tavin = TavinLiveUnit();
    if (!tavin) return;
    if (viruz.hitPoints >= viruz.maxHitPoints && tavin->hitPoints >= tavin->maxHitPoints) return;
    for (const HealingBand& band : kHealingBands) {
        if (c.pairDistance > band.limit) continue;
        Heal(viruz, band);
        Heal(*tavin, band);
        c.loveProgress += band.progress;
        if (KitRandom(4) == 0) {
            Create(c.effects.loveAura[band.aura], viruz.motion, 64.0f);
            Create(c.effects.loveAura[band.aura], tavin->motion, 64.0f);
        }
        break;
    }
    if (c.loveProgress >= kLoveProgressPerCharge) {
        c.loveCharges -= 1;
        c.loveProgress -= kLoveProgressPerCharge;
    }
}

}  // namespace character_parts
