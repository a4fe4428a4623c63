// Fuzzes graphic effects: any bytes as an effect definition (raw, or with its tags and line
// ends made easy to reach), listed twice in the slot list, then created with several scatters,
// stepped, faded and drawn until they end.
#include <cstdint>

#include "actors/effects.h"
#include "scenery_fixture.h"

using namespace scenery_fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool prepared = false;
    if (!prepared) {
        PrepareScenery();
        WriteText("data/gameDetail/effectGraphic/_slotList.txt", "f\r\nmissing\r\nf\r\n");
        prepared = true;
    }
    if (size == 0) return 0;
    const std::string text =
        InputText(data, size,
                  {"#DATA", "#OK_randomAngle", "#OK_fixAngle", "#EXTRA_DATA_SOUND", "#EXTRA_SPREAD_EFFECT",
                   "a", "s", "1", "2", "-1", "99999999999", "3e38"});
    WriteText("data/gameDetail/effectGraphic/f.txt", text);

    LoadEffectSlotList();
    const float scatters[] = {0.0f, 32.0f, -5.0f, 3e38f};
    for (int frame = 0; frame < 60; ++frame) {
        if (frame < 4) {
            if (const EffectType* type = FindEffectType("f")) {
                Motion m{100.0f * frame, 200.0f};
                m.heading = frame * 1.1f;
                m.speed = 2.0f;
                CreateEffect(m, *type, scatters[frame]);
                ShowEffect(type, m);
            }
        }
        UpdateEffects();
        if (frame % 6 == 0) DrawEffects();
    }
    ClearEffects();
    KitFreeAllImages(0);
    return 0;
}
