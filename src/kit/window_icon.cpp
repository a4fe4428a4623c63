// The window icon: data\graphic\plain\gameIcon.png when present, otherwise a small silver
// spoon drawn with anti-aliased distance fields, so the window never shows a blank icon.
#include "kit/window_icon.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "kit/files.h"
#include "kit/png_image.h"

namespace {

constexpr int kGameIconId = 1001;
constexpr int kSpoonSize = 64;
constexpr std::size_t kMaxIconFileBytes = 4u << 20;
constexpr int kMaxIconSide = 512;  // window systems refuse huge icon properties

float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

// Signed distance (negative inside) to the spoon: an oval bowl at the top left and a handle
// reaching to the bottom right, both along the diagonal.
float SpoonDistance(float x, float y) {
    const float c = 0.70710678f;
    const float along = (x + y) * c;   // from the top-left corner toward the bottom-right
    const float across = (x - y) * c;  // sideways from the diagonal
    const float bowlCentre = 22.0f, bowlLength = 15.0f, bowlWidth = 10.5f;
    const float bu = (along - bowlCentre) / bowlLength, bv = across / bowlWidth;
    const float bowl = (Length(bu, bv) - 1.0f) * std::min(bowlLength, bowlWidth);
    const float handleStart = bowlCentre + bowlLength - 2.0f, handleEnd = 84.0f;
    const float t = std::clamp(along, handleStart, handleEnd);
    const float radius = 2.4f + 2.2f * (t - handleStart) / (handleEnd - handleStart);
    const float handle = Length(along - t, across) - radius;
    return std::min(bowl, handle);
}

std::vector<std::uint8_t> DrawSpoon() {
    std::vector<std::uint8_t> rgba(std::size_t(kSpoonSize) * kSpoonSize * 4);
    const float outline = 2.0f;
    for (int y = 0; y < kSpoonSize; ++y) {
        for (int x = 0; x < kSpoonSize; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float d = SpoonDistance(px, py);
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            const float inside = std::clamp(-outline + 0.5f - d, 0.0f, 1.0f);
            // Silver, lit from the top left, inside a dark outline.
            const float light = std::clamp(1.1f - (px + py) / (2.0f * kSpoonSize), 0.45f, 1.0f);
            const float r = 40 + inside * (210 * light - 40), g = 44 + inside * (220 * light - 44),
                        b = 60 + inside * (235 * light - 60);
            std::uint8_t* pixel = &rgba[(std::size_t(y) * kSpoonSize + x) * 4];
            pixel[0] = std::uint8_t(r), pixel[1] = std::uint8_t(g), pixel[2] = std::uint8_t(b);
            pixel[3] = std::uint8_t(coverage * 255.0f);
        }
    }
    return rgba;
}

void SetIconPixels(SDL_Window* window, std::vector<std::uint8_t>& rgba, int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

void ApplyWindowIcon(SDL_Window* window, int resourceId) {
    if (window == nullptr || resourceId != kGameIconId) return;
    std::vector<std::uint8_t> bytes;
    RgbaPicture picture;
    if (KitReadWholeFile("data\\graphic\\plain\\gameIcon.png", bytes, kMaxIconFileBytes) &&
        DecodePng(bytes.data(), bytes.size(), picture) && picture.width <= kMaxIconSide &&
        picture.height <= kMaxIconSide) {
        SetIconPixels(window, picture.pixels, picture.width, picture.height);
        return;
    }
    std::vector<std::uint8_t> spoon = DrawSpoon();
    SetIconPixels(window, spoon, kSpoonSize, kSpoonSize);
}
