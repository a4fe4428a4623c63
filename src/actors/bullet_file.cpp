// Reading bullet definitions: data\gameDetail\bullet\<name>.txt and the slot list that names
// them.
#include "actors/actor_formats.h"
#include "actors/actors.h"
#include "actors/bullets.h"
#include "actors/effects.h"
#include "media/text_file.h"
#include "shared/routine_table.h"

// What reading one file fills: the type, and the names it loads once the file is closed.
struct BulletLoad {
    // The type being read into; most "#DATA" lines write straight into its fields.
    BulletType* record = nullptr;
    // Kept as text and loaded only after the file closes. An unset name leaves the type with no
    // animation.
    NameRecord animation;
    NameRecord sound;
    // Which routine data block the i1..f3 lines fill: the value of the most recent block line, and
    // 0 before any block line.
    int block = 0;  // the routine data block a section fills
};

namespace {

// A block line of 1 selects the second block; any other value selects the first.
constexpr int kSecondBlock = 1;

using Line = FormatLine<BulletLoad>;

// Reads load.block at each call, so every value goes into whichever block was last chosen.
BulletRoutineData& Block(BulletLoad& load) {
    return load.record->routineData[load.block];
}

constexpr Line kMainLines[] = {
    // "-": an unseen bullet (a blast that only hurts).
    {{.what = "animation", .kind = ValueKind::Text, .names = Names::Animation, .noName = NoName::Allowed},
     [](BulletLoad& load, const LineValue& value) { load.animation = value.text; }},
    {{.what = "hit radius", .kind = ValueKind::Decimal, .range = {0, kLargestDecimal}},
     Into<&BulletType::hitRadius>},
    {{.what = "spare", .kind = ValueKind::Decimal}, Into<&BulletType::spareValue>},
    {{.what = "speed", .kind = ValueKind::Decimal}, Into<&BulletType::speed>},
    {{.what = "damage", .range = {0, kLargestWhole}}, Into<&BulletType::baseDamage>},
    {{.what = "damage per level", .range = {0, kLargestWhole}}, Into<&BulletType::damagePerLevel>},
    // Unsigned: the live bullet bound still holds for one that never ends.
    {{.what = "lifetime", .range = {0, kLargestWhole}, .note = "a negative lifetime never ends"},
     Into<&BulletType::lifetime>},
    {{.what = "flight routine",
      .known = ChoosesOrNone<ChooseBulletRoutine>,
      .unknown = "unknown flight routine %d"},
     [](BulletLoad& load, const LineValue& value) {
         // Stored on the type; SpawnBullet copies it into each new bullet, and UpdateBullet calls
         // it every frame.
         load.record->extraRoutine = ChooseBulletRoutine(value.whole);
     }},
    {{.what = "hit routine", .known = ChoosesOrNone<ChooseHitRoutine>, .unknown = "unknown hit routine %d"},
     [](BulletLoad& load, const LineValue& value) {
         load.record->hitRoutine = ChooseHitRoutine(value.whole);
     }},
};

// Any number of sections; a later one for the same block overwrites an earlier one.
constexpr Line kRoutineDataLines[] = {
    {{.what = "routine data block", .range = {0, 1}},
     [](BulletLoad& load, const LineValue& value) { load.block = value.whole == kSecondBlock ? 1 : 0; }},
    {{.what = "i1"}, [](BulletLoad& load, const LineValue& value) { Block(load).i1 = value.whole; }},
    {{.what = "i2"}, [](BulletLoad& load, const LineValue& value) { Block(load).i2 = value.whole; }},
    {{.what = "i3"}, [](BulletLoad& load, const LineValue& value) { Block(load).i3 = value.whole; }},
    {{.what = "f1", .kind = ValueKind::Decimal},
     [](BulletLoad& load, const LineValue& value) { Block(load).f1 = value.decimal; }},
    {{.what = "f2", .kind = ValueKind::Decimal},
     [](BulletLoad& load, const LineValue& value) { Block(load).f2 = value.decimal; }},
    {{.what = "f3", .kind = ValueKind::Decimal},
     [](BulletLoad& load, const LineValue& value) { Block(load).f3 = value.decimal; }},
};

// The extra bullets are released on expiry, on a hit, or both (1 each).
constexpr Line kExtraLines[] = {
    {{.what = "extra bullet",
      .kind = ValueKind::Text,
      .names = Names::Bullet,
      .noName = NoName::Reported,
      .none = "names no extra bullet"},
     Into<&BulletType::extraName>},
    {{.what = "on expiry"}, Into<&BulletType::extraOnExpiry>},
    {{.what = "on hit"}, Into<&BulletType::extraOnHit>},
};

// A way count above kFanWayCap is clamped to it. ReleaseExtraBullets caps the count again when it
// fans out the extra bullets.
constexpr Line kFanLines[] = {
    {{.what = "way count", .range = {0, kFanWayCap}, .clamp = {0, kFanWayCap}}, Into<&BulletType::fanWays>},
    {{.what = "spacing", .kind = ValueKind::Decimal}, Into<&BulletType::fanSpacing>},
};

constexpr Line kEffectLines[] = {
    {{.what = "effect", .kind = ValueKind::Text, .names = Names::Effect, .noName = NoName::Allowed},
     [](BulletLoad& load, const LineValue& value) {
         // Resolved during the read, unlike the animation and sound. A "-" leaves the effect as
         // reset, so ShowBulletEffect creates no effect.
         if (value.text.set) load.record->effect = FindEffectType(value.text.text);
     }},
};

constexpr Line kSoundLines[] = {
    {{.what = "sound", .kind = ValueKind::Text, .names = Names::Sound, .noName = NoName::Allowed},
     [](BulletLoad& load, const LineValue& value) { load.sound = value.text; }},
};

// The multiway section names "#EXTRA_DATA_EXTRABULLET" as its required predecessor, since a fan
// only shapes extra bullets that section defines.
constexpr FormatSection<BulletLoad> kSections[] = {
    {.tag = "#DATA", .lines = kMainLines, .required = true, .missing = "the bullet does not load"},
    {.tag = "#OK_fixedDispAngle",
     .use = SectionUse::Flag,
     .done = [](BulletLoad& load) { load.record->fixedDisplayAngle = true; }},
    {.tag = "#EXTRA_DATA_ROUTINE_DATA", .use = SectionUse::Every, .lines = kRoutineDataLines},
    {.tag = "#EXTRA_DATA_EXTRABULLET",
     .lines = kExtraLines,
     .done = [](BulletLoad& load) { load.record->extraSection = true; }},
    {.tag = "#EXTRA_DATA_EXTRABULLET_MULTIWAYS",
     .lines = kFanLines,
     .done = [](BulletLoad& load) { load.record->fan = true; },
     .after = "#EXTRA_DATA_EXTRABULLET"},
    {.tag = "#EXTRA_DATA_EFFECT", .lines = kEffectLines},
    {.tag = "#EXTRA_DATA_SOUND", .lines = kSoundLines},
};

// Frees the animation only when it was loaded, then clears every field, including inUse and the
// extra bullet link.
void ResetBulletType(BulletType& record) {
    if (record.animation.loaded) FreeAnimation(record.animation);
    record = BulletType{};
}

// Stops at the first free record, so it only reaches types loaded one after another from the start
// of the table. A type without an extra section, or whose section has no name, keeps a null
// extraType; UpdateBullet then releases nothing.
void ResolveExtraBullets() {
    for (BulletType& type : gActors.bulletTypes) {
        if (!type.inUse) break;
        if (type.extraSection && type.extraName.set) type.extraType = FindBulletType(type.extraName.text);
    }
}

}  // namespace

const FormatTable<BulletLoad> kBulletFormat = kSections;

// The record is reset first, so a failed read returns -1 with the record still free. The animation
// and sound are loaded only after the file has been read in full.
int LoadBulletType(BulletType& record, const char* name) {
    ResetBulletType(record);
    TextFile file = OpenDataFile(kBulletDirectory, name, ".txt");
    BulletLoad load{.record = &record};
    if (!ReadFormat(file, kBulletFormat, load)) return -1;
    CloseTextFile(file);
    if (load.animation.set) LoadAnimation(load.animation.text, record.animation);
    if (load.sound.set) BindSoundEffect(record.sound, load.sound.text);
    SetName(record.name, name);
    record.inUse = true;
    return 0;
}

// Live bullets and all types are cleared before loading. The halo is loaded, then each type named
// in the slot list in turn.
void LoadBulletSlotList() {
    ClearBullets();
    LoadBulletHalo();
    LoadSlotList(kBulletDirectory, gActors.bulletTypes, LoadBulletType);
    // After the whole list: a type may release one listed later, or itself.
    ResolveExtraBullets();
}

// Live bullets go first because each one holds a pointer to its type, and the types are reset
// right after.
void ClearBullets() {
    gActors.bullets.Clear();
    for (BulletType& type : gActors.bulletTypes) ResetBulletType(type);
    FreeBulletHalo();
}

// Looks only among the loaded types; unknown names yield null.
const BulletType* FindBulletType(const char* name) {
    return FindLoadedByName(gActors.bulletTypes, name);
}
