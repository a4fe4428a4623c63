// Checking the media definitions: picture layouts against their pictures, music loop points
// against their music, stretch meters and the tutorial's page list.
#include <cstdint>

#include "check/check_format.h"
#include "check/check_formats.h"
#include "check/format_keys.h"
#include "media/graphics.h"
#include "media/media_formats.h"
#include "media/meters.h"
#include "media/sound_catalogue.h"
#include "ui/tutorial.h"

namespace {

// The five numbers of a layout's #DATA grid as read. CheckGrid may lower `cells` to the capacity,
// so the fit and load checks after it work with the lowered count.
struct Grid {
    int cells = 0, columns = 0, rows = 0, cellWidth = 0, cellHeight = 0;
};

// The five grid lines every layout starts with, and whether the game can cut such a grid. Their
// ranges are judged only once all five are numbers.
bool CheckGrid(DataCheck& check, const CheckedText& text, const FoundSection& data, Grid& grid,
               int capacity) {
    const auto cells = data.Whole("cell count");
    const auto columns = data.Whole("columns");
    const auto rows = data.Whole("rows");
    const auto width = data.Whole("cell width");
    const auto height = data.Whole("cell height");
    // On this early return `grid` keeps its zeros, so a layout with any grid line that is not a
    // number records 0 cells and never reaches the picture check.
    if (!cells || !columns || !rows || !width || !height) return false;
    grid = Grid{*cells, *columns, *rows, *width, *height};
    bool usable = ExpectRow(check, text, data, "cell count");
    // A count above the capacity is lowered to it and marks the grid usable, whatever ExpectRow
    // said of the count. With capacity 64 and 100 cells, grid.cells becomes 64 and only the four
    // rows below can still make the grid unusable.
    if (grid.cells > capacity) {
        grid.cells = capacity;
        usable = true;
    }
    // `&=` still calls ExpectRow for every row after a failure, so each bad row gets its own
    // report instead of the first one hiding the rest.
    usable &= ExpectRow(check, text, data, "columns");
    usable &= ExpectRow(check, text, data, "rows");
    usable &= ExpectRow(check, text, data, "cell width");
    usable &= ExpectRow(check, text, data, "cell height");
    return usable;
}

// The cut reaches no further than the picture: the columns and rows the cells fill.
bool CheckPictureFits(DataCheck& check, const CheckedText& text, const FoundSection& data,
                      const std::string& picture, const Grid& grid) {
    int width = 0, height = 0;
    // A failed size read is split into two messages: a file that exists but fails PictureSize's
    // PNG test, and a file that is not there at all.
    if (!PictureSize(check, picture, width, height)) {
        ReportAt(check, text, data.lines.tag,
                 FileExists(check, picture) ? picture + " is not a PNG picture"
                                            : "its picture " + picture + " is missing");
        return false;
    }
    // Only the columns and rows the cells fill need room. With 10 cells in 4 columns, usedColumns
    // = 4 and usedRows = (10 + 3) / 4 = 3. With 2 cells in 4 columns, usedColumns = 2 and usedRows
    // = 1. long long keeps the products with the cell sizes out of int overflow.
    const long long usedColumns = std::min(grid.columns, grid.cells);
    const long long usedRows = (static_cast<long long>(grid.cells) + grid.columns - 1) / grid.columns;
    // Both sides must fit, and a grid exactly the picture's size still fits.
    if (usedColumns * grid.cellWidth <= width && usedRows * grid.cellHeight <= height) return true;
    ReportAt(check, text, data.lines.tag,
             "the grid (" + std::to_string(usedColumns) + " x " + std::to_string(grid.cellWidth) + " by " +
                 std::to_string(usedRows) + " x " + std::to_string(grid.cellHeight) +
                 " pixels) is larger than " + picture + " (" + std::to_string(width) + " x " +
                 std::to_string(height) + ")");
    return false;
}

// "#DIR_DATA": the facings the images split into; the direction mode, or -1. The quadrant flag
// counts only with a direction count the game knows.
int CheckDirections(DataCheck& check, const CheckedText& text, int images) {
    // The section is read with the animation table's #DIR_DATA rules, and only its first find
    // counts.
    const std::vector<FoundSection> found =
        CheckSection(check, text, RulesOf(SectionOf(kAnimationFormat, "#DIR_DATA")));
    if (found.empty()) return -1;
    const FoundSection& dir = found.front();
    const auto count = dir.Whole("direction count");
    // A missing count, or one its row does not know, gives -1: the layout then has no usable
    // facings.
    if (!count || !dir.Rule("direction count").known(*count)) return -1;
    const auto quadrants = dir.Whole("quadrant flag");
    // The flag's range is reported, but the mode below only asks whether it is non-zero.
    if (quadrants) ExpectRow(check, text, dir, "quadrant flag");
    // A count of 0 means one facing, and the images are not split at all.
    if (*count == 0) return kOneDirection;
    // Fewer images than facings, and an uneven split, are both reported. Only the first makes the
    // facings unusable: 12 images over 8 facings are reported yet still give eight directions.
    if (images < *count || images % *count != 0)
        ReportAt(check, text, dir.Line("direction count"),
                 std::to_string(images) + " images do not split evenly into " + std::to_string(*count) +
                     " facings");
    if (images < *count) return -1;
    if (*count == 8) return kEightDirections;
    // Every other known count ends here, as quadrants or axes depending on the flag.
    return quadrants && *quadrants != 0 ? kFourQuadrants : kFourAxes;
}

// Milliseconds of an Ogg Vorbis file: its last granule position over its sample rate; -1 when
// the file is not one.
long long MusicLength(const std::string& bytes) {
    // Reads `size` bytes at `at` as a little-endian unsigned number, the byte order of Ogg
    // headers. Callers check the bounds before each read.
    auto little = [&](std::size_t at, int size) {
        std::uint64_t value = 0;
        for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    // The bytes must start with an Ogg page before any offset is read.
    if (bytes.size() < 64 || bytes.compare(0, 4, "OggS") != 0) return -1;
    // Byte 26 of an Ogg page header is its segment count, so the first packet begins after the 27
    // header bytes and that many lacing bytes. One segment puts it at 28.
    const std::size_t packet = 27 + static_cast<unsigned char>(bytes[26]);
    // The Vorbis identification packet starts with a 1 byte and "vorbis", and its sample rate sits
    // 12 bytes in. 16 bytes must be present to read it.
    if (packet + 16 > bytes.size() || bytes.compare(packet, 7, "\x01vorbis") != 0) return -1;
    const std::uint64_t rate = little(packet + 12, 4);
    // rfind always finds at least the page at offset 0, so `last` is never npos. The granule
    // position of that last page gives the stream's sample count.
    const std::size_t last = bytes.rfind("OggS");
    // A zero rate is refused here, before it could divide below.
    if (rate == 0 || last + 14 > bytes.size()) return -1;
    const std::uint64_t samples = little(last + 6, 8);
    // The cap also keeps samples * 1000 inside 64 bits. Example: 2,646,000 samples at 44,100 Hz
    // give 60,000 ms.
    if (samples > (std::uint64_t{1} << 40)) return -1;  // no music of ours lasts years
    return static_cast<long long>(samples * 1000 / rate);
}

}  // namespace

// insert's second member is true only when the path was new, so exactly one caller per path in a
// run gets true.
bool FirstLook(DataCheck& check, const std::string& path) {
    return check.checked.insert(path).second;
}

// Results are cached per path in check.layouts, so a layout named from many files is read and
// reported only once.
const LayoutInfo& CheckLayout(DataCheck& check, LayoutKind kind, const std::string& name) {
    const bool animation = kind == LayoutKind::Animation;
    const std::string folder = CheckFolder(animation ? kAnimationDirectory : kDividedGraphicDirectory);
    const std::string path = folder + name + ".txt";
    auto& slot = check.layouts[path];
    if (slot) return *slot;
    // The record is made before anything is read, so a missing or failing layout still stays
    // cached, with `found` or `loads` false.
    slot = std::make_unique<LayoutInfo>();
    LayoutInfo& info = *slot;
    const CheckedText& text = Text(check, path);
    info.found = text.found;
    if (!text.found) return info;
    const FormatTable<LayoutLoad> format = animation ? kAnimationFormat : kDividedFormat;
    // A divided picture's layout that holds #DIR_DATA twice is told so too.
    CheckTags(check, text, KeysOf(format).known, KeysOf(kAnimationFormat).readOnce);
    // The facings are read only from an animation that loads.
    const SectionRules dataRules = RulesOf(SectionOf(format, "#DATA"));
    // The walk covers only #DATA. When it stops at a missing required section, info keeps loads
    // false and cells 0.
    CheckedFile file = CheckFormat(check, text, {dataRules});
    if (!file.loads) return info;
    const FoundSection& data = file.First("#DATA");
    Grid grid;
    bool usable =
        CheckGrid(check, text, data, grid, animation ? kAnimationImageCapacity : kDividedCellCapacity);
    // A divided picture also needs columns × rows to hold every cell. For example, 4 columns by 2
    // rows hold 8, so 9 cells fail. Animations skip this test.
    if (!animation && usable && static_cast<long long>(grid.columns) * grid.rows < grid.cells) {
        ReportAt(check, text, data.Line("cell count"),
                 std::to_string(grid.columns) + " columns by " + std::to_string(grid.rows) +
                     " rows hold fewer than " + std::to_string(grid.cells) +
                     " cells: the picture does not load");
        usable = false;
    }
    if (animation) {
        // An animation's hold row must also be a whole number inside its range.
        if (!data.Inside("hold")) usable = false;
    }
    const bool fits = usable && CheckPictureFits(check, text, data, folder + name + ".png", grid);
    // An animation's picture is still checked and reported above, but only a divided picture's
    // load depends on the fit.
    info.loads = animation ? usable : fits;
    // This is the lowered count when the capacity was passed, and 0 when a grid line was not a
    // number.
    info.cells = grid.cells;
    // Facings are worked out only for a usable animation; divided pictures keep directionMode -1.
    if (animation && usable) info.directionMode = CheckDirections(check, text, grid.cells);
    return info;
}

void CheckLoopPoint(DataCheck& check, const std::string& name) {
    const std::string folder = CheckFolder(kMusicDirectory);
    const std::string path = folder + name + ".txt";
    if (!FirstLook(check, path)) return;
    const CheckedText& text = Text(check, path);
    if (!text.found) return;
    CheckTags(check, text, KeysOf(kLoopFormat));
    const CheckedFile file = CheckFormat(check, text, kLoopFormat);
    const FoundSection& data = file.First("#DATA");
    if (!data.Found()) return;
    // The music must sit beside the loop file, under the same name with .ogg.
    const std::optional<std::string> music = ReadBytes(check, folder + name + ".ogg");
    if (!music) {
        ReportAt(check, text, data.lines.tag, "no " + folder + name + ".ogg beside it");
        return;
    }
    const long long length = MusicLength(*music);
    if (length < 0) {
        ReportAt(check, text, data.lines.tag, folder + name + ".ogg is not Ogg Vorbis music");
        return;
    }
    // The format's first row is the loop point. Its upper bound is the music's last millisecond,
    // length - 1, so a 60,000 ms track allows up to 59,999. A zero-length track allows only 0.
    const LineRule& rule = *data.rows[0];
    if (const auto loop = data.Whole(rule.what))
        ExpectRange(check, text, data.Line(rule.what), rule.what, *loop,
                    static_cast<long long>(rule.range.low), length > 0 ? length - 1 : 0, rule.note);
}

void CheckMeterFile(DataCheck& check, const std::string& name) {
    const std::string path = CheckFolder(kStretchMeterDirectory) + name + ".txt";
    if (!FirstLook(check, path)) return;
    const CheckedText& text = Text(check, path);
    if (!text.found) return;
    CheckTags(check, text, KeysOf(kMeterFormat));
    CheckedFile file = CheckFormat(check, text, kMeterFormat);
    const FoundSection& data = file.First("#DATA");
    if (!data.Found()) return;
    // Names must be resolved before Resolved and Text are asked below.
    ResolveNames(check, text, file);
    // The meter takes its size from the frame, or from the bar when there is no frame.
    int width = 0, height = 0;
    bool sized = false;
    // The frame is tried first. The bar is tried only when the frame did not resolve or its size
    // could not be read. With neither, `sized` stays false and no room test runs.
    for (const char* picture : {"frame", "bar"})
        if (!sized && data.Resolved(picture))
            sized = PictureSize(check, CheckFolder(kPlainGraphicDirectory) + *data.Text(picture) + ".png",
                                width, height);
    // Once one margin is wrong the bar's room is not judged, nor are the margins after it.
    const char* sides[] = {"right margin", "bottom margin", "left margin", "top margin"};
    int margins[4] = {};
    bool all = true;
    for (int i = 0; i < 4; ++i) {
        const auto margin = data.Whole(sides[i]);
        all = all && margin && ExpectRow(check, text, data, sides[i]);
        // A value is stored even after a wrong margin, but `all` being false blocks the room test.
        if (margin) margins[i] = *margin;
    }
    // Right plus left must stay under the width, and bottom plus top under the height. A
    // 100-pixel-wide meter with right 50 and left 50 leaves no room. The report goes on the right
    // margin's line.
    if (sized && all && (margins[0] + margins[2] >= width || margins[1] + margins[3] >= height))
        ReportAt(check, text, data.Line("right margin"),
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
        // The line at index kTutorialPageCapacity is the first past the limit. It is reported
        // once, and the lines after it are not read.
        if (i == kTutorialPageCapacity) {
            ReportAt(check, text, i,
                     "the tutorial shows " + std::to_string(kTutorialPageCapacity) + " pages at most");
            break;
        }
        // Empty lines are reported and skipped, but still count toward the page capacity.
        if (text.lines[i].empty()) {
            ReportAt(check, text, i, "empty line: it names no page");
            continue;
        }
        // Only a name whose length passes is looked up as a plain picture.
        if (CheckTextLength(check, text, i, text.lines[i])) NamesPlainPicture(check, text, i, text.lines[i]);
    }
}
