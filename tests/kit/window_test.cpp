// The kit in a real window on a private X server, under each renderer setting, and the rules
// that pick the renderer; a pad plugged in and out while it runs.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "kit/harness.h"
#include "kit/kit.h"
#include "kit/png_fixture.h"
#include "kit/sdl/renderer_choice.h"
#include "kit/sdl/video_driver_choice.h"
#include "kit/xvfb_display.h"
#include "support/test_support.h"

namespace {

TEST(RendererChoice, SettingsAndRasteriserNames) {
    EXPECT_EQ(RendererChoiceFrom(nullptr), RendererChoice::Automatic);
    EXPECT_EQ(RendererChoiceFrom(""), RendererChoice::Automatic);
    EXPECT_EQ(RendererChoiceFrom("Software"), RendererChoice::Software);
    EXPECT_EQ(RendererChoiceFrom("accelerated"), RendererChoice::Accelerated);
    EXPECT_EQ(RendererChoiceFrom("opengl"), RendererChoice::Automatic);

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
    EXPECT_FALSE(IsProcessorRasteriser(nullptr));
}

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
    for (const auto& c : cases)
        EXPECT_EQ(WaylandMayAnswer(c.socket, c.display, c.runtime), c.answers)
            << (c.socket ? c.socket : "-") << " " << (c.display ? c.display : "-") << " "
            << (c.runtime ? c.runtime : "-");
    EXPECT_EQ(DriversWithoutWayland({"x11", "wayland", "kmsdrm", "offscreen"}), "x11,kmsdrm,offscreen");
    EXPECT_EQ(DriversWithoutWayland({"wayland"}), "");
}

// Sets an environment variable for the test's length.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Opens a window, draws a half-transparent picture over a filled screen a few times, reads it
// back and presents it; exits 0, or 1 with the first thing that went wrong.
[[noreturn]] void OpenDrawAndPresent(const std::string& renderer) {
    auto fail = [](const std::string& what) {
        std::fprintf(stderr, "%s\n", what.c_str());
        std::_Exit(1);
    };
    KitUseBackend(KitBackend::Sdl);
    ChangeWindowMode(1);
    if (KitStart() != 0) fail(std::string("no start: ") + KitLastError());
    if (std::string(KitRendererName()).substr(0, renderer.size()) != renderer)
        fail(std::string("renderer ") + KitRendererName());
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
        const std::uint8_t* outside = &pixels[(50 * 1024 + 50) * 4];
        for (const int at : {108, 300}) {
            const std::uint8_t* mixed = &pixels[(at * 1024 + at) * 4];
            if (std::abs(mixed[0] - 128) > 2 || std::abs(mixed[2] - 127) > 2 || outside[2] != 255)
                fail("wrong pixels at " + std::to_string(at) + ": " + std::to_string(mixed[0]) + " " +
                     std::to_string(mixed[2]));
        }
        if (KitPresent() != 0 || KitPumpMessages() != 0) fail("present");
    }
    KitEnd();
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
        EXPECT_EXIT(OpenDrawAndPresent(c.renderer), ::testing::ExitedWithCode(0), "");
    }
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
    pad.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    pad.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    pad.name = "test pad";
    const int index = SDL_JoystickAttachVirtualEx(&pad);
    SDL_Joystick* stick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    if (stick == nullptr) fail(std::string("no virtual pad: ") + SDL_GetError());
    KitPumpMessages();
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -20000);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_START, 1);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_GUIDE, 1);  // not one the game reads
    KitPumpMessages();
    int axes[kPadAxisCount] = {};
    KitPadAxes(axes);
    if (axes[kPadLeftX] != -20000 || axes[kPadRightTrigger] != 32767 || axes[kPadLeftY] != 0)
        fail("axes read " + std::to_string(axes[kPadLeftX]) + " " + std::to_string(axes[kPadRightTrigger]) +
             " " + std::to_string(axes[kPadLeftY]));
    if (KitPadButtons() != 1 << kPadStart) fail("buttons");
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(index);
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
