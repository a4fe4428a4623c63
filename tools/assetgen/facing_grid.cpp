// The layout of the game's eight-way animations.
#include "facing_grid.h"

#include "png_out.h"

double FacingOfRow(int row) {
    return row * kPi / 4;
}

GridLayout FacingGrid(int frames, int cellWidth, int cellHeight) {
    return GridLayout{kFacings * frames, frames, kFacings, cellWidth, cellHeight};
}

Canvas DrawFacingGrid(const GridLayout& grid,
                      const std::function<void(cairo_t*, double facing, double phase)>& draw) {
    Canvas canvas = MakeGridCanvas(grid);
    // Taken from the columns, which equal the frame count for any grid made by FacingGrid.
    const int frames = grid.columns;
    DrawCells(canvas, grid, [&](cairo_t* cr, int i) {
        cairo_translate(cr, grid.cellWidth / 2.0, grid.cellHeight / 2.0);
        // Cells come in reading order, so i / frames is the row and i % frames the column: with 4
        // frames, cell 9 is row 2, facing π/2, at phase 0.25.
        draw(cr, FacingOfRow(i / frames), static_cast<double>(i % frames) / frames);
    });
    return canvas;
}
