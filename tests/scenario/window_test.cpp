// The game in a real window on a private X server: under either renderer it draws the same
// opening show as a headless run, and ends cleanly. The desktop is a laptop's 1280 x 720, so the
// window is scaled down to fit it while the shots still come from the 1024 x 768 screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "kit/png_image.h"
#include "kit/xvfb_display.h"
#include "support/test_support.h"

namespace {

RgbaPicture Decoded(const std::string& path) {
    const std::string bytes = ReadFile(path);
    RgbaPicture picture;
    EXPECT_TRUE(DecodePng(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), picture))
        << path;
    return picture;
}

// Mean difference per colour channel.
double MeanDifference(const RgbaPicture& a, const RgbaPicture& b) {
    if (a.pixels.size() != b.pixels.size() || a.pixels.empty()) return 255;
    double total = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        if (i % 4 != 3) total += std::abs(int(a.pixels[i]) - int(b.pixels[i]));
    return total / double(a.pixels.size() / 4 * 3);
}

TEST(Window, EitherRendererDrawsWhatTheHeadlessRunDraws) {
    XvfbDisplay display("1280x720x24");
    if (!display.running()) GTEST_SKIP() << "Xvfb is not installed";
    ScratchDir dir;
    dir.LinkGameData();
    const std::string run = "--seed 7 --frames 45 --shot 40:";
    ASSERT_EQ(RunGameBinary("--headless " + run + "headless.png"), 0);
    for (const std::string renderer : {"software", "accelerated"}) {
        SCOPED_TRACE(renderer);
        std::string errors;
        // The window system's libraries (D-Bus, OpenGL) keep some memory to the end, which a
        // sanitized build would call leaks; the game's own are the headless runs' to catch.
        const std::string env =
            "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=" + display.name() +
            " SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 QUORVANE_RENDERER=" + renderer;
        ASSERT_EQ(RunGameBinary("--windowed " + run + renderer + ".png", &errors, env), 0) << errors;
        if (renderer == "software") {
            EXPECT_EQ(ReadFile("software.png"), ReadFile("headless.png")) << "the same rasteriser";
        } else {
            EXPECT_LT(MeanDifference(Decoded("accelerated.png"), Decoded("headless.png")), 3.0)
                << "OpenGL rasterises a little differently, but not another picture";
        }
    }
}

}  // namespace
