// Fuzzes bullets: any bytes as a bullet definition (raw, or with its tags and line ends made
// easy to reach) among others that name it, fired by weapons of both sides in a small fight.
#include <cstdint>

#include "combat_fixture.h"

using namespace combat_fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool prepared = false;
    if (!prepared) {
        PrepareCombat();
        WriteText("data/gameDetail/weapon/w.txt", "#DATA\r\nf\r\n1\r\n700\r\n0.5\r\n10\r\n5\r\n1\r\n");
        prepared = true;
    }
    if (size == 0) return 0;
    const std::uint8_t mode = data[0];
    const std::string text = InputText(data, size,
                                       {"#DATA",
                                        "#OK_fixedDispAngle",
                                        "#EXTRA_DATA_ROUTINE_DATA",
                                        "#EXTRA_DATA_EXTRABULLET",
                                        "#EXTRA_DATA_EXTRABULLET_MULTIWAYS",
                                        "#EXTRA_DATA_EFFECT",
                                        "#EXTRA_DATA_SOUND",
                                        "a",
                                        "f",
                                        "burst",
                                        "hit",
                                        "s",
                                        "0",
                                        "1",
                                        "5",
                                        "16",
                                        "20",
                                        "100",
                                        "-1",
                                        "1e30"});
    WriteText("data/gameDetail/bullet/f.txt", text);
    RunCombat(mode >> 1);
    return 0;
}
