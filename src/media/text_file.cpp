// The tagged text format: finding section tags and turning value lines into numbers and names.
#include "media/text_file.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kit/kit.h"

namespace {

// The last non-empty piece of `text` between `separator`s (the whole text when there is none;
// empty pieces do not count, so "=7=" gives "7"). Writes the piece into `piece`.
void LastPiece(const char* text, char separator, char* piece, std::size_t pieceSize) {
    // The piece kept is the last non-empty one seen, and it starts as an empty piece at the text's
    // start. A text of separators only, or an empty text, therefore gives an empty piece. For
    // example, "a=b=" closes "a" and then "b", and the trailing empty piece does not replace "b".
    const char* bestStart = text;
    std::size_t bestLength = 0;
    const char* start = text;
    for (const char* p = text;; ++p) {
        if (*p == separator || *p == '\0') {
            if (p > start) {
                bestStart = start;
                bestLength = static_cast<std::size_t>(p - start);
            }
            if (*p == '\0') break;
            start = p + 1;
        }
    }
    // A piece longer than the buffer is cut so that its terminating zero still fits.
    if (bestLength >= pieceSize) bestLength = pieceSize - 1;
    std::memcpy(piece, bestStart, bestLength);
    piece[bestLength] = '\0';
}

// Text to integer as the C library reads it (spaces, sign, digits), kept inside 32 bits.
int TextToInt(const char* text) {
    errno = 0;
    // strtoll skips leading spaces and reads as far as the digits go, so "abc" gives 0.
    // Out-of-range text saturates at the long long limits before the clamp. For example,
    // "99999999999" becomes INT_MAX.
    long long value = std::strtoll(text, nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// Text to decimal; values no 32-bit float can hold (and "nan") read as 0 rather than poisoning
// every position they touch.
float TextToDecimal(const char* text) {
    double value = std::strtod(text, nullptr);
    // A finite double beyond FLT_MAX, such as "1e39", would turn into infinity when cast to float,
    // so it also reads as 0.
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) return 0.0f;
    return static_cast<float>(value);
}

// Splits at every `separator`, dropping empty pieces; returns how many pieces were stored.
int SplitPieces(const char* text, char separator, char pieces[][kLineSize], int capacity) {
    int count = 0;
    const char* start = text;
    // The capacity is checked before each character, so text beyond the last stored piece is never
    // looked at. For example, "1,,2,3" with capacity 2 stores "1" and "2".
    for (const char* p = text; count < capacity; ++p) {
        if (*p == separator || *p == '\0') {
            if (p > start) {
                std::size_t length = static_cast<std::size_t>(p - start);
                std::memcpy(pieces[count], start, length);
                pieces[count][length] = '\0';
                ++count;
            }
            if (*p == '\0') break;
            start = p + 1;
        }
    }
    return count;
}

}  // namespace

TextFile::TextFile(TextFile&& other) noexcept : handle(other.handle) {
    // The source's handle goes to 0 so that only one record closes the file.
    other.handle = 0;
    std::memcpy(line, other.line, sizeof line);
}

TextFile& TextFile::operator=(TextFile&& other) noexcept {
    if (this != &other) {
        // The file held before the move is closed first so that its handle is not lost.
        CloseTextFile(*this);
        handle = other.handle;
        other.handle = 0;
        std::memcpy(line, other.line, sizeof line);
    }
    return *this;
}

TextFile::~TextFile() {
    CloseTextFile(*this);
}

void CloseTextFile(TextFile& file) {
    if (file.handle != 0) KitCloseFile(file.handle);
    // Zeroing the handle makes any later close, including the destructor's, do nothing.
    file.handle = 0;
}

TextFile OpenDataFile(const char* directory, const char* name, const char* extension) {
    NameRecord record;
    SetName(record, name);
    // A name that would not fit the record whole gives a file that is not open, rather than one
    // opened under a cut-off name.
    if (!name || std::strlen(name) >= sizeof record.text) return TextFile{};
    return OpenDataFile(directory, record, extension);
}

TextFile OpenDataFile(const char* directory, const NameRecord& name, const char* extension) {
    if (!IsBareName(name)) return TextFile{};
    char path[kLineSize];
    int length = std::snprintf(path, sizeof path, "%s%s%s", directory, name.text, extension);
    // A path that snprintf would truncate is refused instead of opened.
    if (length < 0 || length >= kLineSize) return TextFile{};
    return TextFile(KitOpenFile(path, 0));
}

namespace {

TextFile FoundOrClosed(TextFile file, const char* tag) {
    // The search starts from the file's beginning. On success the tag line has been read, so the
    // next read is the section's first value.
    if (FindSectionFromStart(file, tag) != 0) CloseTextFile(file);
    return file;
}

}  // namespace

TextFile OpenDefinition(const char* directory, const NameRecord& name, const char* tag) {
    return FoundOrClosed(OpenDataFile(directory, name, ".txt"), tag);
}

TextFile OpenDefinition(const char* directory, const char* name, const char* tag) {
    return FoundOrClosed(OpenDataFile(directory, name, ".txt"), tag);
}

int ReadLine(TextFile& file) {
    return KitReadLine(file.line, kLineSize, file.handle);
}

int ReadValueLine(TextFile& file) {
    int count = ReadLine(file);
    if (count < 0) file.line[0] = '\0';
    return count;
}

int FindSection(TextFile& file, const char* tag) {
    if (file.handle == 0) return -1;
    // Only an exact match of the whole line counts. Every line read before the match is used up.
    while (ReadLine(file) >= 0) {
        if (std::strcmp(file.line, tag) == 0) return 0;
    }
    return -1;
}

int FindSectionFromStart(TextFile& file, const char* tag) {
    if (!Rewind(file)) return -1;
    return FindSection(file, tag);
}

bool Rewind(TextFile& file) {
    return file.handle != 0 && KitSeekFile(file.handle, 0, 0) == 0;
}

int IntValue(const char* line) {
    char piece[kLineSize];
    // For example, "SE VOL    = 223" gives the piece " 223", which reads as 223. A line with no
    // '=' is read whole.
    LastPiece(line, '=', piece, sizeof piece);
    return TextToInt(piece);
}

float DecimalValue(const char* line) {
    char piece[kLineSize];
    LastPiece(line, '=', piece, sizeof piece);
    return TextToDecimal(piece);
}

Motion ParseMotionValue(const NameRecord& text) {
    Motion motion;
    if (!text.set) return motion;
    // The record's text may fill its array with no zero, so the extra byte guarantees a
    // terminator.
    char terminated[sizeof text.text + 1] = {};
    std::memcpy(terminated, text.text, sizeof text.text);
    // Static, so every call writes over the same four buffers.
    static char pieces[4][kLineSize];
    const int count = SplitPieces(terminated, ',', pieces, 4);
    // x and y go through the integer reader, so "10.5" gives 10. Any piece the text lacks keeps
    // the Motion default. For example, "100, 200, 1.5, 3" gives x 100, y 200, heading 1.5 and
    // speed 3.
    if (count > 0) motion.x = static_cast<float>(TextToInt(pieces[0]));
    if (count > 1) motion.y = static_cast<float>(TextToInt(pieces[1]));
    if (count > 2) motion.heading = TextToDecimal(pieces[2]);
    if (count > 3) motion.speed = TextToDecimal(pieces[3]);
    return motion;
}

int WholeIntValue(const NameRecord& text) {
    char terminated[sizeof text.text + 1] = {};
    std::memcpy(terminated, text.text, sizeof text.text);
    return TextToInt(terminated);
}

float WholeDecimalValue(const NameRecord& text) {
    char terminated[sizeof text.text + 1] = {};
    std::memcpy(terminated, text.text, sizeof text.text);
    return TextToDecimal(terminated);
}

int ReadIntLine(TextFile& file) {
    // At the end of the file the line is emptied, so the value is 0.
    ReadValueLine(file);
    return IntValue(file.line);
}

float ReadDecimalLine(TextFile& file) {
    ReadValueLine(file);
    return DecimalValue(file.line);
}

void ReadTextLine(TextFile& file, NameRecord& record) {
    ReadValueLine(file);
    SetName(record, file.line);
}

std::vector<NameRecord> ReadSlotList(const char* directory, int capacity) {
    // The vector is sized to the capacity before reading and then cut to the count stored.
    std::vector<NameRecord> names(static_cast<std::size_t>(capacity));
    TextFile file = OpenDataFile(directory, "_slotList", ".txt");
    if (file.handle == 0) return {};
    names.resize(static_cast<std::size_t>(ReadNameList(file, names.data(), capacity)));
    return names;
}

int ReadNameList(TextFile& file, NameRecord* names, int capacity) {
    int count = 0;
    while (file.handle != 0 && count < capacity) {
        if (ReadValueLine(file) < 0) break;  // an empty list file holds no names
        SetName(names[count++], file.line);
        // Once the line just stored has reached the end of the file, the loop stops without
        // another read.
        if (KitAtEndOfFile(file.handle)) break;
    }
    return count;
}
