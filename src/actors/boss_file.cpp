// Reading a boss definition: data\gameDetail\bossUnit\<name>.txt, and resetting the records.
#include <cstring>

#include "actors/actor_formats.h"
#include "actors/actors.h"
#include "actors/boss_units.h"
#include "media/text_file.h"
#include "shared/routine_table.h"

// What reading one file fills: the boss, and what the file names, resolved once it is closed.
struct BossLoad {
    // The boss being read into: the "#DATA" lines write its routine and level straight into it,
    // while every other name waits in the fields below until the file is closed.
    BossUnit* record = nullptr;
    NameRecord body;
    // Each array is indexed by slot 0 to kBossSlots-1. A slot whose name stays unset is skipped by
    // ResolveNames, so that slot keeps its reset state.
    NameRecord animations[kBossSlots];
    NameRecord weapons[kBossSlots];
    NameRecord unitTypes[kBossSlots];
    // The slot line stores this value, and the section's done callback then reads it to choose
    // which array entry receives the name.
    int slot = 0;  // the slot a section names
    // Shared by all three kinds of extra section; the done callback copies it into the array for
    // the current slot.
    NameRecord name;
};

namespace {

using Line = FormatLine<BossLoad>;

// The routine line is checked against the known codes before the lambda runs. The lambda then
// stores the function pointer that ChooseBossRoutine returns for that code.
constexpr Line kMainLines[] = {
    {{.what = "body", .kind = ValueKind::Text, .names = Names::Unit},
     [](BossLoad& load, const LineValue& value) { load.body = value.text; }},
    {{.what = "boss routine", .known = Chooses<ChooseBossRoutine>, .unknown = "unknown boss routine %d"},
     [](BossLoad& load, const LineValue& value) { load.record->routine = ChooseBossRoutine(value.whole); }},
    {{.what = "level", .range = {1, kLargestWhole}}, Into<&BossUnit::level>},
};

// Every section of one kind holds a slot and a name, a later one for the same slot replacing
// the name. A slot outside 0-2 has no place to go: its section is passed over.
constexpr LineRule kSlot = {
    .what = "slot", .range = {0, kBossSlots - 1}, .note = "the section is ignored", .dropsSection = true};

// Only ever sees a slot from 0 to 2, because kSlot drops the whole section when its slot is out of
// range.
void SetSlot(BossLoad& load, const LineValue& value) {
    load.slot = value.whole;
}

void SetSlotName(BossLoad& load, const LineValue& value) {
    load.name = value.text;
}

constexpr Line kAnimationLines[] = {
    {kSlot, SetSlot},
    {{.what = "name", .kind = ValueKind::Text, .names = Names::FacingAnimation}, SetSlotName},
};
constexpr Line kWeaponLines[] = {
    {kSlot, SetSlot},
    {{.what = "name", .kind = ValueKind::Text, .names = Names::Weapon}, SetSlotName},
};
constexpr Line kUnitLines[] = {
    {kSlot, SetSlot},
    {{.what = "name", .kind = ValueKind::Text, .names = Names::Unit}, SetSlotName},
};

// Only "#DATA" is required. The three extra kinds may each appear any number of times, and each
// section's done callback stores one slot's name.
constexpr FormatSection<BossLoad> kSections[] = {
    {.tag = "#DATA", .lines = kMainLines, .required = true, .missing = "the boss does not load"},
    {.tag = "#PLUS_EXTRA_ANIMATION_DATA",
     .use = SectionUse::Every,
     .lines = kAnimationLines,
     .done = [](BossLoad& load) { load.animations[load.slot] = load.name; }},
    {.tag = "#PLUS_EXTRA_WEAPON_DATA",
     .use = SectionUse::Every,
     .lines = kWeaponLines,
     .done = [](BossLoad& load) { load.weapons[load.slot] = load.name; }},
    {.tag = "#PLUS_EXTRA_UNITDETAIL_DATA",
     .use = SectionUse::Every,
     .lines = kUnitLines,
     .done = [](BossLoad& load) { load.unitTypes[load.slot] = load.name; }},
};

// Frees the animation only when it was loaded, then wipes the whole type so that it can be loaded
// again.
void FreeUnitType(UnitType& type) {
    if (type.animation.loaded) FreeDirectionalAnimation(type.animation);
    type = UnitType{};
}

// Runs after the file is closed and loads only the names the file set. Weapons are attached by
// name into the boss's own weapon slots.
void ResolveNames(BossUnit& boss, const BossLoad& names) {
    if (names.body.set) LoadUnitType(boss.bodyType, names.body.text);
    for (int i = 0; i < kBossSlots; ++i) {
        if (names.animations[i].set)
            LoadDirectionalAnimation(boss.extraAnimations[i], names.animations[i].text);
        // A weapon that does not attach stays unarmed: it never fires.
        if (names.weapons[i].set) AttachWeapon(names.weapons[i].text, boss.weapons[i]);
        if (names.unitTypes[i].set) LoadUnitType(boss.extraTypes[i], names.unitTypes[i].text);
    }
}

}  // namespace

// Frees loaded resources first, because assigning a fresh BossUnit afterwards would drop the only
// handles to them. The weapons are then set to level 1 and aimed at the heroes.
void ResetBoss(BossUnit& boss) {
    FreeUnitType(boss.bodyType);
    for (int i = 0; i < kBossSlots; ++i) {
        if (boss.extraAnimations[i].loaded) FreeDirectionalAnimation(boss.extraAnimations[i]);
        FreeUnitType(boss.extraTypes[i]);
    }
    boss = BossUnit{};
    for (WeaponInstance& weapon : boss.weapons)
        weapon = WeaponInstance{.level = 1, .targetSide = kAimAtCharacters};
}

// Resets every boss record in the actor table, in use or not.
void ResetBossTable() {
    for (BossUnit& boss : gActors.bosses) ResetBoss(boss);
}

const FormatTable<BossLoad> kBossFormat = kSections;

// The record is reset first, so a failed read returns -1 with the record still free. Names are
// resolved only after the file is closed and the record is marked in use.
int LoadBoss(BossUnit& boss, const char* name) {
    ResetBoss(boss);
    TextFile file = OpenDataFile(kBossDirectory, name, ".txt");
    BossLoad load{.record = &boss};
    if (!ReadFormat(file, kBossFormat, load)) return -1;
    CloseTextFile(file);
    SetName(boss.name, name);
    boss.inUse = true;
    ResolveNames(boss, load);
    return 0;
}

// Free records are skipped, so a stale name left in a free record never matches. The first match
// in table order wins.
BossUnit* FindBossByName(const char* name) {
    for (BossUnit& boss : gActors.bosses)
        if (boss.inUse && std::strcmp(boss.name.text, name) == 0) return &boss;
    return nullptr;
}
