// Fuzzes weapons: any bytes as a weapon definition (raw, or with its tags and line ends made
// easy to reach), carried by critters and by both characters in a small fight.
#include <cstdint>

#include "combat_fixture.h"

using namespace combat_fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool prepared = false;
    if (!prepared) {
        PrepareCombat();
        WriteText("data/gameDetail/bullet/f.txt",
                  "#DATA\r\na\r\n6\r\n0\r\n3\r\n2\r\n1\r\n60\r\n10\r\n1\r\n"
                  "#EXTRA_DATA_ROUTINE_DATA\r\n0\r\n0\r\n0\r\n0\r\n0.1\r\n0\r\n0\r\n");
        prepared = true;
    }
    if (size == 0) return 0;
    const std::uint8_t mode = data[0];
    const std::string text =
        InputText(data, size,
                  {"#DATA", "#EXTRA_DATA_USE_RELOAD", "#EXTRA_DATA_MULTIWAYSSHOT", "#EXTRA_DATA_EFFECT",
                   "#EXTRA_DATA_SOUND", "#EXTRA_DATA_ITEM_MARK", "f", "burst", "trail", "nothing", "hit", "s",
                   "0", "1", "2", "10", "-1", "99999999", "1e30"});
    WriteText("data/gameDetail/weapon/w.txt", text);
    RunCombat(mode >> 1);
    return 0;
}
