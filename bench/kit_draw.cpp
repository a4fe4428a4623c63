// One frame: a full-screen picture and 2,000 sprites of 32 x 32, drawn plain, turned (from the
// turn cache once it holds every angle, from an empty cache, or by SDL on every draw), or
// plain but forced through the general transform path. Headless, and in a real window.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../tests/kit/xvfb_display.h"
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

// The scratch folder with the two pictures, made once; the working directory from then on.
void WriteScratchPictures() {
    static const bool written = [] {
        if (mkdtemp(gFolder) == nullptr || chdir(gFolder) != 0) std::abort();
        std::atexit(RemoveScratchFolder);
        WritePicture("background.png", 1024, 768, false);
        WritePicture("sprite.png", 32, 32, true);
        return true;
    }();
    (void)written;
}

// Loads the two pictures into the running kit and scatters the sprites.
Scene LoadScene() {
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
}

// The headless kit, started once with the scene loaded.
Scene& SharedScene() {
    static Scene scene = [] {
        WriteScratchPictures();
        KitUseBackend(KitBackend::Headless);
        if (KitStart() != 0) std::abort();
        return LoadScene();
    }();
    return scene;
}

enum class SpriteWay { Plain, Turned, TurnedColdCache, TurnedUncached, ForcedTransform, TurnedQuad };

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
    VideoUseTurnCache(way != SpriteWay::TurnedUncached);
    for (auto _ : state) {
        if (way == SpriteWay::TurnedColdCache) {
            state.PauseTiming();
            VideoUseTurnCache(false);
            VideoUseTurnCache(true);
            state.ResumeTiming();
        }
        DrawFrame(scene, way);
    }
    VideoForceTransformPath(false);
    VideoUseTurnCache(true);
    state.SetItemsProcessed(state.iterations() * (kSprites + 1));
}

void BM_FramePlainSprites(benchmark::State& state) {
    RunFrames(state, SpriteWay::Plain);
}
void BM_FrameTurnedSprites(benchmark::State& state) {
    RunFrames(state, SpriteWay::Turned);
}
void BM_FrameTurnedSpritesColdCache(benchmark::State& state) {
    RunFrames(state, SpriteWay::TurnedColdCache);
}
void BM_FrameTurnedSpritesUncached(benchmark::State& state) {
    RunFrames(state, SpriteWay::TurnedUncached);
}
void BM_FramePlainSpritesForcedTransform(benchmark::State& state) {
    RunFrames(state, SpriteWay::ForcedTransform);
}
void BM_FrameTurnedSpritesAsQuads(benchmark::State& state) {
    RunFrames(state, SpriteWay::TurnedQuad);
}

// The same frames in a real window on a private X server, under the software renderer and
// under OpenGL (which on a machine without a graphics processor runs on the processor too),
// presented each time. Each runs in a process of its own: SDL 2.26 does not always find the X
// server again after OpenGL ran in the same process. Reports wall and processor milliseconds
// per frame (OpenGL on the processor draws from threads of its own).
double ProcessorMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

bool MeasureWindowFrames(const std::string& renderer, SpriteWay way, double out[2]) {
    constexpr int kWarmUp = 5, kFrames = 30;
    KitEnd();
    setenv("QUORVANE_RENDERER", renderer.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    KitUseBackend(KitBackend::Sdl);
    ChangeWindowMode(1);
    if (KitStart() != 0) return false;
    const Scene scene = LoadScene();
    VideoUseTurnCache(way != SpriteWay::TurnedUncached);
    for (int i = 0; i < kWarmUp; ++i) DrawFrame(scene, way);
    const auto wall = std::chrono::steady_clock::now();
    const double processor = ProcessorMs();
    for (int i = 0; i < kFrames; ++i) DrawFrame(scene, way);
    out[0] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall).count() / kFrames;
    out[1] = (ProcessorMs() - processor) / kFrames;
    KitEnd();
    return true;
}

void BM_WindowFrame(benchmark::State& state, std::string renderer, SpriteWay way) {
    WriteScratchPictures();
    for (auto _ : state) {
        XvfbDisplay display;
        if (!display.running()) {
            state.SkipWithError("Xvfb is not installed");
            return;
        }
        int channel[2];
        if (pipe(channel) != 0) std::abort();
        const pid_t child = fork();
        if (child == 0) {
            close(channel[0]);
            setenv("DISPLAY", display.name().c_str(), 1);
            double times[2] = {};
            const bool ok = MeasureWindowFrames(renderer, way, times);
            _exit(ok && write(channel[1], times, sizeof times) == sizeof times ? 0 : 1);
        }
        close(channel[1]);
        double times[2] = {};
        const bool read_ok = child > 0 && read(channel[0], times, sizeof times) == sizeof times;
        close(channel[0]);
        int status = 0;
        if (child > 0) waitpid(child, &status, 0);
        if (!read_ok || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the window did not open");
            return;
        }
        state.counters["msPerFrame"] = times[0];
        state.counters["cpuMsPerFrame"] = times[1];
    }
}

BENCHMARK(BM_FramePlainSprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameTurnedSprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameTurnedSpritesColdCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameTurnedSpritesUncached)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FramePlainSpritesForcedTransform)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameTurnedSpritesAsQuads)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowFrame, software_plain, "software", SpriteWay::Plain)->Iterations(1);
BENCHMARK_CAPTURE(BM_WindowFrame, software_turned, "software", SpriteWay::Turned)->Iterations(1);
BENCHMARK_CAPTURE(BM_WindowFrame, software_turnedUncached, "software", SpriteWay::TurnedUncached)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_WindowFrame, accelerated_plain, "accelerated", SpriteWay::Plain)->Iterations(1);
BENCHMARK_CAPTURE(BM_WindowFrame, accelerated_turned, "accelerated", SpriteWay::Turned)->Iterations(1);

}  // namespace
