// Reading weapon definitions: data\gameDetail\weapon\<name>.txt and the slot list that names
// them.
#include <cstring>

#include "actors/actor_formats.h"
#include "actors/actors.h"
#include "actors/bullets.h"
#include "actors/effects.h"
#include "actors/weapons.h"
#include "media/text_file.h"
#include "shared/routine_table.h"

// What reading one file fills: the type, and the sound it binds once the file is closed.
struct WeaponLoad {
    // The record being filled. LoadWeaponType points it at the caller's record before ReadFormat
    // runs, so every line handler writes through it.
    WeaponType* record = nullptr;
    // The sound name is only kept here while the file is open; LoadWeaponType binds it to the
    // record's fireSound after the file is closed.
    NameRecord sound;
};

namespace {

using Line = FormatLine<WeaponLoad>;

constexpr Line kMainLines[] = {
    {{.what = "bullet",
      .kind = ValueKind::Text,
      .names = Names::Bullet,
      .noName = NoName::Reported,
      .none = "names no bullet: the weapon fires nothing"},
     [](WeaponLoad& load, const LineValue& value) {
         // With no name given, the weapon gets no bullet. UpdateWeapon checks type.bulletType, so
         // such a weapon still picks targets but fires nothing. The lookup only finds bullets
         // already loaded, which is why bullets load before weapons.
         load.record->bulletType = value.text.set ? FindBulletType(value.text.text) : nullptr;
     }},
    {{.what = "fire interval", .range = {0, kLargestWhole}}, Into<&WeaponType::fireInterval>},
    {{.what = "range", .kind = ValueKind::Decimal, .range = {0, kLargestDecimal}}, Into<&WeaponType::range>},
    {{.what = "spread", .kind = ValueKind::Decimal, .range = {0, 6.28318}}, Into<&WeaponType::spread>},
    {{.what = "experience base", .range = {0, kLargestWhole}}, Into<&WeaponType::experienceBase>},
    {{.what = "experience step", .range = {0, kLargestWhole}}, Into<&WeaponType::experienceStep>},
    {{.what = "firing routine",
      .known = ChoosesOrNone<ChooseFiringRoutine>,
      .unknown = "unknown firing routine %d"},
     [](WeaponLoad& load, const LineValue& value) {
         // Codes 1, 2 and 10 give a routine and any other code gives null. With a null routine,
         // UpdateWeapon clears hasTarget and fires nothing.
         load.record->firingRoutine = ChooseFiringRoutine(value.whole);
     }},
};

// A magazine of 0 is outside the reported range but is kept by the clamp. MagazineHasShots then
// tests shotsFired < 0, which is never true, so the weapon never fires.
constexpr Line kReloadLines[] = {
    {{.what = "reload time", .range = {0, kReloadTimeCap}, .clamp = {0, kReloadTimeCap}},
     Into<&WeaponType::reloadTime>},
    {{.what = "magazine",
      .range = {1, kMagazineCap},
      .noteFor = [](long long size) { return size == 0 ? "an empty magazine never fires" : nullptr; },
      .clamp = {0, kMagazineCap}},
     Into<&WeaponType::magazineSize>},
};

// The way count is held to 0..64. FireMultiWay returns at once on 0 ways. For 3 ways with spacing
// 0.2, start is aim + (0.2·0.5·2 − 2·0.2) = aim − 0.2, so the shots leave at aim − 0.2, aim and
// aim + 0.2, each with its own spread deviation.
constexpr Line kWayLines[] = {
    {{.what = "way count", .range = {0, kWayCountCap}, .clamp = {0, kWayCountCap}},
     Into<&WeaponType::wayCount>},
    {{.what = "spacing", .kind = ValueKind::Decimal}, Into<&WeaponType::waySpacing>},
};

constexpr Line kEffectLines[] = {
    {{.what = "effect", .kind = ValueKind::Text, .names = Names::Effect, .noName = NoName::Allowed},
     [](WeaponLoad& load, const LineValue& value) {
         // An effect line with no name leaves muzzleEffect null, which is the reset default.
         if (value.text.set) load.record->muzzleEffect = FindEffectType(value.text.text);
     }},
};

constexpr Line kSoundLines[] = {
    {{.what = "sound", .kind = ValueKind::Text, .names = Names::Sound, .noName = NoName::Allowed},
     [](WeaponLoad& load, const LineValue& value) { load.sound = value.text; }},
};

// A cell of the itemMarks picture, or -1 for none: the checker counts the cells.
constexpr Line kItemMarkLines[] = {
    {{.what = "item mark"}, Into<&WeaponType::itemMark>},
};

// Only #DATA is required; without it ReadFormat fails and the load returns -1. Sections left out
// keep the WeaponType defaults (reload time 1, magazine 16, one way). The done callbacks set
// usesReload and multiWaySection only when their section is present.
constexpr FormatSection<WeaponLoad> kSections[] = {
    {.tag = "#DATA", .lines = kMainLines, .required = true, .missing = "the weapon does not load"},
    {.tag = "#EXTRA_DATA_USE_RELOAD",
     .lines = kReloadLines,
     .done = [](WeaponLoad& load) { load.record->usesReload = true; }},
    {.tag = "#EXTRA_DATA_MULTIWAYSSHOT",
     .lines = kWayLines,
     .done = [](WeaponLoad& load) { load.record->multiWaySection = true; }},
    {.tag = "#EXTRA_DATA_EFFECT", .lines = kEffectLines},
    {.tag = "#EXTRA_DATA_SOUND", .lines = kSoundLines},
    {.tag = "#EXTRA_DATA_ITEM_MARK", .lines = kItemMarkLines},
};

}  // namespace

const FormatTable<WeaponLoad> kWeaponFormat = kSections;

void ResetWeaponTable() {
    for (WeaponType& type : gActors.weaponTypes) type = WeaponType{};
}

int LoadWeaponType(WeaponType& record, const char* name) {
    // Resetting first means fields the file leaves out keep their defaults, and a failed read
    // leaves inUse false.
    record = WeaponType{};
    TextFile file = OpenDataFile(kWeaponDirectory, name, ".txt");
    WeaponLoad load{.record = &record};
    if (!ReadFormat(file, kWeaponFormat, load)) return -1;
    CloseTextFile(file);
    // The sound is bound only after the file is closed, and only when a name was read.
    if (load.sound.set) BindSoundEffect(record.fireSound, load.sound.text);
    SetName(record.name, name);
    // inUse is set last, so FindWeaponType and AttachWeapon skip the record until it is fully
    // loaded.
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
        // This is a linear scan where the first in-use record with the name wins. Records not in
        // use are skipped even if their name matches.
        if (!type.inUse || std::strcmp(type.name.text, name) != 0) continue;
        weapon.inUse = true;
        weapon.type = &type;
        // The routine, fire interval and reload time are copied from the type. Level, experience,
        // targetSide and shooter are left as the caller set them.
        weapon.firingRoutine = type.firingRoutine;
        weapon.currentTarget = WeaponTarget{};
        // With the timer at 0, the first fire check comes after fireInterval counted frames; for
        // example, an interval of 30 fires first on the 30th frame the holder is not entering.
        weapon.fireTimer = 0;
        weapon.fireInterval = static_cast<std::uint32_t>(type.fireInterval);
        weapon.experienceNeeded = type.experienceBase;
        weapon.reloadCountdown = 0;
        weapon.reloadTime = type.reloadTime;
        return 0;
    }
    // The weapon is left untouched when no loaded type has the name.
    return -1;
}
