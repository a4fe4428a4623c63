// Fuzzes the graphic, meter and music definition loaders: any bytes as a layout file, a meter
// file, a music loop file or a picture, then loaded, played, stepped and drawn.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "kit/harness.h"
#include "kit/kit.h"
#include "kit/png_image.h"
#include "media/graphics.h"
#include "media/meters.h"
#include "media/sound_catalogue.h"

namespace {

// Makes the folders first; with size zero the file is still created and left empty, so an empty
// body replaces what an earlier input wrote.
void WriteBytes(const char* path, const std::uint8_t* data, std::size_t size) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    if (std::FILE* fp = std::fopen(path, "wb")) {
        if (size > 0) std::fwrite(data, 1, size, fp);
        std::fclose(fp);
    }
}

void WritePicture(const char* path, int width, int height) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    // Each byte is its index times 37, wrapping at 256 (index 7 gives 3), so colours and alpha
    // vary across the picture.
    for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(i * 37);
    EncodePngFile(path, rgba.data(), width, height);
}

void WriteSilence(const char* path) {
    const std::uint8_t wav[] = {'R', 'I', 'F',  'F',  44, 0, 0, 0, 'W', 'A', 'V', 'E',  'f',
                                'm', 't', ' ',  16,   0,  0, 0, 1, 0,   1,   0,   0x22, 0x56,
                                0,   0,   0x44, 0xac, 0,  0, 2, 0, 16,  0,   'd', 'a',  't',
                                'a', 8,   0,    0,    0,  0, 0, 1, 0,   2,   0,   3,    0};
    WriteBytes(path, wav, sizeof wav);
}

// Runs once per process: the pictures, sound and layout written here are what the fuzzed
// definitions can name.
void Prepare() {
    KitUseBackend(KitBackend::Headless);
    KitStart();
    KitHeadlessRender(false);
    WritePicture("data/graphic/animation/f.png", 32, 16);
    WritePicture("data/graphic/div/f.png", 32, 16);
    WritePicture("data/graphic/plain/frame.png", 40, 12);
    WritePicture("data/graphic/plain/bar.png", 8, 8);
    WriteSilence("data/audio/bgm/f.ogg");
    // A layout known to be good, for the pictures that are the input.
    const char layout[] = "#DATA\r\n8\r\n4\r\n2\r\n8\r\n8\r\n2\r\n1\r\n#DIR_DATA\r\n4\r\n1\r\n";
    WriteBytes("data/graphic/animation/g.txt", reinterpret_cast<const std::uint8_t*>(layout),
               sizeof layout - 1);
}

// Loads one name both as a plain and as a directional animation and steps each 40 times, with the
// heading running from -2.0 to 13.6 in steps of 0.4. AnimationFinished's result is discarded, so
// that call is there only to be run.
void PlayAnimations(const char* name) {
    Animation animation;
    LoadAnimation(name, animation);
    AnimationPlayer player{&animation};
    DirectionalAnimation facings;
    LoadDirectionalAnimation(facings, name);
    DirectionalPlayer walker{&facings};
    for (int i = 0; i < 40; ++i) {
        StepAnimation(player);
        AnimationFinished(player);
        StepDirectional(walker, i * 0.4f - 2.0f);
        DrawAnimationAt(player, i, i, 0.1f, 1.0f);
        DrawDirectional(walker, 5.0f, 5.0f);
    }
    FreeAnimation(animation);
    FreeDirectionalAnimation(facings);
}

void DrawDigits() {
    DividedGraphic digits;
    LoadDividedGraphic(digits, "f");
    // Draws a ten-digit number and a padded negative one, then cell indexes -1, 6 and so on up to
    // 125, one of them below zero.
    DrawNumber(1234567890, 500, 10, 12, digits, true);
    DrawNumberPadded(-5, 500, 10, 12, digits);
    for (int i = -1; i < 130; i += 7) DrawCell(digits, i, 1, 1);
    FreeDividedGraphic(digits);
}

void DrawMeters() {
    StretchMeter meter;
    LoadStretchMeter("f", meter);
    // Tries values below zero, at zero, within and above the maximum of 10, then a maximum of
    // zero.
    for (int value : {-5, 0, 3, 10, 99}) DrawStretchMeter(meter, 10, 10, value, 10);
    DrawStretchMeter(meter, 10, 10, 1, 0);
}

void PlayMusicThrough() {
    // Plays slot 0 from the music definition f and steps its fade-out 300 times.
    LoadMusic(0, "f");
    PlayMusic(0);
    StartMusicFadeOut(3);
    for (int i = 0; i < 300; ++i) StepMusicFade();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool prepared = false;
    if (!prepared) {
        Prepare();
        prepared = true;
    }
    if (size == 0) return 0;
    // Size is at least 1 here, so the body after the selector byte may be empty but its size never
    // underflows.
    const std::uint8_t* body = data + 1;
    const std::size_t bodySize = size - 1;
    // The selector byte picks which file named f the body replaces. The other f files keep what
    // earlier inputs wrote, so every loader below still runs on each input.
    switch (data[0] % 5) {
        case 0:
            WriteBytes("data/graphic/animation/f.txt", body, bodySize);
            break;
        case 1:
            WriteBytes("data/graphic/div/f.txt", body, bodySize);
            break;
        case 2:
            WriteBytes("data/indicator/stretchMeter/f.txt", body, bodySize);
            break;
        case 3:
            WriteBytes("data/audio/bgm/f.txt", body, bodySize);
            break;
        default: {
            // The body becomes the picture behind the known good layout g.txt and a plain picture
            // of the same name.
            WriteBytes("data/graphic/animation/g.png", body, bodySize);
            WriteBytes("data/graphic/plain/g.png", body, bodySize);
            PlainGraphic picture;
            LoadPlainGraphic(picture, "g");
            DrawPlainScaled(picture, 3.5f, 4.5f, 2.0);
            FreePlainGraphic(picture);
            PlayAnimations("g");
            break;
        }
    }
    PlayAnimations("f");
    DrawDigits();
    DrawMeters();
    PlayMusicThrough();
    // Music, sounds and pictures are released so that none of them carry into the next input.
    ResetMusic();
    ClearSoundEffects();
    KitFreeAllImages(0);
    return 0;
}
