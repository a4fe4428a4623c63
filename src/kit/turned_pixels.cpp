// Turning pixels about the picture's centre. Smooth turns weigh colours by their alpha, so the
// colour of invisible pixels (black, in most pictures) never darkens a picture's edge.
#include "kit/turned_pixels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

struct Weighted {
    float blue = 0, green = 0, red = 0, alpha = 0;  // colours already multiplied by alpha
};

struct SourcePicture {
    const std::uint8_t* pixels;
    int width, height;
    bool opaque;
};

// Pixels outside the picture are transparent and add nothing.
void AddPixel(const SourcePicture& source, int x, int y, float weight, Weighted& sum) {
    if (x < 0 || y < 0 || x >= source.width || y >= source.height) return;
    const std::uint8_t* p = source.pixels + (std::size_t(y) * source.width + x) * 4;
    const float alpha = (source.opaque ? 255.0f : float(p[3])) * weight;
    sum.blue += float(p[0]) * alpha;
    sum.green += float(p[1]) * alpha;
    sum.red += float(p[2]) * alpha;
    sum.alpha += alpha;
}

std::uint8_t Channel(float value) {
    return std::uint8_t(std::clamp(value + 0.5f, 0.0f, 255.0f));
}

void Store(const Weighted& sum, std::uint8_t* out) {
    if (sum.alpha < 0.5f) {
        out[0] = out[1] = out[2] = out[3] = 0;
        return;
    }
    const float unweigh = 1.0f / sum.alpha;
    out[0] = Channel(sum.blue * unweigh);
    out[1] = Channel(sum.green * unweigh);
    out[2] = Channel(sum.red * unweigh);
    out[3] = Channel(sum.alpha);
}

// Rounded down; for values above -2 only, which spares a library call per pixel.
int Floor(double value) {
    return int(value + 2) - 2;
}

// (u, v) in pixel units with pixel centres on whole numbers.
void Sample(const SourcePicture& source, double u, double v, bool smooth, std::uint8_t* out) {
    Weighted sum;
    if (u > -1 && v > -1 && u < source.width && v < source.height) {
        if (smooth) {
            const int x = Floor(u), y = Floor(v);
            const float fx = float(u - x), fy = float(v - y);
            AddPixel(source, x, y, (1 - fx) * (1 - fy), sum);
            AddPixel(source, x + 1, y, fx * (1 - fy), sum);
            AddPixel(source, x, y + 1, (1 - fx) * fy, sum);
            AddPixel(source, x + 1, y + 1, fx * fy, sum);
        } else {
            AddPixel(source, Floor(u + 0.5), Floor(v + 0.5), 1.0f, sum);
        }
    }
    Store(sum, out);
}

// Rounded up, ignoring the last bits of arithmetic noise (a quarter turn is not exact in
// floating point).
int CoveringPixels(double extent) {
    return int(std::ceil(extent - 1e-6));
}

}  // namespace

void TurnedSize(int width, int height, const Turn& turn, int& outWidth, int& outHeight) {
    const double c = std::fabs(turn.cosine), s = std::fabs(turn.sine);
    // One pixel to spare on each side: a smoothed edge spreads half a pixel outward.
    outWidth = CoveringPixels((width * c + height * s) * turn.scale) + 2;
    outHeight = CoveringPixels((width * s + height * c) * turn.scale) + 2;
    const int wantedWidthParity = turn.scale == 1 ? width % 2 : 0;
    const int wantedHeightParity = turn.scale == 1 ? height % 2 : 0;
    if (outWidth % 2 != wantedWidthParity) ++outWidth;
    if (outHeight % 2 != wantedHeightParity) ++outHeight;
}

void TurnPixels(const std::uint8_t* pixels, int width, int height, const Turn& turn, std::uint8_t* out,
                int outWidth, int outHeight) {
    const SourcePicture source{pixels, width, height, turn.opaque};
    const double unscale = 1.0 / turn.scale;
    const double c = turn.cosine * unscale, s = turn.sine * unscale;
    for (int row = 0; row < outHeight; ++row) {
        const double dy = row + 0.5 - outHeight * 0.5;
        for (int column = 0; column < outWidth; ++column) {
            const double dx = column + 0.5 - outWidth * 0.5;
            // The turn undone: where this pixel's centre lies in the picture.
            const double u = dx * c + dy * s + width * 0.5 - 0.5;
            const double v = dy * c - dx * s + height * 0.5 - 0.5;
            Sample(source, u, v, turn.smooth, out + (std::size_t(row) * outWidth + column) * 4);
        }
    }
}
