// One headless frame: a full-screen picture and 2,000 sprites of 32 x 32, drawn plain,
// turned, or plain but forced through the general transform path.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "kit/harness.h"
#include "kit/kit.h"
#include "kit/png_image.h"
#include "kit/video.h"

namespace {

constexpr int kSprites = 2000;

struct Scene {
    int background = -1;
    int sprite = -1;
    std::vector<int> xs, ys;
    std::vector<double> angles;
};

void WritePicture(const char* path, int width, int height, bool round) {
    std::vector<std::uint8_t> rgba(std::size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &rgba[(std::size_t(y) * width + x) * 4];
            const float dx = (x + 0.5f) / width - 0.5f, dy = (y + 0.5f) / height - 0.5f;
            p[0] = std::uint8_t(x * 255 / width), p[1] = std::uint8_t(y * 255 / height), p[2] = 128;
            p[3] = !round || dx * dx + dy * dy < 0.25f ? 255 : 0;
        }
    }
    EncodePngFile(path, rgba.data(), width, height);
}

char gFolder[] = "/tmp/quorvane-bench-XXXXXX";

void RemoveScratchFolder() {
    KitEnd();
    std::remove("background.png");
    std::remove("sprite.png");
    rmdir(gFolder);
}

// Starts the headless kit in a scratch folder with the two pictures loaded.
Scene& SharedScene() {
    static Scene scene = [] {
        if (mkdtemp(gFolder) == nullptr || chdir(gFolder) != 0) std::abort();
        std::atexit(RemoveScratchFolder);
        WritePicture("background.png", 1024, 768, false);
        WritePicture("sprite.png", 32, 32, true);
        KitUseBackend(KitBackend::Headless);
        if (KitStart() != 0) std::abort();
        KitSetFilter(1);
        Scene made;
        made.background = KitLoadImage("background.png", 0);
        made.sprite = KitLoadImage("sprite.png", 0);
        if (made.background < 0 || made.sprite < 0) std::abort();
        std::srand(7);
        for (int i = 0; i < kSprites; ++i) {
            made.xs.push_back(std::rand() % 1024);
            made.ys.push_back(std::rand() % 768);
            made.angles.push_back((std::rand() % 6283) / 1000.0);
        }
        return made;
    }();
    return scene;
}

enum class SpriteWay { Plain, Turned, ForcedTransform, TurnedQuad };

void DrawFrame(const Scene& scene, SpriteWay way) {
    KitSetBlend(0, 255);
    KitDrawImage(0, 0, scene.background, 0);
    KitSetBlend(1, 255);
    for (int i = 0; i < kSprites; ++i) {
        const double angle =
            way == SpriteWay::Plain || way == SpriteWay::ForcedTransform ? 0.0 : scene.angles[i];
        if (way != SpriteWay::TurnedQuad) {
            KitDrawImageRotated(scene.xs[i], scene.ys[i], 1.0, angle, scene.sprite, 1, 0);
            continue;
        }
        int corners[8];
        const double c = std::cos(angle), s = std::sin(angle);
        const double local[4][2] = {{-16, -16}, {16, -16}, {16, 16}, {-16, 16}};
        for (int k = 0; k < 4; ++k) {
            corners[2 * k] = scene.xs[i] + int(local[k][0] * c - local[k][1] * s);
            corners[2 * k + 1] = scene.ys[i] + int(local[k][0] * s + local[k][1] * c);
        }
        KitDrawImageQuad(corners[0], corners[1], corners[2], corners[3], corners[4], corners[5], corners[6],
                         corners[7], scene.sprite, 1);
    }
    KitPresent();
}

void RunFrames(benchmark::State& state, SpriteWay way) {
    const Scene& scene = SharedScene();
    VideoForceTransformPath(way == SpriteWay::ForcedTransform);
    for (auto _ : state) DrawFrame(scene, way);
    VideoForceTransformPath(false);
    state.SetItemsProcessed(state.iterations() * (kSprites + 1));
}

void BM_FramePlainSprites(benchmark::State& state) {
    RunFrames(state, SpriteWay::Plain);
}
void BM_FrameTurnedSprites(benchmark::State& state) {
    RunFrames(state, SpriteWay::Turned);
}
void BM_FramePlainSpritesForcedTransform(benchmark::State& state) {
    RunFrames(state, SpriteWay::ForcedTransform);
}
void BM_FrameTurnedSpritesAsQuads(benchmark::State& state) {
    RunFrames(state, SpriteWay::TurnedQuad);
}

BENCHMARK(BM_FramePlainSprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameTurnedSprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FramePlainSpritesForcedTransform)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameTurnedSpritesAsQuads)->Unit(benchmark::kMillisecond);

}  // namespace
