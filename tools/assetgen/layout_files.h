// The small text files that tell the game how a picture is cut and how music loops.
#pragma once

#include <filesystem>
#include <string>

// How a picture is cut into equal cells, left to right, then top to bottom.
struct GridLayout {
    int cells = 1;
    int columns = 1;
    int rows = 1;
    int cellWidth = 0;
    int cellHeight = 0;
};

// How an animation plays its cells.
struct AnimationTiming {
    int hold = 6;     // frames each cell stays on screen
    int endMode = 1;  // 1 loops, 4 stops on the last cell
};

inline constexpr int kEndLoop = 1;
inline constexpr int kEndStop = 4;

// Each writer makes a "#DATA" file with CR LF line ends and labelled values (the game reads the
// number after the last "="), after one line of commentary naming `about`.
bool WriteDividedLayout(const std::filesystem::path& file, const std::string& about, const GridLayout& grid);
bool WriteAnimationLayout(const std::filesystem::path& file, const std::string& about, const GridLayout& grid,
                          const AnimationTiming& timing);
bool WriteLoopPoint(const std::filesystem::path& file, const std::string& about, int loopStartMs);
