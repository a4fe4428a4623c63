// Which of SDL's video drivers are worth trying. SDL tries each it was built with in turn, and
// trying Wayland where no Wayland server can be reached makes the Wayland library print
// "error: XDG_RUNTIME_DIR is invalid or not set in the environment." on the player's terminal,
// even when the game then opens its window on X11 or fails for a reason of its own.
#pragma once

#include <string>
#include <vector>

// Whether a Wayland client could find a server, by the rules the Wayland library connects by:
// a socket handed over in WAYLAND_SOCKET, a WAYLAND_DISPLAY that is a path, or the socket
// named by WAYLAND_DISPLAY (else "wayland-0") in an absolute XDG_RUNTIME_DIR. Null when unset.
bool WaylandMayAnswer(const char* waylandSocket, const char* waylandDisplay, const char* runtimeDir);

// The list for SDL's video driver setting: `drivers` in their order, without "wayland".
std::string DriversWithoutWayland(const std::vector<std::string>& drivers);
