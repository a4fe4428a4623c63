// Turned draws from the turn cache against the same draws turned by SDL, quarter turns
// against the picture's own pixels, and the cache's memory bound and freeing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "kit/harness.h"
#include "kit/kit.h"
#include "kit/png_fixture.h"
#include "kit/turn_limits.h"
#include "kit/video.h"
#include "support/test_support.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kStep = 2 * kPi / kTurnSteps;

using Frame = std::vector<std::uint8_t>;

struct Point {
    int x, y;
};

std::uint32_t Rgba(int r, int g, int b, int a) {
    return std::uint32_t(r) << 24 | std::uint32_t(g) << 16 | std::uint32_t(b) << 8 | std::uint32_t(a);
}

// A round picture: colours in gradients across and down (so a turn the wrong way, or a shift,
// shows everywhere), opaque inside, fading to 120 towards a hard rim.
std::string BallPng(int side) {
    std::vector<std::uint32_t> pixels;
    const double centre = side / 2.0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double r = std::hypot(x + 0.5 - centre, y + 0.5 - centre) / centre;
            const int alpha = r >= 1 ? 0 : r < 0.6 ? 255 : int(255 - 135 * (r - 0.6) / 0.4);
            pixels.push_back(Rgba(40 + 200 * x / (side - 1), 40 + 200 * y / (side - 1), 128, alpha));
        }
    }
    return MakeRgbaPng(side, side, pixels);
}

// Two cells of 24 x 40 side by side; the second holds an opaque bar of 20 x 38 in gradients.
std::string BarsPng() {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 48; ++x) {
            const int cx = x - 24;
            const bool bar = cx >= 2 && cx < 22 && y >= 1 && y < 39;
            pixels.push_back(x < 24 ? Rgba(255, 255, 255, 255)
                                    : Rgba(60 + 8 * cx, 60 + 4 * y, 220 - 4 * y, bar ? 255 : 0));
        }
    }
    return MakeRgbaPng(48, 40, pixels);
}

// Fully opaque, every pixel's colour telling it from its neighbours.
std::string PatchPng(int width, int height) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(
                Rgba(10 + 240 * x / (width - 1), 10 + 240 * y / (height - 1), 90 + 9 * ((x ^ y) & 15), 255));
    return MakeRgbaPng(width, height, pixels);
}

int Channel(const Frame& frame, int x, int y, int c) {
    return frame[(std::size_t(y) * kScreenWidth + x) * 4 + c];
}

bool IsBackground(const Frame& frame, Point p, const std::array<int, 3>& background) {
    for (int c = 0; c < 3; ++c)
        if (Channel(frame, p.x, p.y, c) != background[c]) return false;
    return true;
}

// Draws are compared on a grid of cells, each this far around its centre.
constexpr int kReach = 54;
Point CellCentre(int cell) {
    return {60 + 112 * (cell % 9), 60 + 112 * (cell / 9)};
}

// How far SDL's turned draw (at `old`) and the cached one (at `cached`) are apart. Within two
// pixels of where either draw's coverage changes, turning anew and turning to the nearest step
// legitimately disagree (SDL also drops the outer half of the rim pixels); inside, colours
// must agree closely.
struct Difference {
    int oldCoverage = 0, cachedCoverage = 0;  // pixels each draw changed
    int inside = 0;                           // of them, away from either rim
    double insideMean = 0;                    // per channel
    int insideLargest = 0;
};

Difference Compare(const Frame& frame, Point old, Point cached, const std::array<int, 3>& bg) {
    constexpr int kRim = 2, kSide = 2 * (kReach + kRim) + 1;
    // Coverage of each draw around its point, and the pixels within kRim of where either changes.
    auto at = [](Point centre, int i, int j) {
        return Point{centre.x - kReach - kRim + i, centre.y - kReach - kRim + j};
    };
    std::vector<char> oldCover(kSide * kSide), cachedCover(kSide * kSide), rim(kSide * kSide, 0);
    for (int j = 0; j < kSide; ++j) {
        for (int i = 0; i < kSide; ++i) {
            oldCover[j * kSide + i] = !IsBackground(frame, at(old, i, j), bg);
            cachedCover[j * kSide + i] = !IsBackground(frame, at(cached, i, j), bg);
        }
    }
    for (const std::vector<char>* cover : {&oldCover, &cachedCover}) {
        for (int j = 0; j + 1 < kSide; ++j) {
            for (int i = 0; i + 1 < kSide; ++i) {
                const char here = (*cover)[j * kSide + i];
                if (here == (*cover)[j * kSide + i + 1] && here == (*cover)[(j + 1) * kSide + i]) continue;
                for (int dy = -kRim; dy <= kRim + 1; ++dy)
                    for (int dx = -kRim; dx <= kRim + 1; ++dx)
                        if (j + dy >= 0 && j + dy < kSide && i + dx >= 0 && i + dx < kSide)
                            rim[(j + dy) * kSide + i + dx] = 1;
            }
        }
    }
    Difference d;
    long total = 0;
    for (int j = kRim; j < kSide - kRim; ++j) {
        for (int i = kRim; i < kSide - kRim; ++i) {
            const int k = j * kSide + i;
            d.oldCoverage += oldCover[k];
            d.cachedCoverage += cachedCover[k];
            if (!oldCover[k] || rim[k]) continue;
            d.inside++;
            const Point a = at(old, i, j), b = at(cached, i, j);
            for (int c = 0; c < 3; ++c) {
                const int diff = std::abs(Channel(frame, a.x, a.y, c) - Channel(frame, b.x, b.y, c));
                total += diff;
                d.insideLargest = std::max(d.insideLargest, diff);
            }
        }
    }
    d.insideMean = d.inside == 0 ? 0 : double(total) / (3.0 * d.inside);
    return d;
}

class TurnedDraws : public ::testing::Test {
protected:
    void SetUp() override {
        KitUseBackend(KitBackend::Headless);
        ASSERT_EQ(KitStart(), 0) << KitLastError();
        WriteFile("ball.png", BallPng(32));
        WriteFile("bars.png", BarsPng());
        ball = KitLoadImage("ball.png", 0);
        int cells[2] = {};
        ASSERT_EQ(KitLoadImageGrid("bars.png", 2, 2, 1, 24, 40, cells, 0), 0);
        bar = cells[1];
        ASSERT_GT(ball, 0);
    }
    void TearDown() override { KitEnd(); }

    static constexpr int kX = 300, kY = 200;
    ScratchDir scratch;
    int ball = -1, bar = -1;
};

TEST_F(TurnedDraws, LookLikeSdlTurningForEveryAngleBlendAndScale) {
    struct Look {
        const char* name;
        std::array<int, 3> background;
        int mode, param, transparent, filter;
    };
    const Look looks[] = {
        {"alpha", {30, 50, 70}, 1, 255, 1, 1},
        {"alpha half", {30, 50, 70}, 1, 128, 1, 1},
        {"additive", {30, 50, 70}, 2, 255, 1, 1},
        {"additive faint", {30, 50, 70}, 2, 90, 1, 1},
        {"none, alpha ignored", {30, 50, 70}, 0, 255, 0, 1},
        {"alpha 200, alpha ignored", {30, 50, 70}, 1, 200, 0, 1},
        {"nearest pixel", {30, 50, 70}, 1, 255, 1, 0},
    };
    struct Placement {
        double scale, angle;
    };
    const Placement placements[] = {
        {1, 0},        {1, 1e-4},         {1, -1e-4}, {1, kPi / 2}, {1, kPi},        {1, 3 * kPi / 2},
        {1, -kPi / 2}, {1, 10.5 * kStep},  // halfway between two steps: the largest rounding
        {1, 0.7},      {1, 2.5},          {1, -3.0},  {1, 100.3},   {-1, 0.3},  // mirrored through the centre
        {-1, 0},       {0.5, 0.9},        {1.5, 0.9}, {2, 4.0},     {0.75, kPi / 2},
    };
    constexpr int kCount = int(std::size(placements));
    for (const int handle : {ball, bar}) {
        for (const Look& look : looks) {
            // SDL's draws in the first cells, the cache's in as many cells after them.
            KitSetFilter(look.filter);
            KitSetBlend(0, 255);
            KitDrawRect(0, 0, kScreenWidth, kScreenHeight,
                        KitColour(look.background[0], look.background[1], look.background[2]), 1);
            KitSetBlend(look.mode, look.param);
            VideoUseTurnCache(false);
            for (int i = 0; i < kCount; ++i) {
                const Point at = CellCentre(i);
                KitDrawImageRotated(at.x, at.y, placements[i].scale, placements[i].angle, handle,
                                    look.transparent, 0);
            }
            std::vector<bool> fromCache;
            for (int i = 0; i < kCount; ++i) {
                VideoUseTurnCache(false);  // emptied, so what the draw leaves shows whether it used it
                VideoUseTurnCache(true);
                const Point at = CellCentre(kCount + i);
                KitDrawImageRotated(at.x, at.y, placements[i].scale, placements[i].angle, handle,
                                    look.transparent, 0);
                fromCache.push_back(VideoTurnCacheNow().entries > 0);
            }
            const Frame frame = KitReadFrame();
            for (int i = 0; i < kCount; ++i) {
                const Placement& p = placements[i];
                SCOPED_TRACE(std::string(look.name) + (handle == ball ? ", ball" : ", bar") + ", scale " +
                             std::to_string(p.scale) + ", angle " + std::to_string(p.angle));
                const bool upright = std::fabs(std::remainder(p.angle, 2 * kPi)) < kStep / 2 && p.scale == 1;
                const bool small = (handle == ball ? 32 : 40) * std::fabs(p.scale) <= kMaxCachedSide;
                EXPECT_EQ(fromCache[i], small && !upright);
                const Difference d = Compare(frame, CellCentre(i), CellCentre(kCount + i), look.background);
                // SDL leaves out the outer half of the rim pixels and the cache smooths them, so
                // up to about two pixels along the rim may count on one side only.
                const double perimeter = 128 * std::fabs(p.scale);  // both pictures
                EXPECT_GE(d.inside, 16);
                EXPECT_NEAR(d.cachedCoverage, d.oldCoverage, 2 * perimeter);
                // SDL picks the nearest pixel half a pixel off, so the nearest pixels differ more.
                EXPECT_LT(d.insideMean, look.filter == 1 ? 2.0 : 4.5);
                EXPECT_LE(d.insideLargest, 24);
            }
        }
    }
    VideoUseTurnCache(true);
}

// A quarter turn is the picture's pixels moved, whatever the filter: pixel (i, j) of a w x h
// picture turned clockwise lands on (h - 1 - j, i) of the turned box.
TEST_F(TurnedDraws, QuarterTurnsMoveThePicturesOwnPixels) {
    struct Picture {
        int width, height;
    };
    for (const Picture picture : {Picture{15, 15}, Picture{16, 16}, Picture{24, 40}, Picture{9, 13}}) {
        const std::string name = "patch" + std::to_string(picture.width) + ".png";
        WriteFile(name, PatchPng(picture.width, picture.height));
        const int handle = KitLoadImage(name.c_str(), 0);
        ASSERT_GT(handle, 0);
        const int w = picture.width, h = picture.height;
        for (const int filter : {0, 1}) {
            KitSetFilter(filter);
            KitSetBlend(0, 255);
            KitDrawRect(0, 0, kScreenWidth, kScreenHeight, 0, 1);
            KitDrawImageRotated(kX, kY, 1.0, 0.0, handle, 1, 0);
            const Frame upright = KitReadFrame();
            for (int quarter = 1; quarter < 4; ++quarter) {
                SCOPED_TRACE(name + " filter " + std::to_string(filter) + " quarter " +
                             std::to_string(quarter));
                KitDrawRect(0, 0, kScreenWidth, kScreenHeight, 0, 1);
                KitDrawImageRotated(kX, kY, 1.0, quarter * kPi / 2, handle, 1, 0);
                const Frame turned = KitReadFrame();
                // The upright picture's top-left corner on the screen, and the turned box's.
                const int left = kX - w / 2, top = kY - h / 2;
                const int tw = quarter == 2 ? w : h, th = quarter == 2 ? h : w;
                const int turnedLeft = left + (w - tw) / 2, turnedTop = top + (h - th) / 2;
                int wrong = 0;
                for (int j = 0; j < h; ++j) {
                    for (int i = 0; i < w; ++i) {
                        int ti = i, tj = j;
                        for (int q = 0; q < quarter; ++q) {
                            const int qh = q % 2 == 0 ? h : w;  // height before this quarter
                            const int next = qh - 1 - tj;
                            tj = ti;
                            ti = next;
                        }
                        for (int c = 0; c < 3; ++c)
                            if (Channel(upright, left + i, top + j, c) !=
                                Channel(turned, turnedLeft + ti, turnedTop + tj, c))
                                ++wrong;
                    }
                }
                EXPECT_EQ(wrong, 0);
            }
        }
    }
}

TEST_F(TurnedDraws, CacheStaysWithinItsCapAndForgetsFreedPictures) {
    // Twenty 64 px pictures at every step hold about 45 MB of turned copies, more than the cap.
    WriteFile("big.png", BallPng(kMaxCachedSide));
    std::vector<int> pictures;
    for (int i = 0; i < 20; ++i) pictures.push_back(KitLoadImage("big.png", 0));
    KitSetFilter(1);
    KitSetBlend(1, 255);
    auto drawEveryStep = [](int handle) {
        for (int step = 0; step < kTurnSteps; ++step)
            KitDrawImageRotated(kX, kY, 1.0, (step + 0.2) * kStep, handle, 1, 0);
    };
    // All in one frame: once full, the cache keeps every copy this frame drew, the first
    // picture's among them, and the rest is turned by SDL, still drawn.
    for (const int handle : pictures) drawEveryStep(handle);
    EXPECT_LE(VideoTurnCacheNow().bytes, kTurnCacheBytes);
    EXPECT_GT(VideoTurnCacheNow().bytes, kTurnCacheBytes * 3 / 4);
    KitSetBlend(0, 255);
    KitDrawRect(0, 0, kScreenWidth, kScreenHeight, 0, 1);
    KitSetBlend(1, 255);
    KitDrawImageRotated(kX, kY, 1.0, 0.5, pictures.back(), 1, 0);
    const Frame fallback = KitReadFrame();
    EXPECT_NE(Channel(fallback, kX, kY, 0), 0) << "a draw the full cache refused still shows";
    const VideoTurnCacheUsage full = VideoTurnCacheNow();
    KitFreeImage(pictures.front(), 0);
    pictures.erase(pictures.begin());
    // Its turns at every step but the upright one, and its own pixels.
    EXPECT_EQ(full.entries - VideoTurnCacheNow().entries, kTurnSteps);
    // One frame per picture: older pictures' copies make room for the newest.
    KitPresent();
    for (const int handle : pictures) {
        drawEveryStep(handle);
        KitPresent();
        EXPECT_LE(VideoTurnCacheNow().bytes, kTurnCacheBytes);
        EXPECT_LE(VideoTurnCacheNow().entries, kTurnCacheEntries);
    }
    const VideoTurnCacheUsage before = VideoTurnCacheNow();
    KitFreeImage(pictures.back(), 0);
    EXPECT_EQ(before.entries - VideoTurnCacheNow().entries, kTurnSteps);
    KitFreeAllImages(0);
    EXPECT_EQ(VideoTurnCacheNow().bytes, 0u);
    EXPECT_EQ(VideoTurnCacheNow().entries, 0);
}

TEST_F(TurnedDraws, APictureLoadedInAFreedOnesPlaceIsNotDrawnFromItsCopies) {
    WriteFile("red.png", MakeSolidPng(20, 20, 0xFF0000FF));
    WriteFile("blue.png", MakeSolidPng(20, 20, 0x0000FFFF));
    KitSetBlend(1, 255);
    const int red = KitLoadImage("red.png", 0);
    KitDrawImageRotated(kX, kY, 1.0, 0.5, red, 1, 0);
    KitFreeImage(red, 0);
    const int blue = KitLoadImage("blue.png", 0);
    KitDrawImageRotated(kX, kY, 1.0, 0.5, blue, 1, 0);
    const Frame frame = KitReadFrame();
    EXPECT_EQ(Channel(frame, kX, kY, 0), 0);
    EXPECT_EQ(Channel(frame, kX, kY, 2), 255);
}

}  // namespace
