// Fuzzes the field: any bytes as a field file or a wall map (raw, or with tags and line ends
// made easy to reach), then loaded, pulsed, drawn, fired and pushed against.
#include <cstdint>
#include <cstring>

#include "actors/dust.h"
#include "ground/field.h"
#include "scenery_fixture.h"

using namespace scenery_fuzz;

namespace {

// Reads at most sixteen four-byte groups of the whole input, mode byte included: x from bytes one
// and two, y from byte three plus the low two bits of byte four, each less 100, and the radius
// from byte four's top six bits. For 0x65 0x00 0x64 0x04 that gives x 1, y 0 and radius 1.
void PushBodies(const std::uint8_t* data, std::size_t size) {
    for (std::size_t i = 0; i + 4 <= size && i < 64; i += 4) {
        float x = static_cast<float>(data[i] | (data[i + 1] << 8)) - 100.0f;
        float y = static_cast<float>(data[i + 2] | ((data[i + 3] & 3) << 8)) - 100.0f;
        WallPushOut(x, y, static_cast<float>(data[i + 3] >> 2), (data[i] & 1) != 0, data[i + 1] & 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool prepared = false;
    if (!prepared) {
        PrepareScenery();
        prepared = true;
    }
    if (size == 0) return 0;
    const std::uint8_t mode = data[0];
    const std::string text =
        InputText(data, size, {"#LAYER_DATA", "#EFFECTDUST_DATA", "#TOP_FLASH_DATA", "p", "d"});
    // Mode bit 2 makes the text the wall map instead of the field file; both share the name f.
    WriteText((mode & 2) ? "data/gameDetail/field/f.matData" : "data/gameDetail/field/f.txt", text);

    LoadGround("f");
    for (int frame = 0; frame < 40; ++frame) {
        // Inputs under 43 bytes give a negative opacity: 42 bytes gives 294 - 300 = -6.
        if (frame == 5) SetFlashOpacity(static_cast<int>(size) * 7 - 300);
        if (frame == 9) SetPulsePhase("top", static_cast<int>(mode % 7) - 1, 1.0f);
        if (frame == 11) SetPulseSpeed("bottom", static_cast<int>(mode % 9) - 2, 0.3f);
        FieldStep();
        if (frame % 8 == 0) {
            DrawBottomLayers();
            DrawTopLayersAndFlash();
        }
    }
    PushBodies(data, size);
    ResetField();
    ClearMap();
    ResetDust();
    // Both are removed so that the next input, which writes only one of them, does not load the
    // other one left from this input.
    std::remove("data/gameDetail/field/f.txt");
    std::remove("data/gameDetail/field/f.matData");
    KitFreeAllImages(0);
    return 0;
}
