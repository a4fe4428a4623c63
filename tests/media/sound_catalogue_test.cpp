// The sound-effect table (sharing, failed names, a full table), the music slots with their loop
// points and fade-out, and the master volumes.
#include "media/sound_catalogue.h"

#include <string>
#include <vector>

#include "kit/audio.h"
#include "kit/audio/audio_probe.h"
#include "media_fixture.h"

namespace {

using namespace media_test;

// Sound effects are read as name.wav from kSeDir. Music is read as name.ogg from kBgmDir, with an
// optional name.txt beside it for the loop start.
const std::string kSeDir = "data/audio/se/";
const std::string kBgmDir = "data/audio/bgm/";

// The kit tells sounds apart by their content, so a short WAV stands in for a piece of music.
void WriteMusic(const std::string& name, std::initializer_list<std::string> loopFile = {}) {
    // The loop file is written only when lines are given, so an empty list leaves the piece with
    // no loop file.
    WriteBytes(kBgmDir + name + ".ogg", WavBytes(4410));
    if (loopFile.size() > 0) WriteLines(kBgmDir + name + ".txt", loopFile);
}

class SoundCatalogue : public MediaTest {
protected:
    void TearDown() override {
        // Tests change the master volumes in the global gSoundMasters, so they are reset before
        // the next test.
        gSoundMasters = SoundMasters{};
        MediaTest::TearDown();
    }
};

// ---- Sound effects ------------------------------------------------------------------

TEST_F(SoundCatalogue, OneNameSharesOneEntry) {
    // Entries are taken in the order names are first bound. Both refs to glass004 share entry 0,
    // and pan001 gets entry 1, giving two live sounds for three binds.
    WriteWav(kSeDir + "glass004.wav");
    WriteWav(kSeDir + "pan001.wav");
    SoundRef bullet, weapon, menu;
    BindSoundEffect(bullet, "glass004");
    BindSoundEffect(weapon, "glass004");
    BindSoundEffect(menu, "pan001");
    EXPECT_EQ(bullet.set, 1);
    EXPECT_EQ(bullet.entry, &gSoundEffectTable[0]);
    EXPECT_EQ(weapon.entry, &gSoundEffectTable[0]);
    EXPECT_EQ(menu.entry, &gSoundEffectTable[1]);
    EXPECT_STREQ(gSoundEffectTable[1].name.text, "pan001");
    EXPECT_EQ(KitLiveSoundCount(), 2);

    // Three plays in one frame sound as one copy, not three stacked into one loud one; plays in
    // later frames overlap.
    for (int i = 0; i < 3; ++i) PlaySoundRef(bullet);
    EXPECT_EQ(AudioSoundingVoices(bullet.entry->handle), 1);
    // After the audio clock advances by 16, a new play adds a second sounding voice. The menu
    // sound was never played.
    AudioAdvance(16);
    PlaySoundRef(weapon);
    EXPECT_EQ(AudioSoundingVoices(bullet.entry->handle), 2);
    EXPECT_EQ(KitSoundPlaying(menu.entry->handle), 0);
}

// The failing names are a missing file, an empty file, a WAV cut to 30 bytes, a path into a
// subfolder, "..", and an empty name. pan001 taking entry 1 afterwards shows that none of them
// kept it.
TEST_F(SoundCatalogue, AFailedNameLeavesItsEntryFree) {
    WriteWav(kSeDir + "glass004.wav");
    WriteBytes(kSeDir + "empty.wav", {});
    std::vector<std::uint8_t> corrupt = WavBytes(100);
    corrupt.resize(30);
    WriteBytes(kSeDir + "corrupt.wav", corrupt);
    WriteWav(kSeDir + "sub/glass004.wav");

    SoundRef bound;
    BindSoundEffect(bound, "glass004");
    ASSERT_EQ(bound.entry, &gSoundEffectTable[0]);
    for (const char* name : {"missing", "empty", "corrupt", "sub/glass004", "..", ""}) {
        EXPECT_EQ(FindOrLoadSoundEffect(name), nullptr) << name;
        EXPECT_EQ(gSoundEffectTable[1].loaded, 0) << name;
        SoundRef unbound;
        BindSoundEffect(unbound, name);
        EXPECT_EQ(unbound.set, 0) << name;
        EXPECT_EQ(unbound.entry, nullptr) << name;
        BindSoundEffect(bound, name);  // a failed bind keeps what the ref had
        EXPECT_EQ(bound.entry, &gSoundEffectTable[0]) << name;
    }
    WriteWav(kSeDir + "pan001.wav");
    EXPECT_EQ(FindOrLoadSoundEffect("pan001"), &gSoundEffectTable[1]);
    EXPECT_EQ(KitLiveSoundCount(), 2);
}

TEST_F(SoundCatalogue, AFullTableGivesUpEntryZero) {
    // One file more than the table holds is written. The literal names se256 and entry 255 below
    // match a capacity of 256.
    for (int i = 0; i <= kSoundEffectCapacity; ++i) WriteWav(kSeDir + "se" + std::to_string(i) + ".wav", 64);
    for (int i = 0; i < kSoundEffectCapacity; ++i) {
        ASSERT_EQ(FindOrLoadSoundEffect(("se" + std::to_string(i)).c_str()), &gSoundEffectTable[i]);
    }
    SoundRef first;
    BindSoundEffect(first, "se0");
    ASSERT_EQ(first.entry, &gSoundEffectTable[0]);

    // With the table full, a new name replaces entry 0 and frees its old sound, so the live count
    // stays at capacity. Refs that held entry 0 now play the new sound.
    EXPECT_EQ(FindOrLoadSoundEffect("se256"), &gSoundEffectTable[0]);
    EXPECT_STREQ(gSoundEffectTable[0].name.text, "se256");
    EXPECT_EQ(KitLiveSoundCount(), kSoundEffectCapacity);  // the sound it replaced was freed
    EXPECT_EQ(first.entry, &gSoundEffectTable[0]);         // refs to entry 0 now play the newcomer

    // A name that cannot load does not take entry 0 away.
    EXPECT_EQ(FindOrLoadSoundEffect("missing"), nullptr);
    EXPECT_EQ(gSoundEffectTable[0].loaded, 1);
    EXPECT_STREQ(gSoundEffectTable[0].name.text, "se256");

    // The name pushed out is found again by loading it anew.
    EXPECT_EQ(FindOrLoadSoundEffect("se0"), &gSoundEffectTable[0]);
    EXPECT_EQ(FindOrLoadSoundEffect("se255"), &gSoundEffectTable[255]);
    EXPECT_EQ(KitLiveSoundCount(), kSoundEffectCapacity);

    // Clearing frees every sound and blanks each entry's loaded flag, handle and name.
    ClearSoundEffects();
    EXPECT_EQ(KitLiveSoundCount(), 0);
    for (const SoundEffectEntry& entry : gSoundEffectTable) {
        ASSERT_EQ(entry.loaded, 0);
        ASSERT_EQ(entry.handle, 0);
        ASSERT_EQ(entry.name.text[0], '\0');
    }
}

TEST_F(SoundCatalogue, PlayingWhatIsNotThereDoesNothing) {
    SoundRef unbound;
    PlaySoundRef(unbound);
    // An unbound ref, a null entry, and an entry with a handle that is not loaded all do nothing.
    // A loaded entry kept outside the table plays through its own handle and leaves the table
    // untouched.
    PlaySoundEffect(nullptr);
    SoundEffectEntry empty;
    empty.handle = 1;
    PlaySoundEffect(&empty);
    SoundEffectEntry own;  // a scene's own entry, outside the table
    WriteWav(kSeDir + "click.wav");
    ASSERT_TRUE(LoadSoundEffect(own, "click"));
    PlaySoundEffect(&own);
    EXPECT_EQ(KitSoundPlaying(own.handle), 1);
    EXPECT_EQ(gSoundEffectTable[0].loaded, 0);
}

// ---- Master volumes --------------------------------------------------------------------

TEST_F(SoundCatalogue, MastersAreTheConfiguredVolumesClamped) {
    // Masters are held to 0..255: 300 becomes 255 and -5 becomes 0.
    SetSoundEffectMaster(300);
    SetMusicMaster(-5);
    EXPECT_EQ(gSoundMasters.seVolume, 255);
    EXPECT_EQ(gSoundMasters.musicVolume, 0);
    SetSoundEffectMaster(128);
    EXPECT_EQ(gSoundMasters.seVolume, 128);
}

TEST_F(SoundCatalogue, MusicPlaysAtTheMastersShareOfTheSlotVolume) {
    gSoundMasters.musicVolume = 223;
    // The result is master * slot / 255, cut to a whole number: 223 * 128 / 255 = 111.9 gives 111.
    // A negative slot volume gives 0.
    EXPECT_EQ(MusicKitVolume(255), 223);
    EXPECT_EQ(MusicKitVolume(128), 111);
    EXPECT_EQ(MusicKitVolume(-40), 0);
    gSoundMasters.musicVolume = 0;
    EXPECT_EQ(MusicKitVolume(255), 0);
    // The single-precision share agrees with whole-number arithmetic everywhere.
    for (int master = 0; master <= 255; ++master) {
        gSoundMasters.musicVolume = master;
        for (int slot = 0; slot <= 255; ++slot)
            ASSERT_EQ(MusicKitVolume(slot), master * slot / 255) << master;
    }
}

// ---- Music ----------------------------------------------------------------------------

TEST_F(SoundCatalogue, MusicLoadsWithItsLoopStart) {
    struct Case {
        const char* name;
        std::initializer_list<std::string> loopFile;
        int loopStart;
    };
    // The loop start is read from the last piece of the first line after #DATA, so "LOOP = 1500"
    // gives 1500. No file, "#DATA " with a trailing space, and a negative value all leave 0. Every
    // slot starts at volume 255.
    const Case cases[] = {
        {"title000", {"loops after the intro", "#DATA", "LOOP = 1500"}, 1500},
        {"bare", {}, 0},
        {"nosection", {"#DATA ", "1500"}, 0},
        {"backwards", {"#DATA", "-200"}, 0},
    };
    int slot = 0;
    for (const Case& c : cases) {
        WriteMusic(c.name, c.loopFile);
        ASSERT_TRUE(LoadMusic(slot, c.name)) << c.name;
        EXPECT_EQ(gMusicSlots[slot].loaded, 1);
        EXPECT_STREQ(gMusicSlots[slot].name.text, c.name);
        EXPECT_EQ(gMusicSlots[slot].loopStart, c.loopStart) << c.name;
        EXPECT_EQ(gMusicSlots[slot].volume, 255);
        ++slot;
    }
    // Four slots hold four sounds. Loading "bare" over slot 0 frees the piece it held, so the
    // count stays at 4.
    EXPECT_EQ(KitLiveSoundCount(), 4);
    ASSERT_TRUE(LoadMusic(0, "bare"));  // loading over a slot frees what it held
    EXPECT_EQ(gMusicSlots[0].loopStart, 0);
    EXPECT_EQ(KitLiveSoundCount(), 4);
}

TEST_F(SoundCatalogue, BrokenMusicLeavesTheSlotEmpty) {
    WriteMusic("good");
    WriteBytes(kBgmDir + "empty.ogg", {});
    // The file starts with the Ogg signature, but what follows cannot be read as music. It also
    // has a loop file beside it.
    WriteBytes(kBgmDir + "junk.ogg", {'O', 'g', 'g', 'S', 0, 2, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    WriteLines(kBgmDir + "junk.txt", {"#DATA", "1000"});
    for (const char* name : {"missing", "empty", "junk", "../bgm/good"}) {
        // Slot 3 is refilled with good music at volume 17 before each broken name. A failed load
        // must free it and put the slot back to unloaded, with no handle, a loop start of 0 and
        // volume 255.
        ASSERT_TRUE(LoadMusic(3, "good"));
        gMusicSlots[3].volume = 17;
        EXPECT_FALSE(LoadMusic(3, name)) << name;
        EXPECT_EQ(gMusicSlots[3].loaded, 0) << name;
        EXPECT_EQ(gMusicSlots[3].handle, 0) << name;
        EXPECT_EQ(gMusicSlots[3].loopStart, 0) << name;
        EXPECT_EQ(gMusicSlots[3].volume, 255) << name;
    }
    EXPECT_EQ(KitLiveSoundCount(), 0);
    // Slot numbers outside 0..kMusicSlotCount-1 are refused without loading anything.
    EXPECT_FALSE(LoadMusic(kMusicSlotCount, "good"));
    EXPECT_FALSE(LoadMusic(-1, "good"));
    EXPECT_EQ(KitLiveSoundCount(), 0);
}

TEST_F(SoundCatalogue, OneSlotPlaysAtATime) {
    WriteMusic("title000");
    WriteMusic("battle");
    ASSERT_TRUE(LoadMusic(0, "title000"));
    ASSERT_TRUE(LoadMusic(2, "battle"));
    const int title = gMusicSlots[0].handle, battle = gMusicSlots[2].handle;

    gMusicSlots[0].volume = 40;
    // Playing a slot makes it the current one and raises its volume back to 255. Playing another
    // slot stops the one that was sounding.
    PlayMusic(0);
    EXPECT_EQ(gMusicFade.currentSlot, 0);
    EXPECT_EQ(gMusicSlots[0].volume, 255);
    EXPECT_EQ(KitSoundPlaying(title), 1);

    PlayMusic(2);
    EXPECT_EQ(gMusicFade.currentSlot, 2);
    EXPECT_EQ(KitSoundPlaying(title), 0);
    EXPECT_EQ(KitSoundPlaying(battle), 1);

    for (int silent : {5, kMusicSlotCount, -1}) {  // an empty slot or none at all: silence
        PlayMusic(2);
        PlayMusic(silent);
        EXPECT_EQ(gMusicFade.currentSlot, -1) << silent;
        EXPECT_EQ(KitSoundPlaying(battle), 0) << silent;
    }

    // Playing cancels a fade.
    PlayMusic(0);
    // A fade over 100 frames lowers the volume by 255/100 = 2.55 a step, cut to 2, so the first
    // step leaves 253.
    StartMusicFadeOut(100);
    StepMusicFade();
    EXPECT_EQ(gMusicSlots[0].volume, 253);
    PlayMusic(0);
    EXPECT_EQ(gMusicFade.fadeMode, FadeMode::None);
    EXPECT_EQ(gMusicSlots[0].volume, 255);

    // Resetting frees every slot, clears the names, sets the current slot to -1 and puts the fade
    // speed back to 1.0.
    ResetMusic();
    EXPECT_EQ(KitLiveSoundCount(), 0);
    EXPECT_EQ(gMusicFade.currentSlot, -1);
    EXPECT_EQ(gMusicFade.fadeSpeed, 1.0f);
    EXPECT_EQ(gMusicSlots[2].loaded, 0);
    EXPECT_EQ(gMusicSlots[2].name.text[0], '\0');
}

TEST_F(SoundCatalogue, FadeOutLowersWholeUnitsUntilTheMusicStops) {
    struct Case {
        int frames;
        int stepsToSilence;
        int volumeAfterFirstStep;
        int volumeAfterSecondStep;
    };
    const Case cases[] = {
        {180, 255, 254, 253},                  // 1.4166 per frame truncates to 1
        {100, 128, 253, 251},                  // 2.55 per frame truncates to 2
        {510, 510, 255, 254},                  // half a unit per frame: one unit every second frame
        {1000, 1020, 255, 255},                // a quarter and a little: the remainder is dropped each time
        {1, 1, 0, 0},           {0, 1, 0, 0},  // fewer than one frame counts as one
        {-30, 1, 0, 0},
    };
    WriteMusic("theme");
    ASSERT_TRUE(LoadMusic(1, "theme"));
    for (const Case& c : cases) {
        PlayMusic(1);
        StartMusicFadeOut(c.frames);
        std::vector<int> volumes;
        int steps = 0;
        // Steps are capped at 5000, so a fade that never ends fails the checks instead of looping
        // forever. A finished fade leaves volume 0, no fade mode, the sound stopped and no current
        // slot.
        while (gMusicFade.currentSlot != -1 && steps < 5000) {
            StepMusicFade();
            volumes.push_back(gMusicSlots[1].volume);
            ++steps;
        }
        EXPECT_EQ(steps, c.stepsToSilence) << c.frames;
        EXPECT_EQ(volumes[0], c.volumeAfterFirstStep) << c.frames;
        if (volumes.size() > 1) EXPECT_EQ(volumes[1], c.volumeAfterSecondStep) << c.frames;
        EXPECT_EQ(gMusicSlots[1].volume, 0) << c.frames;
        EXPECT_EQ(gMusicFade.fadeMode, FadeMode::None) << c.frames;
        EXPECT_EQ(KitSoundPlaying(gMusicSlots[1].handle), 0) << c.frames;
    }
}

TEST_F(SoundCatalogue, FadingWithoutMusicWaits) {
    // With no music playing, the fade stays in FadingOut and the current slot stays -1. The calls
    // that follow change no slot and must simply return.
    StartMusicFadeOut(10);
    for (int i = 0; i < 20; ++i) StepMusicFade();
    EXPECT_EQ(gMusicFade.currentSlot, -1);
    EXPECT_EQ(gMusicFade.fadeMode, FadeMode::FadingOut);
    SetMusicVolume(kMusicSlotCount, 3);  // no such slot: ignored
    ReapplyMusicVolume();
}

}  // namespace
