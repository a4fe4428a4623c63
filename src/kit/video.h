// The kit's drawing state shared by both backends: the image table, the blend, and the
// back buffer both draw into through an SDL renderer.
#pragma once

#include <cstddef>

struct SDL_Renderer;

// headless: the back buffer is only rasterised while KitHeadlessRender allows it.
void VideoStart(SDL_Renderer* renderer, bool headless);
// Frees every image; the renderer is the backend's to destroy afterwards.
void VideoEnd();

// A frame went to the screen.
void VideoFrameShown();

// Benchmarks only: send unturned, unscaled draws through the general transform path too.
void VideoForceTransformPath(bool enabled);

// Tests and benchmarks: turned draws from the turn cache (on), or turned by SDL on every draw
// with the cache emptied (off).
void VideoUseTurnCache(bool enabled);
struct VideoTurnCacheUsage {
    std::size_t bytes = 0;
    int entries = 0;
};
VideoTurnCacheUsage VideoTurnCacheNow();
