// Checking the actors' definitions: effects, bullets, weapons, units, bosses and dust, each
// against the routine tables and caps of the loaders that read them.
#include "actors/actor_formats.h"
#include "actors/boss_units.h"
#include "actors/bullets.h"
#include "actors/dust.h"
#include "actors/effects.h"
#include "actors/units.h"
#include "actors/weapons.h"
#include "check/check_format.h"
#include "check/check_formats.h"
#include "game/items.h"

namespace {

// The one divided picture that shows weapons' item marks.
constexpr char kItemMarks[] = "itemMarks";
// Unit routines that read their data block's decimals.
constexpr int kSpeedingUp = 2;
constexpr int kWandering = 5;
// The firing routine that reads the way count.
constexpr int kFanOfWays = 10;
constexpr char kRoutineData[] = "#EXTRA_DATA_AI_ROUTINE_DATA";

std::string Path(const char* directory, const std::string& name) {
    return CheckFolder(directory) + name + ".txt";
}

// The text of a definition file seen for the first time (null when it was seen before or is
// missing), its tags checked.
const CheckedText* FirstText(DataCheck& check, const std::string& path, const FormatKeys& keys) {
    if (!FirstLook(check, path)) return nullptr;
    const CheckedText& text = Text(check, path);
    if (!text.found) return nullptr;
    CheckTags(check, text, keys);
    return &text;
}

// Block 2's third whole number of a unit file: a summoning boss's frames between minions.
std::optional<int> SummonInterval(const DataCheck& check, const std::string& unit) {
    DataCheck quiet;
    quiet.root = check.root;
    const CheckedText& text = Text(quiet, Path(kUnitDirectory, unit));
    std::optional<int> interval;
    for (const FoundSection& block : CheckSection(quiet, text, RulesOf(SectionOf(kUnitFormat, kRoutineData))))
        if (block.Whole("routine data block") == 2) interval = block.Whole("i3").value_or(0);
    return interval;
}

// The routines that read their block's decimals: speeding up (2) by f1 each frame, wandering
// (5) in bursts that slow by f2 each frame. A factor that stops the unit dead, or a burst that
// never slows, is a slip.
void CheckRoutineData(DataCheck& check, const CheckedText& text, const FoundSection& data,
                      const FoundSection* ownBlock) {
    const auto routine = data.Whole("routine");
    if (routine != kSpeedingUp && routine != kWandering) return;
    const auto f1 = ownBlock ? ownBlock->Decimal("f1") : std::nullopt;
    const auto f2 = ownBlock ? ownBlock->Decimal("f2") : std::nullopt;
    // Without block 0 both read as 0; a value that is not a number was reported already.
    if (ownBlock && !(routine == kSpeedingUp ? f1 : f2)) return;
    const int at = ownBlock ? ownBlock->lines.tag : data.Line("routine");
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
    const CheckedText* text = FirstText(check, Path(kEffectDirectory, name), kEffectKeys);
    if (!text) return;
    CheckedFile file = CheckFormat(check, *text, kEffectFormat);
    if (file.loads) ResolveNames(check, *text, file);
}

void CheckBulletFile(DataCheck& check, const std::string& name) {
    const CheckedText* text = FirstText(check, Path(kBulletDirectory, name), kBulletKeys);
    if (!text) return;
    CheckedFile file = CheckFormat(check, *text, kBulletFormat);
    if (!file.loads) return;
    ResolveNames(check, *text, file);
    const FoundSection& extra = file.First("#EXTRA_DATA_EXTRABULLET");
    const auto onExpiry = extra.Whole("on expiry");
    const auto onHit = extra.Whole("on hit");
    if (onExpiry && onHit && *onExpiry != 1 && *onHit != 1)
        ReportAt(check, *text, extra.lines.tag,
                 "neither on expiry nor on hit (1): the extra bullets are never released");
    const FormatSection<BulletLoad>& fan = SectionOf(kBulletFormat, "#EXTRA_DATA_EXTRABULLET_MULTIWAYS");
    if (file.First(fan.tag).Found() && !file.First(fan.after).Found())
        ReportAt(check, *text, file.First(fan.tag).lines.tag,
                 std::string("is read only with ") + fan.after + ", which this bullet lacks");
}

void CheckWeaponFile(DataCheck& check, const std::string& name) {
    const CheckedText* text = FirstText(check, Path(kWeaponDirectory, name), kWeaponKeys);
    if (!text) return;
    CheckedFile file = CheckFormat(check, *text, kWeaponFormat);
    if (!file.loads) return;
    ResolveNames(check, *text, file);
    const FoundSection& ways = file.First("#EXTRA_DATA_MULTIWAYSSHOT");
    const auto firing = file.First("#DATA").Whole("firing routine");
    if (ways.Found() && firing && *firing != kFanOfWays)
        ReportAt(check, *text, ways.lines.tag,
                 "only firing routine 10 fires a fan of ways; this weapon's routine is " +
                     std::to_string(*firing));
    const FoundSection& mark = file.First("#EXTRA_DATA_ITEM_MARK");
    if (const auto cell = mark.Whole("item mark")) {
        const LayoutInfo& marks = CheckLayout(check, LayoutKind::Divided, kItemMarks);
        if (marks.loads)
            ExpectRange(check, *text, mark.Line("item mark"), "item mark", *cell, -1, marks.cells - 1,
                        "a cell of the itemMarks picture, or -1 for none");
    }
}

void CheckUnitFile(DataCheck& check, const std::string& name) {
    const CheckedText* text = FirstText(check, Path(kUnitDirectory, name), kUnitKeys);
    if (!text) return;
    CheckedFile file = CheckFormat(check, *text, kUnitFormat);
    if (!file.loads) return;
    ResolveNames(check, *text, file);
    const FoundSection& data = file.First("#DATA");
    if (const auto kind = data.Whole("food kind"))
        ExpectRange(check, *text, data.Line("food kind"), "food kind", *kind, 0, kFoodKinds - 1);
    const auto weapon = data.Text("weapon");
    const bool hasWeapon = weapon && !IsNone(*weapon);
    if (weapon && !hasWeapon && data.Whole("armed") == 1)
        ReportAt(check, *text, data.Line("weapon"), "armed, but it names no weapon");
    // Block 0 feeds the unit's own routine; later sections for a block replace earlier ones.
    const FoundSection* ownBlock = nullptr;
    for (const FoundSection& block : file.Every(kRoutineData)) {
        const auto selector = block.Whole("routine data block");
        if (selector && *selector != 1 && *selector != 2) ownBlock = &block;
    }
    CheckRoutineData(check, *text, data, ownBlock);
    const FoundSection& drop = file.First("#EXTRA_WEAPON_DROP_UNIT");
    if (drop.Found() && weapon && !hasWeapon)
        ReportAt(check, *text, drop.lines.tag, "drops its weapon, but it names none");
}

void CheckBossFile(DataCheck& check, const std::string& name) {
    const CheckedText* text = FirstText(check, kBossFolder + name + ".txt", kBossKeys);
    if (!text) return;
    CheckedFile file = CheckFormat(check, *text, kBossFormat);
    if (!file.loads) return;
    FoundSection& data = file.Every("#DATA").front();
    ResolveNames(check, *text, data);
    // Each kind of extra: its slots, each named once. A section the game passes over names
    // nothing.
    bool minionsNamed = false;
    for (const char* tag :
         {"#PLUS_EXTRA_ANIMATION_DATA", "#PLUS_EXTRA_WEAPON_DATA", "#PLUS_EXTRA_UNITDETAIL_DATA"}) {
        bool named[kBossSlots] = {};
        for (const FoundSection& section : file.Every(tag)) {
            const auto slot = section.Whole("slot");
            const auto slotName = section.Text("name");
            if (!section.Inside("slot") || !slotName) continue;
            if (IsNone(*slotName)) continue;
            if (named[*slot])
                ReportAt(check, *text, section.lines.tag,
                         "slot " + std::to_string(*slot) + " is named again: the earlier name is lost");
            named[*slot] = true;
            LookUp(check, *text, section.Line("name"), *slotName, section.Rule("name").names);
        }
        if (std::string(tag) == "#PLUS_EXTRA_UNITDETAIL_DATA") minionsNamed = named[0];
    }
    if (data.Whole("boss routine") == kSummonCycleCode) {
        if (!minionsNamed)
            ReportAt(check, *text, data.lines.tag,
                     "a summoning boss needs its minions' unit (#PLUS_EXTRA_UNITDETAIL_DATA slot 0)");
        const bool bodyLoads = data.Resolved("body");
        const auto interval = bodyLoads ? SummonInterval(check, *data.Text("body")) : std::nullopt;
        if (bodyLoads && interval.value_or(0) <= 0)
            ReportAt(
                check, *text, data.Line("body"),
                "a summoning boss needs the frames between minions (block 2, third whole number) of its unit "
                "above 0, or it summons none");
    }
}

void CheckDustFile(DataCheck& check, const std::string& name) {
    const CheckedText* text = FirstText(check, Path(kDustDirectory, name), kDustKeys);
    if (!text) return;
    CheckedFile file = CheckFormat(check, *text, kDustFormat);
    if (file.loads) ResolveNames(check, *text, file);
}
