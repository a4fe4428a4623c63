// Reading a boss definition: data\gameDetail\bossUnit\<name>.txt, and resetting the records.
#include <cstring>

#include "actors/actors.h"
#include "actors/boss_units.h"
#include "kit/kit.h"
#include "media/text_file.h"

namespace {

// What the file names, resolved once it is closed.
struct BossNames {
    NameRecord body;
    NameRecord animations[kBossSlots];
    NameRecord weapons[kBossSlots];
    NameRecord unitTypes[kBossSlots];
};

void FreeUnitType(UnitType& type) {
    if (type.animation.loaded) FreeDirectionalAnimation(type.animation);
    type = UnitType{};
}

// Every section of one kind, found one after another from the start of the file; each holds a
// slot and a name, a later one for the same slot replacing the name. A slot outside 0-2 has
// no place to go: its section is passed over.
void ReadSlotSections(TextFile& file, const char* tag, NameRecord (&names)[kBossSlots]) {
    if (FindSectionFromStart(file, tag) != 0) return;
    do {
        const int slot = ReadIntLine(file);
        NameRecord name;
        ReadTextLine(file, name);
        if (slot >= 0 && slot < kBossSlots) names[slot] = name;
    } while (FindSection(file, tag) == 0);
}

void ResolveNames(BossUnit& boss, const BossNames& names) {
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

void ResetBossTable() {
    for (BossUnit& boss : gActors.bosses) ResetBoss(boss);
}

int LoadBoss(BossUnit& boss, const char* name) {
    ResetBoss(boss);
    TextFile file = OpenDefinition(kBossDirectory, name);
    if (file.handle == 0) return -1;
    BossNames names;
    ReadTextLine(file, names.body);
    boss.routine = ChooseBossRoutine(ReadIntLine(file));
    boss.level = ReadIntLine(file);
    SetName(boss.name, name);
    boss.inUse = true;
    ReadSlotSections(file, "#PLUS_EXTRA_ANIMATION_DATA", names.animations);
    ReadSlotSections(file, "#PLUS_EXTRA_WEAPON_DATA", names.weapons);
    ReadSlotSections(file, "#PLUS_EXTRA_UNITDETAIL_DATA", names.unitTypes);
    CloseTextFile(file);
    ResolveNames(boss, names);
    return 0;
}

BossUnit* FindBossByName(const char* name) {
    for (BossUnit& boss : gActors.bosses)
        if (boss.inUse && std::strcmp(boss.name.text, name) == 0) return &boss;
    return nullptr;
}
