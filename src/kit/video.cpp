// Images and drawing, shared by both backends: the image table, the blend state, every draw
// operation, draw recording, and reading or saving the back buffer.
//
// A file loaded once becomes one texture (a Picture); each handle is an ImageSlot that names
// a rectangle of it, so the cells of a grid are independent handles sharing one texture.
// Handles carry the slot's generation, so a handle kept after its image was freed stays dead
// even when the slot is reused.
#include "kit/video.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "kit/files.h"
#include "kit/harness.h"
#include "kit/kit.h"
#include "kit/png_image.h"
#include "kit/quad_draw.h"
#include "kit/turn_cache.h"

namespace {

constexpr int kMaxImages = 1 << 16;  // live handles at once
constexpr int kMaxGenerations = 32767;
constexpr std::size_t kMaxImageFileBytes = 64u << 20;
constexpr std::size_t kKeptScratchBytes = std::size_t(kScreenWidth) * kScreenHeight * 4;
constexpr std::size_t kMaxRecordedDraws = 1u << 20;
// Turned or scaled draws larger than this go through triangles, which are clipped to the
// screen, instead of a copy whose software path would first build the whole turned picture.
constexpr float kMaxCopyExSide = 4096.0f;
// Beyond this a scale is nonsense (and would defeat the clipping arithmetic).
constexpr float kMaxTurnedSide = 1.0e7f;
// Copies placed beyond this are off the screen (pictures are at most 4096 wide, turned
// copies at most kMaxCopyExSide), so they are skipped before any rasteriser sees them.
constexpr float kMaxCoordinate = 32768.0f;
constexpr double kPi = 3.14159265358979323846;

struct Picture {
    SDL_Texture* texture = nullptr;
    SDL_Texture* opaque = nullptr;  // alpha forced to 255; made on the first draw that needs it
    SDL_ScaleMode textureScale = SDL_ScaleModeNearest;
    SDL_ScaleMode opaqueScale = SDL_ScaleModeNearest;
    int width = 0, height = 0;
    bool translucent = false;  // some pixel has alpha below 255
    int users = 0;             // live handles drawing from it
};

struct ImageSlot {
    int handle = 0;  // 0 = free
    int generation = 0;
    int picture = -1;
    SDL_Rect cell{};
};

struct VideoState {
    SDL_Renderer* renderer = nullptr;
    bool headless = false;
    std::vector<Picture> pictures;
    std::vector<int> freePictures;
    std::vector<ImageSlot> slots;
    std::vector<int> freeSlots;
    int liveImages = 0;
    int blendMode = 0;
    int blendParam = 255;
    int filter = 0;
    bool forceTransformPath = false;
    bool softwareRenderer = false;  // textures live in memory the kit may write
    bool useTurnCache = true;
    TurnCache turns;  // only the software renderer draws from it
    std::unique_ptr<std::uint8_t[]> scratch;
    std::size_t scratchBytes = 0;
};
VideoState gVideo;

bool gHeadlessRender = true;
bool gRecording = false;
std::vector<KitDrawCall> gRecorded;

bool Rasterising() {
    return gVideo.renderer != nullptr && (!gVideo.headless || gHeadlessRender);
}

// ---- the image table -----------------------------------------------------------------

ImageSlot* FindImage(int handle) {
    if (handle <= 0) return nullptr;
    const int index = (handle - 1) % kMaxImages;
    if (index >= int(gVideo.slots.size())) return nullptr;
    ImageSlot& slot = gVideo.slots[index];
    return slot.handle == handle ? &slot : nullptr;
}

int FreeSlotCount() {
    return kMaxImages - gVideo.liveImages;
}

int NewSlot(int picture, SDL_Rect cell) {
    int index;
    if (!gVideo.freeSlots.empty()) {
        index = gVideo.freeSlots.back();
        gVideo.freeSlots.pop_back();
    } else {
        index = int(gVideo.slots.size());
        gVideo.slots.emplace_back();
    }
    ImageSlot& slot = gVideo.slots[index];
    slot.handle = slot.generation * kMaxImages + index + 1;
    slot.picture = picture;
    slot.cell = cell;
    gVideo.pictures[picture].users++;
    gVideo.liveImages++;
    return slot.handle;
}

void DestroyPicture(int index) {
    ForgetTurnedPicture(gVideo.turns, index);
    Picture& picture = gVideo.pictures[index];
    if (picture.texture != nullptr) SDL_DestroyTexture(picture.texture);
    if (picture.opaque != nullptr) SDL_DestroyTexture(picture.opaque);
    picture = Picture{};
    gVideo.freePictures.push_back(index);
}

void ReleaseSlot(ImageSlot& slot) {
    Picture& picture = gVideo.pictures[slot.picture];
    if (--picture.users == 0) DestroyPicture(slot.picture);
    const int index = int(&slot - gVideo.slots.data());
    slot.handle = 0;
    slot.picture = -1;
    slot.generation = (slot.generation + 1) % kMaxGenerations;
    gVideo.freeSlots.push_back(index);
    gVideo.liveImages--;
}

// Where a picture is decoded. The software renderer keeps a texture in plain memory, so the
// rows go straight into it; other renderers get them from a scratch buffer in one upload.
struct TextureFill {
    SDL_Texture* texture = nullptr;
    bool locked = false;
    std::uint8_t* scratch = nullptr;
    int pitch = 0;
};

std::uint8_t* ScratchFor(std::size_t bytes) {
    if (bytes > gVideo.scratchBytes) {
        gVideo.scratch = std::make_unique_for_overwrite<std::uint8_t[]>(bytes);
        gVideo.scratchBytes = bytes;
    }
    return gVideo.scratch.get();
}

std::uint8_t* OpenTexturePixels(void* context, int width, int height, int* pitch) {
    auto& fill = *static_cast<TextureFill*>(context);
    const int access = gVideo.softwareRenderer ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    fill.texture = SDL_CreateTexture(gVideo.renderer, SDL_PIXELFORMAT_BGRA32, access, width, height);
    if (fill.texture == nullptr) return nullptr;
    if (!gVideo.softwareRenderer) {
        *pitch = fill.pitch = width * 4;
        fill.scratch = ScratchFor(std::size_t(width) * std::size_t(height) * 4);
        return fill.scratch;
    }
    void* pixels = nullptr;
    if (SDL_LockTexture(fill.texture, nullptr, &pixels, pitch) != 0) return nullptr;
    fill.locked = true;
    return static_cast<std::uint8_t*>(pixels);
}

// The scratch buffer stays for the next picture unless it outgrew a screen's worth.
void ReleaseLargeScratch() {
    if (gVideo.scratchBytes <= kKeptScratchBytes) return;
    gVideo.scratch.reset();
    gVideo.scratchBytes = 0;
}

// Decodes the file into a texture; false (and nothing held) when anything fails.
bool DecodeIntoTexture(const std::vector<std::uint8_t>& bytes, Picture& picture) {
    TextureFill fill;
    DecodedPicture decoded;
    bool ok = DecodePngInto(bytes.data(), bytes.size(), ChannelOrder::Bgra,
                            PixelDestination{OpenTexturePixels, &fill}, decoded);
    if (fill.locked) SDL_UnlockTexture(fill.texture);
    if (ok && fill.scratch != nullptr)
        ok = SDL_UpdateTexture(fill.texture, nullptr, fill.scratch, fill.pitch) == 0;
    ReleaseLargeScratch();
    if (!ok) {
        if (fill.texture != nullptr) SDL_DestroyTexture(fill.texture);
        return false;
    }
    picture.texture = fill.texture;
    picture.width = decoded.width;
    picture.height = decoded.height;
    picture.translucent = decoded.translucent;
    return true;
}

// Decodes the file into a new picture; its index, or -1.
int LoadPicture(const char* path) {
    if (gVideo.renderer == nullptr || path == nullptr) return -1;
    std::vector<std::uint8_t> bytes;
    if (!KitReadWholeFile(path, bytes, kMaxImageFileBytes)) return -1;
    Picture picture;
    if (!DecodeIntoTexture(bytes, picture)) return -1;
    int index;
    if (!gVideo.freePictures.empty()) {
        index = gVideo.freePictures.back();
        gVideo.freePictures.pop_back();
        gVideo.pictures[index] = picture;
    } else {
        index = int(gVideo.pictures.size());
        gVideo.pictures.push_back(picture);
    }
    return index;
}

// The grid's arguments make sense on their own (the picture's size is checked later).
bool GridArgumentsValid(int total, int columns, int rows, int cellWidth, int cellHeight, const int* handles) {
    if (handles == nullptr || total <= 0 || columns <= 0 || rows <= 0) return false;
    if (cellWidth <= 0 || cellHeight <= 0 || cellWidth > kMaxPictureSide || cellHeight > kMaxPictureSide)
        return false;
    return std::int64_t(columns) * rows >= total && total <= kMaxImages;
}

// ---- drawing -------------------------------------------------------------------------

void Record(const char* op, int handle, float x, float y, double scale, double angle, unsigned colour,
            int transparent) {
    if (!gRecording || gRecorded.size() >= kMaxRecordedDraws) return;
    KitDrawCall call;
    call.op = op;
    call.handle = handle;
    call.x = x;
    call.y = y;
    call.scale = scale;
    call.angle = angle;
    call.blendMode = gVideo.blendMode;
    call.blendParam = gVideo.blendParam;
    call.colour = colour;
    call.transparent = transparent;
    gRecorded.push_back(call);
}

// Opacity of the current blend for pictures and rectangles.
Uint8 BlendOpacity() {
    return gVideo.blendMode == 0 ? 255 : Uint8(gVideo.blendParam);
}

bool BlendShowsNothing() {
    return gVideo.blendMode != 0 && gVideo.blendParam == 0;
}

SDL_BlendMode SdlBlendMode(bool honourAlpha) {
    if (gVideo.blendMode == 2) return SDL_BLENDMODE_ADD;
    if (gVideo.blendMode == 1) return SDL_BLENDMODE_BLEND;
    return honourAlpha ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
}

// Reads a part of a texture (BGRA rows of part.w * 4 bytes) through a render target, since
// static textures cannot be read directly.
bool ReadTexturePixels(SDL_Texture* texture, const SDL_Rect& part, std::uint8_t* out) {
    SDL_Renderer* renderer = gVideo.renderer;
    SDL_Texture* scratch =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_TARGET, part.w, part.h);
    if (scratch == nullptr) return false;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    bool read = false;
    if (SDL_SetRenderTarget(renderer, scratch) == 0) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureAlphaMod(texture, 255);
        read = SDL_RenderCopy(renderer, texture, &part, nullptr) == 0 &&
               SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_BGRA32, out, part.w * 4) == 0;
        SDL_SetRenderTarget(renderer, previous);
    }
    SDL_DestroyTexture(scratch);
    return read;
}

// A copy of the picture with every pixel opaque.
SDL_Texture* MakeOpaqueCopy(const Picture& picture) {
    std::vector<std::uint8_t> pixels(std::size_t(picture.width) * picture.height * 4);
    if (!ReadTexturePixels(picture.texture, SDL_Rect{0, 0, picture.width, picture.height}, pixels.data()))
        return nullptr;
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    SDL_Texture* copy = SDL_CreateTexture(gVideo.renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC,
                                          picture.width, picture.height);
    if (copy != nullptr && SDL_UpdateTexture(copy, nullptr, pixels.data(), picture.width * 4) != 0) {
        SDL_DestroyTexture(copy);
        copy = nullptr;
    }
    return copy;
}

bool ReadPictureCell(int picture, const SDL_Rect& cell, std::uint8_t* out) {
    return ReadTexturePixels(gVideo.pictures[picture].texture, cell, out);
}

void ChooseScaleMode(SDL_Texture* texture, SDL_ScaleMode& current, bool transformed) {
    const SDL_ScaleMode wanted =
        transformed && gVideo.filter == 1 ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    if (wanted == current) return;
    // The mode applies to draws still queued, so they go out first.
    SDL_RenderFlush(gVideo.renderer);
    SDL_SetTextureScaleMode(texture, wanted);
    current = wanted;
}

// The texture and cell to draw `handle` with under the current blend, its state set up;
// false when nothing should reach the back buffer.
bool PrepareImageDraw(int handle, int transparent, bool transformed, DrawSource& out) {
    if (!Rasterising() || BlendShowsNothing()) return false;
    ImageSlot* slot = FindImage(handle);
    if (slot == nullptr) return false;
    Picture& picture = gVideo.pictures[slot->picture];
    const bool honourAlpha = transparent != 0;
    // Blend "none" without the flag copies colour only, so only the blended modes need the
    // picture's alpha taken out.
    const bool needOpaque = !honourAlpha && picture.translucent && gVideo.blendMode != 0;
    if (needOpaque && picture.opaque == nullptr) picture.opaque = MakeOpaqueCopy(picture);
    const bool useOpaque = needOpaque && picture.opaque != nullptr;
    out.texture = useOpaque ? picture.opaque : picture.texture;
    ChooseScaleMode(out.texture, useOpaque ? picture.opaqueScale : picture.textureScale, transformed);
    SDL_SetTextureBlendMode(out.texture, SdlBlendMode(honourAlpha));
    SDL_SetTextureAlphaMod(out.texture, BlendOpacity());
    out.cell = slot->cell;
    out.textureWidth = picture.width;
    out.textureHeight = picture.height;
    return true;
}

bool Reasonable(float value) {
    return std::isfinite(value) && std::fabs(value) <= kMaxCoordinate;
}

void DrawCentredUpright(int x, int y, const DrawSource& source) {
    if (!Reasonable(float(x)) || !Reasonable(float(y))) return;
    const SDL_Rect target{x - source.cell.w / 2, y - source.cell.h / 2, source.cell.w, source.cell.h};
    SDL_RenderCopy(gVideo.renderer, source.texture, &source.cell, &target);
}

// A turned draw through the turn cache (see turn_cache.h); false when the cache does not take
// it and SDL has to turn the picture. Only the software renderer uses it: a graphics processor
// turns pictures at no cost, and OpenGL running on the processor (taken only when asked for)
// spends about as long on a frame of turned pictures as on one of upright pictures.
bool DrawTurnedCopy(int x, int y, double scale, double angle, int handle, int transparent) {
    if (!gVideo.softwareRenderer || !gVideo.useTurnCache || gVideo.forceTransformPath) return false;
    if (!Rasterising() || BlendShowsNothing()) return false;
    const ImageSlot* slot = FindImage(handle);
    if (slot == nullptr) return false;
    // Without the flag the picture's alpha is ignored, so its copy is turned as if opaque: the
    // turned corners stay transparent, which blend "none" could not keep.
    const bool opaque = transparent == 0 && gVideo.pictures[slot->picture].translucent;
    TurnKey key;
    if (!TurnKeyFor(slot->picture, slot->cell, scale, angle, gVideo.filter == 1, opaque, key)) return false;
    if (key.step == 0 && key.eighths == 8) {
        DrawSource source;
        if (PrepareImageDraw(handle, transparent, false, source)) DrawCentredUpright(x, y, source);
        return true;
    }
    if (!Reasonable(float(x)) || !Reasonable(float(y))) return true;
    const TurnedCopy* copy = FindTurnedCopy(gVideo.turns, key);
    if (copy == nullptr) return false;
    if (copy->texture == nullptr) return true;
    SDL_SetTextureBlendMode(copy->texture, gVideo.blendMode == 2 ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(copy->texture, BlendOpacity());
    const SDL_Rect target{x + copy->left, y + copy->top, copy->width, copy->height};
    SDL_RenderCopy(gVideo.renderer, copy->texture, nullptr, &target);
    return true;
}

}  // namespace

// ---- backend side --------------------------------------------------------------------

void VideoStart(SDL_Renderer* renderer, bool headless) {
    gVideo.renderer = renderer;
    gVideo.headless = headless;
    SDL_RendererInfo info{};
    gVideo.softwareRenderer =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    gVideo.turns.renderer = renderer;
    gVideo.turns.readCell = ReadPictureCell;
}

// The slot table and its generations outlive a restart, so handles from an earlier run
// stay dead.
void VideoEnd() {
    KitFreeAllImages(0);
    ClearTurnCache(gVideo.turns);
    gVideo.turns.renderer = nullptr;
    gVideo.renderer = nullptr;
    gVideo.scratch.reset();
    gVideo.scratchBytes = 0;
    gVideo.blendMode = 0;
    gVideo.blendParam = 255;
    gVideo.filter = 0;
    gVideo.useTurnCache = true;
    gHeadlessRender = true;
}

void VideoForceTransformPath(bool enabled) {
    gVideo.forceTransformPath = enabled;
}

void VideoFrameShown() {
    AdvanceTurnCacheFrame(gVideo.turns);
}

void VideoUseTurnCache(bool enabled) {
    gVideo.useTurnCache = enabled;
    if (!enabled) ClearTurnCache(gVideo.turns);
}

VideoTurnCacheUsage VideoTurnCacheNow() {
    return {gVideo.turns.bytes, gVideo.turns.liveEntries};
}

// ---- images --------------------------------------------------------------------------

int KitLoadImage(const char* path, int) {
    if (FreeSlotCount() < 1) return -1;
    const int picture = LoadPicture(path);
    if (picture < 0) return -1;
    const Picture& loaded = gVideo.pictures[picture];
    return NewSlot(picture, SDL_Rect{0, 0, loaded.width, loaded.height});
}

int KitLoadImageGrid(const char* path, int total, int columns, int rows, int cellWidth, int cellHeight,
                     int* handles, int) {
    if (!GridArgumentsValid(total, columns, rows, cellWidth, cellHeight, handles)) return -1;
    if (FreeSlotCount() < total) return -1;
    const int picture = LoadPicture(path);
    if (picture < 0) return -1;
    const Picture& loaded = gVideo.pictures[picture];
    const int usedColumns = std::min(columns, total);
    const int usedRows = (total + columns - 1) / columns;
    if (std::int64_t(usedColumns) * cellWidth > loaded.width ||
        std::int64_t(usedRows) * cellHeight > loaded.height) {
        DestroyPicture(picture);
        return -1;
    }
    for (int i = 0; i < total; ++i) {
        const SDL_Rect cell{(i % columns) * cellWidth, (i / columns) * cellHeight, cellWidth, cellHeight};
        handles[i] = NewSlot(picture, cell);
    }
    return 0;
}

int KitFreeImage(int handle, int) {
    ImageSlot* slot = FindImage(handle);
    if (slot == nullptr) return -1;
    ReleaseSlot(*slot);
    return 0;
}

int KitFreeAllImages(int) {
    for (ImageSlot& slot : gVideo.slots)
        if (slot.handle != 0) ReleaseSlot(slot);
    return 0;
}

int KitImageSize(int handle, int* width, int* height) {
    const ImageSlot* slot = FindImage(handle);
    if (slot == nullptr) return -1;
    if (width != nullptr) *width = slot->cell.w;
    if (height != nullptr) *height = slot->cell.h;
    return 0;
}

int KitLiveImageCount() {
    return gVideo.liveImages;
}

// ---- draws ---------------------------------------------------------------------------

int KitDrawImage(int x, int y, int handle, int transparent) {
    Record("image", handle, float(x), float(y), 1, 0, 0, transparent);
    if (!Reasonable(float(x)) || !Reasonable(float(y))) return 0;
    DrawSource source;
    if (!PrepareImageDraw(handle, transparent, false, source)) return 0;
    const SDL_Rect target{x, y, source.cell.w, source.cell.h};
    SDL_RenderCopy(gVideo.renderer, source.texture, &source.cell, &target);
    return 0;
}

int KitDrawImageF(float x, float y, int handle, int transparent) {
    Record("imageF", handle, x, y, 1, 0, 0, transparent);
    if (!Reasonable(x) || !Reasonable(y)) return 0;
    DrawSource source;
    if (!PrepareImageDraw(handle, transparent, false, source)) return 0;
    const SDL_FRect target{x, y, float(source.cell.w), float(source.cell.h)};
    SDL_RenderCopyF(gVideo.renderer, source.texture, &source.cell, &target);
    return 0;
}

int KitDrawImageRotated(int x, int y, double scale, double angle, int handle, int transparent, int) {
    Record("rotated", handle, float(x), float(y), scale, angle, 0, transparent);
    if (!std::isfinite(scale) || !std::isfinite(angle) || scale == 0) return 0;
    // A negative scale mirrors through the centre, which is half a turn.
    if (scale < 0) {
        scale = -scale;
        angle += kPi;
    }
    const bool plain = angle == 0 && scale == 1 && !gVideo.forceTransformPath;
    if (!plain && DrawTurnedCopy(x, y, scale, angle, handle, transparent)) return 0;
    DrawSource source;
    if (!PrepareImageDraw(handle, transparent, !plain, source)) return 0;
    if (plain) {
        DrawCentredUpright(x, y, source);
        return 0;
    }
    const float width = float(source.cell.w * scale), height = float(source.cell.h * scale);
    if (width > kMaxTurnedSide || height > kMaxTurnedSide) return 0;
    if (width > kMaxCopyExSide || height > kMaxCopyExSide) {
        DrawTurnedAsTriangles(gVideo.renderer, source, float(x), float(y), float(scale), angle,
                              BlendOpacity());
        return 0;
    }
    if (!Reasonable(float(x)) || !Reasonable(float(y))) return 0;
    const SDL_FRect target{x - width * 0.5f, y - height * 0.5f, width, height};
    const double degrees = std::fmod(angle, 2 * kPi) * (180.0 / kPi);
    SDL_RenderCopyExF(gVideo.renderer, source.texture, &source.cell, &target, degrees, nullptr,
                      SDL_FLIP_NONE);
    return 0;
}

int KitDrawImageQuad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int handle,
                     int transparent) {
    Record("quad", handle, float(x1), float(y1), 1, 0, 0, transparent);
    const SDL_FPoint corners[4] = {
        {float(x1), float(y1)}, {float(x2), float(y2)}, {float(x3), float(y3)}, {float(x4), float(y4)}};
    DrawSource source;
    if (!PrepareImageDraw(handle, transparent, true, source)) return 0;
    DrawCellOnCorners(gVideo.renderer, source, corners, BlendOpacity());
    return 0;
}

int KitDrawRect(int x1, int y1, int x2, int y2, unsigned int colour, int filled) {
    Record("rect", 0, float(x1), float(y1), 1, 0, colour, 0);
    if (!Rasterising() || BlendShowsNothing()) return 0;
    // Far-off corners are pulled in: the rectangle still covers the same part of the screen.
    const int limit = int(kMaxCoordinate);
    x1 = std::clamp(x1, -limit, limit), x2 = std::clamp(x2, -limit, limit);
    y1 = std::clamp(y1, -limit, limit), y2 = std::clamp(y2, -limit, limit);
    const SDL_Rect rect{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
    if (rect.w == 0 || rect.h == 0) return 0;
    SDL_SetRenderDrawBlendMode(gVideo.renderer, SdlBlendMode(false));
    SDL_SetRenderDrawColor(gVideo.renderer, Uint8(colour >> 16), Uint8(colour >> 8), Uint8(colour),
                           BlendOpacity());
    if (filled != 0)
        SDL_RenderFillRect(gVideo.renderer, &rect);
    else
        SDL_RenderDrawRect(gVideo.renderer, &rect);
    return 0;
}

unsigned int KitColour(int red, int green, int blue) {
    return (unsigned(std::clamp(red, 0, 255)) << 16) | (unsigned(std::clamp(green, 0, 255)) << 8) |
           unsigned(std::clamp(blue, 0, 255));
}

int KitSetBlend(int mode, int param) {
    if (mode < 0 || mode > 2) return -1;
    gVideo.blendMode = mode;
    gVideo.blendParam = std::clamp(param, 0, 255);
    return 0;
}

int KitGetBlend(int* mode, int* param) {
    if (mode != nullptr) *mode = gVideo.blendMode;
    if (param != nullptr) *param = gVideo.blendParam;
    return 0;
}

int KitSetFilter(int mode) {
    gVideo.filter = mode == 1 ? 1 : 0;
    return 0;
}

// ---- harness -------------------------------------------------------------------------

const char* KitRendererName() {
    SDL_RendererInfo info{};
    if (gVideo.renderer == nullptr || SDL_GetRendererInfo(gVideo.renderer, &info) != 0) return "";
    return info.name;
}

void KitHeadlessRender(bool enabled) {
    gHeadlessRender = enabled;
}

std::vector<std::uint8_t> KitReadFrame() {
    if (!Rasterising()) return {};
    std::vector<std::uint8_t> rgba(std::size_t(kScreenWidth) * kScreenHeight * 4);
    if (SDL_RenderReadPixels(gVideo.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(),
                             kScreenWidth * 4) != 0)
        return {};
    // The screen has no transparency, whatever blend "none" copied into the alpha channel.
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return rgba;
}

int KitSaveFrame(const char* pngPath, unsigned fileMode) {
    const std::vector<std::uint8_t> rgba = KitReadFrame();
    if (rgba.empty()) return -1;
    return EncodePngFile(pngPath, rgba.data(), kScreenWidth, kScreenHeight, fileMode) ? 0 : -1;
}

void KitRecordDraws(bool enabled) {
    gRecording = enabled;
}
const std::vector<KitDrawCall>& KitRecordedDraws() {
    return gRecorded;
}
void KitClearRecordedDraws() {
    gRecorded.clear();
}
