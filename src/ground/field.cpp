// Loading the field's layers and flash, pulsing and drawing them, the script setters and the
// wall push-out.
#include "ground/field.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "kit/kit.h"
#include "media/blend_state.h"
#include "media/geometry.h"
#include "media/text_file.h"

Field gField;

namespace {

constexpr char kFieldDirectory[] = "data\\gameDetail\\field\\";
// A screen-held body steps back by one cell per frame.
constexpr float kScreenStep = 8.0f;
// Past this many turns the phase is brought back by division: a wild pulse speed from a file
// would otherwise keep the wrap loop subtracting for ever.
constexpr float kLongWrap = 64 * kFullTurn;

FieldLayer& LayerAt(LayerGroup group, int index) {
    return group == LayerGroup::Top ? gField.top[index] : gField.bottom[index];
}

void ResetLayer(FieldLayer& layer) {
    FreePlainGraphic(layer.picture);
    layer = FieldLayer{};
}

// One "#LAYER_DATA" block; a block for an index outside 0-4 is read and dropped.
void ReadLayerBlock(TextFile& file) {
    const int group = ReadIntLine(file);
    const int index = ReadIntLine(file);
    NameRecord picture;
    ReadTextLine(file, picture);
    const int blendMode = ReadIntLine(file);
    const float pulseSpeed = ReadDecimalLine(file);
    const float phase = ReadDecimalLine(file);
    FieldLayer* layer = FindFieldLayer(group != 0 ? LayerGroup::Top : LayerGroup::Bottom, index);
    if (layer == nullptr) return;
    ResetLayer(*layer);
    LoadPlainGraphic(layer->picture, picture.text);
    layer->blendMode = blendMode;
    layer->pulseSpeed = pulseSpeed;
    layer->phase = phase;
    layer->inUse = 1;
}

void ReadFlash(TextFile& file) {
    TopFlash& flash = gField.flash;
    flash.decay = ReadIntLine(file);
    const int red = ReadIntLine(file);
    const int green = ReadIntLine(file);
    const int blue = ReadIntLine(file);
    flash.colour = KitColour(red, green, blue);
    flash.blend = ReadIntLine(file);
}

// Reads the text file; the dust it names is kept for the actors to load.
void LoadFieldText(const char* name) {
    TextFile file = OpenDataFile(kFieldDirectory, name, ".txt");
    if (file.handle == 0) return;
    while (FindSection(file, "#LAYER_DATA") == 0) ReadLayerBlock(file);
    if (FindSectionFromStart(file, "#EFFECTDUST_DATA") == 0) ReadTextLine(file, gField.dustName);
    if (FindSectionFromStart(file, "#TOP_FLASH_DATA") == 0) ReadFlash(file);
}

void StepPhase(float& phase, float speed) {
    phase += speed;
    if (phase > kHalfTurn) phase -= kHalfTurn;
    if (!std::isfinite(phase)) phase = 0;
    if (phase > kLongWrap || phase < -kLongWrap) phase = std::fmod(phase, kFullTurn);
    while (phase > kFullTurn) phase -= kFullTurn;
    while (phase < 0) phase += kFullTurn;
}

int LayerOpacity(const FieldLayer& layer) {
    return TruncateToInt(std::fabs(std::cos(layer.phase)) * 255.0f);
}

void DrawLayers(const FieldLayer (&layers)[kFieldLayerCount]) {
    for (const FieldLayer& layer : layers) {
        if (!layer.inUse) continue;
        const int opacity = LayerOpacity(layer);
        if (opacity <= 0) continue;
        SetBlend(BlendFromNumber(layer.blendMode), opacity);
        if (layer.picture.loaded) KitDrawImage(0, 0, layer.picture.handle, 1);
    }
}

void DrawFlash() {
    const TopFlash& flash = gField.flash;
    if (flash.opacity <= 0) return;
    Blend mode = gBlend.mode;
    if (flash.blend == 1 || flash.blend == 2) mode = BlendFromNumber(flash.blend);
    SetBlend(mode, flash.opacity);
    KitDrawRect(0, 0, kScreenWidth, kScreenHeight, flash.colour, 1);
}

}  // namespace

void LoadField(const char* name) {
    gField.dustName = NameRecord{};
    LoadFieldText(name);
    LoadCollisionMap(name);
}

void ResetField() {
    for (int i = 0; i < kFieldLayerCount; ++i) {
        ResetLayer(gField.bottom[i]);
        ResetLayer(gField.top[i]);
    }
    gField.flash = TopFlash{};
}

void FieldStep() {
    for (int i = 0; i < kFieldLayerCount; ++i) {
        for (FieldLayer* layer : {&gField.bottom[i], &gField.top[i]}) {
            if (layer->inUse) StepPhase(layer->phase, layer->pulseSpeed);
        }
    }
    TopFlash& flash = gField.flash;
    if (flash.opacity > 0) {
        // A negative decay brightens the flash instead; it stops at the largest opacity.
        const long long next = static_cast<long long>(flash.opacity) - flash.decay;
        flash.opacity = next > INT32_MAX ? INT32_MAX : static_cast<int>(next);
    }
}

void DrawBottomLayers() {
    DrawLayers(gField.bottom);
}

void DrawTopLayersAndFlash() {
    DrawLayers(gField.top);
    DrawFlash();
}

FieldLayer* FindFieldLayer(LayerGroup group, int index) {
    if (index < 0 || index >= kFieldLayerCount) return nullptr;
    return &LayerAt(group, index);
}

FieldLayer* FindFieldLayer(const char* group, int index) {
    if (group == nullptr) return nullptr;
    if (std::strcmp(group, "bottom") == 0) return FindFieldLayer(LayerGroup::Bottom, index);
    if (std::strcmp(group, "top") == 0) return FindFieldLayer(LayerGroup::Top, index);
    return nullptr;
}

void SetPulsePhase(const char* group, int index, float value) {
    if (FieldLayer* layer = FindFieldLayer(group, index)) layer->phase = value;
}

void SetPulseSpeed(const char* group, int index, float value) {
    if (FieldLayer* layer = FindFieldLayer(group, index)) layer->pulseSpeed = value;
}

void SetFlashOpacity(int value) {
    gField.flash.opacity = value;
}

// Only the four cells in line with the body's own cell are tested, each against the position
// the tests before it left, so a wall is one cell thick to a body beside it and a body whose
// centre is inside a wall stays there.
bool WallPushOut(float& x, float& y, float radius, bool floating, int side) {
    if (floating) return false;
    const int cx = TruncateToInt(x * 0.125f);
    const int cy = TruncateToInt(y * 0.125f);
    if (cy < 0 || cx < 0 || cx > kMapColumns - 1 || cy > kMapRows - 1) return false;
    const float left = static_cast<float>(kMapCellSize * cx);
    const float topEdge = static_cast<float>(kMapCellSize * cy);
    bool contact = false;
    if (cx + 1 < kMapColumns && IsWallCell(cx + 1, cy) && x + radius > left + kMapCellSize) {
        x = left + kMapCellSize - radius;
        contact = true;
    }
    if (cx - 1 >= 0 && IsWallCell(cx - 1, cy) && x - radius < left) {
        x = left + radius;
        contact = true;
    }
    if (cy + 1 < kMapRows && IsWallCell(cx, cy + 1) && y + radius > topEdge + kMapCellSize) {
        y = topEdge + kMapCellSize - radius;
        contact = true;
    }
    if (cy - 1 >= 0 && IsWallCell(cx, cy - 1) && y - radius < topEdge) {
        y = topEdge + radius;
        contact = true;
    }
    if (side == 0) {
        if (x + radius > kScreenWidth) x -= kScreenStep;
        if (y + radius > kScreenHeight) y -= kScreenStep;
        if (x - radius < 0) x += kScreenStep;
        if (y - radius < 0) y += kScreenStep;
    }
    return contact;
}
