// A run's outside controls: the input script, the trace, the shots and the pass limit.
#include "app/session.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/frame_loop.h"
#include "app/input_script.h"
#include "app/scenes.h"
#include "autoplay/autoplay.h"
#include "kit/harness.h"
#include "shared/input.h"
#include "shared/menu_cursor.h"
#include "shared/screen_fade.h"
#include "shared/trace_json.h"
#include "ui/pause_menu.h"

namespace {
struct Session {
    std::vector<ScriptEvent> events;  // sorted by pass, file order kept within a pass
    std::size_t nextEvent = 0;
    std::FILE* trace = nullptr;
    std::vector<std::pair<int, std::string>> shots;
    int frames = 0;
    bool headless = false;
    bool autoplay = false;
    bool autoplayHolding = false;  // keys or buttons the built-in player pressed may still be down
};
// Set up by SessionStart, closed by SessionEnd.
Session gSession;

// The built-in player presses the first key of each role it plays, as the player has bound them.
constexpr KeyRole kAutoplayRoles[] = {KeyRole::Up,    KeyRole::Down,    KeyRole::Left,
                                      KeyRole::Right, KeyRole::ActionA, KeyRole::ActionB};

void PressAutoplayKeys(const AutoplayInput& in) {
    const bool down[] = {in.up, in.down, in.left, in.right, in.actionA, in.actionB};
    for (std::size_t i = 0; i < std::size(kAutoplayRoles); ++i)
        KitInjectKey(FirstKeyOf(gKeyBindings, kAutoplayRoles[i]), down[i]);
    KitInjectButton(1, in.leftButton);
    KitInjectButton(2, in.rightButton);
}

// While a game is being played (not paused, not over) the built-in player gives the input;
// elsewhere it lets go of everything once and leaves the menus to the mouse and keys.
void ApplyAutoplay() {
    if (!GameBeingPlayed()) {
        if (gSession.autoplayHolding) PressAutoplayKeys(AutoplayInput{});
        gSession.autoplayHolding = false;
        return;
    }
    const AutoplayInput in = DecideAutoplay();
    PressAutoplayKeys(in);
    KitInjectMouse(in.mouseX, in.mouseY);
    gSession.autoplayHolding = true;
}

std::string TraceLine(int pass) {
    const InputState& in = gInput;
    std::string line = "{";
    JsonWriter{line}
        .Int("pass", pass)
        .Int("scene", static_cast<int>(gCurrentScene))
        .Int("fade", static_cast<int>(gFade.state))
        .Fixed("fadeLevel", gFade.level, 4)
        .Begin("input")
        .Int("x", in.mouseX)
        .Int("y", in.mouseY)
        .Int("left", in.left)
        .Int("right", in.right)
        .Int("middle", in.middle)
        .Int("wheel", in.wheel)
        .Int("esc", in.escape)
        .Int("a", in.actionA)
        .Int("b", in.actionB)
        .Int("aMouse", in.actionAByMouse)
        .Int("bMouse", in.actionBByMouse)
        .Int("back", in.back)
        .Int("hasDir", in.hasDirection)
        .Fixed("dir", in.direction, 5)
        .End()
        .Int("cursor", static_cast<int>(gMenuCursor.state));
    if (const SceneEntry* scene = FindScene(gCurrentScene); scene && scene->trace) scene->trace(line);
    TracePauseMenu(line);
    line += "}\n";
    return line;
}
}  // namespace

bool SessionStart(const SessionOptions& options, std::string& error) {
    gSession = Session{};
    gSession.frames = options.frames;
    gSession.shots = options.shots;
    gSession.headless = options.headless;
    gSession.autoplay = options.autoplay;
    ResetAutoplay();
    if (!options.inputPath.empty()) {
        std::ifstream in(options.inputPath, std::ios::binary);
        if (!in) return error = "cannot read the input file " + options.inputPath, false;
        std::stringstream text;
        text << in.rdbuf();
        if (!ParseInputScript(text.str(), gSession.events, error)) return false;
        std::stable_sort(gSession.events.begin(), gSession.events.end(),
                         [](const ScriptEvent& x, const ScriptEvent& y) { return x.pass < y.pass; });
    }
    if (!options.tracePath.empty()) {
        gSession.trace = std::fopen(options.tracePath.c_str(), "wb");
        if (!gSession.trace) return error = "cannot write the trace file " + options.tracePath, false;
    }
    return true;
}

void SessionEnd() {
    if (gSession.trace) std::fclose(gSession.trace);
    gSession = Session{};
}

void SessionApplyInput(int pass) {
    // Headless passes only turn draws into pixels when a shot will keep them: every scene
    // draws its whole screen each pass, so nothing earlier is needed.
    if (gSession.headless) {
        bool wanted = false;
        for (const auto& shot : gSession.shots) wanted = wanted || shot.first == pass;
        KitHeadlessRender(wanted);
    }
    auto& events = gSession.events;
    while (gSession.nextEvent < events.size() && events[gSession.nextEvent].pass <= pass)
        ApplyScriptEvent(events[gSession.nextEvent++]);
    if (gSession.autoplay) ApplyAutoplay();
}

void SessionClosePass(int pass) {
    if (gSession.trace) {
        const std::string line = TraceLine(pass);
        std::fwrite(line.data(), 1, line.size(), gSession.trace);
    }
    for (const auto& [shotPass, path] : gSession.shots)
        if (shotPass == pass && KitSaveFrame(path.c_str()) != 0)
            std::fprintf(stderr, "quorvane: cannot save the frame of pass %d to %s\n", pass, path.c_str());
    if (gSession.frames > 0 && pass >= gSession.frames) KitInjectClose();
}
