// Start-up in its fixed order, the frame loop, and shut-down that always saves.
#include "app/startup.h"

#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "actors/dust.h"
#include "app/frame_loop.h"
#include "app/replay.h"
#include "app/scenes.h"
#include "app/settings_file.h"
#include "build_settings.h"
#include "check/data_check.h"
#include "game/main_game.h"
#include "game/result_screen.h"
#include "kit/harness.h"
#include "kit/kit.h"
#include "media/sound_catalogue.h"
#include "shared/config.h"
#include "shared/input.h"
#include "shared/menu_cursor.h"
#include "shared/save_folders.h"
#include "shared/score_note.h"
#include "shared/stage_choice.h"
#include "shared/stale_temporaries.h"
#include "ui/pause_menu.h"
#include "ui/stage_select.h"
#include "ui/widgets.h"

namespace {
// Files every copy of the data has, in a data folder or in data.zbk: the opening show, and the
// spoon of the menus (for data that leaves the show out).
constexpr const char* kDataMarks[] = {"data\\storyShow\\qeuCall.txt",
                                      "data\\graphic\\animation\\cursor_spoon.txt"};

constexpr const char* kDataArchive = "data.zbk";

// True when the data is in the working folder. An archive there that yields none is damaged
// (or packed with another key): its path goes to `damagedArchive`, unless one was found before.
bool GameDataHere(std::string& damagedArchive) {
    KitSetArchiveExtension("zbk");
    KitSetArchiveKey(QUORVANE_ARCHIVE_KEY);
    for (const char* mark : kDataMarks) {
        if (const int file = KitOpenFile(mark, 0); file != 0) {
            KitCloseFile(file);
            return true;
        }
    }
    std::error_code error;
    if (damagedArchive.empty() && std::filesystem::is_regular_file(kDataArchive, error))
        damagedArchive = std::filesystem::absolute(kDataArchive, error).string();
    return false;
}

// Started from another folder, the game plays from the folder it is in, as a game unpacked into
// a folder of its own does, or from the data installed below the same prefix as it is
// (share/games/quorvane for games/quorvane), wherever that prefix was moved.
bool FindGameData(std::string& damagedArchive) {
    if (GameDataHere(damagedArchive)) return true;
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return false;
    const std::filesystem::path beside = program.parent_path();
    for (const std::filesystem::path& folder : {beside, beside / QUORVANE_INSTALLED_DATA_FROM_PROGRAM})
        if (chdir(folder.c_str()) == 0 && GameDataHere(damagedArchive)) return true;
    return false;
}

// The player's files go beside the data found, or into the player's own folders when it is
// installed or may not be written (shared/save_folders.h); screenshots go with the scores.
void ChooseWhereSavesGo() {
    std::error_code error;
    gSaveFolders = ChooseSaveFolders(FactsOfThisRun(std::filesystem::current_path(error).string()));
    KitScreenshotPlace place;
    place.allowed = !DataFolderPath().empty();
    place.folder = gSaveFolders.data;
    place.folderMode = NewSaveFolderMode();
    place.fileMode = NewSaveFileMode();
    KitSetScreenshotPlace(place);
}

// --help: the command line, and where this run would keep the player's files.
int PrintHelp() {
    std::printf("%s\n%s\n", CommandLineUsage(), CommandLineHelp());
    std::string damagedArchive;
    if (!FindGameData(damagedArchive)) {
        std::printf(
            "No game data (a data folder or data.zbk) was found here or beside the program:\n"
            "nothing can be played or saved from here.\n");
        return 0;
    }
    ChooseWhereSavesGo();
    std::error_code error;
    const std::string here = std::filesystem::current_path(error).string();
    auto folder = [&](const std::string& path) {
        if (!gSaveFolders.playerFolders) return here + " (beside the game's data)";
        return path.empty() ? std::string("nowhere (HOME is not set)") : path;
    };
    std::printf(
        "The game's data: %s\n"
        "This run keeps config.ini in %s\n"
        "and scoreNote.dat, replays/ and screenshots in %s\n",
        here.c_str(), folder(gSaveFolders.config).c_str(), folder(gSaveFolders.data).c_str());
    return 0;
}

// Paths on the command line name files in the folder the game was started from.
SessionOptions FromStartingFolder(const SessionOptions& options) {
    SessionOptions resolved = options;
    auto absolute = [](std::string& path) {
        std::error_code error;
        const std::filesystem::path full = std::filesystem::absolute(path, error);
        if (!path.empty() && !error) path = full.string();
    };
    absolute(resolved.inputPath);
    absolute(resolved.tracePath);
    absolute(resolved.replayPath);
    for (auto& shot : resolved.shots) absolute(shot.second);
    return resolved;
}

void PauseToStageSelect() {
    gGame.backToStageSelect = true;
}
void PauseToTitle() {
    gStageSelect.backToTitle = 1;
}
}  // namespace

int StartUp(const SessionOptions& options) {
    RemoveStaleTemporaries(ConfigFolderPath(), DataFolderPath(), ReplayFolderPath());
    LoadSettings();
    LoadScoreNote();
    gScoreNoteFrozen = ReplayIsPlaying();
    KitSetCaption("Quorvane Limited ver1.0");
    KitSetLogFile(0);
    if (KitSetScreenFormat(kScreenWidth, kScreenHeight, 32, 60) != 0) return -1;
    bool fullScreen = gConfig.fullScreen != 0;
    if (options.forceWindowed) fullScreen = false;
    if (options.forceFullScreen) fullScreen = true;
    if (!fullScreen) ChangeWindowMode(1);
    KitSetIcon(1001);
    if (KitStart() == -1) return -1;
    NoteWindowShown();
    KitSetArchiveExtension("zbk");
    KitSetArchiveKey(QUORVANE_ARCHIVE_KEY);
    KitSetFilter(1);
    KitSetRenderTarget(-2);
    KitShowCursor(0);

    gMenuCursor.leftButton = &gInput.left;
    ConnectWidgetInput(&gInput.mouseX, &gInput.mouseY, &gInput.left);
    gQuitRequested = false;
    gPauseMenuExits = PauseMenuExits{PauseToStageSelect, PauseToTitle};
    gDustEnabled = gConfig.dustEffect != 0;
    gKeyBindings = gConfig.keys;
    // A replay starts as a game named on the command line does, with the dust, the volumes and
    // the keys its player had (the volumes are not saved as this player's).
    std::string stage = options.stage;
    if (ReplayIsPlaying()) {
        stage = ReplayStage();
        gDustEnabled = ReplayDust();
        ReplayVolumes(gConfig.soundEffectVolume, gConfig.musicVolume);
        gKeyBindings = ReplayKeys();
    }
    SetSoundEffectMaster(gConfig.soundEffectVolume);
    SetMusicMaster(gConfig.musicVolume);
    if (!stage.empty()) {
        // A name the stage select could make sets the kept choice too, so the banner and the
        // stage select afterwards show that stage; any other name keeps the start choice.
        StageChoice choice;
        if (ParseStageName(stage.c_str(), choice)) gKeptChoice = choice;
        SetName(gPendingStage, stage.c_str());
        SwitchScene(kSceneMainGame);
        return 0;
    }
    // A show named on the command line plays in place of the opening one and leads wherever its
    // own script says, so a modder can watch a winning show without clearing its stage.
    SetName(gPendingStory, options.story.empty() ? "qeuCall" : options.story.c_str());
    SwitchScene(kSceneStoryShow);
    return 0;
}

void ShutDown() {
    // A game that has ended has its result, even when the program ends during its result screen.
    if (gCurrentScene == kSceneMainGame) {
        SaveGameResult(gGame.result);
        ReplayProgramCloses();
    }
    SaveSettings();
    SaveScoreNote();
    KitEnd();
}

int RunGame(const SessionOptions& startingOptions) {
    if (startingOptions.help) return PrintHelp();
    // The check reads the data folder where it stands, opens no window and plays no sound.
    if (startingOptions.checkData) {
        std::error_code error;
        const int problems = CheckDataTree(std::filesystem::current_path(error), stdout);
        if (problems < 0) std::fprintf(stderr, "quorvane: no data folder here to check\n");
        return problems < 0 ? -1 : problems == 0 ? 0 : 1;
    }
    const SessionOptions options = FromStartingFolder(startingOptions);
    std::string damagedArchive;
    if (!FindGameData(damagedArchive)) {
        if (!damagedArchive.empty())
            std::fprintf(stderr,
                         "quorvane: the game data archive %s is damaged (or packed with another key)\n",
                         damagedArchive.c_str());
        else
            std::fprintf(stderr,
                         "quorvane: no game data (a data folder or data.zbk) here or beside the program\n");
        return -1;
    }
    ChooseWhereSavesGo();
    std::string error;
    if (!SessionStart(options, error)) {
        std::fprintf(stderr, "quorvane: %s\n", error.c_str());
        return -1;
    }
    KitUseBackend(options.headless ? KitBackend::Headless : KitBackend::Sdl);
    // Headless runs replay the same way unless told otherwise; play differs every time.
    const std::uint32_t seed = options.haveSeed   ? options.seed
                               : options.headless ? 1u
                                                  : static_cast<std::uint32_t>(std::time(nullptr));
    if (!ReplayStartRun(options.replayPath, options.verify, seed, error)) {
        std::fprintf(stderr, "quorvane: %s\n", error.c_str());
        SessionEnd();
        return 1;
    }
    KitSeedRandom(seed);
    gFrameClock.lastTick = KitTimeMs();
    if (StartUp(options) != 0) {
        // --headless plays nothing a person can see or steer, so it is offered for what it is for.
        std::fprintf(stderr,
                     "quorvane: cannot start: %s; the game needs a display to be played "
                     "(--headless runs it without one, for tests and recordings only)\n",
                     KitLastError()[0] ? KitLastError() : "the screen format was refused");
        SessionEnd();
        return -1;
    }
    RunFrameLoop();
    ShutDown();
    SessionEnd();
    return ReplayEndRun();
}
