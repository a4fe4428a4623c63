// Reading weapon definitions: data\gameDetail\weapon\<name>.txt and the slot list that names
// them.
#include <algorithm>
#include <cstring>

#include "actors/actors.h"
#include "actors/bullets.h"
#include "actors/effects.h"
#include "actors/weapons.h"
#include "kit/kit.h"
#include "media/text_file.h"

namespace {

void ReadMainSection(TextFile& file, WeaponType& record) {
    NameRecord bullet;
    ReadTextLine(file, bullet);
    record.bulletType = bullet.set ? FindBulletType(bullet.text) : nullptr;
    record.fireInterval = ReadIntLine(file);
    record.range = ReadDecimalLine(file);
    record.spread = ReadDecimalLine(file);
    record.experienceBase = ReadIntLine(file);
    record.experienceStep = ReadIntLine(file);
    record.firingRoutine = ChooseFiringRoutine(ReadIntLine(file));
}

void ReadOptionalSections(TextFile& file, WeaponType& record, NameRecord& soundName) {
    if (FindSectionFromStart(file, "#EXTRA_DATA_USE_RELOAD") == 0) {
        record.usesReload = true;
        record.reloadTime = std::clamp(ReadIntLine(file), 0, kReloadTimeCap);
        record.magazineSize = std::clamp(ReadIntLine(file), 0, kMagazineCap);
    }
    if (FindSectionFromStart(file, "#EXTRA_DATA_MULTIWAYSSHOT") == 0) {
        record.multiWaySection = true;
        record.wayCount =
            static_cast<std::uint32_t>(std::clamp(ReadIntLine(file), 0, static_cast<int>(kWayCountCap)));
        record.waySpacing = ReadDecimalLine(file);
    }
    if (FindSectionFromStart(file, "#EXTRA_DATA_EFFECT") == 0) {
        NameRecord effect;
        ReadTextLine(file, effect);
        if (effect.set) record.muzzleEffect = FindEffectType(effect.text);
    }
    if (FindSectionFromStart(file, "#EXTRA_DATA_SOUND") == 0) ReadTextLine(file, soundName);
    if (FindSectionFromStart(file, "#EXTRA_DATA_ITEM_MARK") == 0) record.itemMark = ReadIntLine(file);
}

}  // namespace

void ResetWeaponTable() {
    for (WeaponType& type : gActors.weaponTypes) type = WeaponType{};
}

int LoadWeaponType(WeaponType& record, const char* name) {
    record = WeaponType{};
    TextFile file = OpenDefinition(kWeaponDirectory, name);
    if (file.handle == 0) return -1;
    NameRecord soundName;
    ReadMainSection(file, record);
    ReadOptionalSections(file, record, soundName);
    CloseTextFile(file);
    if (soundName.set) BindSoundEffect(record.fireSound, soundName.text);
    SetName(record.name, name);
    record.inUse = true;
    return 0;
}

void LoadWeaponSlotList() {
    ResetWeaponTable();
    LoadSlotList(kWeaponDirectory, gActors.weaponTypes, LoadWeaponType);
}

const WeaponType* FindWeaponType(const char* name) {
    return FindLoadedByName(gActors.weaponTypes, name);
}

int AttachWeapon(const char* name, WeaponInstance& weapon) {
    for (const WeaponType& type : gActors.weaponTypes) {
        if (!type.inUse || std::strcmp(type.name.text, name) != 0) continue;
        weapon.inUse = true;
        weapon.type = &type;
        weapon.firingRoutine = type.firingRoutine;
        weapon.currentTarget = WeaponTarget{};
        weapon.fireTimer = 0;
        weapon.fireInterval = static_cast<std::uint32_t>(type.fireInterval);
        weapon.experienceNeeded = type.experienceBase;
        weapon.reloadCountdown = 0;
        weapon.reloadTime = type.reloadTime;
        return 0;
    }
    return -1;
}
