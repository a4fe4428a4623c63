// The small text files that tell the game how a picture is cut and how music loops.
#include "layout_files.h"

#include <cstdio>
#include <vector>

namespace {

struct Line {
    const char* label;
    int value;
};

bool WriteTagged(const std::filesystem::path& file, const std::string& about,
                 const std::vector<Line>& lines) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return false;
    // The loader skips everything before the tag, so the first line can say what this is.
    std::fprintf(out, "%s (made by tools/assetgen)\r\n#DATA\r\n", about.c_str());
    for (const Line& line : lines) std::fprintf(out, "%-12s= %d\r\n", line.label, line.value);
    return std::fclose(out) == 0;
}

std::vector<Line> GridLines(const GridLayout& grid) {
    return {{"cells", grid.cells},
            {"columns", grid.columns},
            {"rows", grid.rows},
            {"cell width", grid.cellWidth},
            {"cell height", grid.cellHeight}};
}

}  // namespace

bool WriteDividedLayout(const std::filesystem::path& file, const std::string& about, const GridLayout& grid) {
    return WriteTagged(file, about, GridLines(grid));
}

bool WriteAnimationLayout(const std::filesystem::path& file, const std::string& about, const GridLayout& grid,
                          const AnimationTiming& timing) {
    std::vector<Line> lines = GridLines(grid);
    lines.push_back({"hold", timing.hold});
    lines.push_back({"end mode", timing.endMode});
    return WriteTagged(file, about, lines);
}

bool WriteLoopPoint(const std::filesystem::path& file, const std::string& about, int loopStartMs) {
    return WriteTagged(file, about, {{"loop ms", loopStartMs}});
}
