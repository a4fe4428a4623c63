// Leaving Wayland out of SDL's video drivers when no Wayland server can answer.
#include "kit/sdl/video_driver_choice.h"

#include <sys/stat.h>

namespace {
bool Set(const char* value) {
    // A null string and an empty one both count as unset.
    return value != nullptr && value[0] != '\0';
}

bool Exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}
}  // namespace

bool WaylandMayAnswer(const char* waylandSocket, const char* waylandDisplay, const char* runtimeDir) {
    if (Set(waylandSocket)) return true;
    const std::string name = Set(waylandDisplay) ? waylandDisplay : "wayland-0";
    // An absolute WAYLAND_DISPLAY is checked as it stands, and the runtime directory is not
    // consulted.
    if (name[0] == '/') return Exists(name);
    if (!Set(runtimeDir) || runtimeDir[0] != '/') return false;
    // For example, runtimeDir "/run/user/1000" with the name "wayland-0" checks
    // "/run/user/1000/wayland-0".
    return Exists(std::string(runtimeDir) + "/" + name);
}

std::string DriversWithoutWayland(const std::vector<std::string>& drivers) {
    std::string list;
    for (const std::string& driver : drivers) {
        if (driver == "wayland") continue;
        // Comma-separated, in order: {"wayland","x11","kmsdrm"} gives "x11,kmsdrm". A list holding
        // only "wayland" gives an empty string.
        if (!list.empty()) list += ',';
        list += driver;
    }
    return list;
}
