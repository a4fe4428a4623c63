// The field: the full-screen picture layers that pulse under and over the actors, the
// colour flash over everything, and the wall map that holds ground units back.
#pragma once

#include <cstdint>

#include "ground/collision_map.h"
#include "media/graphics.h"

constexpr int kFieldLayerCount = 5;  // per group: five under the actors, five over them

enum class LayerGroup { Bottom = 0, Top = 1 };

// One full-screen picture drawn at the top-left corner; only its opacity moves,
// truncate(|cos(phase)| x 255).
struct FieldLayer {
    std::uint8_t inUse = 0;
    PlainGraphic picture;
    int blendMode = 0;     // 0 none, 1 alpha, 2 additive
    float pulseSpeed = 0;  // radians added to the phase each frame
    float phase = 0;       // radians
};

// A full-screen colour that fades by `decay` per frame once fired.
struct TopFlash {
    int opacity = 0;  // 0 or below: off
    int decay = 1;
    unsigned int colour = 0xffffff;
    int blend = 2;  // 1 alpha, 2 additive; any other value keeps the blend of the draw before
};

struct Field {
    FieldLayer bottom[kFieldLayerCount];
    FieldLayer top[kFieldLayerCount];
    TopFlash flash;
    NameRecord dustName;  // the dust file the field names; the actors load it (LoadGround)
};
// Reset (with the map cleared) by the set-up and clean-up of the main game, the story show
// and the tutorial; filled by LoadField.
extern Field gField;

// Reads "data\gameDetail\field\<name>.txt" (layers, dust name, flash), then its ".matData" wall map.
// A missing text file leaves the field empty; a missing map leaves every cell open.
void LoadField(const char* name);
// No layer in use (pictures freed), flash off with decay 1, white, additive. The map is kept.
void ResetField();
// Once per frame: pulses every layer in use and fades the flash.
void FieldStep();
// Draws the five layers under the actors.
void DrawBottomLayers();
// Draws the five layers over the actors, then the flash.
void DrawTopLayersAndFlash();

// The layer `group` ("bottom" or "top", exact case) `index` (0-4); null for any other word or index.
FieldLayer* FindFieldLayer(const char* group, int index);
FieldLayer* FindFieldLayer(LayerGroup group, int index);
// Script setters: do nothing for a layer that FindFieldLayer would not give.
void SetPulsePhase(const char* group, int index, float value);
void SetPulseSpeed(const char* group, int index, float value);
// Fires the flash at `value`; it then fades by the field's decay per frame.
void SetFlashOpacity(int value);

// Pushes a ground body of radius `radius` at (x, y) back out of the walls beside it and, for
// the player side (side 0), back onto the screen. True when a wall touched it (the unit sets
// its wall contact flag); floating bodies pass over walls untouched.
bool WallPushOut(float& x, float& y, float radius, bool floating, int side);
