// Graphic effects: short animations played once at a place and an angle (hits, bursts,
// deaths, appearances, level-ups), some moving, some fading, some thrown out as a fan.
#pragma once

#include <cstdint>

#include "media/geometry.h"
#include "media/graphics.h"
#include "media/name_record.h"
#include "media/sound_catalogue.h"
#include "shared/live_list.h"

struct Effect;

using EffectHandle = Handle<Effect>;
using EffectRoutine = void (*)(Effect& effect);

constexpr const char kEffectDirectory[] = "data\\gameDetail\\effectGraphic\\";
constexpr int kEffectTypeCapacity = 128;
// Copies one creation throws out at most, whatever the definition asks for.
constexpr std::uint32_t kSpreadCountCap = 256;
// Effects alive at once, and effects one frame may start: beyond either a new effect is not
// made. Bullets that burst into bullets, each hit throwing out a wide spread, would otherwise
// make millions in a frame. The busiest shipped stage has some 100 alive.
constexpr std::size_t kLiveEffectCapacity = 8192;
constexpr std::size_t kEffectStartsPerFrame = 2048;

// One effect definition, read from data\gameDetail\effectGraphic\<name>.txt.
struct EffectType {
    bool inUse = false;
    NameRecord name;
    Animation animation;
    EffectRoutine motionRoutine = nullptr;  // moves it along its heading, or none
    EffectRoutine endRoutine = nullptr;     // ends it after one play, fading or not
    bool randomAngle = false;
    bool fixedAngle = false;        // heading 0; wins over the random angle
    std::uint32_t spreadCount = 0;  // 0: one effect per creation; n: a fan of n
    float spreadAngle = 0;          // radians, width of the random turn between copies
    float spreadBaseSpeed = 0;
    float spreadSpeedRange = 0;  // random extra speed, 0 up to this
    SoundRef sound;              // played by whoever creates the effect
};

struct Effect {
    bool alive = false;
    bool dead = false;  // leaves the list at the start of the next effect update
    const EffectType* type = nullptr;
    AnimationPlayer animation;
    int opacity = 255;  // may run below 0 while fading; drawn as 0 then
    Motion motion;
};

// Reads data\gameDetail\effectGraphic\_slotList.txt and loads each name it lists into the
// next free type. First in the main game's set-up: bullets, weapons and units name effects.
void LoadEffectSlotList();
// Fills `record` from the effect's file: 0, or -1 (record reset, not in use) when the file
// cannot be opened or has no "#DATA". The characters load a few of their own with it.
int LoadEffectType(EffectType& record, const char* name);
// Empties the live effects and resets every type.
void ClearEffects();
// The first type named `name`, looking no further than the last type in use; null if none.
const EffectType* FindEffectType(const char* name);
// The routines an effect file chooses by number: how it moves (null: it stays still) and how
// it ends (every number without a row ends it after one play).
EffectRoutine ChooseEffectMotion(int code);
EffectRoutine ChooseEffectEnding(int code);

// Creates an effect of `type` (a fan of copies for a spread type) from `motion`, its position
// scattered by up to `scatter` / 2 each way; plays no sound. Returns the last one created.
EffectHandle CreateEffect(const Motion& motion, const EffectType& type, float scatter);
// With a type: creates it without scatter and plays its sound. Without one: nothing.
void ShowEffect(const EffectType* type, const Motion& motion);

// Once per frame from the main game.
void UpdateEffects();
void DrawEffects();
