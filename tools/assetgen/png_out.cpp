// Saving finished pictures into the data tree, with their layout files, and remembering them
// for the contact sheet.
#include "png_out.h"

#include <cstdio>

// The canvas is one cell wide per column and one cell high per row, so a grid of 3 columns by 2
// rows of 32-pixel cells makes a 96 x 64 canvas.
Canvas MakeGridCanvas(const GridLayout& grid) {
    return MakeCanvas(grid.columns * grid.cellWidth, grid.rows * grid.cellHeight);
}

void DrawCells(Canvas& canvas, const GridLayout& grid, const std::function<void(cairo_t*, int)>& drawCell) {
    for (int i = 0; i < grid.cells; ++i) {
        cairo_t* cr = canvas.cr;
        // Saving and restoring around each cell undoes this cell's translate and clip, so the
        // offsets and clips never pile up from one cell to the next.
        cairo_save(cr);
        // Cells fill rows in reading order. With 5 columns, cell 7 goes to column 7 % 5 = 2 and
        // row 7 / 5 = 1.
        cairo_translate(cr, (i % grid.columns) * grid.cellWidth, (i / grid.columns) * grid.cellHeight);
        cairo_rectangle(cr, 0, 0, grid.cellWidth, grid.cellHeight);
        cairo_clip(cr);
        cairo_new_path(cr);
        drawCell(cr, i);
        cairo_restore(cr);
    }
}

void SaveCentredAnimation(PictureLog& log, const std::string& name, int frames, int size,
                          const AnimationTiming& timing, const std::function<void(cairo_t*, int)>& drawCell) {
    // Up to eight frames stay on one row, and longer strips fold into two rows. For 11 frames,
    // columns is (11 + 1) / 2 = 6 and rows is (11 + 5) / 6 = 2, which leaves the last cell empty.
    const int columns = frames <= 8 ? frames : (frames + 1) / 2;
    const GridLayout grid{frames, columns, (frames + columns - 1) / columns, size, size};
    Canvas canvas = MakeGridCanvas(grid);
    DrawCells(canvas, grid, [&](cairo_t* cr, int i) {
        // DrawCells has already moved the origin to the cell's corner, and this moves it on to the
        // cell's middle. For a size of 64 that is (32, 32), so drawCell draws around (0, 0).
        cairo_translate(cr, size / 2.0, size / 2.0);
        drawCell(cr, i);
    });
    SaveAnimation(log, name, canvas, grid, timing);
}

namespace {

// Picks the folder under graphic/ for each kind. A value outside the three listed kinds falls back
// to the plain folder.
const char* KindFolder(PictureKind kind) {
    switch (kind) {
        case PictureKind::Plain:
            return "plain";
        case PictureKind::Divided:
            return "div";
        case PictureKind::Animation:
            return "animation";
    }
    return "plain";
}

// Folder creation errors are ignored, so a failure there shows up as the PNG write failing. The
// canvas is freed on every path, so callers must not use it after any saver.
void Save(PictureLog& log, PictureRecord record, Canvas& canvas) {
    std::filesystem::path folder = log.dataDir / "graphic" / KindFolder(record.kind);
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    record.file = folder / (record.name + ".png");
    // The flush makes any pending drawing reach the surface before it is written out.
    cairo_surface_flush(canvas.surface);
    if (cairo_surface_write_to_png(canvas.surface, record.file.c_str()) != CAIRO_STATUS_SUCCESS) {
        log.errors.push_back("cannot write " + record.file.string());
    }
    std::filesystem::path text = folder / (record.name + ".txt");
    std::string about = record.name + ": " + std::to_string(record.grid.cells) + " cells of " +
                        std::to_string(record.grid.cellWidth) + " x " +
                        std::to_string(record.grid.cellHeight);
    // Plain pictures get no layout file, so `written` stays true for them.
    bool written = true;
    if (record.kind == PictureKind::Divided) written = WriteDividedLayout(text, about, record.grid);
    if (record.kind == PictureKind::Animation) {
        written = WriteAnimationLayout(text, about, record.grid, record.timing);
    }
    if (!written) log.errors.push_back("cannot write " + text.string());
    // The picture is recorded even when a write failed, so the contact sheet later tries to read
    // it back and reports the file it cannot read.
    log.pictures.push_back(record);
    FreeCanvas(canvas);
}

}  // namespace

void SavePlain(PictureLog& log, const std::string& name, Canvas& canvas) {
    PictureRecord record;
    record.kind = PictureKind::Plain;
    record.name = name;
    record.grid = GridLayout{1, 1, 1, canvas.width, canvas.height};
    Save(log, record, canvas);
}

void SaveDivided(PictureLog& log, const std::string& name, Canvas& canvas, const GridLayout& grid) {
    PictureRecord record;
    record.kind = PictureKind::Divided;
    record.name = name;
    record.grid = grid;
    Save(log, record, canvas);
}

void SaveAnimation(PictureLog& log, const std::string& name, Canvas& canvas, const GridLayout& grid,
                   const AnimationTiming& timing) {
    PictureRecord record;
    record.kind = PictureKind::Animation;
    record.name = name;
    record.grid = grid;
    record.timing = timing;
    Save(log, record, canvas);
}

void SaveDirectionalAnimation(PictureLog& log, const std::string& name, Canvas& canvas,
                              const GridLayout& grid, const AnimationTiming& timing, int directions) {
    // SaveAnimation must run first, because it writes the layout file that the direction section
    // is then appended to. Opening in "ab" mode keeps what it wrote.
    SaveAnimation(log, name, canvas, grid, timing);
    std::filesystem::path file = log.dataDir / "graphic" / "animation" / (name + ".txt");
    std::FILE* out = std::fopen(file.c_str(), "ab");
    if (!out) {
        log.errors.push_back("cannot extend " + file.string());
        return;
    }
    if (directions == 0) {
        std::fprintf(out, "One direction: every cell is shown whichever way it faces.\r\n");
    } else {
        std::fprintf(out, "Cells are split into direction groups, in rows: right, then clockwise.\r\n");
    }
    std::fprintf(out, "#DIR_DATA\r\ndirections  = %d\r\nquadrants   = 0\r\n", directions);
    if (std::fclose(out) != 0) log.errors.push_back("cannot write " + file.string());
}
