// Dust: clouds of small particles thrown around a point, pushed outward by a short blast,
// drifting with the wind and fading. How it looks and moves comes from the field's dust file.
#pragma once

#include <vector>

#include "media/geometry.h"
#include "media/graphics.h"

constexpr char kDustDirectory[] = "data\\gameDetail\\effectDust\\";
// A dust file can ask for any number of particles; the lists stop growing here.
constexpr int kDustParticleCapacity = 65536;
constexpr int kDustBlastCapacity = 1024;
// Every blast tests every particle, once per frame. A busy fight asks some 250,000 of these
// tests a frame (50 blasts over 5,000 particles); a dust file whose blasts never weaken, with
// both lists full, would ask 67 million (about 0.2 s a frame). The tests of one frame stop at
// this bound, a few milliseconds' work.
constexpr long long kDustPushBound = 1 << 20;

struct DustSettings {
    DividedGraphic pictures;      // each particle shows one cell, chosen at random
    float windX = 0, windY = 0;   // pixels per frame, added to every particle
    float blastPush = 12.0f;      // strength of a blast's push
    float blastDecay = 0.6f;      // a blast's strength is multiplied by this every frame
    float blastReach = 128.0f;    // a blast reaches reach x strength pixels
    float particleDrag = 0.2f;    // a particle's velocity is multiplied by this every frame
    int particlesPerAmount = 30;  // particles per unit of released amount
    float particleFade = 0.88f;   // a particle's opacity is multiplied by this every frame
};

// Only x, y, vx and vy of the motion are used. Opacity 1 is opaque; it may start above 1.
struct DustParticle {
    bool alive = true;
    bool dead = false;
    Motion motion;
    int picture = 0;
    float opacity = 1.0f;
};

// Only x and y of the motion are used.
struct DustBlast {
    bool alive = true;
    bool dead = false;
    Motion motion;
    float strength = 0;
};

struct Dust {
    DustSettings settings;
    std::vector<DustParticle> particles;  // in release order; the dead leave at the next update
    std::vector<DustBlast> blasts;
};
// The dust switch: start-up copies the configuration's USE_DUST_EFFECT here. Off, dust is
// neither released, updated nor drawn.
extern bool gDustEnabled;

// Default settings, pictures freed, both lists emptied.
void ResetDust();
// Empties both lists and keeps the settings (a story show keeps the dust its field loaded).
void EmptyDustLists();
// Reads "data\gameDetail\effectDust\<name>.txt"; a missing file or "#DATA" keeps the settings.
void LoadDust(const char* name);
// The field `fieldName` with its wall map (LoadField), then the dust it names.
void LoadGround(const char* fieldName);
// A cloud of particlesPerAmount x amount x f1 particles around (x, y) and a blast of
// strength `amount`; their opacity is (amount + up to 0.4) x f2.
void ReleaseDust(float x, float y, float amount, float f1, float f2);
// One opaque particle near (x, y), with no blast.
void ReleaseDustParticle(float x, float y);
// A blast with no particles; added even with dust off (it then waits for the next reset).
void AddDustBlast(float x, float y, float strength);
// Returns how many particles the blasts tested: at most kDustPushBound.
long long UpdateDust();
void DrawDust();
