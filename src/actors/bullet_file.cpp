// Reading bullet definitions: data\gameDetail\bullet\<name>.txt and the slot list that names
// them.
#include <algorithm>
#include <cstring>

#include "actors/actors.h"
#include "actors/bullets.h"
#include "actors/effects.h"
#include "kit/kit.h"
#include "media/text_file.h"

namespace {

constexpr int kReleaseFlag = 1;
constexpr int kSecondBlock = 1;

void ResetBulletType(BulletType& record) {
    if (record.animation.loaded) FreeAnimation(record.animation);
    record = BulletType{};
}

void ReadMainSection(TextFile& file, BulletType& record, NameRecord& animationName) {
    ReadTextLine(file, animationName);
    record.hitRadius = ReadDecimalLine(file);
    record.spareValue = ReadDecimalLine(file);
    record.speed = ReadDecimalLine(file);
    record.baseDamage = ReadIntLine(file);
    record.damagePerLevel = ReadIntLine(file);
    // Unsigned: a negative lifetime is one that never ends (the live bullet bound still holds).
    record.lifetime = static_cast<std::uint32_t>(ReadIntLine(file));
    record.extraRoutine = ChooseBulletRoutine(ReadIntLine(file));
    record.hitRoutine = ChooseHitRoutine(ReadIntLine(file));
}

// Any number of sections, each found after the one before; a later one for the same block
// overwrites an earlier one.
void ReadRoutineData(TextFile& file, BulletType& record) {
    if (FindSectionFromStart(file, "#EXTRA_DATA_ROUTINE_DATA") != 0) return;
    do {
        BulletRoutineData& data = record.routineData[ReadIntLine(file) == kSecondBlock ? 1 : 0];
        ReadRoutineNumbers(file, data);
    } while (FindSection(file, "#EXTRA_DATA_ROUTINE_DATA") == 0);
}

void ReadExtraBullets(TextFile& file, BulletType& record) {
    if (FindSectionFromStart(file, "#EXTRA_DATA_EXTRABULLET") != 0) return;
    record.extraSection = true;
    ReadTextLine(file, record.extraName);
    record.extraOnExpiry = ReadIntLine(file) == kReleaseFlag;
    record.extraOnHit = ReadIntLine(file) == kReleaseFlag;
    if (FindSectionFromStart(file, "#EXTRA_DATA_EXTRABULLET_MULTIWAYS") != 0) return;
    record.fan = true;
    record.fanWays =
        static_cast<std::uint32_t>(std::clamp(ReadIntLine(file), 0, static_cast<int>(kFanWayCap)));
    record.fanSpacing = ReadDecimalLine(file);
}

void ResolveExtraBullets() {
    for (BulletType& type : gActors.bulletTypes) {
        if (!type.inUse) break;
        if (type.extraSection && type.extraName.set) type.extraType = FindBulletType(type.extraName.text);
    }
}

}  // namespace

int LoadBulletType(BulletType& record, const char* name) {
    ResetBulletType(record);
    TextFile file = OpenDefinition(kBulletDirectory, name);
    if (file.handle == 0) return -1;
    NameRecord animationName;
    NameRecord soundName;
    ReadMainSection(file, record, animationName);
    record.fixedDisplayAngle = FindSectionFromStart(file, "#OK_fixedDispAngle") == 0;
    ReadRoutineData(file, record);
    ReadExtraBullets(file, record);
    if (FindSectionFromStart(file, "#EXTRA_DATA_EFFECT") == 0) {
        NameRecord effect;
        ReadTextLine(file, effect);
        if (effect.set) record.effect = FindEffectType(effect.text);
    }
    if (FindSectionFromStart(file, "#EXTRA_DATA_SOUND") == 0) ReadTextLine(file, soundName);
    CloseTextFile(file);
    if (animationName.set) LoadAnimation(animationName.text, record.animation);
    if (soundName.set) BindSoundEffect(record.sound, soundName.text);
    SetName(record.name, name);
    record.inUse = true;
    return 0;
}

void LoadBulletSlotList() {
    ClearBullets();
    LoadBulletHalo();
    LoadSlotList(kBulletDirectory, gActors.bulletTypes, LoadBulletType);
    // After the whole list: a type may release one listed later, or itself.
    ResolveExtraBullets();
}

void ClearBullets() {
    gActors.bullets.Clear();
    for (BulletType& type : gActors.bulletTypes) ResetBulletType(type);
    FreeBulletHalo();
}

const BulletType* FindBulletType(const char* name) {
    return FindLoadedByName(gActors.bulletTypes, name);
}
