// Recording the games of a run into the replays folder, and playing one replay back.
#include "app/replay.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>

#include "actors/dust.h"
#include "game/main_game.h"
#include "game/score.h"
#include "game/stage.h"
#include "kit/harness.h"
#include "kit/kit.h"
#include "shared/config.h"
#include "shared/input.h"
#include "shared/replay_file.h"
#include "shared/replay_folder.h"
#include "shared/save_folders.h"
#include "shared/screen_fade.h"

namespace {

struct ReplaySession {
    bool playing = false;
    bool verify = false;
    std::uint32_t runSeed = 0;
    bool firstGame = true;
    bool inGame = false;  // between entering the main game and leaving it
    int pass = 0;         // the game's passes so far
    InputState before;    // gInput as the last input step left it
    // Recording.
    ReplayRecorder recorder;
    // Playing.
    std::string path;
    Replay replay;
    ReplayCursor cursor;
    bool checked = false;  // the game has been held against the replay
    bool differed = false;
};
// Set up by ReplayStartRun, for the whole run.
ReplaySession gReplay;

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return error = "it is not a readable file", false;
    if (static_cast<unsigned long long>(info.st_size) > kReplayMostBytes)
        return error = "the file is too big for a replay", false;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return error = "it cannot be opened", false;
    // One byte past the size found: a file that grew meanwhile reads as too big or cut short,
    // never past the bound.
    bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return error = "it cannot be read", false;
    return true;
}

std::uint32_t DrawSeed() {
    const auto high = static_cast<std::uint32_t>(KitRandom(0xFFFF));
    return high << 16 | static_cast<std::uint32_t>(KitRandom(0xFFFF));
}

const char* ResultWord(int kind) {
    return kind == kCleared ? "cleared" : kind == kGameOver ? "lost" : "not ended";
}

// ---- Recording -----------------------------------------------------------------------------

void BeginRecording(std::uint32_t seed) {
    gReplay.recorder = ReplayRecorder{};
    gReplay.recorder.header.seed = seed;
    gReplay.recorder.header.dust = gDustEnabled ? 1 : 0;
    gReplay.recorder.header.soundEffectVolume = gConfig.soundEffectVolume;
    gReplay.recorder.header.musicVolume = gConfig.musicVolume;
    gReplay.recorder.header.keys = gKeyBindings;
}

void SaveRecording(bool closed) {
    ReplayRecorder& recorder = gReplay.recorder;
    // Left by the pause menu, or ended with the result unsaved: not a finished game.
    if (gGame.gameState == kPlaying || !gGame.result.saved) return;
    if (!IsBareName(gGame.stage.stageName)) return;
    if (recorder.tooLong) {
        std::fprintf(stderr, "quorvane: the game was too long to keep as a replay\n");
        return;
    }
    recorder.header.stage = gGame.stage.stageName;
    recorder.header.result = gGame.gameState;
    recorder.header.score = gGame.score.score;
    recorder.header.defeats = gGame.score.defeats;
    recorder.header.closed = closed;
    // Only a file that reads back is kept (a stage named with control characters would not).
    const std::string text = ReplayText(recorder);
    Replay check;
    std::string error;
    if (!ReadReplay(text.data(), text.size(), check, error))
        std::fprintf(stderr, "quorvane: the game cannot be kept as a replay (%s)\n", error.c_str());
    else if (PrepareSaveFolder(gSaveFolders.data, "the replay"))
        SaveReplayFile(ReplayFolderPath(), recorder.header.stage.text, std::time(nullptr), text);
    recorder = ReplayRecorder{};
}

// ---- Playing -------------------------------------------------------------------------------

void Differs(const std::string& what) {
    gReplay.differed = true;
    std::fprintf(stderr, "quorvane: the replay %s went differently: %s\n", gReplay.path.c_str(),
                 what.c_str());
}

// Where the game is held against the replay.
enum class CheckPoint {
    Leaving,      // the game is being left
    InputRanOut,  // past the recorded passes, still in the game
    ClosedPass,   // the pass a closed recording was closed in
};

// Holds the game as it stands against the replay, once.
void CheckGame(CheckPoint at) {
    if (gReplay.checked) return;
    gReplay.checked = true;
    const ReplayHeader& h = gReplay.replay.header;
    const int kind = gGame.gameState;
    std::string differences;
    auto differ = [&differences](const std::string& text) {
        differences += (differences.empty() ? "" : "; ") + text;
    };
    if (kind != h.result)
        differ(std::string("the game ") + ResultWord(kind) + ", recorded " + ResultWord(h.result));
    if (gGame.score.score != h.score)
        differ("score " + std::to_string(gGame.score.score) + ", recorded " + std::to_string(h.score));
    if (gGame.score.defeats != h.defeats)
        differ("defeats " + std::to_string(gGame.score.defeats) + ", recorded " + std::to_string(h.defeats));
    const std::string pass = std::to_string(gReplay.pass), recorded = std::to_string(h.passes);
    if (at == CheckPoint::InputRanOut)
        differ("the game had not ended when the recorded input ran out after pass " + recorded);
    else if (at == CheckPoint::ClosedPass && kind == kPlaying)
        differ("the game had not ended at pass " + recorded + ", where the recording was closed in it");
    else if (at == CheckPoint::Leaving && h.closed)
        differ("the game was left at pass " + pass + ", recorded as still in its result screen at pass " +
               recorded);
    else if (at == CheckPoint::Leaving && gReplay.pass != h.passes)
        differ("the game ended at pass " + pass + ", recorded at pass " + recorded);
    if (!differences.empty()) {
        Differs(differences);
    } else if (gReplay.verify) {
        std::printf("quorvane: replay verified: %s %s, score %u, %u defeats, %d passes\n", h.stage.text,
                    ResultWord(h.result), h.score, h.defeats, h.passes);
    }
    // Watching or checking, the replay is over.
    KitInjectClose();
}

void PlayPass() {
    ReplaySession& r = gReplay;
    if (r.checked) return;
    if (++r.pass > r.replay.header.passes) {
        CheckGame(CheckPoint::InputRanOut);
        return;
    }
    // What was carried into the game from before it, the pass the recording captured it.
    if (r.pass == 1) RestoreReplayStart(r.replay.header.start, r.before, gFade);
    gInput = r.before;
    RawInput raw;
    ReplayInputOf(r.replay, r.cursor, r.pass, raw);
    ApplyRawInput(raw);
    // The recording's program was closed in this pass, before the game stepped it.
    if (r.replay.header.closed && r.pass == r.replay.header.passes) CheckGame(CheckPoint::ClosedPass);
}

}  // namespace

bool ReplayStartRun(const std::string& playPath, bool verify, std::uint32_t runSeed, std::string& error) {
    gReplay = ReplaySession{};
    gReplay.runSeed = runSeed;
    if (playPath.empty()) return true;
    gReplay.playing = true;
    gReplay.verify = verify;
    gReplay.path = playPath;
    std::string bytes, cause;
    if (!ReadWholeFile(playPath, bytes, cause) ||
        !ReadReplay(bytes.data(), bytes.size(), gReplay.replay, cause)) {
        error = "cannot play the replay " + playPath + ": " + cause;
        return false;
    }
    gReplay.runSeed = gReplay.replay.header.seed;
    return true;
}

bool ReplayIsPlaying() {
    return gReplay.playing;
}

const char* ReplayStage() {
    return gReplay.replay.header.stage.text;
}

bool ReplayDust() {
    return gReplay.replay.header.dust != 0;
}

void ReplayVolumes(int& soundEffects, int& music) {
    soundEffects = gReplay.replay.header.soundEffectVolume;
    music = gReplay.replay.header.musicVolume;
}

const KeyBindings& ReplayKeys() {
    return gReplay.replay.header.keys;
}

void ReplayGameBegins() {
    ReplaySession& r = gReplay;
    const std::uint32_t seed = r.firstGame ? r.runSeed : DrawSeed();
    r.firstGame = false;
    KitSeedRandom(seed);
    r.inGame = true;
    r.pass = 0;
    if (!r.playing) BeginRecording(seed);
}

void ReplayInputStep() {
    ReplaySession& r = gReplay;
    if (r.playing) {
        if (r.inGame) PlayPass();
    } else if (r.inGame) {
        if (r.pass++ == 0) r.recorder.header.start = CaptureReplayStart(r.before, gFade);
        RecordReplayPass(r.recorder, RawInputOf(gInput));
    }
    r.before = gInput;
}

void ReplayGameEnds() {
    ReplaySession& r = gReplay;
    if (!r.inGame) return;
    r.inGame = false;
    if (r.playing)
        CheckGame(CheckPoint::Leaving);
    else
        SaveRecording(false);
}

void ReplayProgramCloses() {
    ReplaySession& r = gReplay;
    if (!r.inGame || r.playing) return;
    r.inGame = false;
    SaveRecording(true);
}

int ReplayEndRun() {
    ReplaySession& r = gReplay;
    int status = 0;
    if (r.playing) {
        if (!r.checked && r.verify) {
            Differs("it was stopped at pass " + std::to_string(r.pass) + " of " +
                    std::to_string(r.replay.header.passes));
        }
        if (r.verify && r.differed) status = 1;
    }
    r.inGame = false;
    return status;
}
