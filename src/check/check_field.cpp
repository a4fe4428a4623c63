// Checking a field: its layers, dust and flash, and its wall map of 96 rows of 128 cells.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>

#include "actors/dust.h"
#include "check/check_formats.h"
#include "ground/collision_map.h"
#include "ground/field.h"

namespace {

void CheckLayers(DataCheck& check, const CheckedText& text, FieldSummary& summary) {
    int firstLine[2][kFieldLayerCount];
    for (auto& group : firstLine)
        for (int& line : group) line = -1;
    for (const Section& layer : EverySection(check, text, "#LAYER_DATA", 6)) {
        const auto group = IntAt(check, text, layer, 0);
        const auto index = IntAt(check, text, layer, 1);
        if (group) ExpectRange(check, text, LineOf(layer, 0), "group", *group, 0, 1, "0 bottom, 1 top");
        const bool placed = index && ExpectRange(check, text, LineOf(layer, 1), "layer index", *index, 0,
                                                 kFieldLayerCount - 1, "the layer is dropped");
        if (const auto picture = NameAt(check, text, layer, 2)) {
            if (IsNone(*picture))
                ReportAt(check, text, LineOf(layer, 2), "names no picture: the layer shows nothing");
            else
                NamesPlainPicture(check, text, LineOf(layer, 2), *picture);
        }
        if (const auto blend = IntAt(check, text, layer, 3))
            ExpectRange(check, text, LineOf(layer, 3), "blend", *blend, 0, 2, "0 none, 1 alpha, 2 additive");
        DecimalAt(check, text, layer, 4);
        DecimalAt(check, text, layer, 5);
        if (!group || !placed) continue;
        const int g = *group != 0 ? 1 : 0;
        int& first = firstLine[g][*index];
        if (first >= 0)
            ReportAt(check, text, layer.tag,
                     "replaces the layer of line " + std::to_string(first + 1) + " (same group and index)");
        else
            first = layer.tag;
        summary.layerInUse[g][*index] = true;
    }
}

void CheckFlash(DataCheck& check, const CheckedText& text) {
    const Section flash = FirstSection(check, text, "#TOP_FLASH_DATA", 5);
    if (const auto decay = IntAt(check, text, flash, 0))
        ExpectRange(check, text, LineOf(flash, 0), "flash decay", *decay, 1, 255,
                    "below 1 the flash never fades");
    const char* colours[] = {"red", "green", "blue"};
    for (int i = 0; i < 3; ++i)
        if (const auto colour = IntAt(check, text, flash, 1 + i))
            ExpectRange(check, text, LineOf(flash, 1 + i), colours[i], *colour, 0, 255);
    if (const auto blend = IntAt(check, text, flash, 4))
        ExpectRange(check, text, LineOf(flash, 4), "flash blend", *blend, 1, 2, "1 alpha, 2 additive");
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
    CheckTags(check, text, {"#LAYER_DATA", "#EFFECTDUST_DATA", "#TOP_FLASH_DATA"},
              {"#EFFECTDUST_DATA", "#TOP_FLASH_DATA"});
    CheckLayers(check, text, summary);
    const Section dust = FirstSection(check, text, "#EFFECTDUST_DATA", 1);
    if (const auto dustName = NameAt(check, text, dust, 0); dustName && !IsNone(*dustName))
        NamesDefinition(check, text, LineOf(dust, 0), *dustName, CheckFolder(kDustDirectory), "dust",
                        "#DATA");
    CheckFlash(check, text);
    CheckMap(check, name);
    return summary;
}
