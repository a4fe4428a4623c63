// Turning a small picture's pixels about its centre ahead of drawing, so that a turned draw
// becomes a plain copy.
#pragma once

#include <cstdint>

struct Turn {
    double cosine = 1, sine = 0;  // of the angle, clockwise on the screen
    double scale = 1;
    bool smooth = true;   // bilinear, else the nearest pixel
    bool opaque = false;  // every pixel of the picture counts as fully opaque
};

// The size of the copy that holds a width x height picture turned and scaled. Its centre is at
// half its size; unscaled, it has the picture's parity, so the centre falls where an upright
// draw of the picture puts it.
void TurnedSize(int width, int height, const Turn& turn, int& outWidth, int& outHeight);

// Fills `out` (outWidth x outHeight) with the picture turned about its centre. Pixels are
// BGRA rows without padding; what lies outside the picture is fully transparent.
void TurnPixels(const std::uint8_t* pixels, int width, int height, const Turn& turn, std::uint8_t* out,
                int outWidth, int outHeight);
