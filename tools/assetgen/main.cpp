// assetgen: makes every picture, sound and piece of music of the game's data tree, and a contact
// sheet of the pictures.  Usage: assetgen GAME_DIR [--jobs N]
//
// The work is split into independent jobs (the pictures, the sound effects, each piece of music)
// run on a few threads. Every job writes only its own files and seeds its own randomness, so the
// output is the same whatever order the jobs finish in.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "display_art.h"
#include "music.h"
#include "pictures.h"
#include "play_sheet.h"
#include "sheet.h"
#include "sounds.h"

namespace {

using JobFn = std::function<void(std::vector<std::string>& report, std::vector<std::string>& errors)>;

// Each job's report and errors are written only by its own run, on whichever single worker takes
// it, so they need no lock. Seconds is set after the run returns.
struct Job {
    std::string name;
    JobFn run;
    std::vector<std::string> report, errors;
    double seconds = 0;
};

Job MakeJob(std::string name, JobFn run) {
    Job job;
    job.name = std::move(name);
    job.run = std::move(run);
    return job;
}

// If the fonts fail to load, the job records that one error and makes no pictures or sheets at
// all.
void PictureJob(const std::filesystem::path& gameDir, std::vector<std::string>& report,
                std::vector<std::string>& errors) {
    // One error string serves every sheet call, and each failure pushes its current text.
    std::string error;
    if (!LoadFonts(error)) {
        errors.push_back(error);
        return;
    }
    PictureLog log;
    log.dataDir = gameDir / "data";
    MakeCursorPictures(log);
    MakeNumeralPictures(log);
    MakeIconPicture(log);
    MakeCharacterPictures(log);
    MakeFieldPictures(log);
    MakePantryFieldPictures(log);
    MakeStoryPictures(log);
    MakeFeastPictures(log);
    MakePantryLightsPictures(log);
    MakeTitlePictures(log);
    MakeWidgetPictures(log);
    MakeStageSelectPictures(log);
    MakeStageBannerPictures(log);
    MakeStageBackdropPictures(log);
    MakeLetterLogoPictures(log);
    MakePauseMenuPictures(log);
    MakeTutorialPictures(log);
    MakeEffectPictures(log);
    MakeUnitPictures(log);
    MakeBulletPictures(log);
    MakePantryPlayPictures(log);
    MakeItemPictures(log);
    MakeBossPictures(log);
    MakeDisplayPictures(log);
    MakeResultPictures(log);
    // Each maker error is copied into the job's errors, and main counts each one as a failure.
    errors.insert(errors.end(), log.errors.begin(), log.errors.end());
    for (const PictureRecord& p : log.pictures) report.push_back(p.file.filename().string());
    // The sheets are made only after every maker has run.
    if (!MakeContactSheet(log, gameDir / "media-sheet.png", error)) errors.push_back(error);
    if (!MakeWorldSheet(gameDir / "world-sheet.png", error)) errors.push_back(error);
    if (!MakePlaySheet(log.dataDir, PlaySheetAnimations(), gameDir / "play-sheet.png", error)) {
        errors.push_back(error);
    }
    if (!MakePlayScene(log.dataDir, gameDir / "play-scene.png", error)) errors.push_back(error);
    if (!MakeCombatSheet(log.dataDir, CombatShots(), gameDir / "combat-sheet.png", error))
        errors.push_back(error);
    // The display sheet is given the same play-scene.png path that MakePlayScene was just given as
    // its output, so it stays after that call.
    if (!MakeDisplaySheet(log.dataDir, gameDir / "play-scene.png", gameDir / "display-sheet.png", error)) {
        errors.push_back(error);
    }
}

std::vector<Job> MakeJobs(const std::filesystem::path& gameDir) {
    // Music jobs go first in vector order, then pictures, then sound effects; workers take jobs in
    // this order.
    std::vector<Job> jobs;
    // Longest first, so two workers finish close together.
    for (const MusicPiece& piece : MusicPieces()) {
        // gameDir and the piece are captured by value because the job runs later on another
        // thread, after this loop's reference is gone.
        jobs.push_back(MakeJob(piece.name, [gameDir, piece](auto& report, auto& errors) {
            std::string line, error;
            if (MakeMusicPiece(gameDir / "data", piece.compose(), line, error)) {
                report.push_back(line);
            } else {
                // The error is prefixed with the piece's name so a failure can be traced to its
                // piece.
                errors.push_back(std::string(piece.name) + ": " + error);
            }
        }));
    }
    jobs.push_back(
        MakeJob("pictures", [gameDir](auto& report, auto& errors) { PictureJob(gameDir, report, errors); }));
    jobs.push_back(MakeJob("sound effects", [gameDir](auto& report, auto& errors) {
        // MakeSoundEffects takes errors before report, the reverse of the JobFn order.
        MakeSoundEffects(gameDir / "data", errors, report);
    }));
    return jobs;
}

// Looks for "--jobs N" only from argv[2] on, and needs a following value. A non-number reads as 0
// and clamps to 1, so "--jobs 32" gives 16. Without the flag, hardware_concurrency is clamped to
// 1..4; it can report 0 when unknown, which also becomes 1.
int WorkerCount(int argc, char** argv) {
    for (int i = 2; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--jobs") == 0) return std::clamp(std::atoi(argv[i + 1]), 1, 16);
    }
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
}

}  // namespace

int main(int argc, char** argv) {
    // A first argument starting with '-' is refused, so a flag is never taken for the game
    // directory. Misuse exits with 2.
    if (argc < 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: assetgen GAME_DIR [--jobs N]\n");
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    std::vector<Job> jobs = MakeJobs(argv[1]);
    // Each post-increment hands out a distinct index to exactly one worker. A worker stops at its
    // first index past the end.
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            auto jobStart = std::chrono::steady_clock::now();
            jobs[i].run(jobs[i].report, jobs[i].errors);
            jobs[i].seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - jobStart).count();
        }
    };
    std::vector<std::thread> workers;
    for (int i = 0; i < WorkerCount(argc, argv); ++i) workers.emplace_back(worker);
    // All workers are joined before any job is read, so every report, error and time is complete
    // when printed.
    for (std::thread& t : workers) t.join();

    int failures = 0;
    // Output follows the job order, not the order jobs finished in.
    for (const Job& job : jobs) {
        std::printf("assetgen: %s (%.2f s)\n", job.name.c_str(), job.seconds);
        for (const std::string& line : job.report) std::printf("  %s\n", line.c_str());
        for (const std::string& error : job.errors) {
            std::fprintf(stderr, "assetgen: %s: %s\n", job.name.c_str(), error.c_str());
            // Failures count error lines, not failed jobs; any error at all makes the exit status
            // 1.
            ++failures;
        }
    }
    double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("assetgen: done in %.2f s%s\n", total, failures ? ", with errors" : "");
    return failures ? 1 : 0;
}
