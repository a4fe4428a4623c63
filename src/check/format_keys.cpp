// The keys of the stage, unit, bullet, weapon, effect, dust and boss formats.
#include "check/format_keys.h"

#include "actors/actor_formats.h"
#include "game/stage_format.h"

namespace {

// The stage's table, and the tags it reads apart from it: the generator blocks with their unit
// lists, and the script.
FormatKeys StageKeys() {
    FormatKeys keys = KeysOf(kStageFormat);
    for (const char* tag :
         {kGeneratorSection.tag, kGeneratorListStart, kGeneratorListEnd, "#NEW_STAGESCRIPT"})
        keys.known.push_back(tag);
    return keys;
}

}  // namespace

const FormatKeys kStageKeys = StageKeys();

const FormatKeys kUnitKeys = KeysOf(kUnitFormat);

const FormatKeys kBulletKeys = KeysOf(kBulletFormat);

const FormatKeys kWeaponKeys = KeysOf(kWeaponFormat);

const FormatKeys kEffectKeys = KeysOf(kEffectFormat);

const FormatKeys kDustKeys = KeysOf(kDustFormat);

const FormatKeys kBossKeys = KeysOf(kBossFormat);
