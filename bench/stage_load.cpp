// Entering a stage, headless: the effect table, the characters, the stage file with its field,
// music and unit types, and the script prepared; for Picnic Hill as shipped and for a stage
// file filled to every limit (256 generators, 512 script lines).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "game/main_game.h"
#include "game/stage.h"
#include "kit/harness.h"
#include "kit/kit.h"
#include "shared/stage_choice.h"

namespace fs = std::filesystem;

namespace {

// Parent folders are made first; if fopen fails, nothing is written and no error is reported.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
}

// A stage that asks for everything a stage file may hold, under a scratch folder.
fs::path MakeFullStage() {
    // The scratch root has a fixed name and is removed before use, so files left by an earlier run
    // never mix with the new ones.
    const fs::path root = fs::temp_directory_path() / "quorvane-bench-stage";
    fs::remove_all(root);
    fs::create_directories(root);
    Write(root / "data/gameDetail/unit/ant.txt",
          "#DATA\r\nnone\r\n1\r\n1\r\n10\r\n0\r\n10\r\n1\r\n0\r\n5\r\n8\r\n0\r\n2\r\n10\r\n0\r\n1\r\nnone\r\n"
          "10\r\n0\r\n1\r\n");
    // The unit list names the one unit type written just above.
    std::string text = "#UNIT_LIST_DATA_START\r\nant\r\n#UNIT_LIST_DATA_END\r\n";
    // Writes 64 generator blocks named g0 to g63, each listing "ant" four times.
    for (int block = 0; block < 64; ++block) {
        text += "#NEW_UNIT_GENERATOR_POSITON\r\ng" + std::to_string(block) +
                "\r\n512\r\n-20\r\n400\r\n0\r\n1.57\r\n60\r\n600\r\n1\r\n#THIS_GENERATOR_UNIT_LIST_START\r\n";
        for (int unit = 0; unit < 4; ++unit) text += "ant\r\n";
        text += "#THIS_GENERATOR_UNIT_LIST_END\r\n";
    }
    // Writes 512 script lines; line n names generator g(n % 64), its first number is n*7 % 5000 (n
    // = 3 gives 21, and 511*7 = 3577 never wraps), and its second number is 12 on even lines and 1
    // on odd ones.
    for (int line = 0; line < 512; ++line)
        text += "#NEW_STAGESCRIPT\r\n" + std::to_string(line * 7 % 5000) + "\r\n" +
                std::to_string(line % 2 ? 1 : 12) + "\r\ng" + std::to_string(line % 64) + "\r\nant\r\n3\r\n";
    Write(root / "data/gameDetail/stage/full.txt", text);
    return root;
}

// The kit is started once per benchmark, headless, with rasterising off, so only loading and setup
// are timed.
void EnterAndLeave(benchmark::State& state, const char* stage) {
    KitUseBackend(KitBackend::Headless);
    KitStart();
    KitHeadlessRender(false);
    for (auto _ : state) {
        // The stage name is set again before every entry, and cleanup runs outside the timing, so
        // each iteration enters the stage from freed images and sounds.
        SetName(gPendingStage, stage);
        MainGameEnter();
        state.PauseTiming();
        MainGameCleanup();
        KitFreeAllImages(0);
        KitFreeAllSounds(0);
        state.ResumeTiming();
    }
    KitEnd();
}

}  // namespace

static void BM_EnterPicnicHill(benchmark::State& state) {
    // Skips when the game folder cannot be entered or when that stage file is absent.
    if (chdir(QUORVANE_GAME_DIR) != 0 || !fs::exists("data/gameDetail/stage/stage1_normal.txt")) {
        state.SkipWithError("no shipped stage1_normal in the game folder");
        return;
    }
    EnterAndLeave(state, "stage1_normal");
}
BENCHMARK(BM_EnterPicnicHill)->Unit(benchmark::kMillisecond);

static void BM_EnterAFullStageFile(benchmark::State& state) {
    const fs::path root = MakeFullStage();
    // Entering the scratch root makes the relative data/... paths point at the files just written.
    if (chdir(root.c_str()) != 0) {
        state.SkipWithError("no scratch folder");
        return;
    }
    EnterAndLeave(state, "full");
    // These counters report the constants kGeneratorCapacity and kScriptLineCapacity, not counts
    // read back from the file.
    state.counters["generators"] = kGeneratorCapacity;
    state.counters["scriptLines"] = kScriptLineCapacity;
    // The scratch folder is removed only after a run that was not skipped.
    fs::remove_all(root);
}
BENCHMARK(BM_EnterAFullStageFile)->Unit(benchmark::kMillisecond);
