// desktop_icons: draws the game's icon at every size a desktop looks for, into an icon theme
// folder.  Usage: desktop_icons FOLDER NAME  (writes FOLDER/hicolor/NxN/apps/NAME.png)
#include <cstdio>
#include <filesystem>
#include <string>

#include "draw_kit.h"
#include "game_icon.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: desktop_icons FOLDER NAME\n");
        return 2;
    }
    for (const int size : kDesktopIconSizes) {
        const std::string side = std::to_string(size);
        const std::filesystem::path folder =
            std::filesystem::path(argv[1]) / "hicolor" / (side + "x" + side) / "apps";
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        Canvas canvas = MakeCanvas(size, size);
        DrawGameIcon(canvas.cr, size);
        const std::string file = (folder / (std::string(argv[2]) + ".png")).string();
        const bool ok = cairo_surface_write_to_png(canvas.surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
        FreeCanvas(canvas);
        if (!ok) {
            std::fprintf(stderr, "desktop_icons: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
