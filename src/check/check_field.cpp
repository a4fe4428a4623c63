// Checking a field: its layers, dust and flash, and its wall map of 96 rows of 128 cells.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>

#include "check/check_format.h"
#include "check/check_formats.h"
#include "check/format_keys.h"
#include "ground/collision_map.h"
#include "ground/field.h"
#include "ground/field_format.h"

namespace {

// A later layer for the same group and index replaces an earlier one; a layer placed at all
// is one the scripts may address.
void CheckLayers(DataCheck& check, const CheckedText& text, CheckedFile& file, FieldSummary& summary) {
    int firstLine[2][kFieldLayerCount];
    for (auto& group : firstLine)
        for (int& line : group) line = -1;
    for (const FoundSection& layer : file.Every("#LAYER_DATA")) {
        const auto group = layer.Whole("group");
        const auto index = layer.Whole("layer index");
        if (!group || !layer.Inside("layer index")) continue;
        const int g = *group != 0 ? 1 : 0;
        int& first = firstLine[g][*index];
        if (first >= 0)
            ReportAt(check, text, layer.lines.tag,
                     "replaces the layer of line " + std::to_string(first + 1) + " (same group and index)");
        else
            first = layer.lines.tag;
        summary.layerInUse[g][*index] = true;
    }
}

// One row of the map: numbers split at commas (runs of commas are one), each 0 or 1. The
// first fault of a row is reported.
void CheckMapRow(DataCheck& check, const CheckedText& map, int row) {
    std::istringstream in(map.lines[row]);
    int cells = 0;
    bool faulted = false;
    for (std::string piece; std::getline(in, piece, ',');) {
        if (piece.empty()) continue;
        ++cells;
        if (faulted) continue;
        const auto first = piece.find_first_not_of(" \t");
        const auto last = piece.find_last_not_of(" \t");
        const std::string number = first == std::string::npos ? "" : piece.substr(first, last - first + 1);
        char* end = nullptr;
        errno = 0;
        const long long value = std::strtoll(number.c_str(), &end, 10);
        if (number.empty() || *end != '\0' || errno == ERANGE) {
            ReportAt(check, map, row,
                     "cell " + std::to_string(cells) + ": " + Quoted(piece) + " is not a number");
            faulted = true;
        } else if (value != 0 && value != kWallCell) {
            ReportAt(
                check, map, row,
                "cell " + std::to_string(cells) + " holds " + std::to_string(value) + " (0 open, 1 wall)");
            faulted = true;
        }
    }
    if (cells != kMapColumns)
        ReportAt(check, map, row,
                 "row has " + std::to_string(cells) + " cells, not " + std::to_string(kMapColumns) +
                     (cells < kMapColumns ? ": the rest of the row stays open"
                                          : ": the cells past the last column are dropped"));
}

void CheckMap(DataCheck& check, const std::string& name) {
    const std::string path = kFieldFolder + name + ".matData";
    const CheckedText& map = Text(check, path);
    // A field without a map is open ground: a show's backdrop needs none (a stage's field is
    // asked for one where the stage names it).
    if (!map.found) return;
    const int rows = static_cast<int>(map.lines.size());
    for (int row = 0; row < rows && row < kMapRows; ++row) CheckMapRow(check, map, row);
    if (rows < kMapRows)
        ReportAt(check, map, rows - 1,
                 "the map has " + std::to_string(rows) + " rows, not " + std::to_string(kMapRows) +
                     ": the game repeats the last one down to the bottom");
    else if (rows > kMapRows)
        ReportAt(check, map, kMapRows,
                 "the map has " + std::to_string(rows) + " rows; the game reads " + std::to_string(kMapRows) +
                     " and no more");
}

}  // namespace

const FieldSummary& CheckFieldFile(DataCheck& check, const std::string& name) {
    auto& slot = check.fields[name];
    if (slot) return *slot;
    slot = std::make_unique<FieldSummary>();
    FieldSummary& summary = *slot;
    const CheckedText& text = Text(check, kFieldFolder + name + ".txt");
    if (!text.found) return summary;
    summary.loads = true;
    CheckTags(check, text, KeysOf(kFieldFormat));
    CheckedFile file = CheckFormat(check, text, kFieldFormat);
    ResolveNames(check, text, file);
    CheckLayers(check, text, file, summary);
    CheckMap(check, name);
    return summary;
}
