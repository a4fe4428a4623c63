// Fuzzes the story show: any bytes as a show file (raw, or with tags and line ends made easy to
// reach), loaded, played for a few hundred frames with Escape pressed now and then, drawn and
// cleaned up.
#include <cstdint>

#include "actors/dust.h"
#include "app/scenes.h"
#include "scenery_fixture.h"
#include "shared/input.h"
#include "ui/story_show.h"

using namespace scenery_fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool prepared = false;
    if (!prepared) {
        PrepareScenery();
        prepared = true;
    }
    if (size == 0) return 0;
    gDustEnabled = (data[0] & 2) == 0;
    const std::string text =
        InputText(data, size, {"#NEW_STORYSHOWSCRIPT", "#USE_BGM", "#USE_FIELD", "g", "a", "s", "m"});
    WriteText("data/storyShow/f.txt", text);

    SetName(gPendingStory, "f");
    StoryShowEnter();
    for (int frame = 0; frame < 300; ++frame) {
        gInput.escape = (frame % 97 == 96) ? -1 : 0;
        StoryShowUpdate();
        if (frame % 10 == 0) StoryShowDraw();
    }
    StoryAndTutorialCleanup();
    ClearSoundEffects();
    ResetMusic();
    KitFreeAllImages(0);
    KitFreeAllSounds(0);
    return 0;
}
