// Every shipped field loads whole: full-screen layer pictures, its dust with pictures, and a
// wall map. The walls themselves are checked in shipped_field_walls_test.cpp.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "actors/actors.h"
#include "actors/dust.h"
#include "ground/field.h"
#include "kit/harness.h"
#include "kit/kit.h"
#include "media/blend_state.h"
#include "support/shipped_data.h"
#include "support/test_support.h"

namespace {

// Each definition file in this folder names one field after its stem, and its wall map is expected
// beside it as a .matData file.
const std::filesystem::path kFieldFolder =
    std::filesystem::path(QUORVANE_GAME_DIR) / "data" / "gameDetail" / "field";

// A set keeps the names sorted and unique. A missing folder is not thrown but gives an empty set,
// which the test's check for "hill" then fails.
std::set<std::string> ShippedFields() {
    std::set<std::string> names;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(kFieldFolder, ignored))
        if (entry.path().extension() == ".txt") names.insert(entry.path().stem().string());
    return names;
}

}  // namespace

TEST(ShippedFields, EveryFieldLoadsWhole) {
    ScratchDir dir;
    ASSERT_TRUE(StartOverShippedData(dir));
    const std::set<std::string> fields = ShippedFields();
    ASSERT_EQ(fields.count("hill"), 1u);
    for (const std::string& name : fields) {
        // Clearing the field, map and dust before each load keeps one field's layers, walls or
        // dust pictures from making the next one pass.
        ResetField();
        ClearMap();
        ResetDust();
        LoadGround(name.c_str());
        EXPECT_TRUE(std::filesystem::exists(kFieldFolder / (name + ".matData"))) << name;
        const std::string text = ReadFile((kFieldFolder / (name + ".txt")).string());
        // The tag is matched with its CRLF ending, so only a line that is exactly the dust tag
        // asks for dust pictures.
        if (text.find("#EFFECTDUST_DATA\r\n") != std::string::npos)
            EXPECT_TRUE(gActors.dust.settings.pictures.loaded) << name << ": its dust has no pictures";
        int layers = 0;
        for (const FieldLayer* group : {gField.bottom, gField.top}) {
            for (int i = 0; i < kFieldLayerCount; ++i) {
                if (!group[i].inUse) continue;
                ++layers;
                int width = 0, height = 0;
                ASSERT_TRUE(group[i].picture.loaded) << name << ": " << group[i].picture.name.text;
                KitImageSize(group[i].picture.handle, &width, &height);
                // Every layer in use, top or bottom, must be a full 1024 by 768 picture.
                EXPECT_EQ(width, 1024) << name << ": " << group[i].picture.name.text;
                EXPECT_EQ(height, 768) << name << ": " << group[i].picture.name.text;
            }
        }
        EXPECT_GT(layers, 0) << name;
        // The fields the stages are played on.
        if (name == "hill" || name == "pantry") {
            EXPECT_NE(text.find("#TOP_FLASH_DATA\r\n"), std::string::npos) << name;
            EXPECT_TRUE(gActors.dust.settings.pictures.loaded) << name;
            // The bottom layers alone cover the screen: nothing of a magenta backdrop shows through.
            KitHeadlessRender(true);
            SetBlend(Blend::None, 255);
            // The whole screen is painted solid magenta first, so any pixel the bottom layers
            // leave uncovered keeps that exact colour.
            KitDrawRect(0, 0, 1024, 768, KitColour(255, 0, 255), 1);
            DrawBottomLayers();
            const std::vector<std::uint8_t> frame = KitReadFrame();
            // Four bytes per pixel: 1024 × 768 × 4 = 3,145,728.
            ASSERT_EQ(frame.size(), 1024u * 768u * 4u);
            int showing = 0;
            // Only pixels that are exactly 255, 0, 255 in their first three bytes count as
            // backdrop showing through.
            for (std::size_t i = 0; i < frame.size(); i += 4)
                showing += frame[i] == 255 && frame[i + 1] == 0 && frame[i + 2] == 255;
            EXPECT_EQ(showing, 0) << "pixels of the backdrop show through " << name << "'s bottom layers";
            KitHeadlessRender(false);
        }
    }
    ResetField();
    ClearMap();
    ResetDust();
    KitEnd();
}
