// Fuzzes dust: any bytes as a dust definition (raw, or with the tag and line ends made easy to
// reach), then released, blown, blasted and drawn for a few frames.
#include <cstdint>

#include "actors/dust.h"
#include "scenery_fixture.h"

using namespace scenery_fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool prepared = false;
    if (!prepared) {
        PrepareScenery();
        prepared = true;
    }
    if (size == 0) return 0;
    const std::uint8_t mode = data[0];
    const std::string text = InputText(data, size, {"#DATA", "d", "a"});
    WriteText("data/gameDetail/effectDust/f.txt", text);

    gDustEnabled = (mode & 2) == 0;
    ResetDust();
    LoadDust("f");
    const float amount = static_cast<float>(mode >> 2) * 0.25f;
    for (int frame = 0; frame < 20; ++frame) {
        if (frame % 5 == 0) ReleaseDust(512.0f, 384.0f, amount, 1.0f, 1.0f);
        if (frame == 3) ReleaseDust(10.0f, 10.0f, 10.0f, 0.2f, 0.3f);
        if (frame == 7) AddDustBlast(500.0f, 380.0f, 10.0f);
        ReleaseDustParticle(static_cast<float>(frame * 40), 100.0f);
        UpdateDust();
        if (frame % 4 == 0) DrawDust();
    }
    ResetDust();
    gDustEnabled = true;
    KitFreeAllImages(0);
    return 0;
}
