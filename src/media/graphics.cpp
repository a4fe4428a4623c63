// Loading and freeing graphic records, and the two animation players.
#include "media/graphics.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "kit/kit.h"
#include "media/geometry.h"
#include "media/text_file.h"

namespace {

// Path buffers hold at most 511 characters plus the terminator; a longer path makes BuildMediaPath
// fail rather than cut the path short.
constexpr int kPathSize = 512;

// The five lines every grid layout starts with.
struct GridLayout {
    int cellCount = 0;
    int columns = 0;
    int rows = 0;
    int cellWidth = 0;
    int cellHeight = 0;
};

// Reads five integer lines in fixed order from where the file stands: count, columns, rows, cell
// width, cell height.
GridLayout ReadGridLayout(TextFile& file) {
    GridLayout layout;
    layout.cellCount = ReadIntLine(file);
    layout.columns = ReadIntLine(file);
    layout.rows = ReadIntLine(file);
    layout.cellWidth = ReadIntLine(file);
    layout.cellHeight = ReadIntLine(file);
    return layout;
}

// A grid with no cells, no columns or an empty cell cannot be cut; one with more cells than
// the record keeps is cut down to the record.
bool UsableGrid(GridLayout& layout, int capacity) {
    if (layout.cellCount <= 0 || layout.columns <= 0 || layout.rows <= 0) return false;
    if (layout.cellWidth <= 0 || layout.cellHeight <= 0) return false;
    // For example, a capacity of 16 and a count of 20 keeps only the first 16 cells.
    if (layout.cellCount > capacity) layout.cellCount = capacity;
    return true;
}

// Cuts the picture; every handle is 0 again when the kit refuses it.
int CutGrid(const char* directory, const NameRecord& name, const GridLayout& layout, int* handles,
            int capacity) {
    // Cleared first, so a path that cannot be built leaves every handle 0, and FreeHandles then
    // finds nothing to free.
    std::memset(handles, 0, sizeof(int) * capacity);
    char path[kPathSize];
    if (!BuildMediaPath(path, kPathSize, directory, name, ".png")) return -1;
    const int result = KitLoadImageGrid(path, layout.cellCount, layout.columns, layout.rows, layout.cellWidth,
                                        layout.cellHeight, handles, 0);
    // A refusal clears again any handles the kit may have written part of the way through.
    if (result == -1) std::memset(handles, 0, sizeof(int) * capacity);
    return result;
}

void FreeHandles(int* handles, int capacity) {
    // Stops at the first zero: loaded handles are packed from the front, so a zero marks where
    // they end.
    for (int i = 0; i < capacity && handles[i] != 0; ++i) {
        KitFreeImage(handles[i], 0);
        handles[i] = 0;
    }
}

// The fade step spreads 255 over the animation's whole play. For example, 5 images held 10 frames
// each gives 255/50 = 5. Plays longer than 255 frames give 0, which is raised to 1.
int FadeStepFor(int imageCount, int hold) {
    const long long frames = static_cast<long long>(imageCount) * hold;
    const long long step = frames > 0 ? 255 / frames : 0;
    return step < 1 ? 1 : static_cast<int>(step);
}

// Unknown modes, including the -1 that ReadDirectionMode returns, count as one facing.
int DirectionCount(int mode) {
    switch (mode) {
        case kFourAxes:
        case kFourQuadrants:
            return 4;
        case kEightDirections:
            return 8;
        default:
            return 1;
    }
}

// The facing for a non-negative angle. The divisions truncate toward zero, as a facing that
// sits exactly on a boundary belongs to the next one clockwise.
int ChooseDirection(int mode, int current, float angle) {
    // Wrapping first maps an angle of any size into 0..kFullTurn.
    const float a = WrapAngle(angle);
    int direction = current;
    switch (mode) {
        case kOneDirection:
            direction = 0;
            break;
        case kFourAxes:
            // Adding an eighth turn centres each axis on its direction. For example, 0.5 gives
            // (0.5+0.785)/1.571 = 0.82, so 0 (right); 1.0 gives 1.14, so 1.
            direction = TruncateToInt((a + kEighthTurn) / kQuarterTurn);
            break;
        case kFourQuadrants:
            // Quadrants start at angle 0 with no offset; for example, 1.0/1.571 = 0.64, so
            // quadrant 0.
            direction = TruncateToInt(a / kQuarterTurn);
            break;
        case kEightDirections:
            // Adding a sixteenth turn centres each of the eight sectors on its direction.
            direction = TruncateToInt((a + kSixteenthTurn) / kEighthTurn);
            break;
        // An unknown mode keeps the current facing and skips the range checks below.
        default:
            return current;
    }
    const int count = DirectionCount(mode);
    // A full turn wraps round to facing right; a quadrant angle of exactly a full turn
    // stays in the last quadrant.
    if (mode == kFourQuadrants) return direction >= count ? count - 1 : (direction < 0 ? 0 : direction);
    // For example, an angle of 6.0 in four-axes mode gives (6.0+0.785)/1.571 = 4.32, so 4, which
    // wraps to 0.
    if (direction >= count || direction < 0) return 0;
    return direction;
}

}  // namespace

// A null name, or one that does not fit the record's text with its terminator, gives an empty
// record rather than a cut-down name.
NameRecord MediaName(const char* name) {
    NameRecord record;
    if (name != nullptr && std::strlen(name) < sizeof record.text) SetName(record, name);
    return record;
}

// out is emptied before any other check, so every failure leaves it an empty string.
bool BuildMediaPath(char* out, int size, const char* directory, const NameRecord& name,
                    const char* extension) {
    if (size <= 0) return false;
    out[0] = '\0';
    // A name IsBareName rejects builds no path.
    if (!IsBareName(name)) return false;
    const int written = std::snprintf(out, size, "%s%s%s", directory, name.text, extension);
    // A negative result, or one that filled the buffer, means the path did not fit; the partial
    // text is wiped.
    if (written < 0 || written >= size) {
        out[0] = '\0';
        return false;
    }
    return true;
}

// NaN gives 0, and values beyond the int range saturate, where a plain cast would be undefined.
// Inside the range the cast truncates toward zero; for example, -2.7 gives -2.
int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return 2147483647;
    if (value <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(value);
}

// ---- Plain graphics ------------------------------------------------------------------

int LoadPlainGraphic(PlainGraphic& record, const char* name) {
    const NameRecord wanted = MediaName(name);
    char path[kPathSize];
    const int handle =
        BuildMediaPath(path, kPathSize, kPlainGraphicDirectory, wanted, ".png") ? KitLoadImage(path, 0) : -1;
    // A failed path build and a kit refusal both land here. The record is reset entirely, so a
    // later FreePlainGraphic frees nothing.
    if (handle == -1) {
        record.handle = 0;
        record.loaded = 0;
        ClearName(record.name);
        return -1;
    }
    record.handle = handle;
    record.loaded = 1;
    record.name = wanted;
    return 0;
}

void FreePlainGraphic(PlainGraphic& record) {
    // Only a loaded record's handle goes back to the kit; the reset runs either way, so a second
    // call frees nothing.
    if (record.loaded) KitFreeImage(record.handle, 0);
    record.loaded = 0;
    ClearName(record.name);
    record.handle = 0;
}

// ---- Divided graphics ----------------------------------------------------------------

namespace {

void ClearDivided(DividedGraphic& record) {
    std::memset(record.cells, 0, sizeof(record.cells));
    record.loaded = 0;
    ClearName(record.name);
    record.cellCount = 0;
}

}  // namespace

int LoadDividedGraphic(DividedGraphic& record, const char* name) {
    const NameRecord wanted = MediaName(name);
    // Only the five layout lines are read from the definition, and the file is closed before the
    // picture is cut.
    TextFile file = OpenDefinition(kDividedGraphicDirectory, wanted);
    // A missing definition only drops loaded; the record's cells and name are left as they were.
    if (file.handle == 0) {
        record.loaded = 0;
        return -1;
    }
    GridLayout layout = ReadGridLayout(file);
    CloseTextFile(file);

    // After capping, the grid must still have room for every cell. For example, 3 columns by 2
    // rows hold at most 6 cells, so a count of 7 fails.
    const bool fits = UsableGrid(layout, kDividedCellCapacity) &&
                      static_cast<long long>(layout.columns) * layout.rows >= layout.cellCount;
    if (!fits ||
        CutGrid(kDividedGraphicDirectory, wanted, layout, record.cells, kDividedCellCapacity) == -1) {
        ClearDivided(record);
        return -1;
    }
    record.loaded = 1;
    record.name = wanted;
    record.cellCount = layout.cellCount;
    return 0;
}

void FreeDividedGraphic(DividedGraphic& record) {
    // FreeHandles stops at the first zero cell; ClearDivided then wipes the whole array.
    FreeHandles(record.cells, kDividedCellCapacity);
    ClearDivided(record);
}

// ---- Animations ----------------------------------------------------------------------

int LoadAnimation(const char* name, Animation& record) {
    const NameRecord wanted = MediaName(name);
    TextFile file = OpenDataFile(kAnimationDirectory, wanted, ".txt");
    if (file.handle == 0) {
        record.loaded = 0;
        return -1;
    }
    // The name is stored before the checks, so a record that fails after this point still carries
    // it, with loaded 0.
    record.name = wanted;
    // The layout, the hold and the end mode are all read from the #DATA section, in that order.
    if (FindSection(file, "#DATA") != 0) {
        record.loaded = 0;
        return -1;
    }
    GridLayout layout = ReadGridLayout(file);
    // The hold is the number of frames each image stays; the end mode decides what follows the
    // last image.
    const int hold = ReadIntLine(file);
    const int endMode = ReadIntLine(file);
    CloseTextFile(file);

    // Without images or without a hold there is nothing to play and no rate to fade at.
    if (!UsableGrid(layout, kAnimationImageCapacity) || hold <= 0) {
        record.loaded = 0;
        return -1;
    }
    // A picture that cannot be cut leaves an animation that plays nothing, which owners
    // treat like any other animation.
    CutGrid(kAnimationDirectory, wanted, layout, record.images, kAnimationImageCapacity);
    record.hold = hold;
    // Taken from the capped count, so lastIndex stays below kAnimationImageCapacity.
    record.lastIndex = layout.cellCount - 1;
    record.endMode = endMode;
    record.fadeStep = FadeStepFor(layout.cellCount, hold);
    record.loaded = 1;
    return 0;
}

void FreeAnimation(Animation& record) {
    FreeHandles(record.images, kAnimationImageCapacity);
    // Only the handles and the loaded flag are reset; the name and the other fields keep their
    // values.
    record.loaded = 0;
}

// ---- Directional animations -----------------------------------------------------------

namespace {

// Reads "#DIR_DATA" into a direction mode; -1 when the file, the section or the count is wrong.
int ReadDirectionMode(const NameRecord& name) {
    // Opens the same animation's definition at #DIR_DATA, which holds the facing count, then
    // whether a four-way split goes by quadrants.
    TextFile file = OpenDefinition(kAnimationDirectory, name, "#DIR_DATA");
    if (file.handle == 0) return -1;
    const int count = ReadIntLine(file);
    const int quadrants = ReadIntLine(file);
    // Only counts 0, 4 and 8 are accepted; for example, 4 with a nonzero second line chooses
    // quadrants.
    switch (count) {
        case 0:
            return kOneDirection;
        case 4:
            return quadrants != 0 ? kFourQuadrants : kFourAxes;
        case 8:
            return kEightDirections;
        default:
            return -1;
    }
}

// Hands the images of `source` out to the facings, group after group; images left over
// by an uneven split are freed.
void SplitIntoDirections(Animation& source, DirectionalAnimation& record, int directions, int perDirection) {
    // Every facing slot is cleared first, so slots beyond the mode's count hold only zero handles.
    for (Animation& facing : record.directions) {
        std::memset(facing.images, 0, sizeof(facing.images));
        facing.loaded = 0;
    }
    for (int d = 0; d < directions; ++d) {
        Animation& facing = record.directions[d];
        // Each handle now belongs to its facing: facing d takes images d*perDirection onward. For
        // example, 10 images over 4 facings give 2 each, using images 0 to 7.
        for (int i = 0; i < perDirection; ++i) facing.images[i] = source.images[d * perDirection + i];
        // The facings get no fadeStep, and their loaded flag stays 0 from the clearing above.
        facing.lastIndex = perDirection - 1;
        facing.hold = source.hold;
        facing.endMode = source.endMode;
    }
    // In the 10-over-4 example, images 8 and 9 belong to no facing and are freed here; zero slots
    // are skipped.
    for (int i = directions * perDirection; i < kAnimationImageCapacity; ++i) {
        if (source.images[i] != 0) KitFreeImage(source.images[i], 0);
    }
}

}  // namespace

int LoadDirectionalAnimation(DirectionalAnimation& record, const char* name) {
    Animation all;
    if (LoadAnimation(name, all) != 0) {
        record.loaded = 0;
        return -1;
    }
    record.name = all.name;
    const int mode = ReadDirectionMode(all.name);
    const int directions = DirectionCount(mode);
    const int imageCount = all.lastIndex + 1;
    // One-direction mode keeps every image in its single facing. For example, 7 images in
    // eight-direction mode give 0 per facing, and the load fails.
    const int perDirection = mode == kOneDirection ? imageCount : imageCount / directions;
    // Fewer images than facings would leave every facing empty.
    if (mode < 0 || perDirection < 1) {
        FreeAnimation(all);
        record.loaded = 0;
        return -1;
    }
    SplitIntoDirections(all, record, directions, perDirection);
    record.directionMode = mode;
    record.perDirectionLastIndex = perDirection - 1;
    record.loaded = 1;
    return 0;
}

void FreeDirectionalAnimation(DirectionalAnimation& record) {
    // Every facing slot is freed; those the split left cleared hold only zero handles.
    for (Animation& facing : record.directions) FreeAnimation(facing);
    record.loaded = 0;
    ClearName(record.name);
}

// ---- Players --------------------------------------------------------------------------

void StepAnimation(AnimationPlayer& player) {
    const Animation* animation = player.animation;
    if (animation == nullptr) return;
    // The counter counts frames on the current image. With a hold of 3, each image shows for 3
    // steps before the index moves and the counter restarts.
    player.counter += 1;
    if (player.counter < animation->hold) return;
    player.counter = 0;
    if (animation->endMode == kEndLoop) {
        player.imageIndex = player.imageIndex >= animation->lastIndex ? 0 : player.imageIndex + 1;
    } else if (animation->endMode == kEndStopOnLast) {
        if (player.imageIndex < animation->lastIndex) player.imageIndex += 1;
    }
}

bool AnimationFinished(const AnimationPlayer& player) {
    const Animation* animation = player.animation;
    if (animation == nullptr) return true;
    // Finished once the player is on the last image and the counter is within two frames of the
    // hold; for example, a hold of 5 reports finished at counter 3. A player with no animation
    // counts as finished.
    return player.imageIndex >= animation->lastIndex && player.counter >= animation->hold - 2;
}

int CurrentImage(const AnimationPlayer& player) {
    const Animation* animation = player.animation;
    if (animation == nullptr) return 0;
    const int index = player.imageIndex;
    // The index is bounded by the array's capacity, not by lastIndex.
    if (index < 0 || index >= kAnimationImageCapacity) return 0;
    return animation->images[index];
}

void StepDirectional(DirectionalPlayer& player, float angle) {
    const DirectionalAnimation* animation = player.animation;
    if (animation == nullptr) return;
    // A negative, NaN or infinite angle means the mover is at rest.
    if (!(angle >= 0) || std::isinf(angle)) {
        // At rest: the current facing starts over (this step still counts).
        player.previousDirection = player.direction;
        player.imageIndex = 0;
        player.counter = 0;
    } else {
        player.direction = ChooseDirection(animation->directionMode, player.direction, angle);
    }
    // Keeps the index into directions in bounds, whatever direction the player held.
    if (player.direction < 0 || player.direction >= kDirectionCapacity) player.direction = 0;

    // A change of facing restarts that facing from its first image. In the at-rest branch,
    // previousDirection was already set equal, so the counter still advances.
    if (player.direction == player.previousDirection) {
        player.counter += 1;
    } else {
        player.imageIndex = 0;
        player.counter = 0;
    }
    player.previousDirection = player.direction;

    const Animation& facing = animation->directions[player.direction];
    if (player.counter < facing.hold) return;
    player.imageIndex += 1;
    player.counter = 0;
    // For example, with lastIndex 3, stepping past 3 goes to 0 when looping and otherwise stays at
    // 3.
    if (player.imageIndex > facing.lastIndex) {
        // Modes other than looping hold the last image.
        player.imageIndex = facing.endMode == kEndLoop ? 0 : facing.lastIndex;
    }
    if (player.imageIndex < 0) player.imageIndex = 0;
}

int CurrentDirectionalImage(const DirectionalPlayer& player) {
    const DirectionalAnimation* animation = player.animation;
    if (animation == nullptr) return 0;
    if (player.direction < 0 || player.direction >= kDirectionCapacity) return 0;
    // Checked against the capacity only; a facing's slots past its lastIndex are zero from the
    // split.
    if (player.imageIndex < 0 || player.imageIndex >= kAnimationImageCapacity) return 0;
    return animation->directions[player.direction].images[player.imageIndex];
}
