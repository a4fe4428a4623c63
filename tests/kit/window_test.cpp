// The kit in a real window on a private X server, under each renderer setting, the rules that
// pick the renderer, the window's size on the desktop, and a pad plugged in and out while it runs.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "kit/harness.h"
#include "kit/kit.h"
#include "kit/png_fixture.h"
#include "kit/sdl/renderer_choice.h"
#include "kit/sdl/video_driver_choice.h"
#include "kit/sdl/window_fit.h"
#include "kit/xvfb_display.h"
#include "support/test_support.h"

namespace {

// RendererChoiceFrom turns the renderer setting into a choice: null, empty and unknown text such
// as "opengl" all give Automatic, and a capitalised "Software" is still taken as Software.
TEST(RendererChoice, SettingsAndRasteriserNames) {
    EXPECT_EQ(RendererChoiceFrom(nullptr), RendererChoice::Automatic);
    EXPECT_EQ(RendererChoiceFrom(""), RendererChoice::Automatic);
    EXPECT_EQ(RendererChoiceFrom("Software"), RendererChoice::Software);
    EXPECT_EQ(RendererChoiceFrom("accelerated"), RendererChoice::Accelerated);
    EXPECT_EQ(RendererChoiceFrom("opengl"), RendererChoice::Automatic);

    // Each renderer name is paired with whether it rasterises on the processor: Mesa's software
    // paths (llvmpipe, softpipe, swrast, "Software Rasterizer") count, while hardware drivers and
    // the empty name do not, even when a hardware name also mentions LLVM.
    const std::pair<const char*, bool> renderers[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa DRI swrast", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
        {"", false},
    };
    for (const auto& [name, onProcessor] : renderers)
        EXPECT_EQ(IsProcessorRasteriser(name), onProcessor) << name;
    // A null name is answered, not dereferenced, and counts as no processor rasteriser.
    EXPECT_FALSE(IsProcessorRasteriser(nullptr));
}

// HasGraphicsDevice is given a folder standing for the device root, built here under the scratch
// folder; a dri folder holding only other entries does not count, while dri/renderD128, dri/card0,
// nvidiactl or dxg each do.
TEST(RendererChoice, GraphicsDevicesAreDrmNvidiaOrWslNodes) {
    ScratchDir scratch;
    EXPECT_FALSE(HasGraphicsDevice("none"));
    WriteFile("empty/dri/by-path/x", "");
    EXPECT_FALSE(HasGraphicsDevice("empty"));
    WriteFile("render/dri/renderD128", "");
    EXPECT_TRUE(HasGraphicsDevice("render"));
    WriteFile("card/dri/card0", "");
    EXPECT_TRUE(HasGraphicsDevice("card"));
    WriteFile("nvidia/nvidiactl", "");
    EXPECT_TRUE(HasGraphicsDevice("nvidia"));
    WriteFile("wsl/dxg", "");
    EXPECT_TRUE(HasGraphicsDevice("wsl"));
}

// WaylandMayAnswer(socket, display, runtime) says yes only when a server could be reached. A
// socket setting alone is enough. Otherwise a relative display needs an absolute runtime folder
// holding that name, with wayland-0 taken when no display is set. An absolute display path needs
// only that file to exist.
TEST(VideoDriverChoice, WaylandIsTriedOnlyWhereAServerMayAnswer) {
    ScratchDir scratch;
    WriteFile("run/wayland-0", "");
    WriteFile("run/wayland-7", "");
    const std::string run = scratch.path() + "/run";
    const std::string byPath = run + "/wayland-7";
    const struct {
        const char *socket, *display, *runtime;
        bool answers;
    } cases[] = {
        {nullptr, nullptr, nullptr, false},
        {nullptr, nullptr, "", false},
        {nullptr, nullptr, "run", false},  // a runtime folder must be absolute
        {nullptr, nullptr, run.c_str(), true},
        {nullptr, "wayland-7", run.c_str(), true},
        {nullptr, "wayland-9", run.c_str(), false},
        {nullptr, "wayland-7", nullptr, false},
        {nullptr, byPath.c_str(), nullptr, true},
        {nullptr, "/nowhere/wayland-0", run.c_str(), false},
        {"5", nullptr, nullptr, true},
    };
    // Null fields print as "-" so a failing row can be told apart.
    for (const auto& c : cases)
        EXPECT_EQ(WaylandMayAnswer(c.socket, c.display, c.runtime), c.answers)
            << (c.socket ? c.socket : "-") << " " << (c.display ? c.display : "-") << " "
            << (c.runtime ? c.runtime : "-");
    // DriversWithoutWayland joins the remaining names with commas in their given order, and gives
    // an empty string when wayland was the only one.
    EXPECT_EQ(DriversWithoutWayland({"x11", "wayland", "kmsdrm", "offscreen"}), "x11,kmsdrm,offscreen");
    EXPECT_EQ(DriversWithoutWayland({"wayland"}), "");
}

// FitWindow picks the largest 4:3 client that fits the usable area less the borders, in whole
// steps of 4 by 3, centred. For example, 1280x720 with no borders gives 720 rows, so 960 wide and
// x = (1280 - 960) / 2 = 160. When nothing fits, placed is false and the client stays 1024x768.
TEST(WindowFit, LargestFourByThreeInsideTheDesktopAndItsBorders) {
    const WindowBorders none{};
    const WindowBorders framed{30, 2, 4, 2};  // a title bar and a thin frame
    const struct {
        const char* desktop;
        DesktopArea usable;
        WindowBorders borders;
        DesktopArea client;
        bool placed;
    } cases[] = {
        {"1280x720 laptop", {0, 0, 1280, 720}, none, {160, 0, 960, 720}, true},
        {"1280x720 with a top panel and a frame", {0, 27, 1280, 693}, framed, {202, 58, 876, 657}, true},
        {"1366x768", {0, 0, 1366, 768}, none, {171, 0, 1024, 768}, true},
        {"1366x768 with a bottom panel", {0, 0, 1366, 728}, framed, {221, 30, 924, 693}, true},
        {"1920x1080", {0, 0, 1920, 1080}, none, {240, 0, 1440, 1080}, true},
        {"1920x1080 on the second display", {1920, 0, 1920, 1040}, framed, {2210, 30, 1340, 1005}, true},
        {"800x600", {0, 0, 800, 600}, none, {0, 0, 800, 600}, true},
        {"tiny", {0, 0, 320, 200}, none, {0, 0, 1024, 768}, false},
        {"borders leave too little", {0, 0, 700, 400}, framed, {0, 0, 1024, 768}, false},
        {"no size (bounds failed)", {0, 0, 0, 0}, none, {0, 0, 1024, 768}, false},
        {"nonsense size", {0, 0, -5, 900}, none, {0, 0, 1024, 768}, false},
        {"negative borders count as none", {0, 0, 1280, 720}, {-40, -3, -3, -3}, {160, 0, 960, 720}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.desktop);
        const WindowFit fit = FitWindow(c.usable, c.borders);
        EXPECT_EQ(fit.placed, c.placed);
        EXPECT_EQ(fit.client.width, c.client.width);
        EXPECT_EQ(fit.client.height, c.client.height);
        // The 4:3 rule is checked for unplaced fits too, since their fallback size must keep it.
        EXPECT_EQ(fit.client.width * 3, fit.client.height * 4);
        // Positions of an unplaced fit are not compared.
        if (!c.placed) continue;
        EXPECT_EQ(fit.client.x, c.client.x);
        EXPECT_EQ(fit.client.y, c.client.y);
        // Borders and all, the window lies inside the usable desktop.
        EXPECT_GE(fit.client.x - c.borders.left, c.usable.x);
        EXPECT_GE(fit.client.y - c.borders.top, c.usable.y);
        EXPECT_LE(fit.client.x + fit.client.width + c.borders.right, c.usable.x + c.usable.width);
        EXPECT_LE(fit.client.y + fit.client.height + c.borders.bottom, c.usable.y + c.usable.height);
    }
}

// Sets an environment variable for the test's length.
class ScopedEnv {
public:
    // Only the name's pointer is kept, so the name must outlive the object; every caller here
    // passes a literal. A missing value unsets the variable.
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    // Restores the value seen at construction, or unsets the variable if there was none.
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Opens a window, draws a half-transparent picture over a filled screen a few times, reads it
// back and presents it; exits 0, or 1 with the first thing that went wrong.
[[noreturn]] void OpenDrawAndPresent(const std::string& renderer) {
    // Runs inside a death test's child process, so failure leaves through _Exit(1) with the reason
    // on stderr for the log, and no destructors run.
    auto fail = [](const std::string& what) {
        std::fprintf(stderr, "%s\n", what.c_str());
        std::_Exit(1);
    };
    KitUseBackend(KitBackend::Sdl);
    ChangeWindowMode(1);
    if (KitStart() != 0) fail(std::string("no start: ") + KitLastError());
    // Only a prefix is compared, because the renderer name may carry more after the expected word.
    if (std::string(KitRendererName()).substr(0, renderer.size()) != renderer)
        fail(std::string("renderer ") + KitRendererName());
    // red.png is written by the test before the child starts, in the folder the child inherits.
    const int red = KitLoadImage("red.png", 0);
    if (red <= 0) fail("no picture");
    for (int frame = 0; frame < 3; ++frame) {
        KitSetBlend(0, 255);
        KitDrawRect(0, 0, 1024, 768, KitColour(0, 0, 255), 1);
        KitSetBlend(1, 255);
        // A turned draw may read the picture back through another render target first.
        KitDrawImageRotated(300, 300, 1.0, 0.5 + frame, red, 1, 0);
        KitDrawImage(100, 100, red, 1);
        const std::vector<std::uint8_t> pixels = KitReadFrame();
        if (pixels.size() != 1024u * 768u * 4u) fail("no frame read back");
        // (50, 50) lies outside both pictures, so it must still be the blue fill.
        const std::uint8_t* outside = &pixels[(50 * 1024 + 50) * 4];
        for (const int at : {108, 300}) {
            const std::uint8_t* mixed = &pixels[(at * 1024 + at) * 4];
            // The picture is red at alpha 128 over blue: red becomes 255 * 128 / 255 = 128 and
            // blue 255 * 127 / 255 = 127, with two levels allowed for rounding.
            if (std::abs(mixed[0] - 128) > 2 || std::abs(mixed[2] - 127) > 2 || outside[2] != 255)
                fail("wrong pixels at " + std::to_string(at) + ": " + std::to_string(mixed[0]) + " " +
                     std::to_string(mixed[2]));
        }
        // Presenting and pumping on each of the three frames checks that the renderer keeps
        // working past its first frame.
        if (KitPresent() != 0 || KitPumpMessages() != 0) fail("present");
    }
    KitEnd();
    // After KitEnd the renderer name must read as the empty string.
    if (*KitRendererName() != '\0') fail("a renderer outlived the kit");
    std::_Exit(0);
}

// Xvfb's OpenGL always runs on the processor, so left to itself the kit draws in software;
// asked for acceleration, it takes OpenGL anyway. Each runs in a process of its own: SDL 2.26
// does not always find the X server again after OpenGL ran in the same process.
TEST(Window, EachRendererSettingOpensDrawsAndPresents) {
    XvfbDisplay display;
    if (!display.running()) GTEST_SKIP() << "Xvfb is not installed";
    ScopedEnv x("DISPLAY", display.name());
    // Clearing these leaves SDL to find the private X server by DISPLAY alone; the dummy audio
    // driver keeps sound devices out of the test.
    ScopedEnv wayland("WAYLAND_DISPLAY", std::nullopt);
    ScopedEnv video("SDL_VIDEODRIVER", std::nullopt);
    ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    ScratchDir scratch;
    WriteFile("red.png", MakeSolidPng(16, 16, 0xFF000080));
    const struct {
        std::optional<std::string> setting;
        std::string renderer;  // what KitRendererName starts with
    } cases[] = {{std::nullopt, "software"}, {"software", "software"}, {"accelerated", "opengl"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting.value_or("(unset)"));
        ScopedEnv choice("QUORVANE_RENDERER", c.setting);
        // The environment set just above is inherited by the child process the death test starts
        // for each case.
        EXPECT_EXIT(OpenDrawAndPresent(c.renderer), ::testing::ExitedWithCode(0), "");
    }
}

// Pumps the kit's messages until `holds`, for at most a second: the X server answers a resize or
// a pointer warp a moment later.
bool PumpUntil(const std::function<bool()>& holds) {
    // Each pass pumps messages and presents, so the window's pending changes are handled before
    // the condition is checked again.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (!holds()) {
        if (std::chrono::steady_clock::now() > end) return false;
        KitPumpMessages();
        KitPresent();
    }
    return true;
}

// The area is only compared when KitWindowArea reports that it could be read.
bool AreaIs(int x, int y, int width, int height) {
    int area[4] = {};
    return KitWindowArea(area[0], area[1], area[2], area[3]) && area[0] == x && area[1] == y &&
           area[2] == width && area[3] == height;
}

// Gives the window's area for failure messages, or zeros if it could not be read.
std::string Area() {
    int x = 0, y = 0, width = 0, height = 0;
    KitWindowArea(x, y, width, height);
    return std::to_string(width) + "x" + std::to_string(height) + " at " + std::to_string(x) + "," +
           std::to_string(y);
}

// On a 1280 x 720 desktop: a windowed start fills its height at 4:3, full screen covers the
// desktop, and F11 back to a window fits it again; the screen stays 1024 x 768 in logical pixels
// throughout. Exits 0, or 1 with the first thing that went wrong.
[[noreturn]] void OpenOnASmallDesktop() {
    auto fail = [](const std::string& what) {
        std::fprintf(stderr, "%s (window %s)\n", what.c_str(), Area().c_str());
        std::_Exit(1);
    };
    constexpr int kF11 = 0x57;
    KitUseBackend(KitBackend::Sdl);
    ChangeWindowMode(1);
    if (KitStart() != 0) fail(std::string("no start: ") + KitLastError());
    // The same 960x720 at (160, 0) that FitWindow gives for a bare 1280x720 desktop.
    if (!PumpUntil([] { return AreaIs(160, 0, 960, 720); })) fail("the windowed start does not fit");
    // The frame read back stays 1024x768 in logical pixels, whatever the window's size.
    if (KitReadFrame().size() != 1024u * 768u * 4u) fail("the frame is not 1024 x 768");
    KitWarpMouse(1000, 700);
    int mouseX = 0, mouseY = 0;
    const auto mouseAt = [&] {
        KitMousePosition(&mouseX, &mouseY);
        return std::abs(mouseX - 1000) <= 1 && std::abs(mouseY - 700) <= 1;
    };
    // The warp is given in logical pixels and read back through the window's 960/1024 scale, so
    // one pixel of rounding is allowed.
    if (!PumpUntil(mouseAt)) fail("the mouse is at " + std::to_string(mouseX) + "," + std::to_string(mouseY));
    // A press and then a release, delivered as a full key stroke.
    KitInjectKey(kF11, true);
    KitInjectKey(kF11, false);
    // Full screen must report not windowed and cover the whole 1280x720 desktop.
    if (!PumpUntil([] { return KitWindowed() == 0 && AreaIs(0, 0, 1280, 720); })) fail("full screen");
    KitInjectKey(kF11, true);
    KitInjectKey(kF11, false);
    // Leaving full screen must fit the window again as at the start, not restore some other size.
    if (!PumpUntil([] { return KitWindowed() == 1 && AreaIs(160, 0, 960, 720); })) fail("back to a window");
    KitEnd();
    std::_Exit(0);
}

TEST(Window, FitsASmallDesktopAndFitsAgainAfterFullScreen) {
    XvfbDisplay display("1280x720x24");
    if (!display.running()) GTEST_SKIP() << "Xvfb is not installed";
    ScopedEnv x("DISPLAY", display.name());
    ScopedEnv wayland("WAYLAND_DISPLAY", std::nullopt);
    ScopedEnv video("SDL_VIDEODRIVER", std::nullopt);
    ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    // The software renderer is forced for this test.
    ScopedEnv renderer("QUORVANE_RENDERER", "software");
    EXPECT_EXIT(OpenOnASmallDesktop(), ::testing::ExitedWithCode(0), "");
}

// SDL's virtual pad stands in for one plugged in: it arrives and leaves as a real one does.
[[noreturn]] void PlugAPadInAndOut() {
    auto fail = [](const std::string& what) {
        std::fprintf(stderr, "%s\n", what.c_str());
        std::_Exit(1);
    };
    KitUseBackend(KitBackend::Sdl);
    ChangeWindowMode(1);
    if (KitStart() != 0) fail(std::string("no start: ") + KitLastError());
    SDL_VirtualJoystickDesc pad{};
    pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    pad.naxes = SDL_CONTROLLER_AXIS_MAX;
    pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // Masks with one bit per axis and per button, so every controller input is present on the pad.
    pad.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    pad.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    pad.name = "test pad";
    // A negative index means the pad could not be attached; the stick is then left null and
    // reported below.
    const int index = SDL_JoystickAttachVirtualEx(&pad);
    SDL_Joystick* stick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    if (stick == nullptr) fail(std::string("no virtual pad: ") + SDL_GetError());
    // Pumping lets the kit see the pad arrive before its inputs are set.
    KitPumpMessages();
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -20000);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_START, 1);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_GUIDE, 1);  // not one the game reads
    KitPumpMessages();
    int axes[kPadAxisCount] = {};
    KitPadAxes(axes);
    // Left Y was never moved and must read 0, which shows the axes are not read shifted.
    if (axes[kPadLeftX] != -20000 || axes[kPadRightTrigger] != 32767 || axes[kPadLeftY] != 0)
        fail("axes read " + std::to_string(axes[kPadLeftX]) + " " + std::to_string(axes[kPadRightTrigger]) +
             " " + std::to_string(axes[kPadLeftY]));
    // Only the start bit may be set; the guide button pressed above must not show.
    if (KitPadButtons() != 1 << kPadStart) fail("buttons");
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(index);
    // Pumping after detaching lets the kit see the pad leave, and after that its axes and buttons
    // must read zero.
    KitPumpMessages();
    KitPadAxes(axes);
    if (axes[kPadLeftX] != 0 || axes[kPadRightTrigger] != 0 || KitPadButtons() != 0)
        fail("an unplugged pad still pushes");
    KitEnd();
    std::_Exit(0);
}

TEST(Window, APadPluggedInPlaysAndUnpluggedLetsGo) {
    XvfbDisplay display;
    if (!display.running()) GTEST_SKIP() << "Xvfb is not installed";
    ScopedEnv x("DISPLAY", display.name());
    ScopedEnv wayland("WAYLAND_DISPLAY", std::nullopt);
    ScopedEnv video("SDL_VIDEODRIVER", std::nullopt);
    ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    EXPECT_EXIT(PlugAPadInAndOut(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
