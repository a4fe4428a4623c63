// Graphic effects: their definitions, creating them (one, or a fan of copies), stepping them
// to their end and drawing them.
#include "actors/effects.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "actors/actor_formats.h"
#include "actors/actors.h"
#include "kit/kit.h"
#include "media/blend_state.h"
#include "media/text_file.h"
#include "shared/routine_table.h"

namespace {

// A fading effect that never ends stops getting fainter here rather than wrapping around.
constexpr int kOpacityFloor = -100000;

// Heading is in radians from +x: heading 0 at speed 3 moves 3 pixels right each frame.
void EffectMove(Effect& effect) {
    effect.motion.x += std::cos(effect.motion.heading) * effect.motion.speed;
    effect.motion.y += std::sin(effect.motion.heading) * effect.motion.speed;
}

// This only sets the flag; UpdateEffects removes the effect at the start of its next call, so it
// is drawn once more.
void EffectEndOnce(Effect& effect) {
    if (AnimationFinished(effect.animation)) effect.dead = true;
}

// The opacity runs out over about one play of the animation.
void EffectEndFading(Effect& effect) {
    // Opacity 255 with fadeStep 17 reaches 0 after 15 frames; it can keep sinking below 0, which
    // DrawEffects draws as 0, and the clamp stops it at kOpacityFloor instead of letting it
    // overflow.
    const long long faded = static_cast<long long>(effect.opacity) - effect.type->animation.fadeStep;
    effect.opacity = static_cast<int>(std::clamp<long long>(faded, kOpacityFloor, INT_MAX));
    EffectEndOnce(effect);
}

// A code with no row gives no routine, so motion code 0 leaves the effect where it was made.
const RoutineRow<EffectRoutine> kMotionRoutines[] = {
    {1, EffectMove},  // along its heading at its speed
};
// ChooseEffectEnding falls back to EffectEndOnce, so ending codes 0 and 1 both end after one play.
const RoutineRow<EffectRoutine> kEndRoutines[] = {
    {2, EffectEndFading},  // fades while it plays, ends after one play
};

// A random amount 0..width in steps of 0.00001.
float RandomUpTo(float width) {
    // Width 1.5 asks KitRandom for 150000 and scales the draw back by 0.00001; the width is
    // truncated to whole steps first.
    return KitRandom(TruncateToInt(width * 100000.0f)) * 0.00001f;
}

void ResetEffectType(EffectType& record) {
    if (record.animation.loaded) FreeAnimation(record.animation);
    record = EffectType{};
}

}  // namespace

// What reading one file fills: the type, and the names it loads once the file is closed.
struct EffectLoad {
    // LoadEffectType points this at the type being filled; the routine choices and spread values
    // are written through it as lines are read.
    EffectType* record = nullptr;
    // Both names are loaded only after the read has succeeded and the file is closed.
    NameRecord animation;
    NameRecord sound;
};

namespace {

using Line = FormatLine<EffectLoad>;

constexpr Line kMainLines[] = {
    {{.what = "animation",
      .kind = ValueKind::Text,
      .names = Names::Animation,
      .noName = NoName::Reported,
      .none = "names no animation: nothing is drawn"},
     [](EffectLoad& load, const LineValue& value) { load.animation = value.text; }},
    {{.what = "motion routine", .range = {0, 1}, .note = "0 still, 1 along its heading"},
     [](EffectLoad& load, const LineValue& value) {
         load.record->motionRoutine = ChooseEffectMotion(value.whole);
     }},
    {{.what = "ending", .range = {0, 2}, .note = "1 after one play, 2 fading"},
     [](EffectLoad& load, const LineValue& value) {
         load.record->endRoutine = ChooseEffectEnding(value.whole);
     }},
};

constexpr Line kSoundLines[] = {
    {{.what = "sound", .kind = ValueKind::Text, .names = Names::Sound, .noName = NoName::Allowed},
     [](EffectLoad& load, const LineValue& value) { load.sound = value.text; }},
};

// Clamped into 0..kSpreadCountCap, so a file cannot make CreateEffect make more copies than the
// cap.
constexpr Line kSpreadLines[] = {
    {{.what = "spread count", .range = {0, kSpreadCountCap}, .clamp = {0, kSpreadCountCap}},
     Into<&EffectType::spreadCount>},
    {{.what = "spread angle", .kind = ValueKind::Decimal, .range = {0, kLargestDecimal}},
     Into<&EffectType::spreadAngle>},
    {{.what = "spread speed", .kind = ValueKind::Decimal}, Into<&EffectType::spreadBaseSpeed>},
    {{.what = "spread speed range", .kind = ValueKind::Decimal, .range = {0, kLargestDecimal}},
     Into<&EffectType::spreadSpeedRange>},
};

// Only #DATA is required; the two #OK sections have no lines, and finding one is enough to set its
// flag.
constexpr FormatSection<EffectLoad> kSections[] = {
    {.tag = "#DATA", .lines = kMainLines, .required = true, .missing = "the effect does not load"},
    {.tag = "#OK_randomAngle",
     .use = SectionUse::Flag,
     .done = [](EffectLoad& load) { load.record->randomAngle = true; }},
    {.tag = "#OK_fixAngle",
     .use = SectionUse::Flag,
     .done = [](EffectLoad& load) { load.record->fixedAngle = true; }},
    {.tag = "#EXTRA_DATA_SOUND", .lines = kSoundLines},
    {.tag = "#EXTRA_SPREAD_EFFECT", .lines = kSpreadLines},
};

}  // namespace

const FormatTable<EffectLoad> kEffectFormat = kSections;

int LoadEffectType(EffectType& record, const char* name) {
    // The reset comes first, so a failed load returns -1 and leaves an unused type with no
    // animation; the name and inUse are set only on success.
    ResetEffectType(record);
    TextFile file = OpenDataFile(kEffectDirectory, name, ".txt");
    EffectLoad load{.record = &record};
    if (!ReadFormat(file, kEffectFormat, load)) return -1;
    CloseTextFile(file);
    if (load.animation.set) LoadAnimation(load.animation.text, record.animation);
    if (load.sound.set) BindSoundEffect(record.sound, load.sound.text);
    SetName(record.name, name);
    record.inUse = true;
    return 0;
}

EffectRoutine ChooseEffectMotion(int code) {
    return FindRoutine(kMotionRoutines, code);
}

EffectRoutine ChooseEffectEnding(int code) {
    return FindRoutine(kEndRoutines, code, EffectEndOnce);
}

void LoadEffectSlotList() {
    // Live effects are cleared first, because each one points into the types that the slot list is
    // about to reload.
    ClearEffects();
    LoadSlotList(kEffectDirectory, gActors.effectTypes, LoadEffectType);
}

void ClearEffects() {
    gActors.effects.Clear();
    for (EffectType& type : gActors.effectTypes) ResetEffectType(type);
}

const EffectType* FindEffectType(const char* name) {
    return FindLoadedByName(gActors.effectTypes, name);
}

namespace {

bool EffectRoomLeft() {
    // Two bounds: the number of live effects, and the effects started since the last
    // UpdateEffects, which resets that count, so effects started between two updates share one
    // allowance.
    return gActors.effects.Size() < kLiveEffectCapacity && gActors.effectsStartedThisFrame < kEffectStartsPerFrame;
}

EffectHandle AddEffect(const Effect& effect) {
    gActors.effectsStartedThisFrame += 1;
    return gActors.effects.Add(effect);
}

}  // namespace

EffectHandle CreateEffect(const Motion& motion, const EffectType& type, float scatter) {
    if (!EffectRoomLeft()) return {};
    Effect effect;
    effect.alive = true;
    effect.type = &type;
    // Without an animation there is nothing to play: the effect ends at its first update.
    effect.animation.animation = type.animation.loaded ? &type.animation : nullptr;
    effect.opacity = 255;
    effect.motion = motion;
    Motion& m = effect.motion;
    // The offset stays within half the scatter on either side: scatter 10 moves x and y by about
    // -5 to +5.
    if (scatter != 0.0f) {
        m.x += RandomUpTo(scatter) - scatter * 0.5f;
        m.y += RandomUpTo(scatter) - scatter * 0.5f;
    }
    // fixedAngle wins over randomAngle; with neither, the motion's heading is kept.
    if (type.fixedAngle)
        m.heading = 0.0f;
    else if (type.randomAngle)
        m.heading = KitRandom(628318) * 0.00001f;
    if (type.spreadCount == 0) return AddEffect(effect);
    // The copies fan out in a random walk: each turn adds to the heading the one before left.
    EffectHandle last;
    for (std::uint32_t i = 0; i < type.spreadCount && EffectRoomLeft(); ++i) {
        // With spreadAngle 0.6 each copy turns up to 0.3 either way from the copy before it, not
        // from the starting heading.
        m.heading += RandomUpTo(type.spreadAngle) - type.spreadAngle * 0.5f;
        m.speed = type.spreadBaseSpeed + RandomUpTo(type.spreadSpeedRange);
        last = AddEffect(effect);
    }
    // The handle of the last copy, or an empty one if there was no room for any.
    return last;
}

void ShowEffect(const EffectType* type, const Motion& motion) {
    // A null type plays nothing; otherwise the sound plays even when CreateEffect found no room.
    if (type == nullptr) return;
    CreateEffect(motion, *type, 0.0f);
    PlaySoundRef(type->sound);
}

void UpdateEffects() {
    // The start allowance renews here, and effects flagged dead in the last update leave before
    // the rest are stepped.
    gActors.effectsStartedThisFrame = 0;
    gActors.effects.RemoveIf([](const Effect& effect) { return effect.dead; });
    for (std::size_t i = 0; i < gActors.effects.Size(); ++i) {
        Effect& effect = gActors.effects.At(i);
        // The animation steps first, so the ending test sees the frame just reached.
        StepAnimation(effect.animation);
        if (effect.type->motionRoutine) effect.type->motionRoutine(effect);
        // A type that was never loaded has no end routine; it plays once like the others.
        if (effect.type->endRoutine)
            effect.type->endRoutine(effect);
        else
            EffectEndOnce(effect);
    }
}

void DrawEffects() {
    SetBlend(Blend::Alpha, 255);
    for (std::size_t i = 0; i < gActors.effects.Size(); ++i) {
        const Effect& effect = gActors.effects.At(i);
        // Negative opacity, which fading leaves behind, is drawn as fully transparent.
        SetBlend(Blend::Alpha, std::max(effect.opacity, 0));
        DrawAnimationAtF(effect.animation, effect.motion.x, effect.motion.y, effect.motion.heading, 1.0f);
    }
    // Opaque blending is restored so that whatever is drawn next does not keep the last effect's
    // opacity.
    SetBlend(Blend::Alpha, 255);
}
