// Checking the media definitions: picture layouts against their pictures, music loop points
// against their music, stretch meters and the tutorial's page list.
#include <cstdint>

#include "check/check_formats.h"
#include "media/graphics.h"
#include "media/meters.h"
#include "media/sound_catalogue.h"
#include "ui/tutorial.h"

namespace {

struct Grid {
    int cells = 0, columns = 0, rows = 0, cellWidth = 0, cellHeight = 0;
};

// The five grid lines every layout starts with, and whether the game can cut such a grid.
bool CheckGrid(DataCheck& check, const CheckedText& text, const Section& data, Grid& grid, int capacity) {
    const auto cells = IntAt(check, text, data, 0);
    const auto columns = IntAt(check, text, data, 1);
    const auto rows = IntAt(check, text, data, 2);
    const auto width = IntAt(check, text, data, 3);
    const auto height = IntAt(check, text, data, 4);
    if (!cells || !columns || !rows || !width || !height) return false;
    grid = Grid{*cells, *columns, *rows, *width, *height};
    bool usable = ExpectRange(check, text, LineOf(data, 0), "cell count", grid.cells, 1, capacity,
                              grid.cells > capacity ? "the rest are not cut" : "nothing can be cut");
    if (grid.cells > capacity) {
        grid.cells = capacity;
        usable = true;
    }
    usable &= ExpectRange(check, text, LineOf(data, 1), "columns", grid.columns, 1, 100000);
    usable &= ExpectRange(check, text, LineOf(data, 2), "rows", grid.rows, 1, 100000);
    usable &= ExpectRange(check, text, LineOf(data, 3), "cell width", grid.cellWidth, 1, 100000);
    usable &= ExpectRange(check, text, LineOf(data, 4), "cell height", grid.cellHeight, 1, 100000);
    return usable;
}

// The cut reaches no further than the picture: the columns and rows the cells fill.
bool CheckPictureFits(DataCheck& check, const CheckedText& text, const Section& data,
                      const std::string& picture, const Grid& grid) {
    int width = 0, height = 0;
    if (!PictureSize(check, picture, width, height)) {
        ReportAt(check, text, data.tag,
                 FileExists(check, picture) ? picture + " is not a PNG picture"
                                            : "its picture " + picture + " is missing");
        return false;
    }
    const long long usedColumns = std::min(grid.columns, grid.cells);
    const long long usedRows = (static_cast<long long>(grid.cells) + grid.columns - 1) / grid.columns;
    if (usedColumns * grid.cellWidth <= width && usedRows * grid.cellHeight <= height) return true;
    ReportAt(check, text, data.tag,
             "the grid (" + std::to_string(usedColumns) + " x " + std::to_string(grid.cellWidth) + " by " +
                 std::to_string(usedRows) + " x " + std::to_string(grid.cellHeight) +
                 " pixels) is larger than " + picture + " (" + std::to_string(width) + " x " +
                 std::to_string(height) + ")");
    return false;
}

// "#DIR_DATA": the facings the images split into; the direction mode, or -1.
int CheckDirections(DataCheck& check, const CheckedText& text, int images) {
    const Section dir = FirstSection(check, text, "#DIR_DATA", 2);
    if (!dir.Found()) return -1;
    const auto count = IntAt(check, text, dir, 0);
    const auto quadrants = IntAt(check, text, dir, 1);
    if (!count) return -1;
    if (*count != 0 && *count != 4 && *count != 8) {
        ReportAt(check, text, LineOf(dir, 0),
                 "direction count " + std::to_string(*count) +
                     " is not 0, 4 or 8: the animation does not load with facings");
        return -1;
    }
    if (quadrants) ExpectRange(check, text, LineOf(dir, 1), "quadrant flag", *quadrants, 0, 1);
    if (*count == 0) return kOneDirection;
    if (images < *count || images % *count != 0)
        ReportAt(check, text, LineOf(dir, 0),
                 std::to_string(images) + " images do not split evenly into " + std::to_string(*count) +
                     " facings");
    if (images < *count) return -1;
    if (*count == 8) return kEightDirections;
    return quadrants && *quadrants != 0 ? kFourQuadrants : kFourAxes;
}

// Milliseconds of an Ogg Vorbis file: its last granule position over its sample rate; -1 when
// the file is not one.
long long MusicLength(const std::string& bytes) {
    auto little = [&](std::size_t at, int size) {
        std::uint64_t value = 0;
        for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    if (bytes.size() < 64 || bytes.compare(0, 4, "OggS") != 0) return -1;
    const std::size_t packet = 27 + static_cast<unsigned char>(bytes[26]);
    if (packet + 16 > bytes.size() || bytes.compare(packet, 7, "\x01vorbis") != 0) return -1;
    const std::uint64_t rate = little(packet + 12, 4);
    const std::size_t last = bytes.rfind("OggS");
    if (rate == 0 || last + 14 > bytes.size()) return -1;
    const std::uint64_t samples = little(last + 6, 8);
    if (samples > (std::uint64_t{1} << 40)) return -1;  // no music of ours lasts years
    return static_cast<long long>(samples * 1000 / rate);
}

}  // namespace

bool FirstLook(DataCheck& check, const std::string& path) {
    return check.checked.insert(path).second;
}

const LayoutInfo& CheckLayout(DataCheck& check, LayoutKind kind, const std::string& name) {
    const bool animation = kind == LayoutKind::Animation;
    const std::string folder = CheckFolder(animation ? kAnimationDirectory : kDividedGraphicDirectory);
    const std::string path = folder + name + ".txt";
    auto& slot = check.layouts[path];
    if (slot) return *slot;
    slot = std::make_unique<LayoutInfo>();
    LayoutInfo& info = *slot;
    const CheckedText& text = Text(check, path);
    info.found = text.found;
    if (!text.found) return info;
    CheckTags(check, text,
              animation ? std::vector<std::string>{"#DATA", "#DIR_DATA"} : std::vector<std::string>{"#DATA"},
              {"#DATA", "#DIR_DATA"});
    const Section data = FirstSection(check, text, "#DATA", animation ? 7 : 5);
    if (!data.Found()) {
        ReportAt(check, text, 0, "no #DATA: the picture does not load");
        return info;
    }
    Grid grid;
    bool usable =
        CheckGrid(check, text, data, grid, animation ? kAnimationImageCapacity : kDividedCellCapacity);
    if (!animation && usable && static_cast<long long>(grid.columns) * grid.rows < grid.cells) {
        ReportAt(check, text, LineOf(data, 0),
                 std::to_string(grid.columns) + " columns by " + std::to_string(grid.rows) +
                     " rows hold fewer than " + std::to_string(grid.cells) +
                     " cells: the picture does not load");
        usable = false;
    }
    if (animation) {
        const auto hold = IntAt(check, text, data, 5);
        const auto endMode = IntAt(check, text, data, 6);
        if (!hold || !ExpectRange(check, text, LineOf(data, 5), "hold", *hold, 1, 1000000,
                                  "an animation with no hold does not load"))
            usable = false;
        if (endMode && *endMode != kEndLoop && *endMode != kEndStopOnLast)
            ReportAt(check, text, LineOf(data, 6),
                     "end mode " + std::to_string(*endMode) +
                         " is neither 1 (loop) nor 4 (stop on the last image)");
    }
    const bool fits = usable && CheckPictureFits(check, text, data, folder + name + ".png", grid);
    info.loads = animation ? usable : fits;
    info.cells = grid.cells;
    if (animation && usable) info.directionMode = CheckDirections(check, text, grid.cells);
    return info;
}

void CheckLoopPoint(DataCheck& check, const std::string& name) {
    const std::string folder = CheckFolder(kMusicDirectory);
    const std::string path = folder + name + ".txt";
    if (!FirstLook(check, path)) return;
    const CheckedText& text = Text(check, path);
    if (!text.found) return;
    CheckTags(check, text, {"#DATA"}, {"#DATA"});
    const Section data = FirstSection(check, text, "#DATA", 1);
    if (!data.Found()) {
        ReportAt(check, text, 0, "no #DATA: the music loops from its beginning");
        return;
    }
    const auto loop = IntAt(check, text, data, 0);
    const std::optional<std::string> music = ReadBytes(check, folder + name + ".ogg");
    if (!music) {
        ReportAt(check, text, data.tag, "no " + folder + name + ".ogg beside it");
        return;
    }
    const long long length = MusicLength(*music);
    if (length < 0) {
        ReportAt(check, text, data.tag, folder + name + ".ogg is not Ogg Vorbis music");
        return;
    }
    if (loop)
        ExpectRange(check, text, LineOf(data, 0), "loop start (ms)", *loop, 0, length > 0 ? length - 1 : 0,
                    "it must lie inside the music");
}

void CheckMeterFile(DataCheck& check, const std::string& name) {
    const std::string path = CheckFolder(kStretchMeterDirectory) + name + ".txt";
    if (!FirstLook(check, path)) return;
    const CheckedText& text = Text(check, path);
    if (!text.found) return;
    CheckTags(check, text, {"#DATA"}, {"#DATA"});
    const Section data = FirstSection(check, text, "#DATA", 7);
    if (!data.Found()) {
        ReportAt(check, text, 0, "no #DATA: the meter shows nothing");
        return;
    }
    const auto frame = NameAt(check, text, data, 0);
    const auto bar = NameAt(check, text, data, 1);
    int width = 0, height = 0;
    bool sized = false;
    if (frame && !IsNone(*frame) && NamesPlainPicture(check, text, LineOf(data, 0), *frame))
        sized = PictureSize(check, CheckFolder(kPlainGraphicDirectory) + *frame + ".png", width, height);
    if (bar && NamesPlainPicture(check, text, LineOf(data, 1), *bar) && !sized)
        sized = PictureSize(check, CheckFolder(kPlainGraphicDirectory) + *bar + ".png", width, height);
    const char* sides[] = {"right margin", "bottom margin", "left margin", "top margin"};
    int margins[4] = {};
    bool all = true;
    for (int i = 0; i < 4; ++i) {
        const auto margin = IntAt(check, text, data, 2 + i);
        all = all && margin && ExpectRange(check, text, LineOf(data, 2 + i), sides[i], *margin, 0, 100000);
        if (margin) margins[i] = *margin;
    }
    if (const auto direction = IntAt(check, text, data, 6))
        ExpectRange(check, text, LineOf(data, 6), "direction", *direction, kFillRightward, kFillUpward);
    if (sized && all && (margins[0] + margins[2] >= width || margins[1] + margins[3] >= height))
        ReportAt(check, text, LineOf(data, 2),
                 "the margins leave no room for the bar inside the " + std::to_string(width) + " x " +
                     std::to_string(height) + " meter");
}

void CheckTutorialPages(DataCheck& check) {
    const std::string path = CheckFolder(kTutorialDirectory) + "pageList.txt";
    if (!FirstLook(check, path)) return;
    const CheckedText& text = Text(check, path);
    if (!text.found) {
        Report(check, path, 1, "missing: the tutorial has no pages");
        return;
    }
    for (int i = 0; i < static_cast<int>(text.lines.size()); ++i) {
        if (i == kTutorialPageCapacity) {
            ReportAt(check, text, i,
                     "the tutorial shows " + std::to_string(kTutorialPageCapacity) + " pages at most");
            break;
        }
        if (text.lines[i].empty()) {
            ReportAt(check, text, i, "empty line: it names no page");
            continue;
        }
        if (CheckTextLength(check, text, i, text.lines[i])) NamesPlainPicture(check, text, i, text.lines[i]);
    }
}
