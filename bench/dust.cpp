// One frame of dust with 5,000 particles and 50 blasts: the update alone, and the update with
// the headless draw. Then the worst a dust file can ask for: nothing fades and no blast dies,
// with the lists full (65,536 particles, 1,024 blasts).
#include "actors/dust.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "actors/actors.h"
#include "kit/harness.h"
#include "kit/kit.h"
#include "kit/png_image.h"

namespace {

constexpr int kParticles = 5000;
constexpr int kBlasts = 50;

char gFolder[] = "/tmp/quorvane-bench-XXXXXX";

void RemoveScratchFolder() {
    ResetDust();
    KitEnd();
    std::error_code ignored;
    std::filesystem::remove_all(gFolder, ignored);
}

void WriteText(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    if (std::FILE* fp = std::fopen(path.c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), fp);
        std::fclose(fp);
    }
}

// Four soft round specks of 16 x 16.
void WriteSpecks(const char* path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::vector<std::uint8_t> rgba(64 * 16 * 4);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 64; ++x) {
            const float dx = (x % 16) - 7.5f, dy = y - 7.5f;
            std::uint8_t* p = &rgba[(y * 64 + x) * 4];
            p[0] = 200, p[1] = 180, p[2] = 150;
            p[3] = dx * dx + dy * dy < 56 ? 200 : 0;
        }
    }
    EncodePngFile(path, rgba.data(), 64, 16);
}

// The settings, particles and blasts of one busy moment, kept to be put back before every
// measured frame.
struct Cloud {
    DustSettings settings;
    std::vector<DustParticle> particles;
    std::vector<DustBlast> blasts;
};

void StartOnce() {
    static const bool started = [] {
        if (mkdtemp(gFolder) == nullptr || chdir(gFolder) != 0) std::abort();
        std::atexit(RemoveScratchFolder);
        WriteSpecks("data/graphic/div/specks.png");
        WriteText("data/graphic/div/specks.txt", "#DATA\r\n4\r\n4\r\n1\r\n16\r\n16\r\n");
        KitUseBackend(KitBackend::Headless);
        if (KitStart() != 0) std::abort();
        gDustEnabled = true;
        return true;
    }();
    (void)started;
}

// `bursts` releases of one unit of amount each, spread over the screen the way a busy fight
// leaves them; blast decay and particle fade as given.
Cloud MakeCloud(int bursts, int particlesPerBurst, const char* decay, const char* fade) {
    StartOnce();
    WriteText("data/gameDetail/effectDust/bench.txt",
              std::string("#DATA\r\nspecks\r\n0.3\r\n-0.1\r\n12\r\n") + decay + "\r\n128\r\n0.2\r\n" +
                  std::to_string(particlesPerBurst) + "\r\n" + fade + "\r\n");
    KitSeedRandom(3);
    ResetDust();
    LoadDust("bench");
    for (int i = 0; i < bursts; ++i) {
        ReleaseDust(static_cast<float>(80 + (i % 10) * 96), static_cast<float>(120 + (i / 10 % 5) * 128),
                    1.0f, 1.0f, 1.0f);
    }
    return Cloud{gActors.dust.settings, gActors.dust.particles, gActors.dust.blasts};
}

// 50 bursts of 100 particles.
const Cloud& SharedCloud() {
    static const Cloud cloud = MakeCloud(kBlasts, kParticles / kBlasts, "0.6", "0.97");
    return cloud;
}

// A thousand and more bursts from a file whose blasts never weaken and whose dust never fades.
const Cloud& HostileCloud() {
    static const Cloud cloud = MakeCloud(kDustBlastCapacity, kDustParticleCapacity / 1000 + 1, "1.0", "1.0");
    return cloud;
}

void Restore(const Cloud& cloud) {
    gActors.dust.settings = cloud.settings;
    gActors.dust.particles = cloud.particles;
    gActors.dust.blasts = cloud.blasts;
}

// One update of `cloud`, restored before each run so every iteration does the same work.
void TimeUpdates(benchmark::State& state, const Cloud& cloud) {
    for (auto _ : state) {
        state.PauseTiming();
        Restore(cloud);
        state.ResumeTiming();
        UpdateDust();
        benchmark::DoNotOptimize(gActors.dust.particles.data());
    }
    state.counters["particles"] = static_cast<double>(cloud.particles.size());
    state.counters["blasts"] = static_cast<double>(cloud.blasts.size());
}

void BM_DustUpdate(benchmark::State& state) {
    KitHeadlessRender(false);
    TimeUpdates(state, SharedCloud());
}
BENCHMARK(BM_DustUpdate)->Unit(benchmark::kMicrosecond);

void BM_DustUpdateAndDraw(benchmark::State& state) {
    const Cloud& cloud = SharedCloud();
    KitHeadlessRender(true);
    for (auto _ : state) {
        state.PauseTiming();
        Restore(cloud);
        state.ResumeTiming();
        UpdateDust();
        DrawDust();
    }
    KitPresent();
    state.counters["particles"] = static_cast<double>(cloud.particles.size());
}
BENCHMARK(BM_DustUpdateAndDraw)->Unit(benchmark::kMicrosecond);

void BM_DustUpdateHostile(benchmark::State& state) {
    TimeUpdates(state, HostileCloud());
}
BENCHMARK(BM_DustUpdateHostile)->Unit(benchmark::kMillisecond);

}  // namespace
