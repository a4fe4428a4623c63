// The heroes in the trace: love, and each hero's body, level and weapon.
#include "game/character_parts.h"
#include "shared/trace_json.h"

using namespace character_parts;

namespace {

// {name, level, exp, expNeeded} of the slot's weapon, or null for an empty slot.
void TraceWeapon(JsonWriter& writer, const WeaponSlot& slot) {
    // Writes the slot's weapon under the key "weapon", as an object or as null.
    const WeaponInstance& weapon = slot.weapon;
    // An unused slot and a slot with no type both give null, so `type->name` is only read for a
    // weapon that has a type.
    if (!weapon.inUse || weapon.type == nullptr) {
        writer.Null("weapon");
        return;
    }
    writer.Begin("weapon")
        .Text("name", weapon.type->name.text)
        .Int("level", weapon.level)
        .Int("exp", weapon.experience)
        .Int("expNeeded", weapon.experienceNeeded)
        .End();
}

}  // namespace

void TraceCharacters(JsonWriter& writer) {
    const PlayerCharacters& c = C();
    const Unit* tavin = TavinCurrentUnit();
    const Unit noBody;
    // With no current tavin unit, the position and stats come from a default-constructed Unit. The
    // "tavin" object then keeps the same keys either way.
    const Unit& t = tavin ? *tavin : noBody;
    const Unit& v = c.viruz.body;
    writer.Int("love", c.loveCharges)
        .Int("loveProgress", c.loveProgress)
        .Int("loveGathered", c.loveGathered)
        .Int("foodEaten", c.foodEaten)
        .Begin("tavin")
        .Int("present", c.tavin.present)
        .Int("fallen", c.tavin.fallen)
        .Fixed("x", t.motion.x, 2)
        .Fixed("y", t.motion.y, 2)
        .Int("hp", t.hitPoints)
        .Int("maxHp", t.maxHitPoints)
        .Int("level", t.level)
        .Int("exp", t.experience)
        .Int("expNeeded", t.experienceNeeded);
    // The weapon is written inside the open "tavin" object, before End closes it.
    TraceWeapon(writer, c.tavin.slot);
    writer.End()
        .Begin("viruz")
        .Int("present", c.viruz.present)
        .Int("down", c.viruz.down)
        .Fixed("x", v.motion.x, 2)
        .Fixed("y", v.motion.y, 2)
        .Int("hp", v.hitPoints)
        .Int("maxHp", v.maxHitPoints)
        .Int("level", v.level)
        .Int("exp", v.experience)
        .Int("revival", c.viruz.revivalTimer);
    // As with tavin, the weapon goes into the "viruz" object. The final End closes that object.
    TraceWeapon(writer, c.viruz.slot);
    writer.End();
}
