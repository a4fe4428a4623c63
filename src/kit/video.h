// The kit's drawing state shared by both backends: the image table, the blend, and the
// back buffer both draw into through an SDL renderer.
#pragma once

struct SDL_Renderer;

// headless: the back buffer is only rasterised while KitHeadlessRender allows it.
void VideoStart(SDL_Renderer* renderer, bool headless);
// Frees every image; the renderer is the backend's to destroy afterwards.
void VideoEnd();

// Benchmarks only: send unturned, unscaled draws through the general transform path too.
void VideoForceTransformPath(bool enabled);
