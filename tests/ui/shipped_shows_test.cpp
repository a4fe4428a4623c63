// Every shipped story show loads with every name it gives resolved, ends in a scene the game
// has, and together the shows use every command; the winning shows lead to the stage select.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "actors/actors.h"
#include "actors/dust.h"
#include "app/scenes.h"
#include "ground/field.h"
#include "kit/harness.h"
#include "kit/kit.h"
#include "media/sound_catalogue.h"
#include "support/test_support.h"
#include "ui/story_show.h"
#include "support/shipped_data.h"

namespace {

// Collects the stem of each ".txt" file in the game's data/storyShow folder. The error_code
// overload leaves the iterator at its end on failure, so a missing folder yields an empty set
// rather than throwing. The set also sorts the names and drops duplicates, so each show loads once
// and in a fixed order.
std::set<std::string> ShippedShows() {
    std::set<std::string> names;
    const std::filesystem::path folder = std::filesystem::path(QUORVANE_GAME_DIR) / "data" / "storyShow";
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        if (entry.path().extension() == ".txt") names.insert(entry.path().stem().string());
    return names;
}

// Checks that one loaded line resolved what its command needs. "where" names the show, the line's
// start frame, the command and its first text, so a failure points at the line in the show file.
// Commands without a case here are only checked for a routine.
void CheckLine(const std::string& show, const ScriptLine& line) {
    const std::string where = show + " line at frame " + std::to_string(line.time) + ", command " +
                              std::to_string(line.command) + " (" + line.texts[0].text + ")";
    EXPECT_NE(line.routine, nullptr) << where;
    switch (line.command) {
        case 1:
            EXPECT_NE(line.animation, nullptr) << where;
            EXPECT_GT(line.pose.speed, 0.0f) << where << ": no scale, the picture would not show";
            break;
        case 300:
            // The slot is range-checked before gMusicSlots is indexed, so a bad slot number fails
            // the expectation instead of reading outside the array.
            EXPECT_TRUE(line.value >= 0 && line.value < kMusicSlotCount && gMusicSlots[line.value].loaded)
                << where;
            break;
        case 410:
        case 411:
            // The layer must be resolved and also in use: a pointer to an unused layer would
            // change nothing on screen.
            EXPECT_TRUE(line.layer != nullptr && line.layer->inUse) << where;
            break;
        case 460:
        case 461:
            EXPECT_NE(line.sound, nullptr) << where;
            break;
        case 450:
            EXPECT_TRUE(gActors.dust.settings.pictures.loaded) << where << ": the field's dust has no pictures";
            break;
        default:
            break;
    }
}

}  // namespace

// Loads every shipped show in turn, checks what each one resolved, and gathers the commands they
// use.
TEST(ShippedShows, EveryShowLoadsWholeAndTheyUseEveryCommand) {
    ScratchDir dir;
    // The shipped data must be in place before any show can load; if it cannot be, the rest of the
    // test would only report noise, so it stops here.
    ASSERT_TRUE(StartOverShippedData(dir));
    const std::set<std::string> shows = ShippedShows();
    // These three names are singled out below or required as the game's own shows, so their
    // absence stops the test before the loop.
    ASSERT_EQ(shows.count("qeuCall"), 1u) << "the opening show is missing";
    ASSERT_EQ(shows.count("picnicFeast"), 1u) << "Picnic Hill's winning show is missing";
    ASSERT_EQ(shows.count("pantryLights"), 1u) << "the Midnight Pantry's winning show is missing";
    std::set<int> used;
    for (const std::string& show : shows) {
        SetName(gPendingStory, show.c_str());
        StoryShowEnter();
        // A show that cannot be read asks for a scene at once, so 0 here means the file loaded.
        EXPECT_EQ(gStoryShow.requestedScene, 0) << show;
        EXPECT_NE(FindScene(gStoryShow.skipTarget), nullptr) << show << " has no end line";
        // Scene 10 is the stage select, per the message; the opening show is exempt and is only
        // required to end in a scene the game has.
        if (show != "qeuCall") EXPECT_EQ(gStoryShow.skipTarget, 10) << show << " must end in the stage select";
        bool anyLayer = false;
        // Scans both layer groups; each layer in use must have its picture loaded, and at least
        // one layer must be in use.
        for (const FieldLayer* layers : {gField.bottom, gField.top}) {
            for (int i = 0; i < kFieldLayerCount; ++i) {
                if (!layers[i].inUse) continue;
                anyLayer = true;
                EXPECT_TRUE(layers[i].picture.loaded)
                    << show << " layer picture " << layers[i].picture.name.text;
            }
        }
        EXPECT_TRUE(anyLayer) << show << " plays on no field";
        for (const ScriptLine& line : gStoryShow.lines) {
            CheckLine(show, line);
            used.insert(line.command);
        }
        // Frees everything the show loaded before the next one, so a picture, sound or music slot
        // left by one show cannot satisfy another show's checks.
        StoryAndTutorialCleanup();
        KitFreeAllImages(0);
        KitFreeAllSounds(0);
        ClearSoundEffects();
        ResetMusic();
    }
    // Exact equality: a command that no show uses, or an extra one, fails.
    EXPECT_EQ(used, (std::set<int>{1, 10, 300, 310, 400, 410, 411, 450, 460, 461, 500}));
    KitEnd();
}
