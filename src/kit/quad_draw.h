// Drawing a picture cell onto four corners, for stretched, mirrored and turned draws.
#pragma once

#include <SDL.h>

// A cell of a texture: what a draw copies from.
struct DrawSource {
    SDL_Texture* texture = nullptr;
    SDL_Rect cell{};
    int textureWidth = 0, textureHeight = 0;
};

// Corners in the order top-left, top-right, bottom-right, bottom-left of the cell; `opacity`
// is the blend's, which triangles carry in their vertex colours.
void DrawCellOnCorners(SDL_Renderer* renderer, const DrawSource& source, const SDL_FPoint corners[4],
                       Uint8 opacity);
// The cell centred on a point, scaled and turned, drawn as triangles (for sizes a turned copy
// could not take).
void DrawTurnedAsTriangles(SDL_Renderer* renderer, const DrawSource& source, float centreX, float centreY,
                           float scale, double angle, Uint8 opacity);
