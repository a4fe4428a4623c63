// Where a window opens on the desktop: the largest client area of the screen's shape that fits
// the part of the desktop the panels leave free, with the window's own borders around it.
#pragma once

struct DesktopArea {
    int x = 0, y = 0, width = 0, height = 0;
};

// What the window system draws around a window's client area (title bar, frame).
struct WindowBorders {
    int top = 0, left = 0, bottom = 0, right = 0;
};

struct WindowFit {
    DesktopArea client;  // where the client area goes and its size
    bool placed = true;  // false: the window system centres it (the desktop is unknown)
};

// The client area for a window on `usable`: 4:3, as large as fits once `borders` are added,
// centred. A desktop that reports no size, or one too small to show half the screen, keeps the
// screen's own 1024 x 768 and leaves the placing to the window system.
WindowFit FitWindow(const DesktopArea& usable, const WindowBorders& borders);
