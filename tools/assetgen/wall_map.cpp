// Measuring a field's wall map from its obstacles as drawn, and writing it as the game reads it.
#include "wall_map.h"

#include <cstdint>
#include <fstream>
#include <string>

std::vector<int> MeasureWalls(Canvas& canvas) {
    // Flush so that any drawing cairo still holds back reaches the pixel buffer before it is read
    // directly.
    cairo_surface_flush(canvas.surface);
    const unsigned char* data = cairo_image_surface_get_data(canvas.surface);
    const int stride = cairo_image_surface_get_stride(canvas.surface);
    std::vector<int> cells(kWallColumns * kWallRows, 0);
    for (int cx = 0; cx < kWallColumns; ++cx) {
        for (int cy = 0; cy < kWallRows; ++cy) {
            int drawn = 0;
            for (int y = cy * kWallCellSize; y < (cy + 1) * kWallCellSize; ++y) {
                // Rows lie `stride` bytes apart, which can be more than four bytes per pixel. Each
                // pixel is read as a 32-bit word, and its top byte is taken as alpha.
                const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
                for (int x = cx * kWallCellSize; x < (cx + 1) * kWallCellSize; ++x)
                    drawn += (row[x] >> 24) >= 128;
            }
            // The cell is a wall when at least half of its 8×8 pixels count as drawn. With 32 of
            // 64 drawn, 64 >= 64 makes it a wall; with 31 it is not.
            cells[cx * kWallRows + cy] = drawn * 2 >= kWallCellSize * kWallCellSize ? 1 : 0;
        }
    }
    return cells;
}

bool WriteWallMap(const std::filesystem::path& file, const std::vector<int>& cells) {
    std::error_code ignored;
    // A failure to create the folder is ignored here and shows up later as the stream failing.
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream out(file, std::ios::binary);
    for (int cy = 0; cy < kWallRows; ++cy) {
        std::string line;
        for (int cx = 0; cx < kWallColumns; ++cx) {
            if (cx > 0) line += ',';
            // Cells are stored column by column but written out row by row.
            line += cells[cx * kWallRows + cy] == 1 ? '1' : '0';
        }
        out << line << "\r\n";
    }
    return static_cast<bool>(out);
}
