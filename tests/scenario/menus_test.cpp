// The menus driven as a player would, against the shipped data: the title's fade-in and
// buttons, the stage select's arrows under the unlock rules, the way into the game and back
// through the pause menu, the tutorial's pages, and a volume slider that is saved.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "shared/score_note.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

// Every shipped data folder but the story shows: with no opening show to play, the program
// requests the title at once, so the menus start at a fixed pass.
void LinkDataWithoutStories() {
    fs::create_directories("data");
    for (const auto& entry : fs::directory_iterator(fs::path(QUORVANE_GAME_DIR) / "data"))
        if (entry.path().filename() != "storyShow")
            fs::create_symlink(entry.path(), fs::path("data") / entry.path().filename());
}

// Scripted input built pass by pass.
struct Script {
    std::string text;
    void Line(int pass, const std::string& event) { text += std::to_string(pass) + " " + event + "\n"; }
    void Move(int pass, int x, int y) { Line(pass, "mouse " + std::to_string(x) + " " + std::to_string(y)); }
    // Pointer there, pressed on `pass`, released on the next one.
    void Click(int pass, int x, int y) {
        Move(pass, x, y);
        Line(pass, "down left");
        Line(pass + 1, "up left");
    }
    void Escape(int pass) {
        Line(pass, "key down esc");
        Line(pass + 1, "key up esc");
    }
};

struct Trace {
    std::vector<std::string> lines;
    const std::string& At(int pass) const { return lines.at(static_cast<std::size_t>(pass - 1)); }
    int Int(int pass, const std::string& key) const { return JsonInt(At(pass), key); }
    float Float(int pass, const std::string& key) const {
        return static_cast<float>(std::atof(JsonField(At(pass), key).c_str()));
    }
    // The first pass at or after `from` where `key` reads `value`; 0 when none.
    int First(const std::string& key, int value, int from = 1) const {
        for (int pass = from; pass <= static_cast<int>(lines.size()); ++pass)
            if (JsonField(At(pass), key) == std::to_string(value)) return pass;
        return 0;
    }
};

Trace RunMenus(const Script& script, int frames, const std::string& extra = "") {
    WriteFile("input.txt", script.text);
    const int status = RunGameBinary("--headless --frames " + std::to_string(frames) +
                                     " --input input.txt --trace t.jsonl " + extra);
    EXPECT_EQ(status, 0);
    return Trace{ReadLines("t.jsonl")};
}

// The pass in which the program switches to the title: a missing show requests it at once,
// and the frame loop's fade covers the screen on its 22nd step.
constexpr int kTitlePass = 23;
constexpr int kSceneFadeSteps = 22;

// Where the title's buttons come to rest, and the stage select's controls.
constexpr int kStartX = 640, kStartY = 492;
constexpr int kTutorialX = 840, kTutorialY = 612;

// From a fresh program to the stage select: the title fades in, a click opens its menu, the
// start button is clicked once the buttons have settled. Returns the stage select's first pass.
int ScriptToStageSelect(Script& script) {
    script.Click(kTitlePass + 200, 512, 384);
    const int release = kTitlePass + 270 + 1;
    script.Click(release - 1, kStartX, kStartY);
    return release + kSceneFadeSteps;
}

class Menus : public ::testing::Test {
protected:
    void SetUp() override { LinkDataWithoutStories(); }
    ScratchDir dir_;
};

TEST_F(Menus, TitleFadesInWaitsForAClickAndSlidesItsButtonsUp) {
    Script script;
    script.Move(kTitlePass + 1, 512, 384);
    script.Click(kTitlePass + 100, 512, 384);  // during the fade-in: ignored
    script.Click(kTitlePass + 200, 512, 384);
    const Trace trace =
        RunMenus(script, kTitlePass + 320, "--shot 60:title-fading.png --shot 330:title-menu.png");
    ASSERT_EQ(trace.Int(kTitlePass, "scene"), 1);
    EXPECT_EQ(trace.Int(kTitlePass - 1, "scene"), 30);
    // 180 updates of fade-in; the music starts with the 180th and the wait begins after it.
    EXPECT_EQ(trace.Int(kTitlePass + 1, "state"), 1);
    EXPECT_EQ(trace.Int(kTitlePass + 1, "fadeFrame"), 1);
    EXPECT_EQ(trace.Int(kTitlePass + 101, "state"), 1);
    EXPECT_EQ(trace.Int(kTitlePass + 179, "state"), 1);
    EXPECT_EQ(trace.Int(kTitlePass + 180, "state"), 10);
    EXPECT_EQ(trace.Int(kTitlePass + 181, "state"), 11);
    // The click opens the menu; the buttons rise from below the screen and settle 12 pixels
    // short of their lines, 59 frames after they appear.
    const int release = kTitlePass + 201;
    EXPECT_EQ(trace.Int(release, "state"), 20);
    EXPECT_EQ(trace.Int(release + 1, "state"), 21);
    EXPECT_EQ(trace.Int(release + 1, "startY"), 1400);
    EXPECT_EQ(trace.First("startY", 492), release + 59);
    EXPECT_EQ(trace.First("tutorialY", 612), release + 59);
    EXPECT_EQ(trace.First("exitY", 692), release + 59);
    EXPECT_LT(trace.Float(kTitlePass + 320, "logoY"), 231.0f);
    EXPECT_EQ(ReadFile("title-menu.png").compare(1, 3, "PNG"), 0);
}

// Enter, Space and the action-A keys open the menu as a click does: on the release, only once
// the fade-in is over, and a press begun during the fade-in counts when it ends.
TEST_F(Menus, TitleOpensItsMenuWithEnterSpaceOrActionA) {
    for (const std::string key : {"0x1c", "0x9c", "space", "z"}) {
        Script script;
        script.Line(kTitlePass + 100, "key down " + key);  // during the fade-in: ignored
        script.Line(kTitlePass + 101, "key up " + key);
        script.Line(kTitlePass + 170, "key down " + key);  // held past the end of the fade-in
        script.Line(kTitlePass + 220, "key up " + key);
        const Trace trace = RunMenus(script, kTitlePass + 230);
        EXPECT_EQ(trace.Int(kTitlePass + 110, "state"), 1) << key;
        EXPECT_EQ(trace.Int(kTitlePass + 219, "state"), 11) << key;
        EXPECT_EQ(trace.Int(kTitlePass + 220, "state"), 20) << key;
        EXPECT_EQ(trace.Int(kTitlePass + 221, "state"), 21) << key;
    }
}

TEST_F(Menus, StartButtonLeadsToTheStageSelectWhoseArrowsFollowAFreshScoreNote) {
    Script script;
    const int select = ScriptToStageSelect(script);
    const int settled = select + kSceneFadeSteps + 2;
    script.Click(settled, 428, 506);       // difficulty + 1: hard
    script.Click(settled + 10, 428, 506);  // carnival is locked: nothing
    script.Click(settled + 20, 752, 260);  // stage + 1 is locked: nothing
    script.Click(settled + 30, 172, 506);  // back to normal
    script.Click(settled + 40, 172, 506);  // easy
    const Trace trace = RunMenus(script, settled + 50);
    ASSERT_EQ(trace.Int(select - 1, "scene"), 1);
    ASSERT_EQ(trace.Int(select, "scene"), 10);
    const int before = settled - 1;
    EXPECT_EQ(trace.Int(before, "stage"), 1);
    EXPECT_EQ(trace.Int(before, "difficulty"), 2);
    EXPECT_EQ(trace.Int(before, "mode"), 0);
    EXPECT_EQ(trace.Int(before, "stageNext"), 0);
    EXPECT_EQ(trace.Int(before, "stagePrev"), 0);
    EXPECT_EQ(trace.Int(before, "difficultyNext"), 1);
    EXPECT_EQ(trace.Int(before, "difficultyPrev"), 1);
    EXPECT_EQ(trace.Int(before, "modeToggle"), 0);
    EXPECT_EQ(trace.Int(before, "record"), 0);
    struct Check {
        int pass, difficulty, difficultyNext, difficultyPrev;
    } checks[] = {{settled + 5, 3, 0, 1},
                  {settled + 15, 3, 0, 1},
                  {settled + 25, 3, 0, 1},
                  {settled + 35, 2, 1, 1},
                  {settled + 45, 1, 1, 0}};
    for (const Check& c : checks) {
        EXPECT_EQ(trace.Int(c.pass, "difficulty"), c.difficulty) << c.pass;
        EXPECT_EQ(trace.Int(c.pass, "difficultyNext"), c.difficultyNext) << c.pass;
        EXPECT_EQ(trace.Int(c.pass, "difficultyPrev"), c.difficultyPrev) << c.pass;
        EXPECT_EQ(trace.Int(c.pass, "stage"), 1) << c.pass;
        EXPECT_EQ(trace.Int(c.pass, "stageNext"), 0) << c.pass;
    }
    // Each change slides the score panel in again from the right.
    EXPECT_GT(trace.Float(settled + 1, "panelX"), 1000.0f);
    EXPECT_LT(trace.Float(settled + 9, "panelX"), 700.0f);
}

// A score note whose only record says stage 1 was cleared at hard.
void WriteNoteWithStageOneClearedAtHard() {
    ScoreNote note{};
    ScoreRecord& record = note.records[0];
    record.inUse = 1;
    record.created = 1;
    SetName(record.stageName, "stage1_hard");
    record.bestScore = 123456;
    record.bestDefeats = 321;
    record.cleared = 1;
    std::string bytes(reinterpret_cast<const char*>(&note), sizeof note);
    WriteFile("scoreNote.dat", bytes);
}

TEST_F(Menus, ClearingStageOneAtHardOpensStageTwoAndTheCarnival) {
    WriteNoteWithStageOneClearedAtHard();
    Script script;
    const int select = ScriptToStageSelect(script);
    const int settled = select + kSceneFadeSteps + 2;
    script.Click(settled, 428, 506);       // hard: the record shows
    script.Click(settled + 10, 428, 506);  // carnival
    script.Click(settled + 20, 752, 260);  // stage 2 has no carnival yet: nothing
    script.Click(settled + 30, 172, 506);  // hard
    script.Click(settled + 40, 752, 260);  // stage 2 at hard
    script.Click(settled + 50, 272, 260);  // back to stage 1
    const Trace trace = RunMenus(script, settled + 60,
                                 "--shot " + std::to_string(settled + 9) + ":select-hard.png --shot " +
                                     std::to_string(settled + 49) + ":select-stage2.png");
    ASSERT_EQ(trace.Int(select, "scene"), 10);
    EXPECT_EQ(trace.Int(settled - 1, "stageNext"), 1);  // normal: stage 2 is open
    struct Check {
        int pass, stage, difficulty, stageNext, stagePrev, difficultyNext, record;
    } checks[] = {
        {settled + 5, 1, 3, 1, 0, 1, 1},  {settled + 15, 1, 4, 0, 0, 0, 0}, {settled + 25, 1, 4, 0, 0, 0, 0},
        {settled + 35, 1, 3, 1, 0, 1, 1}, {settled + 45, 2, 3, 0, 1, 0, 0}, {settled + 55, 1, 3, 1, 0, 1, 1},
    };
    for (const Check& c : checks) {
        EXPECT_EQ(trace.Int(c.pass, "stage"), c.stage) << c.pass;
        EXPECT_EQ(trace.Int(c.pass, "difficulty"), c.difficulty) << c.pass;
        EXPECT_EQ(trace.Int(c.pass, "stageNext"), c.stageNext) << c.pass;
        EXPECT_EQ(trace.Int(c.pass, "stagePrev"), c.stagePrev) << c.pass;
        EXPECT_EQ(trace.Int(c.pass, "difficultyNext"), c.difficultyNext) << c.pass;
        EXPECT_EQ(trace.Int(c.pass, "record"), c.record) << c.pass;
        EXPECT_EQ(trace.Int(c.pass, "modeToggle"), 0) << c.pass;
    }
}

TEST_F(Menus, StartEntersTheGameAndThePauseMenuLeadsBackToTheStageSelect) {
    Script script;
    const int select = ScriptToStageSelect(script);
    const int settled = select + kSceneFadeSteps + 2;
    script.Click(settled, 172, 506);  // easy
    const int startRelease = settled + 11;
    script.Click(startRelease - 1, 512, 708);
    // The start fades out; the game follows the pass after the screen is covered.
    const int game = startRelease + kSceneFadeSteps;
    const int escape = game + 30;
    script.Escape(escape - 1);
    const int backRelease = escape + 20;
    script.Click(backRelease - 1, 512, 306);
    // The menu stays open until the fade covers the screen, finishes in the pass after, and
    // closes at the start of the next; the game then switches at once.
    const int back = backRelease + kSceneFadeSteps + 2;
    const Trace trace =
        RunMenus(script, back + 40, "--shot " + std::to_string(escape + 15) + ":game-paused.png");
    ASSERT_EQ(trace.Int(game - 1, "scene"), 10);
    EXPECT_EQ(trace.Int(game - 1, "startFlag"), 1);
    ASSERT_EQ(trace.Int(game, "scene"), 20);
    EXPECT_EQ(trace.Int(escape - 1, "pauseOpen"), 0);
    // The pass that opens the menu, and the passes of its own loop, all show it open.
    EXPECT_EQ(trace.Int(escape, "pauseOpen"), 1);
    EXPECT_EQ(trace.Int(escape + 1, "scene"), 20);
    EXPECT_EQ(trace.Int(escape + 5, "pauseWidgets"), 5);  // return, back, shut down, two sliders
    EXPECT_GT(trace.Float(escape + 10, "veil"), trace.Float(escape + 5, "veil"));
    EXPECT_EQ(trace.Int(backRelease + 10, "pauseOpen"), 1);
    EXPECT_EQ(trace.Int(back - 2, "pauseOpen"), 1);
    EXPECT_EQ(trace.Int(back - 1, "pauseOpen"), 0);
    EXPECT_EQ(trace.Int(back - 1, "scene"), 20);
    EXPECT_EQ(trace.Int(back, "scene"), 10);
    // The kept choice comes back.
    EXPECT_EQ(trace.Int(back + 5, "difficulty"), 1);
    EXPECT_EQ(trace.Int(back + 5, "stage"), 1);
    EXPECT_EQ(trace.Int(back + 5, "startFlag"), 0);
}

// Playing alone never unlocks, so the switch is locked on together. A choice the command line
// made alone still comes back to the stage select; there the switch stays usable until the
// player has switched back to together, and then it locks.
TEST_F(Menus, AnAloneChoiceFromTheCommandLineCanOnlySwitchBackToTogether) {
    Script script;
    script.Escape(29);
    const int backRelease = 51;
    script.Click(backRelease - 1, 512, 306);  // the pause menu's way back to the stage select
    const int select = backRelease + kSceneFadeSteps + 2;
    const int toggle = select + kSceneFadeSteps + 10;
    script.Click(toggle, 300, 600);
    script.Click(toggle + 10, 300, 600);  // locked again: nothing
    const Trace trace = RunMenus(script, toggle + 20, "--stage stage1_normal_aloneViruz");
    ASSERT_EQ(trace.Int(select, "scene"), 10);
    EXPECT_EQ(trace.Int(toggle - 1, "mode"), 1);
    EXPECT_EQ(trace.Int(toggle - 1, "modeToggle"), 1);
    EXPECT_EQ(trace.Int(toggle - 1, "difficultyNext"), 0);  // nothing else opens alone
    EXPECT_EQ(trace.Int(toggle + 5, "mode"), 0);
    EXPECT_EQ(trace.Int(toggle + 5, "modeToggle"), 0);
    EXPECT_EQ(trace.Int(toggle + 5, "difficultyNext"), 1);
    EXPECT_EQ(trace.Int(toggle + 15, "mode"), 0);
}

TEST_F(Menus, TutorialTurnsPagesAndItsBackButtonReturnsToTheTitle) {
    Script script;
    script.Click(kTitlePass + 200, 512, 384);
    const int release = kTitlePass + 271;
    script.Click(release - 1, kTutorialX, kTutorialY);
    const int tutorial = release + kSceneFadeSteps;
    const int t = tutorial + kSceneFadeSteps + 2;
    script.Click(t, 900, 300);       // next
    script.Click(t + 10, 900, 300);  // next
    script.Click(t + 20, 100, 300);  // previous
    script.Click(t + 30, 512, 300);  // the middle: nothing
    script.Click(t + 40, 448, 300);  // exactly on the edge: nothing
    script.Click(t + 50, 100, 300);  // previous: the first page
    script.Click(t + 60, 100, 300);  // no page before the first: nothing
    const int backRelease = t + 151;
    script.Click(backRelease - 1, 944, 728);
    const int title = backRelease + kSceneFadeSteps;
    const Trace trace =
        RunMenus(script, title + 10, "--shot " + std::to_string(t + 5) + ":tutorial-turning.png");
    ASSERT_EQ(trace.Int(tutorial, "scene"), 40);
    const int pages = trace.Int(t - 1, "pageCount");
    ASSERT_GE(pages, 6);
    EXPECT_LE(pages, 12);
    struct Check {
        int pass, page;
    } checks[] = {{t - 1, 0},  {t + 5, 1},  {t + 15, 2}, {t + 25, 1},
                  {t + 35, 1}, {t + 45, 1}, {t + 55, 0}, {t + 65, 0}};
    for (const Check& c : checks) EXPECT_EQ(trace.Int(c.pass, "page"), c.page) << c.pass;
    // Pages turn on the press, and the new page fades in over 50 frames.
    EXPECT_EQ(trace.Int(t, "page"), 1);
    EXPECT_EQ(trace.Float(t, "crossFade"), 0.0f);
    EXPECT_NEAR(trace.Float(t + 9, "crossFade"), 0.18f, 1e-3);
    EXPECT_EQ(trace.Int(backRelease, "backRequested"), 1);
    EXPECT_EQ(trace.Int(title - 1, "scene"), 40);
    EXPECT_EQ(trace.Int(title, "scene"), 1);
    EXPECT_EQ(trace.Int(title + 5, "state"), 1);  // the title starts over with its fade-in
}

TEST_F(Menus, TutorialMarksJumpStraightToTheirPage) {
    Script script;
    script.Click(kTitlePass + 200, 512, 384);
    const int release = kTitlePass + 271;
    script.Click(release - 1, kTutorialX, kTutorialY);
    const int t = release + 2 * kSceneFadeSteps + 2;
    // The marks are 48 apart, centred on x = 512, at y = 670; their count is read from the trace.
    script.Move(t - 5, 0, 0);
    const Trace probe = RunMenus(script, t);
    const int pages = probe.Int(t - 1, "pageCount");
    ASSERT_GE(pages, 2);
    auto markX = [pages](int page) { return 536 + (2 * page - pages) * 24; };
    script.Click(t, markX(pages - 1), 670);
    script.Click(t + 10, markX(pages - 1) + 19, 670);  // its own mark: nothing
    script.Click(t + 20, markX(0) + 12, 682);          // within 20 pixels of the first
    script.Click(t + 30, markX(1) + 16, 682);          // 20 pixels away: outside
    const Trace trace = RunMenus(script, t + 40, "--shot " + std::to_string(t + 8) + ":tutorial-last.png");
    EXPECT_EQ(trace.Int(t, "page"), pages - 1);
    EXPECT_EQ(trace.Int(t, "previousPage"), 0);
    EXPECT_EQ(trace.Int(t + 15, "page"), pages - 1);
    EXPECT_EQ(trace.Int(t + 25, "page"), 0);
    EXPECT_EQ(trace.Int(t + 35, "page"), 0);
}

// The band range of the shipped slider, to find its knob.
float SliderBandRange() {
    const std::string text = ReadFile("data/clickableUI/slider_soundVol.txt");
    const auto tag = text.find("#SLIDER_BAND_RANGE");
    if (tag == std::string::npos) return 100.0f;
    const auto lineStart = text.find('\n', tag) + 1;
    const std::string line = text.substr(lineStart, text.find('\r', lineStart) - lineStart);
    const auto equals = line.rfind('=');
    return static_cast<float>(std::atof(line.substr(equals == std::string::npos ? 0 : equals + 1).c_str()));
}

// Where the pause menu puts its two sliders, centred on the panel.
constexpr int kSliderX = 512, kMusicSliderY = 500, kSoundSliderY = 580;

TEST_F(Menus, VolumeSlidersFollowADragOrAPressOnTheirBandAndAreSaved) {
    const float range = SliderBandRange();
    const float low = static_cast<float>(kSliderX) - range * 0.5f;
    const int knobX = static_cast<int>(low + (223.0f / 255.0f) * range);
    Script script;
    const int escape = kTitlePass + 40;  // over the title, once the scene fade has cleared
    script.Escape(escape - 1);
    const int drag = escape + 20;
    script.Move(drag, knobX, kMusicSliderY);
    script.Line(drag, "down left");
    script.Move(drag + 5, 0, 640);  // the left end, even off the band
    script.Move(drag + 10, kSliderX, 460);
    script.Line(drag + 15, "up left");
    // A press on the sound row's band a quarter along, away from its knob: the knob jumps
    // there and keeps following until the release.
    const int press = drag + 20;
    script.Click(press, static_cast<int>(low + range * 0.25f), kSoundSliderY + 10);
    script.Escape(drag + 30);  // closes the menu
    const Trace trace =
        RunMenus(script, drag + 80, "--shot " + std::to_string(drag + 12) + ":pause-slider.png");
    EXPECT_EQ(trace.Int(escape, "pauseOpen"), 1);
    EXPECT_EQ(trace.Int(escape + 5, "pauseWidgets"), 3);  // shut down and the two sliders
    EXPECT_EQ(trace.Int(drag - 1, "musicVolume"), 223);
    EXPECT_EQ(trace.Int(drag + 6, "musicVolume"), 0);
    EXPECT_EQ(trace.Int(drag + 11, "musicVolume"), 127);
    EXPECT_EQ(trace.Int(drag + 11, "seVolume"), 223);
    EXPECT_EQ(trace.Int(press - 1, "seVolume"), 223);
    EXPECT_EQ(trace.Int(press, "seVolume"), 63);
    EXPECT_EQ(trace.Int(press + 5, "musicVolume"), 127);
    // The title stays frozen under the menu.
    EXPECT_EQ(trace.Int(drag + 11, "fadeFrame"), trace.Int(escape, "fadeFrame"));
    EXPECT_EQ(trace.Int(drag + 32, "pauseClosing"), 1);
    const int closed = trace.First("pauseOpen", 0, drag + 31);
    ASSERT_GT(closed, 0);
    EXPECT_GT(trace.Int(drag + 79, "fadeFrame"), trace.Int(escape, "fadeFrame"));
    EXPECT_NE(ReadFile("config.ini").find("BGM VOL   = 127\r\n"), std::string::npos)
        << ReadFile("config.ini");
    EXPECT_NE(ReadFile("config.ini").find("SE VOL    = 63\r\n"), std::string::npos);
}

TEST_F(Menus, ShutDownInThePauseMenuEndsTheProgramAndStillSaves) {
    Script script;
    const int escape = kTitlePass + 40;
    script.Escape(escape - 1);
    script.Click(escape + 20, 512, 306);
    WriteFile("input.txt", script.text);
    ASSERT_EQ(RunGameBinary("--headless --frames 400 --input input.txt --trace t.jsonl"), 0);
    const auto lines = ReadLines("t.jsonl");
    EXPECT_LT(lines.size(), 100u);
    EXPECT_EQ(ReadFile("scoreNote.dat").size(), 14848u);
    EXPECT_FALSE(ReadFile("config.ini").empty());
}

TEST_F(Menus, ClosingTheWindowDuringThePauseMenuStillSaves) {
    Script script;
    const int escape = kTitlePass + 40;
    script.Escape(escape - 1);
    script.Line(escape + 10, "close");
    WriteFile("input.txt", script.text);
    ASSERT_EQ(RunGameBinary("--headless --frames 400 --input input.txt --trace t.jsonl"), 0);
    // The pass that saw the close ends there, before its trace line.
    const auto lines = ReadLines("t.jsonl");
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(escape + 9));
    EXPECT_EQ(JsonField(lines.back(), "pauseOpen"), "1");
    EXPECT_EQ(ReadFile("scoreNote.dat").size(), 14848u);
}

}  // namespace
