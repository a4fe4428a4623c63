// One frame of the story show at its busiest moment, update plus headless draw: a busy show
// made here (four full-screen layers, 48 gliding pictures, a flash and a thousand specks of
// dust), and the shipped opening show at the frame where it draws the most.
#include "ui/story_show.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "actors/actors.h"
#include "actors/dust.h"
#include "app/scenes.h"
#include "ground/field.h"
#include "kit/harness.h"
#include "kit/kit.h"
#include "kit/png_image.h"
#include "media/sound_catalogue.h"

namespace {

// WriteBusyShow lays these pictures out as 8 columns by 6 rows.
constexpr int kPictures = 48;
// One burst is written per frame, from frame 2 to frame 11.
constexpr int kBursts = 10;
// The last lines WriteBusyShow adds fire on this frame, and the busy benchmarks measure this same
// frame.
constexpr std::uint32_t kBusyFrame = 12;

// mkdtemp rewrites the XXXXXX in place, so afterwards this array holds the real folder used by
// every later chdir and by the removal at exit.
char gFolder[] = "/tmp/quorvane-bench-XXXXXX";

void WriteText(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    if (std::FILE* fp = std::fopen(path.c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), fp);
        std::fclose(fp);
    }
}

// Red and green are x and y cut to 8 bits (x = 300 gives 44), blue is always 90, and alpha is the
// same for the whole picture.
void WritePicture(const std::string& path, int width, int height, std::uint8_t alpha) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = static_cast<std::uint8_t>(x), p[1] = static_cast<std::uint8_t>(y), p[2] = 90, p[3] = alpha;
        }
    }
    EncodePngFile(path.c_str(), rgba.data(), width, height);
}

// Every entry has seven CRLF lines: marker, frame, command and four text fields; unused fields
// stay as empty lines.
std::string Line(int frame, int command, const std::string& t1, const std::string& t2 = "",
                 const std::string& t3 = "", const std::string& t4 = "") {
    return "#NEW_STORYSHOWSCRIPT\r\n" + std::to_string(frame) + "\r\n" + std::to_string(command) + "\r\n" +
           t1 + "\r\n" + t2 + "\r\n" + t3 + "\r\n" + t4 + "\r\n";
}

void WriteBusyShow() {
    // Aborts when the scratch folder cannot be made, because nothing below can be written without
    // it.
    if (mkdtemp(gFolder) == nullptr) std::abort();
    const std::string root = std::string(gFolder) + "/";
    // Four 1024x768 layer pictures, all at alpha 200.
    for (const char* name : {"sky", "hills", "mist", "glow"})
        WritePicture(root + "data/graphic/plain/" + name + ".png", 1024, 768, 200);
    WritePicture(root + "data/graphic/animation/hero.png", 512, 128, 255);
    WriteText(root + "data/graphic/animation/hero.txt", "#DATA\r\n4\r\n4\r\n1\r\n128\r\n128\r\n6\r\n1\r\n");
    WritePicture(root + "data/graphic/div/specks.png", 64, 16, 180);
    WriteText(root + "data/graphic/div/specks.txt", "#DATA\r\n4\r\n4\r\n1\r\n16\r\n16\r\n");
    WriteText(root + "data/gameDetail/effectDust/busy.txt",
              "#DATA\r\nspecks\r\n0.2\r\n0\r\n12\r\n0.6\r\n128\r\n0.2\r\n30\r\n0.97\r\n");
    std::string field = "#EFFECTDUST_DATA\r\nbusy\r\n#TOP_FLASH_DATA\r\n4\r\n255\r\n240\r\n200\r\n2\r\n";
    const char* layers[][4] = {
        {"0", "0", "sky", "0"}, {"0", "1", "hills", "1"}, {"1", "0", "mist", "1"}, {"1", "1", "glow", "2"}};
    for (const auto& layer : layers) {
        field += std::string("#LAYER_DATA\r\n") + layer[0] + "\r\n" + layer[1] + "\r\n" + layer[2] + "\r\n" +
                 layer[3] + "\r\n0.01\r\n0.3\r\n";
    }
    WriteText(root + "data/gameDetail/field/busy.txt", field);
    std::string show = "#USE_FIELD\r\nbusy\r\n";
    for (int i = 0; i < kPictures; ++i) {
        // Picture i sits at x = 60 + 128*(i % 8) and y = 80 + 120*(i / 8); i = 9 gives 188,200.
        const std::string from =
            std::to_string(60 + (i % 8) * 128) + "," + std::to_string(80 + (i / 8) * 120);
        // The pictures start on frames 1 to 4 (1 + i % 4), so all 48 exist well before kBusyFrame.
        show += Line(1 + i % 4, 1, "hero", "100000", from + ",0,1", from + ",6.28,1.5");
    }
    for (int i = 0; i < kBursts; ++i) show += Line(2 + i, 450, std::to_string(100 + i * 90) + ",400", "3");
    show += Line(kBusyFrame, 400, "160") + Line(kBusyFrame, 411, "top", "1", "0.2") + Line(9999, 500, "1");
    WriteText(root + "data/storyShow/busy.txt", show);
}

void RemoveScratchFolder() {
    // The kit is ended before the folder is removed; removal errors go into `ignored`, so exit
    // never throws.
    KitEnd();
    std::error_code ignored;
    std::filesystem::remove_all(gFolder, ignored);
}

void StartKit() {
    // The static lambda runs once per process: the first benchmark that calls StartKit writes the
    // show and starts the kit, and later ones reuse both.
    static const bool started = [] {
        WriteBusyShow();
        std::atexit(RemoveScratchFolder);
        KitUseBackend(KitBackend::Headless);
        if (KitStart() != 0) std::abort();
        KitSetFilter(1);
        KitSeedRandom(5);
        gDustEnabled = true;
        return true;
    }();
    (void)started;
}

// Clears the show, images, sounds, effects and music, so the next EnterBefore or BusiestFrame
// enters from nothing.
void LeaveShow() {
    StoryAndTutorialCleanup();
    KitFreeAllImages(0);
    KitFreeAllSounds(0);
    ClearSoundEffects();
    ResetMusic();
}

// The show as it stands before a frame, put back before every measured frame.
struct Moment {
    std::vector<ScriptLine> lines;
    std::vector<StoryActor> actors;
    std::uint32_t frame = 0;
    Field field;
    std::vector<DustParticle> particles;
    std::vector<DustBlast> blasts;
};

// Copies only these six pieces of state; anything else, such as the random sequence, is not wound
// back by Restore.
Moment Take() {
    return {gStoryShow.lines, gStoryShow.actors, gStoryShow.frame, gField, gActors.dust.particles, gActors.dust.blasts};
}

// Assigns the same six pieces back, so every measured frame starts from the same show, field and
// dust.
void Restore(const Moment& m) {
    gStoryShow.lines = m.lines;
    gStoryShow.actors = m.actors;
    gStoryShow.frame = m.frame;
    gField = m.field;
    gActors.dust.particles = m.particles;
    gActors.dust.blasts = m.blasts;
}

// Enters the show in `folder` and plays it up to the frame before `frame`.
Moment EnterBefore(const char* folder, const char* show, std::uint32_t frame) {
    if (chdir(folder) != 0) std::abort();
    SetName(gPendingStory, show);
    StoryShowEnter();
    KitHeadlessRender(false);
    while (gStoryShow.frame + 1 < frame) StoryShowUpdate();
    // The loop above only updates, so it stops one frame short (for frame 12 it stops at 11);
    // rasterising then comes back on for the measured frame.
    KitHeadlessRender(true);
    return Take();
}

// The frame of the whole show that hands the kit the most draws.
std::uint32_t BusiestFrame(const char* folder, const char* show) {
    if (chdir(folder) != 0) std::abort();
    SetName(gPendingStory, show);
    StoryShowEnter();
    KitHeadlessRender(false);
    // Draws are recorded, and the record is cleared before each update, so each size is the count
    // for one frame.
    KitRecordDraws(true);
    std::uint32_t busiest = 1;
    std::size_t most = 0;
    // Stops when the show asks for another scene or at frame 6000, whichever comes first.
    while (gStoryShow.requestedScene == 0 && gStoryShow.frame < 6000) {
        KitClearRecordedDraws();
        StoryShowUpdate();
        StoryShowDraw();
        // The test is strictly greater, so ties keep the earliest frame; if no frame draws
        // anything, busiest stays 1.
        if (KitRecordedDraws().size() > most) {
            most = KitRecordedDraws().size();
            busiest = gStoryShow.frame;
        }
    }
    KitRecordDraws(false);
    KitClearRecordedDraws();
    // Recording goes off and rasterising back on before leaving, so the following EnterBefore runs
    // with the same kit settings as the busy show.
    KitHeadlessRender(true);
    LeaveShow();
    return busiest;
}

void MeasureFrames(benchmark::State& state, const Moment& moment, bool draw = true) {
    // Restore runs outside the timing; only the update and the optional draw are measured.
    for (auto _ : state) {
        state.PauseTiming();
        Restore(moment);
        state.ResumeTiming();
        StoryShowUpdate();
        if (draw) StoryShowDraw();
    }
    // Presents once, outside the timed loop; the counters read the state left by the last measured
    // frame.
    KitPresent();
    state.counters["pictures"] = static_cast<double>(gStoryShow.actors.size());
    state.counters["particles"] = static_cast<double>(gActors.dust.particles.size());
}

void BM_BusyShowFrame(benchmark::State& state) {
    StartKit();
    const Moment moment = EnterBefore(gFolder, "busy", kBusyFrame);
    MeasureFrames(state, moment);
    LeaveShow();
}
BENCHMARK(BM_BusyShowFrame)->Unit(benchmark::kMicrosecond);

// The same frame without drawing: what the show itself costs.
void BM_BusyShowUpdateOnly(benchmark::State& state) {
    StartKit();
    const Moment moment = EnterBefore(gFolder, "busy", kBusyFrame);
    MeasureFrames(state, moment, false);
    LeaveShow();
}
BENCHMARK(BM_BusyShowUpdateOnly)->Unit(benchmark::kMicrosecond);

void BM_OpeningShowBusiestFrame(benchmark::State& state) {
    StartKit();
    // StartKit runs before this check, so the busy show folder is made even when this benchmark is
    // skipped.
    if (!std::filesystem::exists(std::string(QUORVANE_GAME_DIR) + "/data/storyShow/qeuCall.txt")) {
        state.SkipWithError("the opening show is not built");
        return;
    }
    // The show is played twice: once through to find its busiest frame, then entered again and
    // stopped just before that frame.
    const std::uint32_t busiest = BusiestFrame(QUORVANE_GAME_DIR, "qeuCall");
    const Moment moment = EnterBefore(QUORVANE_GAME_DIR, "qeuCall", busiest);
    MeasureFrames(state, moment);
    state.counters["frame"] = busiest;
    LeaveShow();
}
BENCHMARK(BM_OpeningShowBusiestFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
