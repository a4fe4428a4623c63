// The graphic records (plain, divided, animated, directional), loading and freeing them, the
// players that step animations once per frame, and the drawing helpers every scene uses.
#pragma once

#include <cstdint>

#include "media/name_record.h"

// Where each kind of graphic lives. Divided graphics and animations have a layout file
// name.txt next to their picture name.png.
constexpr const char kPlainGraphicDirectory[] = "data\\graphic\\plain\\";
constexpr const char kDividedGraphicDirectory[] = "data\\graphic\\div\\";
constexpr const char kAnimationDirectory[] = "data\\graphic\\animation\\";

// A layout asking for more than these is cut down to them.
constexpr int kDividedCellCapacity = 128;
constexpr int kAnimationImageCapacity = 64;
constexpr int kDirectionCapacity = 8;

// End modes of an animation.
constexpr int kEndLoop = 1;
constexpr int kEndStopOnLast = 4;

// Direction modes of a directional animation.
constexpr int kOneDirection = 0;
constexpr int kFourAxes = 4;       // right, down, left, up, each centred on its axis
constexpr int kFourQuadrants = 5;  // the quarter turns starting at right, down, left, up
constexpr int kEightDirections = 8;

// The heads-up display shows portraits a little larger than life.
constexpr double kLargeDirectionalScale = 1.4;

// One picture. Freed by its owner (or by the scene switch with everything else).
struct PlainGraphic {
    std::uint8_t loaded = 0;
    std::uint8_t spare = 0;
    NameRecord name;
    int handle = 0;
};

// One picture cut into a grid of equal cells, numbered left to right, then top to bottom.
struct DividedGraphic {
    std::uint8_t loaded = 0;
    std::uint8_t spare = 0;
    NameRecord name;
    int cells[kDividedCellCapacity] = {};
    int cellCount = 0;
};

// A grid of cells shown in order, each for `hold` frames.
struct Animation {
    std::uint8_t loaded = 0;
    std::uint8_t spare = 0;
    NameRecord name;
    int images[kAnimationImageCapacity] = {};
    int lastIndex = 16;
    int hold = 24;
    int endMode = kEndLoop;
    // Opacity a fading one-shot effect loses per frame so that it runs out over one play.
    int fadeStep = 1;
};

// An animation whose images are split into 1, 4 or 8 equal groups, one per facing.
struct DirectionalAnimation {
    std::uint8_t loaded = 0;
    std::uint8_t spare = 0;
    NameRecord name;
    Animation directions[kDirectionCapacity];
    int directionMode = kOneDirection;
    int perDirectionLastIndex = 0;
};

// Players hold no handles: several of them may share one animation.
struct AnimationPlayer {
    const Animation* animation = nullptr;
    int imageIndex = 0;
    int counter = 0;
};

struct DirectionalPlayer {
    const DirectionalAnimation* animation = nullptr;
    int imageIndex = 0;
    int direction = 0;
    int previousDirection = 0;
    int counter = 0;
};

// ---- Loading and freeing: 0 on success, -1 on failure (the record is then not loaded) ----

int LoadPlainGraphic(PlainGraphic& record, const char* name);
void FreePlainGraphic(PlainGraphic& record);
// A layout that does not fit its picture, or asks for no cells, fails.
int LoadDividedGraphic(DividedGraphic& record, const char* name);
void FreeDividedGraphic(DividedGraphic& record);
// The name is kept even when the load fails. A picture that fails to load still leaves the
// animation loaded, with no images: it plays and draws nothing.
int LoadAnimation(const char* name, Animation& record);
// Frees the images; the name and timing stay until the next load.
void FreeAnimation(Animation& record);
// Needs the "#DIR_DATA" section even for one direction.
int LoadDirectionalAnimation(DirectionalAnimation& record, const char* name);
void FreeDirectionalAnimation(DirectionalAnimation& record);

// ---- Players ---------------------------------------------------------------------

// One frame: advances the image every `hold` frames, looping or stopping on the last one.
void StepAnimation(AnimationPlayer& player);
// True once a single play has reached its end (also for a player without an animation).
bool AnimationFinished(const AnimationPlayer& player);
// Handle of the image the player shows, 0 when none.
int CurrentImage(const AnimationPlayer& player);
// Chooses the facing from `angle` (negative: at rest, the current facing restarts) and
// advances one frame.
void StepDirectional(DirectionalPlayer& player, float angle);
int CurrentDirectionalImage(const DirectionalPlayer& player);

// ---- Drawing: every draw honours the picture's alpha; rotated draws are centred ---------

// Handle of a cell, 0 outside the cells that were cut.
int CellHandle(const DividedGraphic& record, int index);
void DrawPlainScaled(const PlainGraphic& record, float x, float y, double scale);
void DrawCell(const DividedGraphic& record, int index, float x, float y);
void DrawCellRotated(int index, const DividedGraphic& record, float x, float y, float angle, double scale);
void DrawAnimationAt(const AnimationPlayer& player, int x, int y, float angle, float scale);
void DrawAnimationAtF(const AnimationPlayer& player, float x, float y, float angle, float scale);
void DrawDirectional(const DirectionalPlayer& player, float x, float y);
void DrawDirectionalLarge(const DirectionalPlayer& player, int x, int y);

// ---- Shared by the media loaders and drawers ---------------------------------------

// A name as the loaders keep it; a name too long for a record stays unset, so it is a
// missing file rather than a different, cut-short name.
NameRecord MediaName(const char* name);
// Prints directory + name + extension into `out`. False when the name is not a bare name
// (a path separator, "..", a drive) or the path does not fit: such a name is a missing file.
bool BuildMediaPath(char* out, int size, const char* directory, const NameRecord& name,
                    const char* extension);
// Truncates toward zero, saturating at the int range (not-a-number gives 0), so that a wild
// position from a data file cannot overflow.
int TruncateToInt(double value);
