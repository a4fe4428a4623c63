// Drawing a picture cell onto four corners: upright quads as stretched copies of the part that
// shows, turned ones as two triangles clipped close to the screen.
#include "kit/quad_draw.h"

#include <algorithm>
#include <cmath>

#include "kit/kit.h"

namespace {

struct ClipVertex {
    float x, y, u, v;
};

float Axis(const ClipVertex& vertex, int axis) {
    return axis == 0 ? vertex.x : vertex.y;
}

// One Sutherland-Hodgman pass: keeps the part of the polygon on the inner side of
// axis = limit (below it when keepBelow). Texture coordinates are cut along with positions.
int ClipPass(const ClipVertex* in, int count, ClipVertex* out, int axis, float limit, bool keepBelow) {
    int written = 0;
    for (int i = 0; i < count; ++i) {
        const ClipVertex& a = in[i];
        const ClipVertex& b = in[(i + 1) % count];
        const float da = keepBelow ? limit - Axis(a, axis) : Axis(a, axis) - limit;
        const float db = keepBelow ? limit - Axis(b, axis) : Axis(b, axis) - limit;
        if (da >= 0) out[written++] = a;
        if ((da >= 0) != (db >= 0)) {
            const float t = da / (da - db);
            out[written++] = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.u + (b.u - a.u) * t,
                              a.v + (b.v - a.v) * t};
        }
    }
    return written;
}

// The triangle cut to a narrow band around the screen: the software rasteriser's fixed-point
// arithmetic overflows on far-off corners (a band of a whole screen each way is already too
// wide for a magnified picture), and nothing there can show anyway.
constexpr float kClipMargin = 64.0f;

int ClipTriangle(const ClipVertex triangle[3], ClipVertex out[9]) {
    ClipVertex scratch[9];
    int count = ClipPass(triangle, 3, scratch, 0, -kClipMargin, false);
    count = ClipPass(scratch, count, out, 0, kScreenWidth + kClipMargin, true);
    count = ClipPass(out, count, scratch, 1, -kClipMargin, false);
    return ClipPass(scratch, count, out, 1, kScreenHeight + kClipMargin, true);
}

// One axis of an upright stretched copy: the part of [low, high) that shows on a screen of
// `extent`, as a whole-pixel span of the cell (first, count) and where that span lands.
struct CopySpan {
    int first = 0, count = 0;
    float at = 0, length = 0;
};

bool VisibleSpan(float low, float high, bool flipped, int cellSize, float extent, CopySpan& out) {
    const float shownLow = std::max(low, 0.0f), shownHigh = std::min(high, extent);
    if (shownHigh <= shownLow) return false;
    const float perPixel = float(cellSize) / (high - low);  // cell pixels per screen pixel
    const float from = flipped ? (high - shownHigh) * perPixel : (shownLow - low) * perPixel;
    const float to = flipped ? (high - shownLow) * perPixel : (shownHigh - low) * perPixel;
    out.first = std::clamp(int(std::floor(from)), 0, cellSize - 1);
    out.count = std::clamp(int(std::ceil(to)), out.first + 1, cellSize) - out.first;
    out.length = float(out.count) / perPixel;
    out.at = flipped ? high - float(out.first + out.count) / perPixel : low + float(out.first) / perPixel;
    return true;
}

// A quad whose corners make an upright rectangle (meters, huge unturned pictures) is a plain
// stretched copy of the part that shows: exact, cheap at any size, and clear of the software
// renderer's triangle filler, which crashes on large pictures in SDL 2.26.
bool DrawUprightCorners(SDL_Renderer* renderer, const DrawSource& source, const SDL_FPoint c[4]) {
    if (c[0].y != c[1].y || c[2].y != c[3].y || c[0].x != c[3].x || c[1].x != c[2].x) return false;
    if (c[0].x == c[1].x || c[0].y == c[3].y) return true;  // no area: nothing shows
    CopySpan across, down;
    const bool flipX = c[1].x < c[0].x, flipY = c[3].y < c[0].y;
    if (!VisibleSpan(std::min(c[0].x, c[1].x), std::max(c[0].x, c[1].x), flipX, source.cell.w,
                     float(kScreenWidth), across) ||
        !VisibleSpan(std::min(c[0].y, c[3].y), std::max(c[0].y, c[3].y), flipY, source.cell.h,
                     float(kScreenHeight), down))
        return true;
    const SDL_Rect part{source.cell.x + across.first, source.cell.y + down.first, across.count, down.count};
    const SDL_FRect target{across.at, down.at, across.length, down.length};
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (flip == 0)
        SDL_RenderCopyF(renderer, source.texture, &part, &target);
    else
        SDL_RenderCopyExF(renderer, source.texture, &part, &target, 0.0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    return true;
}

// Draws the cell onto four corners (top-left, top-right, bottom-right, bottom-left) as two
// triangles. Geometry ignores the texture's alpha modulation, so the opacity rides in the
// vertex colours.
}  // namespace

void DrawCellOnCorners(SDL_Renderer* renderer, const DrawSource& source, const SDL_FPoint corners[4],
                       Uint8 opacity) {
    if (DrawUprightCorners(renderer, source, corners)) return;
    const float u0 = float(source.cell.x) / float(source.textureWidth);
    const float v0 = float(source.cell.y) / float(source.textureHeight);
    const float u1 = float(source.cell.x + source.cell.w) / float(source.textureWidth);
    const float v1 = float(source.cell.y + source.cell.h) / float(source.textureHeight);
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    ClipVertex quad[4];
    for (int i = 0; i < 4; ++i) quad[i] = {corners[i].x, corners[i].y, uv[i].x, uv[i].y};
    const SDL_Color colour{255, 255, 255, opacity};
    SDL_Vertex vertices[18];
    int indices[42];
    int vertexCount = 0, indexCount = 0;
    const ClipVertex triangles[2][3] = {{quad[0], quad[1], quad[2]}, {quad[0], quad[2], quad[3]}};
    for (const auto& triangle : triangles) {
        ClipVertex clipped[9];
        const int count = ClipTriangle(triangle, clipped);
        for (int i = 1; i + 1 < count; ++i) {
            indices[indexCount++] = vertexCount;
            indices[indexCount++] = vertexCount + i;
            indices[indexCount++] = vertexCount + i + 1;
        }
        for (int i = 0; i < count; ++i)
            vertices[vertexCount++] =
                SDL_Vertex{{clipped[i].x, clipped[i].y}, colour, {clipped[i].u, clipped[i].v}};
    }
    if (indexCount > 0)
        SDL_RenderGeometry(renderer, source.texture, vertices, vertexCount, indices, indexCount);
}

void DrawTurnedAsTriangles(SDL_Renderer* renderer, const DrawSource& source, float centreX, float centreY,
                           float scale, double angle, Uint8 opacity) {
    const float halfWidth = source.cell.w * scale * 0.5f;
    const float halfHeight = source.cell.h * scale * 0.5f;
    const float c = float(std::cos(angle)), s = float(std::sin(angle));
    const float local[4][2] = {{-halfWidth, -halfHeight},
                               {halfWidth, -halfHeight},
                               {halfWidth, halfHeight},
                               {-halfWidth, halfHeight}};
    SDL_FPoint corners[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = {centreX + local[i][0] * c - local[i][1] * s,
                      centreY + local[i][0] * s + local[i][1] * c};
    }
    DrawCellOnCorners(renderer, source, corners, opacity);
}
