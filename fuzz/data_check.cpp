// Fuzzes the data checker: any bytes as one definition file of a small good tree (the first
// byte chooses which kind, and whether tags and line ends are made easy to reach), then the
// whole tree checked.
#include "check/data_check.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "scenery_fixture.h"

using namespace scenery_fuzz;

namespace {

// Where the fuzzed file goes: one file of each kind the checker reads.
const char* const kPlaces[] = {
    "data/gameDetail/stage/f.txt",
    "data/storyShow/f.txt",
    "data/gameDetail/unit/f.txt",
    "data/gameDetail/bullet/f.txt",
    "data/gameDetail/weapon/f.txt",
    "data/gameDetail/effectGraphic/f.txt",
    "data/gameDetail/bossUnit/f.txt",
    "data/gameDetail/effectDust/f.txt",
    "data/gameDetail/field/g.txt",
    "data/gameDetail/field/g.matData",
    "data/clickableUI/f.txt",
    "data/indicator/stretchMeter/f.txt",
    "data/graphic/animation/a.txt",
    "data/graphic/div/d.txt",
    "data/audio/bgm/m.txt",
    "data/gameDetail/bullet/_slotList.txt",
    "data/gameDetail/tutorial/pageList.txt",
};

const std::vector<std::string> kTags = {"#DATA",
                                        "#DIR_DATA",
                                        "#USE_FIELD",
                                        "#USE_BGM",
                                        "#NEW_STAGESCRIPT",
                                        "#NEW_STORYSHOWSCRIPT",
                                        "#UNIT_LIST_DATA_START",
                                        "#UNIT_LIST_DATA_END",
                                        "#BOSSUNIT_LIST_DATA_START",
                                        "#BOSSUNIT_LIST_DATA_END",
                                        "#NEW_UNIT_GENERATOR_POSITON",
                                        "#THIS_GENERATOR_UNIT_LIST_START",
                                        "#THIS_GENERATOR_UNIT_LIST_END",
                                        "#LAYER_DATA",
                                        "#EFFECTDUST_DATA",
                                        "#TOP_FLASH_DATA",
                                        "#EXTRA_DATA_AI_ROUTINE_DATA",
                                        "#EXTRA_DATA_ROUTINE_DATA",
                                        "#EXTRA_DATA_EXTRABULLET",
                                        "#EXTRA_DATA_EXTRABULLET_MULTIWAYS",
                                        "#EXTRA_DATA_MULTIWAYSSHOT",
                                        "#PLUS_EXTRA_UNITDETAIL_DATA",
                                        "#ANIGRAPHIC_MAINCLICK",
                                        "f",
                                        "g",
                                        "a",
                                        "p",
                                        "d",
                                        "s",
                                        "m",
                                        "-"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Opened once and kept for every later input, so it also marks that PrepareScenery has already
    // laid out the good tree; the checker writes its report here, into /dev/null.
    static std::FILE* out = nullptr;
    if (out == nullptr) {
        PrepareScenery();
        out = std::fopen("/dev/null", "w");
    }
    if (size == 0) return 0;
    const std::size_t places = sizeof kPlaces / sizeof kPlaces[0];
    // The place comes from the first byte shifted right by one, so its lowest bit never picks the
    // place: with 17 places, a first byte of 37 gives 18 % 17 = 1, the story show file.
    const char* place = kPlaces[(data[0] >> 1) % places];
    const std::string text = InputText(data, size, kTags);
    // The good tree stays as it was for the next input.
    std::ifstream in(place, std::ios::binary);
    // Some places, such as the field's g.matData, may not belong to the good tree; this flag
    // decides whether the file is restored afterwards or deleted, so no input leaves a new file
    // behind.
    const bool existed = static_cast<bool>(in);
    // The whole old content, read in binary so that line ends survive unchanged when it is written
    // back.
    const std::string before((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Closed before WriteText replaces the same file.
    in.close();
    WriteText(place, text);
    // The whole tree is checked, not just the fuzzed file, so other files that name it read the
    // fuzzed version too.
    CheckDataTree(".", out);
    // Restoring here keeps every input starting from the same tree, whatever the checker did with
    // this one.
    if (existed)
        WriteText(place, before);
    else
        std::remove(place);
    return 0;
}
