// The sound-effect table, the music slots and their fade, and the master volumes.
#include "media/sound_catalogue.h"

#include <cstring>

#include "kit/kit.h"
#include "media/graphics.h"
#include "media/text_file.h"

// FindOrLoadSoundEffect fills entries in table order and stops its search at the first unloaded
// one.
SoundEffectEntry gSoundEffectTable[kSoundEffectCapacity];
MusicSlot gMusicSlots[kMusicSlotCount];
// currentSlot -1 means no music is playing or fading.
MusicFade gMusicFade;
SoundMasters gSoundMasters;

namespace {

// A longer path makes BuildMediaPath fail, and the sound is then treated as missing.
constexpr int kPathSize = 512;

int ClampVolume(int value) {
    return value < 0 ? 0 : (value > 255 ? 255 : value);
}

bool ValidSlot(int slot) {
    return slot >= 0 && slot < kMusicSlotCount;
}

// Frees nothing: callers release the handle first. The volume returns to full.
void EmptySlot(MusicSlot& slot) {
    slot.loaded = 0;
    ClearName(slot.name);
    slot.handle = 0;
    slot.loopStart = 0;
    slot.volume = 255;
}

// The loop start from name.txt; 0 when the file or its section is missing.
int ReadLoopStart(const NameRecord& name) {
    TextFile file = OpenDataFile(kMusicDirectory, name, ".txt");
    if (file.handle == 0) return 0;
    int loopStart = 0;
    // The line is read only when the section is found, otherwise the loop start stays 0.
    if (FindSectionFromStart(file, "#DATA") == 0) loopStart = ReadIntLine(file);
    // A loop start before the beginning means the beginning.
    return loopStart < 0 ? 0 : loopStart;
}

}  // namespace

// ---- Master volumes ---------------------------------------------------------------

void SetSoundEffectMaster(int value) {
    gSoundMasters.seVolume = ClampVolume(value);
}

void SetMusicMaster(int value) {
    gSoundMasters.musicVolume = ClampVolume(value);
}

// ---- Sound effects ------------------------------------------------------------------

bool LoadSoundEffect(SoundEffectEntry& entry, const char* name) {
    const NameRecord wanted = MediaName(name);
    char path[kPathSize];
    // A name that cannot become a path and a sound the kit cannot load both end as handle -1.
    const int handle = BuildMediaPath(path, kPathSize, kSoundEffectDirectory, wanted, ".wav")
                           ? KitLoadSound(path, kPlayBuffers, -1)
                           : -1;
    if (handle == -1) {
        entry.loaded = 0;
        return false;
    }
    entry.loaded = 1;
    entry.handle = handle;
    entry.name = wanted;
    return true;
}

// Returns the loaded entry with the same name, or loads into the first unloaded entry; when every
// entry is loaded the target stays entry 0. Null when the load fails.
SoundEffectEntry* FindOrLoadSoundEffect(const char* name) {
    const NameRecord wanted = MediaName(name);
    SoundEffectEntry* target = &gSoundEffectTable[0];
    for (SoundEffectEntry& entry : gSoundEffectTable) {
        if (!entry.loaded) {
            target = &entry;
            break;
        }
        if (std::strcmp(entry.name.text, wanted.text) == 0) return &entry;
    }
    // A full table gives up entry 0, but only for a sound that did load; its old sound is
    // freed at once so that a scene asking for ever more names cannot pile up sounds.
    SoundEffectEntry loaded;
    // Loading into a local first leaves the table untouched when the sound cannot be loaded.
    if (!LoadSoundEffect(loaded, wanted.text)) return nullptr;
    // Only an evicted entry 0 has a sound to free; an empty target has none.
    if (target->loaded) KitFreeSound(target->handle, 0);
    *target = loaded;
    return target;
}

void BindSoundEffect(SoundRef& ref, const char* name) {
    // On failure the ref keeps whatever it was bound to before.
    SoundEffectEntry* entry = FindOrLoadSoundEffect(name);
    if (entry == nullptr) return;
    ref.entry = entry;
    ref.set = 1;
}

void PlaySoundEffect(const SoundEffectEntry* entry) {
    if (entry == nullptr || !entry->loaded) return;
    // The master volume is applied before each play, so a changed master takes effect on the next
    // play.
    KitSetSoundVolume(gSoundMasters.seVolume, entry->handle);
    KitPlaySound(entry->handle, 1, 1);
}

void PlaySoundRef(const SoundRef& ref) {
    if (!ref.set) return;
    PlaySoundEffect(ref.entry);
}

void ClearSoundEffects() {
    for (SoundEffectEntry& entry : gSoundEffectTable) {
        if (entry.loaded) KitFreeSound(entry.handle, 0);
        entry.loaded = 0;
        ClearName(entry.name);
        entry.handle = 0;
    }
}

// ---- Music ----------------------------------------------------------------------------

int MusicKitVolume(int slotVolume) {
    // Single precision on purpose: the master's share times the slot volume, truncated.
    const float share = static_cast<float>(gSoundMasters.musicVolume) / 255.0f;
    // With master 255 the share is exactly 1: slot volume 300 gives 255 and -10 gives 0 after
    // clamping.
    return ClampVolume(TruncateToInt(share * static_cast<float>(slotVolume)));
}

bool LoadMusic(int slot, const char* name) {
    if (!ValidSlot(slot)) return false;
    MusicSlot& music = gMusicSlots[slot];
    // The slot is freed and emptied first, so a failed load leaves it empty rather than holding
    // the old music.
    if (music.loaded) KitFreeSound(music.handle, 0);
    EmptySlot(music);

    const NameRecord wanted = MediaName(name);
    char path[kPathSize];
    const int handle = BuildMediaPath(path, kPathSize, kMusicDirectory, wanted, ".ogg")
                           ? KitLoadSound(path, kPlayBuffers, -1)
                           : -1;
    if (handle == -1) return false;
    music.handle = handle;
    music.loaded = 1;
    music.name = wanted;
    // The loop start is read only after the sound has loaded.
    music.loopStart = ReadLoopStart(wanted);
    return true;
}

void StartMusicSlot(int slot) {
    if (!ValidSlot(slot)) return;
    const MusicSlot& music = gMusicSlots[slot];
    if (!music.loaded) return;
    // The loop start is set on every start, before playing.
    KitSetLoopStart(music.loopStart, music.handle);
    KitSetSoundVolume(MusicKitVolume(music.volume), music.handle);
    KitPlaySound(music.handle, 1, 1);
}

void PlayMusic(int slot) {
    if (gMusicFade.currentSlot != -1) {
        // The playing slot is stopped first so only one music plays; currentSlot is cleared even
        // when it is out of range.
        if (ValidSlot(gMusicFade.currentSlot)) KitStopSound(gMusicSlots[gMusicFade.currentSlot].handle);
        gMusicFade.currentSlot = -1;
    }
    // A slot number outside the slots plays nothing, like an empty slot.
    if (!ValidSlot(slot)) return;
    MusicSlot& music = gMusicSlots[slot];
    // Full volume is restored before the loaded check, so a faded-down volume never carries into
    // the next play.
    music.volume = 255;
    if (!music.loaded) return;
    StartMusicSlot(slot);
    gMusicFade.currentSlot = slot;
    // Starting a slot cancels any fade in progress.
    gMusicFade.fadeMode = FadeMode::None;
}

void SetMusicVolume(int slot, int volume) {
    if (!ValidSlot(slot)) return;
    MusicSlot& music = gMusicSlots[slot];
    // Stored unclamped; MusicKitVolume clamps what the kit is given.
    music.volume = volume;
    if (music.loaded) KitSetSoundVolume(MusicKitVolume(volume), music.handle);
}

void ReapplyMusicVolume() {
    const int slot = gMusicFade.currentSlot;
    // Used after a master change, so the playing slot picks up the new master.
    if (ValidSlot(slot)) SetMusicVolume(slot, gMusicSlots[slot].volume);
}

void StartMusicFadeOut(int frames) {
    gMusicFade.fadeMode = FadeMode::FadingOut;
    // Volume lost per frame to go from 255 to 0 over `frames`: 60 gives 4.25, 510 gives 0.5; fewer
    // than one frame counts as one.
    gMusicFade.fadeSpeed = 255.0f / static_cast<float>(frames < 1 ? 1 : frames);
    gMusicFade.fadeCarry = 0;
}

// At speed 1 or more, each frame lowers the volume by the truncated speed, so 4.25 lowers 4 per
// frame. Below 1 the carry builds up: at 0.5 it is 0.5, then 1.0 and the volume drops by 1, then
// it restarts at 0.5, so one step every two frames.
void StepMusicFade() {
    MusicFade& fade = gMusicFade;
    if (fade.fadeMode == FadeMode::None) return;
    if (fade.fadeSpeed >= 1) {
        fade.fadeCarry = fade.fadeSpeed;
    } else {
        if (fade.fadeCarry >= 1) fade.fadeCarry = 0;
        fade.fadeCarry += fade.fadeSpeed;
    }
    if (fade.fadeCarry < 1) return;
    // A fade whose slot is out of range or unloaded stays in progress without lowering anything.
    if (!ValidSlot(fade.currentSlot) || !gMusicSlots[fade.currentSlot].loaded) return;

    MusicSlot& music = gMusicSlots[fade.currentSlot];
    const long long lowered = static_cast<long long>(music.volume) - TruncateToInt(fade.fadeCarry);
    SetMusicVolume(fade.currentSlot, lowered < 0 ? 0 : static_cast<int>(lowered));
    // At zero the music is stopped and the fade ends, leaving no slot playing.
    if (music.volume <= 0) {
        music.volume = 0;
        KitStopSound(music.handle);
        fade.currentSlot = -1;
        fade.fadeMode = FadeMode::None;
    }
}

void ResetMusic() {
    for (MusicSlot& music : gMusicSlots) {
        if (music.loaded) KitFreeSound(music.handle, 0);
        EmptySlot(music);
    }
    // Fade values return to their defaults with no slot playing, after every slot is freed and
    // emptied.
    gMusicFade.fadeSpeed = 1;
    gMusicFade.fadeMode = FadeMode::None;
    gMusicFade.fadeCarry = 0;
    gMusicFade.currentSlot = -1;
}
