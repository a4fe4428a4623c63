/*
 * Turns a renderer setting into a RendererChoice, spots an OpenGL renderer string that names a
 * processor rasteriser, and checks a device directory for graphics nodes.
 */
#include "kit/sdl/renderer_choice.h"

#include <strings.h>

#include <cctype>
#include <filesystem>
#include <string>

namespace {
std::string Lowered(const char* text) {
    std::string out = text;
    // The cast to unsigned char matters: std::tolower on a negative char is undefined.
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

RendererChoice RendererChoiceFrom(const char* setting) {
    if (setting == nullptr) return RendererChoice::Automatic;
    // strcasecmp lets "Software" or "ACCELERATED" match too.
    if (strcasecmp(setting, "software") == 0) return RendererChoice::Software;
    if (strcasecmp(setting, "accelerated") == 0) return RendererChoice::Accelerated;
    return RendererChoice::Automatic;
}

bool IsProcessorRasteriser(const char* glRenderer) {
    if (glRenderer == nullptr) return false;
    const std::string name = Lowered(glRenderer);
    // A substring match on the lowered name: "Software Rasterizer" becomes "software rasterizer"
    // and matches.
    for (const char* rasteriser : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (name.find(rasteriser) != std::string::npos) return true;
    return false;
}

bool HasGraphicsDevice(const std::string& devices) {
    namespace fs = std::filesystem;
    std::error_code error;
    // The error_code overloads never throw, so a path that is missing or cannot be read just
    // counts as absent.
    for (const char* node : {"/nvidiactl", "/dxg"})
        if (fs::exists(devices + node, error)) return true;
    // Iteration stops at the first error (for example, no dri directory), which leaves the answer
    // false.
    for (fs::directory_iterator it(devices + "/dri", error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with("card") || name.starts_with("renderD")) return true;
    }
    return false;
}
