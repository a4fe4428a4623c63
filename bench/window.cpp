// The game in a real window on a private X server (Xvfb), for the software renderer and for
// OpenGL (which on a machine without a graphics processor runs on the processor too):
//   BM_OpeningShow  frames per second and processor time per frame while the opening show plays
//   BM_TitleWaiting the share of one core the game takes while the title waits for a click
//   BM_EnterScene   how long entering the stage select or the tutorial holds up the window
// Every figure comes from processes of their own, the first two from two runs of the game
// binary of different lengths, so start-up and shut-down drop out. QUORVANE_BENCH_GAME names
// another binary to measure (an older build, say). Skipped without Xvfb.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../tests/kit/xvfb_display.h"
#include "app/scenes.h"
#include "kit/harness.h"
#include "kit/kit.h"
#include "shared/input.h"
#include "shared/menu_cursor.h"
#include "ui/widgets.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

struct RunCost {
    double wallSeconds = 0;
    double processorSeconds = 0;
    double peakMegabytes = 0;
    bool ok = false;
};

double Seconds(const timeval& time) {
    return double(time.tv_sec) + double(time.tv_usec) / 1e6;
}

std::string GameBinary() {
    const char* chosen = std::getenv("QUORVANE_BENCH_GAME");
    return chosen != nullptr ? chosen : std::string(QUORVANE_GAME_DIR) + "/quorvane";
}

// A scratch game folder: the shipped data, without the story shows when `withStories` is
// false (the title then comes at once).
struct GameFolder {
    explicit GameFolder(bool withStories) {
        char pattern[] = "/tmp/quorvane-bench-XXXXXX";
        path = mkdtemp(pattern);
        fs::create_directories(path / "data");
        for (const auto& entry : fs::directory_iterator(fs::path(QUORVANE_GAME_DIR) / "data"))
            if (withStories || entry.path().filename() != "storyShow")
                fs::create_symlink(entry.path(), path / "data" / entry.path().filename());
    }
    ~GameFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

void SetWindowEnvironment(const XvfbDisplay& display, const std::string& renderer) {
    setenv("DISPLAY", display.name().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("QUORVANE_RENDERER", renderer.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
}

RunCost RunGame(const GameFolder& folder, const XvfbDisplay& display, const std::string& renderer,
                int frames) {
    const std::string binary = GameBinary();
    const std::string frameCount = std::to_string(frames);
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        SetWindowEnvironment(display, renderer);
        if (chdir(folder.path.c_str()) != 0) _exit(127);
        execl(binary.c_str(), binary.c_str(), "--windowed", "--seed", "7", "--frames", frameCount.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    RunCost cost;
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child) return cost;
    cost.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    cost.processorSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    cost.peakMegabytes = double(usage.ru_maxrss) / 1024.0;
    cost.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return cost;
}

// The difference between a short and a long run: what the frames in between cost.
bool MeasureSpan(benchmark::State& state, const std::string& renderer, bool withStories, int shortRun,
                 int longRun, RunCost& span, double& peakMegabytes) {
    XvfbDisplay display;
    if (!display.running()) {
        state.SkipWithError("Xvfb is not installed");
        return false;
    }
    const GameFolder folder(withStories);
    const RunCost first = RunGame(folder, display, renderer, shortRun);
    const RunCost second = RunGame(folder, display, renderer, longRun);
    if (!first.ok || !second.ok) {
        state.SkipWithError("the game did not run in the window");
        return false;
    }
    span.wallSeconds = second.wallSeconds - first.wallSeconds;
    span.processorSeconds = second.processorSeconds - first.processorSeconds;
    peakMegabytes = second.peakMegabytes;
    return true;
}

void BM_OpeningShow(benchmark::State& state, std::string renderer) {
    constexpr int kShort = 60, kLong = 420;
    for (auto _ : state) {
        RunCost span;
        double peak = 0;
        if (!MeasureSpan(state, renderer, true, kShort, kLong, span, peak)) return;
        state.counters["fps"] = (kLong - kShort) / span.wallSeconds;
        state.counters["cpuMsPerFrame"] = 1000.0 * span.processorSeconds / (kLong - kShort);
        state.counters["peakMB"] = peak;
    }
}

// The title comes at pass 23 and has faded in by pass 203.
void BM_TitleWaiting(benchmark::State& state, std::string renderer) {
    constexpr int kShort = 300, kLong = 900;
    for (auto _ : state) {
        RunCost span;
        double peak = 0;
        if (!MeasureSpan(state, renderer, false, kShort, kLong, span, peak)) return;
        state.counters["corePercent"] = 100.0 * span.processorSeconds / span.wallSeconds;
        state.counters["peakMB"] = peak;
    }
}

// Runs `measure` in a child process and hands back the milliseconds it reports: SDL 2.26 does
// not always find the X server again after OpenGL ran in the same process.
bool InChild(const std::function<bool(std::vector<double>&)>& measure, std::vector<double>& out) {
    int channel[2];
    if (pipe(channel) != 0) return false;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::vector<double> values;
        const bool ok = measure(values);
        for (double value : values)
            if (write(channel[1], &value, sizeof value) != sizeof value) _exit(1);
        _exit(ok ? 0 : 1);
    }
    close(channel[1]);
    double value = 0;
    while (child > 0 && read(channel[0], &value, sizeof value) == sizeof value) out.push_back(value);
    close(channel[0]);
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Wall time, and the processor time of the whole process (OpenGL on the processor draws
// from threads of its own), which a busy machine does not inflate.
struct Stopwatch {
    Clock::time_point wall = Clock::now();
    double processor = ProcessorMs();
    static double ProcessorMs() {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    }
    double WallMs() const { return std::chrono::duration<double, std::milli>(Clock::now() - wall).count(); }
    double ProcessorSpentMs() const { return ProcessorMs() - processor; }
};

// From the title into `target` five times: the scene's loading alone, and the whole pass the
// player waits through (loading, the first update and draw, and the present), each in wall
// and processor milliseconds.
struct EntryTimes {
    std::vector<double> loading, pass, loadingProcessor, passProcessor;
};

bool EnterFromTitle(SceneId target, EntryTimes& times) {
    const GameFolder folder(true);
    if (chdir(folder.path.c_str()) != 0) return false;
    ChangeWindowMode(1);
    if (KitStart() != 0) return false;
    gMenuCursor.leftButton = &gInput.left;
    ConnectWidgetInput(&gInput.mouseX, &gInput.mouseY, &gInput.left);
    for (int i = 0; i < 5; ++i) {
        SwitchScene(kSceneTitle);
        KitPresent();
        const Stopwatch watch;
        SwitchScene(target);
        times.loading.push_back(watch.WallMs());
        times.loadingProcessor.push_back(watch.ProcessorSpentMs());
        const SceneEntry& scene = *FindScene(target);
        scene.update();
        scene.draw();
        KitPresent();
        times.pass.push_back(watch.WallMs());
        times.passProcessor.push_back(watch.ProcessorSpentMs());
    }
    SwitchScene(kSceneNone);
    KitEnd();
    return true;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void BM_EnterScene(benchmark::State& state, SceneId target, std::string renderer) {
    for (auto _ : state) {
        XvfbDisplay display;
        if (renderer != "headless" && !display.running()) {
            state.SkipWithError("Xvfb is not installed");
            return;
        }
        std::vector<double> values;
        const bool ok = InChild(
            [&](std::vector<double>& out) {
                if (renderer == "headless")
                    KitUseBackend(KitBackend::Headless);
                else
                    SetWindowEnvironment(display, renderer);
                EntryTimes times;
                if (!EnterFromTitle(target, times)) return false;
                out = {Median(times.loading), Median(times.pass), Median(times.loadingProcessor),
                       Median(times.passProcessor)};
                return true;
            },
            values);
        if (!ok || values.size() != 4) {
            state.SkipWithError("the kit did not start");
            return;
        }
        state.counters["loadMs"] = values[0];
        state.counters["passMs"] = values[1];
        state.counters["loadCpuMs"] = values[2];
        state.counters["passCpuMs"] = values[3];
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_OpeningShow, software, "software")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_OpeningShow, accelerated, "accelerated")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_TitleWaiting, software, "software")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_TitleWaiting, accelerated, "accelerated")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_EnterScene, stageSelect_headless, kSceneStageSelect, "headless")->Iterations(1);
BENCHMARK_CAPTURE(BM_EnterScene, stageSelect_software, kSceneStageSelect, "software")->Iterations(1);
BENCHMARK_CAPTURE(BM_EnterScene, stageSelect_accelerated, kSceneStageSelect, "accelerated")->Iterations(1);
BENCHMARK_CAPTURE(BM_EnterScene, tutorial_headless, kSceneTutorial, "headless")->Iterations(1);
BENCHMARK_CAPTURE(BM_EnterScene, tutorial_software, kSceneTutorial, "software")->Iterations(1);
BENCHMARK_CAPTURE(BM_EnterScene, tutorial_accelerated, kSceneTutorial, "accelerated")->Iterations(1);
