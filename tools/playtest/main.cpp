// playtest: plays every shipped stage headless with the built-in player (--autoplay) over
// several seeds, as many games at once as there are processors, and prints one table per
// stage: how each game ended and when, its score and defeats, how low each hero's hit points
// fell, the love gathered and the busiest moments. It reads only the games' traces.
//
//   playtest [--game DIR] [--stage NAME]... [--seeds N] [--first-seed N] [--frames N]
//            [--jobs N] [--idle] [--tsv]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "playtest.h"

namespace fs = std::filesystem;

namespace {

// Parsed command line; `play` is passed unchanged to every PlayGame call, so the game folder,
// frame limit and idle choice are the same for all games.
struct Options {
    PlayOptions play;
    std::vector<std::string> stages;  // empty: every stage file the game ships
    int seeds = 10;
    // Seeds are consecutive from here: game k of a stage gets firstSeed + k, so --first-seed 5
    // --seeds 3 plays seeds 5, 6 and 7 on each stage.
    unsigned firstSeed = 1;
    // PlayAll reads 0 as one thread per processor, and at least one thread when the processor
    // count is unknown.
    int jobs = 0;  // 0: one per processor
    bool tsv = false;
};

// QUORVANE_GAME_DIR is joined to the neighbouring literals by string concatenation, so it must
// expand to a string literal.
const char kUsage[] =
    "usage: playtest [--game DIR] [--stage NAME]... [--seeds N] [--first-seed N] [--frames N]\n"
    "                [--jobs N] [--idle] [--tsv]\n"
    "  --game DIR     the game folder (quorvane and data/); default " QUORVANE_GAME_DIR
    "\n"
    "  --stage NAME   a stage to play (repeatable); default every data/gameDetail/stage/*.txt\n"
    "  --seeds N      games per stage, seeds first-seed, first-seed + 1, ... (default 10)\n"
    "  --frames N     passes each game may last at most (default 20000)\n"
    "  --jobs N       games at once (default: one per processor)\n"
    "  --idle         no input at all instead of the built-in player, as a yardstick\n"
    "  --tsv          one tab-separated line per game instead of the tables\n";

// Accepts only text that is entirely a decimal number within [low, high]: "12x" fails because
// strtol stops at the 'x', and a null or empty value (a flag given last or as "") fails too.
bool Number(const char* text, long low, long high, long& value) {
    if (text == nullptr || *text == '\0') return false;
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return *end == '\0' && value >= low && value <= high;
}

bool ParseOptions(int argc, char** argv, Options& options) {
    options.play.gameDir = QUORVANE_GAME_DIR;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // The value is the following argument, or null when the flag comes last; each branch that
        // takes it also advances i so it is not read again as a flag.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        long number = 0;
        if (arg == "--idle") {
            options.play.idle = true;
        } else if (arg == "--tsv") {
            options.tsv = true;
        } else if (arg == "--game" && value) {
            options.play.gameDir = value, ++i;
        } else if (arg == "--stage" && value) {
            options.stages.push_back(value), ++i;
        } else if (arg == "--seeds" && Number(value, 1, 100000, number)) {
            options.seeds = static_cast<int>(number), ++i;
        } else if (arg == "--first-seed" && Number(value, 0, 2000000000, number)) {
            options.firstSeed = static_cast<unsigned>(number), ++i;
        } else if (arg == "--frames" && Number(value, 1, 2000000000, number)) {
            options.play.frames = static_cast<int>(number), ++i;
        } else if (arg == "--jobs" && Number(value, 1, 1024, number)) {
            options.jobs = static_cast<int>(number), ++i;
        } else {
            // Any unknown flag, or a known one with a missing or out-of-range value, fails the
            // whole parse; main then prints the usage and exits with 2.
            return false;
        }
    }
    return true;
}

// Where a stage name's difficulty ranks, so the tables read from easy to carnival.
int DifficultyRank(const std::string& stage) {
    // The first suffix found wins; a name containing none of them ranks 4, after every known
    // difficulty.
    static const char* const kOrder[] = {"_easy", "_normal", "_hard", "_carnival"};
    for (int i = 0; i < 4; ++i)
        if (stage.find(kOrder[i]) != std::string::npos) return i;
    return 4;
}

// Stage by stage, each from easy to carnival; names the pattern does not know come last.
bool StageOrder(const std::string& a, const std::string& b) {
    // Stages are grouped by the text before the first underscore, or the whole name when there is
    // none. For "forest_hard" and "forest_easy" the groups match, so the ranks 2 and 0 put easy
    // first.
    const std::string stageA = a.substr(0, a.find('_')), stageB = b.substr(0, b.find('_'));
    if (stageA != stageB) return stageA < stageB;
    if (DifficultyRank(a) != DifficultyRank(b)) return DifficultyRank(a) < DifficultyRank(b);
    // Equal groups and ranks fall back to the full name so the comparison stays a strict ordering
    // for std::sort.
    return a < b;
}

std::vector<std::string> ShippedStages(const std::string& gameDir) {
    std::vector<std::string> stages;
    // With the error-code form, a missing stage folder gives an empty list rather than an
    // exception; main reports the empty list.
    std::error_code failed;
    for (const auto& entry :
         fs::directory_iterator(fs::path(gameDir) / "data" / "gameDetail" / "stage", failed))
        if (entry.path().extension() == ".txt") stages.push_back(entry.path().stem().string());
    std::sort(stages.begin(), stages.end(), StageOrder);
    return stages;
}

// Every game on a few threads; each thread takes the next game not yet begun.
void PlayAll(const Options& options, std::vector<GameRun>& runs) {
    // A shared counter: each increment hands out a distinct index, and each thread writes only the
    // run it was given, so the runs need no lock.
    std::atomic<std::size_t> next{0};
    const int jobs =
        options.jobs > 0 ? options.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> workers;
    for (int j = 0; j < jobs; ++j)
        workers.emplace_back([&] {
            // A thread stops once the counter passes the last run; the increments beyond the end
            // are harmless.
            for (std::size_t i = next++; i < runs.size(); i = next++) PlayGame(options.play, runs[i]);
        });
    // Every worker is joined before returning, so all runs are complete before anything prints
    // them.
    for (std::thread& worker : workers) worker.join();
}

const char* EndName(RunEnd end) {
    switch (end) {
        case RunEnd::Cleared:
            return "cleared";
        case RunEnd::Lost:
            return "lost";
        case RunEnd::Failed:
            return "FAILED";
        // Any end not listed here prints as "unfinished".
        default:
            return "unfinished";
    }
}

void PrintTsv(const std::vector<GameRun>& runs) {
    std::printf(
        "#stage\tseed\tend\tframes\tscore\tdefeats\ttavinLow\tviruzLow\tviruzFalls\tloveGathered\tfoodEaten\t"
        "peakBullets\tpeakUnits\ttavinWeapon\tviruzWeapon\n");
    // Rows come out in the order of `runs`, which main builds stage by stage and seed by seed.
    for (const GameRun& r : runs)
        std::printf("%s\t%u\t%s\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\n", r.stage.c_str(), r.seed,
                    EndName(r.end), r.frames, r.score, r.defeats, r.tavinWounds.lowest, r.viruzWounds.lowest, r.viruzFalls,
                    r.loveGathered, r.foodEaten, r.peakBullets, r.peakUnits, r.tavinWeaponLevel,
                    r.viruzWeaponLevel);
}

const char kHeader[] =
    "  seed  end          frames    score  defeats  tavin low  viruz low  viruz falls   love  food  weapons  "
    "bullets  units\n";

// A hero's lowest hit points, "-" for a hero that does not play (the alone modes).
std::string Lowest(bool plays, int lowest) {
    return plays ? std::to_string(lowest) + "%" : "-";
}

// The column widths match kHeader. Seed and end are passed as text so the summary row can show
// "all" and the tally there; viruz's columns show "-" when viruz does not play.
void PrintRow(const char* seed, const char* end, const GameRun& r) {
    std::printf("%6s  %-10s %8d %8d %8d %10s %10s %12s %6d %5d %4d/%-3d %8d %6d\n", seed, end, r.frames,
                r.score, r.defeats, Lowest(r.tavinPlays, r.tavinWounds.lowest).c_str(),
                Lowest(r.viruzPlays, r.viruzWounds.lowest).c_str(),
                r.viruzPlays ? std::to_string(r.viruzFalls).c_str() : "-", r.loveGathered, r.foodEaten,
                r.tavinWeaponLevel, r.viruzWeaponLevel, r.peakBullets, r.peakUnits);
}

// The "all" row: means of the counts (viruz's falls added up), the lowest of the lows, the
// highest of the peaks.
GameRun Summary(const std::vector<const GameRun*>& runs) {
    // The lows and peaks start from GameRun's own defaults and are lowered or raised by each run.
    GameRun all;
    long long frames = 0, score = 0, defeats = 0, falls = 0, love = 0, food = 0, tavinWeapon = 0,
              viruzWeapon = 0;
    for (const GameRun* r : runs) {
        frames += r->frames, score += r->score, defeats += r->defeats, falls += r->viruzFalls;
        love += r->loveGathered, food += r->foodEaten;
        tavinWeapon += r->tavinWeaponLevel, viruzWeapon += r->viruzWeaponLevel;
        all.tavinPlays = all.tavinPlays || r->tavinPlays;
        all.viruzPlays = all.viruzPlays || r->viruzPlays;
        all.tavinWounds.lowest = std::min(all.tavinWounds.lowest, r->tavinWounds.lowest);
        all.viruzWounds.lowest = std::min(all.viruzWounds.lowest, r->viruzWounds.lowest);
        all.peakBullets = std::max(all.peakBullets, r->peakBullets);
        all.peakUnits = std::max(all.peakUnits, r->peakUnits);
    }
    // The divisor is at least 1, so a stage with no games does not divide by zero. The means
    // truncate: scores 100 and 101 give 201 / 2 = 100.
    const long long n = std::max<long long>(1, static_cast<long long>(runs.size()));
    all.frames = static_cast<int>(frames / n), all.score = static_cast<int>(score / n);
    // Viruz's falls are kept as a total across the games, not as a mean.
    all.defeats = static_cast<int>(defeats / n), all.viruzFalls = static_cast<int>(falls);
    all.loveGathered = static_cast<int>(love / n), all.foodEaten = static_cast<int>(food / n);
    all.tavinWeaponLevel = static_cast<int>(tavinWeapon / n),
    all.viruzWeaponLevel = static_cast<int>(viruzWeapon / n);
    return all;
}

void PrintStage(const Options& options, const std::string& stage, const std::vector<GameRun>& runs) {
    std::vector<const GameRun*> mine;
    // Tallies are indexed by RunEnd's numeric value. The printout below reads index 1 as cleared,
    // 2 as lost, 0 as unfinished and 3 as failed.
    int counts[4] = {};
    for (const GameRun& r : runs)
        if (r.stage == stage) {
            mine.push_back(&r);
            counts[static_cast<int>(r.end)] += 1;
        }
    std::printf("\n%s: %zu games of at most %d frames%s: %d cleared, %d lost, %d unfinished", stage.c_str(),
                mine.size(), options.play.frames, options.play.idle ? ", idle" : "", counts[1], counts[2],
                counts[0]);
    // The failed count appears only when at least one game failed.
    if (counts[3]) std::printf(", %d FAILED", counts[3]);
    std::printf("\n%s", kHeader);
    for (const GameRun* r : mine) {
        PrintRow(std::to_string(r->seed).c_str(), EndName(r->end), *r);
        // A failed game's reason goes on its own indented line under its row.
        if (r->end == RunEnd::Failed) std::printf("        %s\n", r->failure.c_str());
    }
    // The tally is in the same cleared/lost/unfinished order that main's explanation gives for the
    // end column.
    const std::string tally =
        std::to_string(counts[1]) + "/" + std::to_string(counts[2]) + "/" + std::to_string(counts[0]);
    PrintRow("all", tally.c_str(), Summary(mine));
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // Without any --stage option, every stage the game folder ships is played; if that finds none
    // either, playtest exits with 2.
    if (options.stages.empty()) options.stages = ShippedStages(options.play.gameDir);
    if (options.stages.empty()) {
        std::fprintf(stderr, "playtest: no stage files in %s/data/gameDetail/stage\n",
                     options.play.gameDir.c_str());
        return 2;
    }
    std::vector<GameRun> runs;
    for (const std::string& stage : options.stages)
        for (int k = 0; k < options.seeds; ++k) {
            GameRun run;
            run.stage = stage;
            // Each stage gets the same run of seeds, so rows with the same seed can be compared
            // across stages.
            run.seed = options.firstSeed + static_cast<unsigned>(k);
            runs.push_back(run);
        }
    // Only the playing is timed, as wall-clock time across all threads.
    const auto start = std::chrono::steady_clock::now();
    PlayAll(options, runs);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (options.tsv) {
        PrintTsv(runs);
    } else {
        std::printf(
            "end: cleared/lost/unfinished; lows: how low hits brought each hero, in hundredths of the "
            "maximum\n"
            "hit points (the gap a level-up opens is not a hit); weapons: the levels of tavin's/viruz's "
            "weapons\n"
            "at the end; bullets and units: the most alive at once\n");
        for (const std::string& stage : options.stages) PrintStage(options, stage, runs);
        std::printf("\n%zu games in %.1f s\n", runs.size(), seconds);
    }
    // Any failed game makes the exit status 1 even after the tables are printed, so a calling
    // script notices it.
    for (const GameRun& r : runs)
        if (r.end == RunEnd::Failed) return 1;
    return 0;
}
