// Reading a unit definition: data\gameDetail\unit\<name>.txt.
#include <algorithm>

#include "actors/effects.h"
#include "actors/unit_routines.h"
#include "actors/units.h"
#include "kit/kit.h"
#include "media/text_file.h"

namespace {

// The armed line counts only when it reads exactly 1; any other number leaves the type unarmed.
constexpr int kArmedFlag = 1;
constexpr int kRemovedOffScreenFlag = 1;

// Frees a loaded animation before wiping the record, so loading into a slot already in use does
// not leak it; a load that then fails leaves the record reset and not in use.
void ResetUnitType(UnitType& record) {
    if (record.animation.loaded) FreeDirectionalAnimation(record.animation);
    record = UnitType{};
}

// The lines are read in this fixed order, each read taking the next line, so adding or moving a
// line shifts every field after it; the animation name is handed back and loaded by the caller
// after the file is closed.
void ReadMainSection(TextFile& file, UnitType& record, NameRecord& animationName) {
    ReadTextLine(file, animationName);
    record.side = ReadIntLine(file);
    record.spareLevel = ReadIntLine(file);
    record.baseHitPoints = ReadIntLine(file);
    record.baseDefence = ReadIntLine(file);
    record.baseExperienceNeeded = ReadIntLine(file);
    record.hitPointsPerLevel = ReadIntLine(file);
    record.defencePerLevel = ReadIntLine(file);
    record.experienceStep = ReadIntLine(file);
    record.radius = ReadDecimalLine(file);
    record.spareValue = ReadDecimalLine(file);
    record.speed = ReadDecimalLine(file);
    // An unknown routine number gives no routine, and the unit then moves only by pushes.
    record.aiRoutine = ChooseUnitRoutine(ReadIntLine(file));
    record.armed = ReadIntLine(file) == kArmedFlag;
    record.offScreenRoutine = ReadIntLine(file) == kRemovedOffScreenFlag ? RemoveWhenOffScreen : nullptr;
    ReadTextLine(file, record.weaponName);
    record.scoreValue = ReadIntLine(file);
    record.foodKind = ReadIntLine(file);
    record.foodCount = ReadIntLine(file);
}

// Any number of sections, each found after the one before; a later one for the same block
// overwrites an earlier one.
void ReadRoutineData(TextFile& file, UnitType& record) {
    // Without a first section the blocks keep their reset values.
    if (FindSectionFromStart(file, "#EXTRA_DATA_AI_ROUTINE_DATA") != 0) return;
    do {
        const int selector = ReadIntLine(file);
        // Selector 1 or 2 fills that block; every other number, such as 0, 7 or -3, fills block 0.
        AiRoutineData& data = record.aiData[selector == 1 || selector == 2 ? selector : 0];
        ReadRoutineNumbers(file, data);
        NameRecord point;
        ReadTextLine(file, point);
        data.point = ParseMotionValue(point);
    } while (FindSection(file, "#EXTRA_DATA_AI_ROUTINE_DATA") == 0);
}

// A line that is not set gives null, and so does a name no loaded effect type has, so effect types
// must be loaded before unit types.
const EffectType* ReadEffectName(TextFile& file) {
    NameRecord name;
    ReadTextLine(file, name);
    return name.set ? FindEffectType(name.text) : nullptr;
}

// Each section is searched from the start of the file, so their order in the file does not matter;
// a missing section keeps the reset default.
void ReadOptionalSections(TextFile& file, UnitType& record) {
    ReadRoutineData(file, record);
    if (FindSectionFromStart(file, "#EXTRA_DATA_EFFECT") == 0) {
        record.appearEffect = ReadEffectName(file);
        record.deathEffect = ReadEffectName(file);
    }
    if (FindSectionFromStart(file, "#EXTRA_DATA_DUST") == 0) record.dustAmount = ReadDecimalLine(file);
    if (FindSectionFromStart(file, "#EXTRA_WEAPON_DROP_UNIT") == 0) {
        record.dropsWeapon = true;
        record.weaponDropChance = ReadDecimalLine(file);
    }
    if (FindSectionFromStart(file, "#OK_FLOATING_UNIT") == 0) record.floating = true;
}

}  // namespace

// Returns -1 with the record reset and not in use when the file cannot be opened, otherwise 0.
int LoadUnitType(UnitType& record, const char* name) {
    ResetUnitType(record);
    TextFile file = OpenDefinition(kUnitDirectory, name);
    if (file.handle == 0) return -1;
    NameRecord animationName;
    ReadMainSection(file, record, animationName);
    ReadOptionalSections(file, record);
    CloseTextFile(file);
    if (animationName.set) LoadDirectionalAnimation(record.animation, animationName.text);
    // An unknown weapon leaves the template unarmed; the unit then has nothing to fire.
    if (record.weaponName.set) AttachWeapon(record.weaponName.text, record.weaponTemplate);
    // The weapon routine follows the armed flag alone, whether or not a weapon was attached.
    if (record.armed) record.weaponRoutine = RunUnitWeapon;
    SetName(record.name, name);
    record.inUse = true;
    return 0;
}
