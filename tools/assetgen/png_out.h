// Saving finished pictures into the data tree, with their layout files, and remembering them
// for the contact sheet.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "draw_kit.h"
#include "layout_files.h"

enum class PictureKind { Plain, Divided, Animation };

struct PictureRecord {
    PictureKind kind = PictureKind::Plain;
    std::string name;
    GridLayout grid;         // one cell the size of the picture for a plain graphic
    AnimationTiming timing;  // animations only
    std::filesystem::path file;
};

// Everything the pictures step wrote, in the order it wrote them.
struct PictureLog {
    std::filesystem::path dataDir;  // <game>/data
    std::vector<PictureRecord> pictures;
    std::vector<std::string> errors;
};

// A canvas sized for `grid`, all cells side by side in rows.
Canvas MakeGridCanvas(const GridLayout& grid);
// Runs `drawCell` once per cell with the origin moved to that cell's top-left corner and a
// clip to its bounds, so nothing one cell draws can leak into the next cell of the grid.
void DrawCells(Canvas& canvas, const GridLayout& grid, const std::function<void(cairo_t*, int)>& drawCell);

// Each saver writes graphic/<kind>/<name>.png (and .txt), records the picture and frees the canvas.
void SavePlain(PictureLog& log, const std::string& name, Canvas& canvas);
void SaveDivided(PictureLog& log, const std::string& name, Canvas& canvas, const GridLayout& grid);
void SaveAnimation(PictureLog& log, const std::string& name, Canvas& canvas, const GridLayout& grid,
                   const AnimationTiming& timing);
// A looping or once-only strip of `frames` square cells of `size` pixels, up to eight a row
// (longer strips fold into two rows), each drawn by `drawCell` with the origin at its middle.
void SaveCentredAnimation(PictureLog& log, const std::string& name, int frames, int size,
                          const AnimationTiming& timing, const std::function<void(cairo_t*, int)>& drawCell);
// An animation the game loads by direction: its layout file also says how many direction groups
// (0, 4 or 8) its cells are split into, each a run of cells in reading order (see facing_grid.h).
void SaveDirectionalAnimation(PictureLog& log, const std::string& name, Canvas& canvas,
                              const GridLayout& grid, const AnimationTiming& timing, int directions);
