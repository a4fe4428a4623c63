// Checking the actors' definitions: effects, bullets, weapons, units, bosses and dust, each
// against the routine tables and caps of the loaders that read them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "actors/boss_units.h"
#include "actors/bullets.h"
#include "actors/dust.h"
#include "actors/effects.h"
#include "actors/unit_routines.h"
#include "actors/units.h"
#include "actors/weapons.h"
#include "check/check_formats.h"
#include "game/items.h"

namespace {

constexpr int kBossExtraSlots = kBossSlots;
// The one divided picture that shows weapons' item marks.
constexpr char kItemMarks[] = "itemMarks";
// Unit routines that read their data block's decimals.
constexpr int kSpeedingUp = 2;
constexpr int kWandering = 5;
// The firing routine that reads the way count.
constexpr int kFanOfWays = 10;

std::string Path(const char* directory, const std::string& name) {
    return CheckFolder(directory) + name + ".txt";
}

// A name a section may leave out ("-" or nothing).
void OptionalListed(DataCheck& check, const CheckedText& text, const Section& section, int value,
                    Listed kind) {
    const auto name = NameAt(check, text, section, value);
    if (name && !IsNone(*name)) NamesListed(check, text, LineOf(section, value), *name, kind);
}

void OptionalSound(DataCheck& check, const CheckedText& text, const Section& section, int value) {
    const auto name = NameAt(check, text, section, value);
    if (name && !IsNone(*name)) NamesSound(check, text, LineOf(section, value), *name);
}

void RequiredAnimation(DataCheck& check, const CheckedText& text, const Section& section, int value,
                       bool directional) {
    const auto name = NameAt(check, text, section, value);
    if (!name) return;
    if (IsNone(*name))
        ReportAt(check, text, LineOf(section, value), "names no animation: nothing is drawn");
    else
        NamesAnimation(check, text, LineOf(section, value), *name, directional);
}

void Flag(DataCheck& check, const CheckedText& text, const Section& section, int value, const char* what) {
    if (const auto flag = IntAt(check, text, section, value))
        ExpectRange(check, text, LineOf(section, value), what, *flag, 0, 1);
}

void AtLeast(DataCheck& check, const CheckedText& text, const Section& section, int value, const char* what,
             long long low) {
    if (const auto number = IntAt(check, text, section, value))
        ExpectRange(check, text, LineOf(section, value), what, *number, low, INT32_MAX);
}

void AtLeastF(DataCheck& check, const CheckedText& text, const Section& section, int value, const char* what,
              float low) {
    if (const auto number = DecimalAt(check, text, section, value))
        ExpectRangeF(check, text, LineOf(section, value), what, *number, low, 3.4e38f);
}

// A factor applied every frame that must shrink what it is applied to, or it never runs out.
void Shrinking(DataCheck& check, const CheckedText& text, const Section& section, int value,
               const char* what) {
    const auto factor = DecimalAt(check, text, section, value);
    if (factor && (*factor < 0 || *factor >= 1))
        ReportAt(check, text, LineOf(section, value),
                 std::string(what) + " " + std::to_string(*factor) +
                     " is out of range (0 to below 1): it never dies away");
}

// A routine number the loader's table does not know (0 always means none).
template <class Choose>
void KnownRoutine(DataCheck& check, const CheckedText& text, const Section& section, int value,
                  const char* what, Choose choose) {
    const auto code = IntAt(check, text, section, value);
    if (code && *code != 0 && !choose(*code))
        ReportAt(check, text, LineOf(section, value),
                 std::string("unknown ") + what + " " + std::to_string(*code));
}

// The three whole numbers and three decimals of a routine data block, after its selector.
void RoutineNumbers(DataCheck& check, const CheckedText& text, const Section& section) {
    for (int i = 1; i <= 3; ++i) IntAt(check, text, section, i);
    for (int i = 4; i <= 6; ++i) DecimalAt(check, text, section, i);
}

// Block 2's third whole number of a unit file: a summoning boss's frames between minions.
std::optional<int> SummonInterval(const DataCheck& check, const std::string& unit) {
    DataCheck quiet;
    quiet.root = check.root;
    const CheckedText& text = Text(quiet, Path(kUnitDirectory, unit));
    std::optional<int> interval;
    for (const Section& block : EverySection(quiet, text, "#EXTRA_DATA_AI_ROUTINE_DATA", 8))
        if (IntAt(quiet, text, block, 0) == 2) interval = IntAt(quiet, text, block, 3).value_or(0);
    return interval;
}

// The routines that read their block's decimals: speeding up (2) by f1 each frame, wandering
// (5) in bursts that slow by f2 each frame. A factor that stops the unit dead, or a burst that
// never slows, is a slip.
void CheckRoutineData(DataCheck& check, const CheckedText& text, int routine, int ownBlock,
                      const Section& data) {
    if (routine != kSpeedingUp && routine != kWandering) return;
    std::optional<float> f1, f2;
    if (ownBlock >= 0) {
        const Section block = ReadSection(check, text, ownBlock, 8);
        f1 = DecimalAt(check, text, block, 4);
        f2 = DecimalAt(check, text, block, 5);
    }
    // Without block 0 both read as 0; a value that is not a number was reported already.
    if (ownBlock >= 0 && !(routine == kSpeedingUp ? f1 : f2)) return;
    const int at = ownBlock >= 0 ? ownBlock : LineOf(data, 12);
    if (routine == kSpeedingUp && f1.value_or(0) <= 0)
        ReportAt(check, text, at,
                 "routine 2 multiplies the speed by f1 (block 0's first decimal) every frame: at 0 or below "
                 "the unit stops dead");
    if (routine == kWandering && (f2.value_or(0) <= 0 || f2.value_or(0) >= 1))
        ReportAt(check, text, at,
                 "routine 5 slows each burst by f2 (block 0's second decimal): it must lie between 0 and 1");
}

}  // namespace

void CheckEffectFile(DataCheck& check, const std::string& name) {
    const std::string path = Path(kEffectDirectory, name);
    if (!FirstLook(check, path)) return;
    const CheckedText& text = Text(check, path);
    if (!text.found) return;
    CheckTags(check, text, kEffectKeys);
    const Section data = FirstSection(check, text, "#DATA", 3);
    if (!data.Found()) {
        ReportAt(check, text, 0, "no #DATA: the effect does not load");
        return;
    }
    RequiredAnimation(check, text, data, 0, false);
    if (const auto motion = IntAt(check, text, data, 1))
        ExpectRange(check, text, LineOf(data, 1), "motion routine", *motion, 0, 1,
                    "0 still, 1 along its heading");
    if (const auto ending = IntAt(check, text, data, 2))
        ExpectRange(check, text, LineOf(data, 2), "ending", *ending, 0, 2, "1 after one play, 2 fading");
    const Section sound = FirstSection(check, text, "#EXTRA_DATA_SOUND", 1);
    OptionalSound(check, text, sound, 0);
    const Section spread = FirstSection(check, text, "#EXTRA_SPREAD_EFFECT", 4);
    if (const auto count = IntAt(check, text, spread, 0))
        ExpectRange(check, text, LineOf(spread, 0), "spread count", *count, 0, kSpreadCountCap);
    AtLeastF(check, text, spread, 1, "spread angle", 0);
    DecimalAt(check, text, spread, 2);
    AtLeastF(check, text, spread, 3, "spread speed range", 0);
}

void CheckBulletFile(DataCheck& check, const std::string& name) {
    const std::string path = Path(kBulletDirectory, name);
    if (!FirstLook(check, path)) return;
    const CheckedText& text = Text(check, path);
    if (!text.found) return;
    CheckTags(check, text, kBulletKeys);
    const Section data = FirstSection(check, text, "#DATA", 9);
    if (!data.Found()) {
        ReportAt(check, text, 0, "no #DATA: the bullet does not load");
        return;
    }
    // "-": an unseen bullet (a blast that only hurts) is allowed.
    if (const auto animation = NameAt(check, text, data, 0); animation && !IsNone(*animation))
        NamesAnimation(check, text, LineOf(data, 0), *animation, false);
    AtLeastF(check, text, data, 1, "hit radius", 0);
    DecimalAt(check, text, data, 2);
    DecimalAt(check, text, data, 3);
    AtLeast(check, text, data, 4, "damage", 0);
    AtLeast(check, text, data, 5, "damage per level", 0);
    if (const auto lifetime = IntAt(check, text, data, 6))
        ExpectRange(check, text, LineOf(data, 6), "lifetime", *lifetime, 0, INT32_MAX,
                    "a negative lifetime never ends");
    KnownRoutine(check, text, data, 7, "flight routine", ChooseBulletRoutine);
    KnownRoutine(check, text, data, 8, "hit routine", ChooseHitRoutine);
    for (const Section& block : EverySection(check, text, "#EXTRA_DATA_ROUTINE_DATA", 7)) {
        if (const auto selector = IntAt(check, text, block, 0))
            ExpectRange(check, text, LineOf(block, 0), "routine data block", *selector, 0, 1);
        RoutineNumbers(check, text, block);
    }
    const Section extra = FirstSection(check, text, "#EXTRA_DATA_EXTRABULLET", 3);
    if (extra.Found()) {
        if (const auto bullet = NameAt(check, text, extra, 0)) {
            if (IsNone(*bullet))
                ReportAt(check, text, LineOf(extra, 0), "names no extra bullet");
            else
                NamesListed(check, text, LineOf(extra, 0), *bullet, Listed::Bullet);
        }
        const auto onExpiry = IntAt(check, text, extra, 1);
        const auto onHit = IntAt(check, text, extra, 2);
        if (onExpiry && onHit && *onExpiry != 1 && *onHit != 1)
            ReportAt(check, text, extra.tag,
                     "neither on expiry nor on hit (1): the extra bullets are never released");
    }
    const Section fan = FirstSection(check, text, "#EXTRA_DATA_EXTRABULLET_MULTIWAYS", 2);
    if (fan.Found() && !extra.Found())
        ReportAt(check, text, fan.tag, "is read only with #EXTRA_DATA_EXTRABULLET, which this bullet lacks");
    if (const auto ways = IntAt(check, text, fan, 0))
        ExpectRange(check, text, LineOf(fan, 0), "way count", *ways, 0, kFanWayCap);
    DecimalAt(check, text, fan, 1);
    OptionalListed(check, text, FirstSection(check, text, "#EXTRA_DATA_EFFECT", 1), 0, Listed::Effect);
    OptionalSound(check, text, FirstSection(check, text, "#EXTRA_DATA_SOUND", 1), 0);
}

void CheckWeaponFile(DataCheck& check, const std::string& name) {
    const std::string path = Path(kWeaponDirectory, name);
    if (!FirstLook(check, path)) return;
    const CheckedText& text = Text(check, path);
    if (!text.found) return;
    CheckTags(check, text, kWeaponKeys);
    const Section data = FirstSection(check, text, "#DATA", 7);
    if (!data.Found()) {
        ReportAt(check, text, 0, "no #DATA: the weapon does not load");
        return;
    }
    if (const auto bullet = NameAt(check, text, data, 0)) {
        if (IsNone(*bullet))
            ReportAt(check, text, LineOf(data, 0), "names no bullet: the weapon fires nothing");
        else
            NamesListed(check, text, LineOf(data, 0), *bullet, Listed::Bullet);
    }
    AtLeast(check, text, data, 1, "fire interval", 0);
    AtLeastF(check, text, data, 2, "range", 0);
    if (const auto spread = DecimalAt(check, text, data, 3))
        ExpectRangeF(check, text, LineOf(data, 3), "spread", *spread, 0, 6.28318f);
    AtLeast(check, text, data, 4, "experience base", 0);
    AtLeast(check, text, data, 5, "experience step", 0);
    KnownRoutine(check, text, data, 6, "firing routine", ChooseFiringRoutine);
    const Section reload = FirstSection(check, text, "#EXTRA_DATA_USE_RELOAD", 2);
    if (const auto time = IntAt(check, text, reload, 0))
        ExpectRange(check, text, LineOf(reload, 0), "reload time", *time, 0, kReloadTimeCap);
    if (const auto magazine = IntAt(check, text, reload, 1))
        ExpectRange(check, text, LineOf(reload, 1), "magazine", *magazine, 1, kMagazineCap,
                    *magazine == 0 ? "an empty magazine never fires" : nullptr);
    const Section ways = FirstSection(check, text, "#EXTRA_DATA_MULTIWAYSSHOT", 2);
    if (const auto firing = IntAt(check, text, data, 6); ways.Found() && firing && *firing != kFanOfWays)
        ReportAt(check, text, ways.tag,
                 "only firing routine 10 fires a fan of ways; this weapon's routine is " +
                     std::to_string(*firing));
    if (const auto count = IntAt(check, text, ways, 0))
        ExpectRange(check, text, LineOf(ways, 0), "way count", *count, 0, kWayCountCap);
    DecimalAt(check, text, ways, 1);
    OptionalListed(check, text, FirstSection(check, text, "#EXTRA_DATA_EFFECT", 1), 0, Listed::Effect);
    OptionalSound(check, text, FirstSection(check, text, "#EXTRA_DATA_SOUND", 1), 0);
    const Section mark = FirstSection(check, text, "#EXTRA_DATA_ITEM_MARK", 1);
    if (const auto cell = IntAt(check, text, mark, 0)) {
        const LayoutInfo& marks = CheckLayout(check, LayoutKind::Divided, kItemMarks);
        if (marks.loads)
            ExpectRange(check, text, LineOf(mark, 0), "item mark", *cell, -1, marks.cells - 1,
                        "a cell of the itemMarks picture, or -1 for none");
    }
}

void CheckUnitFile(DataCheck& check, const std::string& name) {
    const std::string path = Path(kUnitDirectory, name);
    if (!FirstLook(check, path)) return;
    const CheckedText& text = Text(check, path);
    if (!text.found) return;
    CheckTags(check, text, kUnitKeys);
    const Section data = FirstSection(check, text, "#DATA", 19);
    if (!data.Found()) {
        ReportAt(check, text, 0, "no #DATA: the unit does not load");
        return;
    }
    RequiredAnimation(check, text, data, 0, true);
    const auto side = IntAt(check, text, data, 1);
    if (side && *side != kPlayerSide && *side != kEnemySide && *side != kObjectSide)
        ReportAt(
            check, text, LineOf(data, 1),
            "side " + std::to_string(*side) + " is none of 0 (the heroes), 1 (critters) and 16 (objects)");
    IntAt(check, text, data, 2);
    const char* numbers[] = {"hit points",           "defence",           "experience",
                             "hit points per level", "defence per level", "experience per level"};
    for (int i = 0; i < 6; ++i) AtLeast(check, text, data, 3 + i, numbers[i], 0);
    AtLeastF(check, text, data, 9, "radius", 0);
    DecimalAt(check, text, data, 10);
    AtLeastF(check, text, data, 11, "speed", 0);
    KnownRoutine(check, text, data, 12, "routine", ChooseUnitRoutine);
    Flag(check, text, data, 13, "armed");
    Flag(check, text, data, 14, "off screen");
    const auto weapon = NameAt(check, text, data, 15);
    const bool hasWeapon = weapon && !IsNone(*weapon);
    if (hasWeapon) NamesListed(check, text, LineOf(data, 15), *weapon, Listed::Weapon);
    if (weapon && !hasWeapon && IntAt(check, text, data, 13) == 1)
        ReportAt(check, text, LineOf(data, 15), "armed, but it names no weapon");
    AtLeast(check, text, data, 16, "score", 0);
    if (const auto kind = IntAt(check, text, data, 17))
        ExpectRange(check, text, LineOf(data, 17), "food kind", *kind, 0, kFoodKinds - 1);
    if (const auto count = IntAt(check, text, data, 18))
        ExpectRange(check, text, LineOf(data, 18), "food count", *count, 0, kFoodDropCap);
    // Block 0 feeds the unit's own routine; later sections for a block replace earlier ones.
    int ownBlock = -1;
    for (const Section& block : EverySection(check, text, "#EXTRA_DATA_AI_ROUTINE_DATA", 8)) {
        const auto selector = IntAt(check, text, block, 0);
        if (selector) ExpectRange(check, text, LineOf(block, 0), "routine data block", *selector, 0, 2);
        if (selector && *selector != 1 && *selector != 2) ownBlock = block.tag;
        RoutineNumbers(check, text, block);
        if (const auto point = NameAt(check, text, block, 7); point && !IsNone(*point))
            CheckPoint(check, text, LineOf(block, 7), *point);
    }
    if (const auto routine = IntAt(check, text, data, 12))
        CheckRoutineData(check, text, *routine, ownBlock, data);
    const Section effects = FirstSection(check, text, "#EXTRA_DATA_EFFECT", 2);
    OptionalListed(check, text, effects, 0, Listed::Effect);
    OptionalListed(check, text, effects, 1, Listed::Effect);
    AtLeastF(check, text, FirstSection(check, text, "#EXTRA_DATA_DUST", 1), 0, "dust amount", 0);
    const Section drop = FirstSection(check, text, "#EXTRA_WEAPON_DROP_UNIT", 1);
    if (const auto chance = DecimalAt(check, text, drop, 0))
        ExpectRangeF(check, text, LineOf(drop, 0), "weapon drop chance", *chance, 0, 1);
    if (drop.Found() && weapon && !hasWeapon)
        ReportAt(check, text, drop.tag, "drops its weapon, but it names none");
}

void CheckBossFile(DataCheck& check, const std::string& name) {
    const std::string path = kBossFolder + name + ".txt";
    if (!FirstLook(check, path)) return;
    const CheckedText& text = Text(check, path);
    if (!text.found) return;
    CheckTags(check, text, kBossKeys);
    const Section data = FirstSection(check, text, "#DATA", 3);
    if (!data.Found()) {
        ReportAt(check, text, 0, "no #DATA: the boss does not load");
        return;
    }
    const auto body = NameAt(check, text, data, 0);
    const bool bodyLoads = body && NamesDefinition(check, text, LineOf(data, 0), *body,
                                                   CheckFolder(kUnitDirectory), "unit", "#DATA");
    const auto routine = IntAt(check, text, data, 1);
    if (routine && ChooseBossRoutine(*routine) == nullptr)
        ReportAt(check, text, LineOf(data, 1), "unknown boss routine " + std::to_string(*routine));
    AtLeast(check, text, data, 2, "level", 1);

    // Each kind of extra: its slots, each named once.
    struct Extra {
        const char* tag;
        void (*resolve)(DataCheck&, const CheckedText&, int, const std::string&);
        bool named[kBossExtraSlots];
    };
    Extra extras[] = {
        {"#PLUS_EXTRA_ANIMATION_DATA",
         [](DataCheck& c, const CheckedText& t, int i, const std::string& n) {
             NamesAnimation(c, t, i, n, true);
         },
         {}},
        {"#PLUS_EXTRA_WEAPON_DATA",
         [](DataCheck& c, const CheckedText& t, int i, const std::string& n) {
             NamesListed(c, t, i, n, Listed::Weapon);
         },
         {}},
        {"#PLUS_EXTRA_UNITDETAIL_DATA",
         [](DataCheck& c, const CheckedText& t, int i, const std::string& n) {
             NamesDefinition(c, t, i, n, CheckFolder(kUnitDirectory), "unit", "#DATA");
         },
         {}},
    };
    for (Extra& extra : extras) {
        for (const Section& section : EverySection(check, text, extra.tag, 2)) {
            const auto slot = IntAt(check, text, section, 0);
            const auto named = NameAt(check, text, section, 1);
            if (!slot || !ExpectRange(check, text, LineOf(section, 0), "slot", *slot, 0, kBossExtraSlots - 1,
                                      "the section is ignored"))
                continue;
            if (!named || IsNone(*named)) continue;
            if (extra.named[*slot])
                ReportAt(check, text, section.tag,
                         "slot " + std::to_string(*slot) + " is named again: the earlier name is lost");
            extra.named[*slot] = true;
            extra.resolve(check, text, LineOf(section, 1), *named);
        }
    }
    if (routine == kSummonCycleCode) {
        if (!extras[2].named[0])
            ReportAt(check, text, data.tag,
                     "a summoning boss needs its minions' unit (#PLUS_EXTRA_UNITDETAIL_DATA slot 0)");
        const auto interval = bodyLoads ? SummonInterval(check, *body) : std::nullopt;
        if (bodyLoads && interval.value_or(0) <= 0)
            ReportAt(
                check, text, LineOf(data, 0),
                "a summoning boss needs the frames between minions (block 2, third whole number) of its unit "
                "above 0, or it summons none");
    }
}

void CheckDustFile(DataCheck& check, const std::string& name) {
    const std::string path = Path(kDustDirectory, name);
    if (!FirstLook(check, path)) return;
    const CheckedText& text = Text(check, path);
    if (!text.found) return;
    CheckTags(check, text, kDustKeys);
    const Section data = FirstSection(check, text, "#DATA", 9);
    if (!data.Found()) {
        ReportAt(check, text, 0, "no #DATA: the dust keeps the settings it had");
        return;
    }
    if (const auto pictures = NameAt(check, text, data, 0)) {
        if (IsNone(*pictures))
            ReportAt(check, text, LineOf(data, 0), "names no pictures: the dust is invisible");
        else
            NamesDivided(check, text, LineOf(data, 0), *pictures);
    }
    DecimalAt(check, text, data, 1);
    DecimalAt(check, text, data, 2);
    AtLeastF(check, text, data, 3, "blast push", 0);
    Shrinking(check, text, data, 4, "blast decay");
    AtLeastF(check, text, data, 5, "blast reach", 0);
    if (const auto drag = DecimalAt(check, text, data, 6))
        ExpectRangeF(check, text, LineOf(data, 6), "particle drag", *drag, 0, 1);
    if (const auto perAmount = IntAt(check, text, data, 7))
        ExpectRange(check, text, LineOf(data, 7), "particles per amount", *perAmount, 0,
                    kDustParticleCapacity);
    Shrinking(check, text, data, 8, "particle fade");
}
