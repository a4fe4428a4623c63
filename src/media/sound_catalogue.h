// Sound effects shared by name in one table, music in numbered slots with a fade-out, and the
// two master volumes.
#pragma once

#include <cstdint>

#include "media/name_record.h"

constexpr const char kSoundEffectDirectory[] = "data\\audio\\se\\";
constexpr const char kMusicDirectory[] = "data\\audio\\bgm\\";

constexpr int kSoundEffectCapacity = 256;
constexpr int kMusicSlotCount = 8;
// Each sound can sound this many times at once; a further play cuts off the oldest.
constexpr int kPlayBuffers = 3;

struct SoundEffectEntry {
    std::uint8_t loaded = 0;
    std::uint8_t spare = 0;
    NameRecord name;
    int handle = 0;
};

// How a bullet, weapon or effect type holds on to its sound. Stale after a scene switch.
struct SoundRef {
    std::uint8_t set = 0;
    SoundEffectEntry* entry = nullptr;
};

struct MusicSlot {
    std::uint8_t loaded = 0;
    std::uint8_t spare = 0;
    NameRecord name;
    int handle = 0;
    int loopStart = 0;  // milliseconds; playback resumes here after the end
    int volume = 255;   // the slot's own level, scaled by the music master
};

enum class FadeMode { None = 0, FadingOut = 1 };

struct MusicFade {
    FadeMode fadeMode = FadeMode::None;
    int currentSlot = -1;  // -1: no music playing
    float fadeSpeed = 1;   // volume units per frame
    float fadeCarry = 0;   // slow fades gather fractions here until a whole unit is due
};

// The masters are the configured volumes clamped to 0..255. The configuration keeps the
// values as read or as the sliders set them; only its owners write it.
struct SoundMasters {
    int seVolume = 255;
    int musicVolume = 255;
};

// Program-wide tables: emptied by every scene switch (ClearSoundEffects, ResetMusic).
extern SoundEffectEntry gSoundEffectTable[kSoundEffectCapacity];
extern MusicSlot gMusicSlots[kMusicSlotCount];
extern MusicFade gMusicFade;
// Set at start-up, lives for the whole run.
extern SoundMasters gSoundMasters;

// ---- Master volumes ---------------------------------------------------------------

// Start-up and the sliders: the master becomes the configured value clamped.
void SetSoundEffectMaster(int value);
void SetMusicMaster(int value);

// ---- Sound effects ------------------------------------------------------------------

// Loads name.wav into `entry` (a scene may keep entries of its own).
bool LoadSoundEffect(SoundEffectEntry& entry, const char* name);
// The table entry holding `name`, loading it into the first free entry when absent; null
// when it cannot be loaded. A full table reuses entry 0.
SoundEffectEntry* FindOrLoadSoundEffect(const char* name);
// Binds `ref` when the name loads; otherwise leaves it as it was.
void BindSoundEffect(SoundRef& ref, const char* name);
// Plays once from the start at the effect master volume; nothing when not loaded.
void PlaySoundEffect(const SoundEffectEntry* entry);
void PlaySoundRef(const SoundRef& ref);
void ClearSoundEffects();

// ---- Music ----------------------------------------------------------------------------

// Loads name.ogg into slot 0..7, with the loop start from the optional name.txt.
bool LoadMusic(int slot, const char* name);
void StartMusicSlot(int slot);
// Stops what plays, then starts `slot` at full slot volume if it holds music.
void PlayMusic(int slot);
void SetMusicVolume(int slot, int volume);
// The music master changed: the playing slot is sent to the kit again.
void ReapplyMusicVolume();
// Fades the playing music out at 255 / frames volume units per frame, then stops it.
void StartMusicFadeOut(int frames);
// Once per frame in the scenes that play music.
void StepMusicFade();
void ResetMusic();
// What the kit is told for a slot volume under the current music master.
int MusicKitVolume(int slotVolume);
