// Reading a unit definition: data\gameDetail\unit\<name>.txt.
#include "actors/actor_formats.h"
#include "actors/effects.h"
#include "actors/unit_routines.h"
#include "actors/units.h"
#include "media/text_file.h"
#include "shared/routine_table.h"

// What reading one file fills: the type, and the animation it loads once the file is closed.
struct UnitLoad {
    UnitType* record = nullptr;
    NameRecord animation;
    int block = 0;  // the routine data block a section fills
};

namespace {

using Line = FormatLine<UnitLoad>;

AiRoutineData& Block(UnitLoad& load) {
    return load.record->aiData[load.block];
}

const EffectType* EffectNamed(const LineValue& value) {
    return value.text.set ? FindEffectType(value.text.text) : nullptr;
}

bool KnownSide(int side) {
    return side == kPlayerSide || side == kEnemySide || side == kObjectSide;
}

constexpr Line kMainLines[] = {
    {{.what = "animation",
      .kind = ValueKind::Text,
      .names = Names::FacingAnimation,
      .noName = NoName::Reported,
      .none = "names no animation: nothing is drawn"},
     [](UnitLoad& load, const LineValue& value) { load.animation = value.text; }},
    {{.what = "side",
      .known = KnownSide,
      .unknown = "side %d is none of 0 (the heroes), 1 (critters) and 16 (objects)"},
     Into<&UnitType::side>},
    {{.what = "spare level"}, Into<&UnitType::spareLevel>},
    {{.what = "hit points", .range = {0, kLargestWhole}}, Into<&UnitType::baseHitPoints>},
    {{.what = "defence", .range = {0, kLargestWhole}}, Into<&UnitType::baseDefence>},
    {{.what = "experience", .range = {0, kLargestWhole}}, Into<&UnitType::baseExperienceNeeded>},
    {{.what = "hit points per level", .range = {0, kLargestWhole}}, Into<&UnitType::hitPointsPerLevel>},
    {{.what = "defence per level", .range = {0, kLargestWhole}}, Into<&UnitType::defencePerLevel>},
    {{.what = "experience per level", .range = {0, kLargestWhole}}, Into<&UnitType::experienceStep>},
    {{.what = "radius", .kind = ValueKind::Decimal, .range = {0, kLargestDecimal}}, Into<&UnitType::radius>},
    {{.what = "spare", .kind = ValueKind::Decimal}, Into<&UnitType::spareValue>},
    {{.what = "speed", .kind = ValueKind::Decimal, .range = {0, kLargestDecimal}}, Into<&UnitType::speed>},
    {{.what = "routine", .known = ChoosesOrNone<ChooseUnitRoutine>, .unknown = "unknown routine %d"},
     [](UnitLoad& load, const LineValue& value) { load.record->aiRoutine = ChooseUnitRoutine(value.whole); }},
    // Armed units run their weapon each frame.
    {{.what = "armed", .range = {0, 1}}, Into<&UnitType::armed>},
    {{.what = "off screen", .range = {0, 1}},
     [](UnitLoad& load, const LineValue& value) {
         load.record->offScreenRoutine = value.whole == 1 ? RemoveWhenOffScreen : nullptr;
     }},
    {{.what = "weapon", .kind = ValueKind::Text, .names = Names::Weapon, .noName = NoName::Allowed},
     Into<&UnitType::weaponName>},
    {{.what = "score", .range = {0, kLargestWhole}}, Into<&UnitType::scoreValue>},
    // Its kinds are the game's foods: the checker asks the game for them.
    {{.what = "food kind"}, Into<&UnitType::foodKind>},
    {{.what = "food count", .range = {0, kFoodDropCap}}, Into<&UnitType::foodCount>},
};

// Any number of sections; a later one for the same block overwrites an earlier one. Block 0
// feeds the unit's own routine; any number but 1 and 2 is block 0.
constexpr Line kRoutineDataLines[] = {
    {{.what = "routine data block", .range = {0, 2}},
     [](UnitLoad& load, const LineValue& value) {
         load.block = value.whole == 1 || value.whole == 2 ? value.whole : 0;
     }},
    {{.what = "i1"}, [](UnitLoad& load, const LineValue& value) { Block(load).i1 = value.whole; }},
    {{.what = "i2"}, [](UnitLoad& load, const LineValue& value) { Block(load).i2 = value.whole; }},
    {{.what = "i3"}, [](UnitLoad& load, const LineValue& value) { Block(load).i3 = value.whole; }},
    {{.what = "f1", .kind = ValueKind::Decimal},
     [](UnitLoad& load, const LineValue& value) { Block(load).f1 = value.decimal; }},
    {{.what = "f2", .kind = ValueKind::Decimal},
     [](UnitLoad& load, const LineValue& value) { Block(load).f2 = value.decimal; }},
    {{.what = "f3", .kind = ValueKind::Decimal},
     [](UnitLoad& load, const LineValue& value) { Block(load).f3 = value.decimal; }},
    {{.what = "point", .kind = ValueKind::Point},
     [](UnitLoad& load, const LineValue& value) { Block(load).point = value.point; }},
};

constexpr Line kEffectLines[] = {
    {{.what = "appear effect", .kind = ValueKind::Text, .names = Names::Effect, .noName = NoName::Allowed},
     [](UnitLoad& load, const LineValue& value) { load.record->appearEffect = EffectNamed(value); }},
    {{.what = "death effect", .kind = ValueKind::Text, .names = Names::Effect, .noName = NoName::Allowed},
     [](UnitLoad& load, const LineValue& value) { load.record->deathEffect = EffectNamed(value); }},
};

constexpr Line kDustLines[] = {
    {{.what = "dust amount", .kind = ValueKind::Decimal, .range = {0, kLargestDecimal}},
     Into<&UnitType::dustAmount>},
};

constexpr Line kDropLines[] = {
    {{.what = "weapon drop chance", .kind = ValueKind::Decimal, .range = {0, 1}},
     Into<&UnitType::weaponDropChance>},
};

constexpr FormatSection<UnitLoad> kSections[] = {
    {.tag = "#DATA", .lines = kMainLines, .required = true, .missing = "the unit does not load"},
    {.tag = "#EXTRA_DATA_AI_ROUTINE_DATA", .use = SectionUse::Every, .lines = kRoutineDataLines},
    {.tag = "#EXTRA_DATA_EFFECT", .lines = kEffectLines},
    {.tag = "#EXTRA_DATA_DUST", .lines = kDustLines},
    {.tag = "#EXTRA_WEAPON_DROP_UNIT",
     .lines = kDropLines,
     .done = [](UnitLoad& load) { load.record->dropsWeapon = true; }},
    {.tag = "#OK_FLOATING_UNIT",
     .use = SectionUse::Flag,
     .done = [](UnitLoad& load) { load.record->floating = true; }},
};

void ResetUnitType(UnitType& record) {
    if (record.animation.loaded) FreeDirectionalAnimation(record.animation);
    record = UnitType{};
}

}  // namespace

const FormatTable<UnitLoad> kUnitFormat = kSections;

int LoadUnitType(UnitType& record, const char* name) {
    ResetUnitType(record);
    TextFile file = OpenDataFile(kUnitDirectory, name, ".txt");
    UnitLoad load{.record = &record};
    if (!ReadFormat(file, kUnitFormat, load)) return -1;
    CloseTextFile(file);
    if (load.animation.set) LoadDirectionalAnimation(record.animation, load.animation.text);
    // An unknown weapon leaves the template unarmed; the unit then has nothing to fire.
    if (record.weaponName.set) AttachWeapon(record.weaponName.text, record.weaponTemplate);
    if (record.armed) record.weaponRoutine = RunUnitWeapon;
    SetName(record.name, name);
    record.inUse = true;
    return 0;
}
