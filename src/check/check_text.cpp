// Reading definition files for the checker: line ends, tags, sections cut short, and value
// lines converted by the game's own readers.
#include "check/check_text.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "check/check_names.h"
#include "media/text_file.h"

namespace {

// The reader returns at most 511 bytes a line; with its CR LF a line of the format holds 509.
constexpr std::size_t kLongestLine = 509;

// Only spaces and tabs are removed, and an all-blank text gives "".
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The last non-empty piece between "=" signs, as the game's number lines are read.
std::string LastPiece(const std::string& line) {
    // For example, "x=3=" gives "3", since the trailing empty piece is skipped. A line with no "="
    // is returned whole, and so is one with no non-empty piece, such as "=".
    std::string best = line;
    std::size_t start = 0;
    bool split = false;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == '=') {
            if (i > start) best = line.substr(start, i - start);
            if (i < line.size()) split = true;
            start = i + 1;
        }
    }
    return split ? best : line;
}

bool IsWholeNumber(const std::string& text) {
    // The text must not be empty; CheckWhole tests for that before calling. A lone sign such as
    // "+" is not a whole number.
    std::size_t i = (text[0] == '+' || text[0] == '-') ? 1 : 0;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

// A decimal the whole text of which is one finite number.
bool IsDecimalNumber(const std::string& text, bool* notFinite) {
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    // The whole text must be consumed, so "1.5x" fails. Infinities, NaN and magnitudes above
    // 3.4e38 are flagged as not finite.
    if (end == text.c_str() || *end != '\0') return false;
    *notFinite = !std::isfinite(value) || std::fabs(value) > 3.4e38;
    return true;
}

// A line as much of it as the game's reader holds.
std::string AsReadLine(const std::string& line) {
    // Reading only this much gives IntAt and DecimalAt the value the game reads from a long line.
    return line.substr(0, static_cast<std::size_t>(kLineSize - 1));
}

NameRecord AsRecord(const std::string& text) {
    NameRecord record;
    // The text is wrapped in a record so that the game's own record readers convert it, as in
    // WholeInt and WholeDecimal.
    SetName(record, text.c_str());
    return record;
}

// Checks a number in `text` (already cut from its line); reports at `index`.
bool CheckWhole(DataCheck& check, const CheckedText& file, int index, const std::string& text,
                int gameValue) {
    // An empty piece passes. Otherwise it must be digits with an optional sign, within int range:
    // "3000000000" is reported as too large, and "12a" as not whole. `gameValue` only appears in
    // the message.
    const std::string piece = Trimmed(text);
    if (piece.empty()) return true;
    if (IsWholeNumber(piece)) {
        errno = 0;
        const long long value = std::strtoll(piece.c_str(), nullptr, 10);
        if (errno == ERANGE || value > INT_MAX || value < INT_MIN) {
            ReportAt(check, file, index,
                     Quoted(piece) + " is too large for a whole number (read as " +
                         std::to_string(gameValue) + ")");
            return false;
        }
        return true;
    }
    ReportAt(check, file, index,
             Quoted(piece) + " is not a whole number (read as " + std::to_string(gameValue) + ")");
    return false;
}

bool CheckDecimal(DataCheck& check, const CheckedText& file, int index, const std::string& text) {
    // An empty piece passes. Otherwise it must parse completely and be finite.
    const std::string piece = Trimmed(text);
    if (piece.empty()) return true;
    bool notFinite = false;
    if (!IsDecimalNumber(piece, &notFinite)) {
        ReportAt(check, file, index, Quoted(piece) + " is not a number (read as 0 or what it starts with)");
        return false;
    }
    if (notFinite) {
        ReportAt(check, file, index, Quoted(piece) + " is not a finite number (read as 0)");
        return false;
    }
    return true;
}

std::string LowerCase(std::string text) {
    // Used only to compare tags regardless of case, for the hint in CheckTags.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void CheckLineEnds(DataCheck& check, CheckedText& text, const std::string& bytes) {
    int bareLineFeeds = 0, firstBare = -1, lineEnds = 0;
    std::size_t start = 0;
    // The bytes are split at LF, and a CR just before an LF is removed. An LF with no CR before it
    // is counted as bare. For example, "a\r\nb\nc" gives the lines a, b and c, with two line ends,
    // one of them bare at b. A file ending in LF adds no final empty line, and an empty file gives
    // no lines.
    while (start <= bytes.size()) {
        const std::size_t end = bytes.find('\n', start);
        std::string line = bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (end != std::string::npos) {
            ++lineEnds;
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            } else {
                if (firstBare < 0) firstBare = static_cast<int>(text.lines.size());
                ++bareLineFeeds;
            }
        }
        if (end == std::string::npos && line.empty()) break;  // nothing after the last line end
        text.lines.push_back(line);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (bareLineFeeds == 0) return;
    std::string message =
        bareLineFeeds == lineEnds ? "the file's lines end with LF alone" : "line ends with LF alone";
    message += ": definition files need CR LF line ends (the game reads on to the next CR LF as one line)";
    // The count is added only when some but not all line ends are bare; for example, 3 bare of 5
    // adds "(2 more lines do too)".
    if (bareLineFeeds > 1 && bareLineFeeds < lineEnds)
        message += " (" + std::to_string(bareLineFeeds - 1) + " more lines do too)";
    ReportAt(check, text, firstBare, message);
}

}  // namespace

std::string CheckFolder(const char* gameDirectory) {
    std::string folder = gameDirectory;
    // Backslashes become forward slashes, so the result can be joined with check-relative paths.
    std::replace(folder.begin(), folder.end(), '\\', '/');
    return folder;
}

void Report(DataCheck& check, const std::string& file, int line, std::string message) {
    // Lines are numbered from 1, and anything below 1 is clamped to 1.
    check.problems.push_back(Problem{file, line < 1 ? 1 : line, std::move(message)});
}

void ReportAt(DataCheck& check, const CheckedText& text, int index, std::string message) {
    const bool inside = index >= 0 && index < static_cast<int>(text.lines.size());
    Report(check, text.path, inside ? index + 1 : 1, std::move(message));
}

bool FileExists(const DataCheck& check, const std::string& path) {
    std::error_code error;
    // The error code keeps failures from throwing; a path that cannot be examined counts as
    // missing.
    return std::filesystem::is_regular_file(check.root / path, error);
}

std::optional<std::string> ReadBytes(const DataCheck& check, const std::string& path, std::uintmax_t largest) {
    std::error_code error;
    const std::filesystem::path full = check.root / path;
    // Any of these gives no bytes: not a regular file, a size that cannot be read or is over
    // `largest`, or a stream that does not open.
    if (!std::filesystem::is_regular_file(full, error)) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(full, error);
    if (error || size > largest) return std::nullopt;
    std::ifstream in(full, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

const CheckedText& Text(DataCheck& check, const std::string& path) {
    // Each path is read and reported once. Later calls return the same object without new reports,
    // and because each text is its own heap object, references stay valid as more paths are added.
    auto& slot = check.texts[path];
    if (slot) return *slot;
    slot = std::make_unique<CheckedText>();
    CheckedText& text = *slot;
    text.path = path;
    const std::optional<std::string> bytes = ReadBytes(check, path, kKitLargestLineFile);
    // A missing file is not reported here and `found` stays false; only an existing file that
    // cannot be read or is too large is reported.
    if (!bytes) {
        if (FileExists(check, path))
            Report(check, path, 1,
                   "cannot be read, or is larger than " + std::to_string(kKitLargestLineFile >> 20) +
                       " MB: the game does not read it");
        return text;
    }
    text.found = true;
    CheckLineEnds(check, text, *bytes);
    // The mark is tested on the raw bytes, and it stays at the start of the first line.
    if (bytes->rfind("\xEF\xBB\xBF", 0) == 0)
        Report(check, path, 1,
               "starts with a byte order mark, which the game reads as part of the first line");
    int strayReturns = 0, firstStray = -1;
    for (std::size_t i = 0; i < text.lines.size(); ++i) {
        const std::string& line = text.lines[i];
        if (line.size() > kLongestLine)
            ReportAt(check, text, static_cast<int>(i),
                     "line is " + std::to_string(line.size()) + " characters long; the game reads " +
                         std::to_string(kLongestLine) + " at most and takes the rest as a line of its own");
        // CRs before an LF were removed by CheckLineEnds, so any CR left is inside a line, or at
        // the end of a last line that has no LF. The first such line is reported, with a count of
        // the others.
        if (line.find('\r') == std::string::npos) continue;
        if (strayReturns++ == 0) firstStray = static_cast<int>(i);
    }
    if (strayReturns > 0)
        ReportAt(check, text, firstStray,
                 "holds a CR that does not end the line" +
                     (strayReturns > 1 ? " (" + std::to_string(strayReturns - 1) + " more lines do too)"
                                       : std::string()));
    return text;
}

bool IsTagLine(const std::string& line) {
    // A tag is "#" followed by at least one letter, digit or underscore: "#" alone and "#A B" are
    // not tags.
    if (line.size() < 2 || line[0] != '#') return false;
    return std::all_of(line.begin() + 1, line.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

void CheckTags(DataCheck& check, const CheckedText& text, const std::vector<std::string>& known,
               const std::vector<std::string>& readOnce) {
    auto isKnown = [&](const std::string& tag) {
        return std::find(known.begin(), known.end(), tag) != known.end();
    };
    for (std::size_t i = 0; i < text.lines.size(); ++i) {
        const std::string& line = text.lines[i];
        const int index = static_cast<int>(i);
        if (IsTagLine(line) && !isKnown(line)) {
            std::string message = "unknown tag " + line;
            for (const std::string& tag : known)
                if (LowerCase(tag) == LowerCase(line)) message += " (tags are case-sensitive: " + tag + ")";
            ReportAt(check, text, index, message);
            continue;
        }
        const std::string trimmed = Trimmed(line);
        // A known tag with spaces or tabs around it is reported, since only exact lines match in
        // FindTag.
        if (trimmed != line && IsTagLine(trimmed) && isKnown(trimmed))
            ReportAt(check, text, index,
                     "tag " + trimmed + " has spaces or tabs around it, so the game does not find it");
    }
    for (const std::string& tag : readOnce) {
        const int first = FindTag(text, tag);
        if (first < 0) continue;
        // Each repeat of a read-once tag is reported and points back to the first.
        for (int again = FindTag(text, tag, first + 1); again >= 0; again = FindTag(text, tag, again + 1))
            ReportAt(check, text, again,
                     tag + " again: only the first one (line " + std::to_string(first + 1) + ") is read");
    }
}

void CheckTags(DataCheck& check, const CheckedText& text, const FormatKeys& keys) {
    CheckTags(check, text, keys.known, keys.readOnce);
}

int FindTag(const CheckedText& text, const std::string& tag, int from) {
    // Matching is exact, a negative `from` starts at 0, and -1 means no match.
    for (int i = std::max(from, 0); i < static_cast<int>(text.lines.size()); ++i)
        if (text.lines[i] == tag) return i;
    return -1;
}

Section ReadSection(DataCheck& check, const CheckedText& text, int tag, int count) {
    Section section;
    section.tag = tag;
    const int lines = static_cast<int>(text.lines.size());
    const std::string& name = text.lines[tag];
    // Up to `count` value line indexes are collected. The loop stops at the end of the file, at a
    // tag line or at a blank line, each reported at the tag; `values` may then hold fewer than
    // `count`, which Has tells.
    for (int k = 0; k < count; ++k) {
        const int index = tag + 1 + k;
        if (index >= lines) {
            ReportAt(check, text, tag,
                     name + " has " + std::to_string(k) + " of its " + std::to_string(count) +
                         " lines: the file ends");
            break;
        }
        if (IsTagLine(text.lines[index])) {
            ReportAt(check, text, tag,
                     name + " has " + std::to_string(k) + " of its " + std::to_string(count) +
                         " lines: line " + std::to_string(index + 1) + " is the tag " + text.lines[index] +
                         ", which the game then reads as a value");
            break;
        }
        // The format has no blank lines inside a section: a blank line there is the gap after
        // a section that lost a line (a value a section does not use is written 0 or "-").
        if (Trimmed(text.lines[index]).empty()) {
            ReportAt(check, text, tag,
                     name + " has " + std::to_string(k) + " of its " + std::to_string(count) +
                         " lines: line " + std::to_string(index + 1) +
                         " is blank (write 0 or - for a value it does not use)");
            break;
        }
        section.values.push_back(index);
    }
    // `next` is the full expected span even when the section is cut short: a tag at index 10 with
    // a count of 5 gives 16.
    section.next = std::min(tag + 1 + count, lines);
    return section;
}

Section FirstSection(DataCheck& check, const CheckedText& text, const std::string& tag, int count) {
    const int at = FindTag(text, tag);
    // A missing tag gives an empty Section.
    return at < 0 ? Section{} : ReadSection(check, text, at, count);
}

std::vector<Section> EverySection(DataCheck& check, const CheckedText& text, const std::string& tag,
                                  int count) {
    std::vector<Section> sections;
    for (int at = FindTag(text, tag); at >= 0;) {
        sections.push_back(ReadSection(check, text, at, count));
        // The search resumes at `next`, so a same-named tag that cut the previous section short,
        // lying inside its expected span, is not read as a section of its own.
        at = FindTag(text, tag, sections.back().next);
    }
    return sections;
}

std::optional<int> IntAt(DataCheck& check, const CheckedText& text, const Section& section, int value) {
    if (!section.Has(value)) return std::nullopt;
    const int index = section.values[value];
    const std::string& line = text.lines[index];
    // The returned value is what the game reads from the cut line, while the check looks at the
    // last "=" piece; for "count=12" that piece is "12". A reported value gives nullopt.
    const int gameValue = IntValue(AsReadLine(line).c_str());
    if (!CheckWhole(check, text, index, LastPiece(line), gameValue)) return std::nullopt;
    return gameValue;
}

std::optional<float> DecimalAt(DataCheck& check, const CheckedText& text, const Section& section, int value) {
    if (!section.Has(value)) return std::nullopt;
    const int index = section.values[value];
    const std::string& line = text.lines[index];
    // The text is checked before it is converted, and a failed check gives nullopt.
    if (!CheckDecimal(check, text, index, LastPiece(line))) return std::nullopt;
    return DecimalValue(AsReadLine(line).c_str());
}

std::optional<std::string> NameAt(DataCheck& check, const CheckedText& text, const Section& section,
                                  int value) {
    if (!section.Has(value)) return std::nullopt;
    const int index = section.values[value];
    // An over-long text is reported but still returned.
    CheckTextLength(check, text, index, text.lines[index]);
    return text.lines[index];
}

std::optional<int> WholeInt(DataCheck& check, const CheckedText& text, int index, const std::string& value) {
    const int gameValue = WholeIntValue(AsRecord(value));
    // "-" is rejected here, since it marks an unused value and a number is wanted. The game's
    // value is computed first only for the messages.
    if (Trimmed(value) == "-") {
        ReportAt(check, text, index, "a number is wanted here, not \"-\" (read as 0)");
        return std::nullopt;
    }
    if (!CheckWhole(check, text, index, value, gameValue)) return std::nullopt;
    return gameValue;
}

std::optional<float> WholeDecimal(DataCheck& check, const CheckedText& text, int index,
                                  const std::string& value) {
    // As in WholeInt, "-" is rejected; the value is converted only after the checks pass.
    if (Trimmed(value) == "-") {
        ReportAt(check, text, index, "a number is wanted here, not \"-\" (read as 0)");
        return std::nullopt;
    }
    if (!CheckDecimal(check, text, index, value)) return std::nullopt;
    return WholeDecimalValue(AsRecord(value));
}

bool CheckPoint(DataCheck& check, const CheckedText& text, int index, const std::string& value, int* pieces) {
    std::vector<std::string> parts;
    std::string piece;
    std::istringstream in(value);
    // Empty pieces are dropped, so "1,,2" is two values.
    while (std::getline(in, piece, ','))
        if (!piece.empty()) parts.push_back(piece);
    // `pieces` is set before any check and capped at 4; "3,4,90" gives 3.
    if (pieces) *pieces = static_cast<int>(std::min<std::size_t>(parts.size(), 4));
    if (parts.size() < 2) {
        ReportAt(check, text, index, Quoted(value) + " is not a point (x,y or x,y,heading,speed)");
        return false;
    }
    if (parts.size() > 4) {
        ReportAt(check, text, index,
                 Quoted(value) + " has " + std::to_string(parts.size()) +
                     " values; a point holds four at most (x,y,heading,speed)");
        return false;
    }
    for (const std::string& part : parts) {
        bool notFinite = false;
        const std::string trimmed = Trimmed(part);
        // Each piece must be a complete, finite decimal.
        if (trimmed.empty() || !IsDecimalNumber(trimmed, &notFinite) || notFinite) {
            ReportAt(check, text, index,
                     "point " + Quoted(value) + ": " + Quoted(trimmed) + " is not a number");
            return false;
        }
    }
    return true;
}

bool CheckTextLength(DataCheck& check, const CheckedText& text, int index, const std::string& value) {
    // Exactly kLongestName characters still pass.
    if (value.size() <= kLongestName) return true;
    ReportAt(check, text, index,
             "text is " + std::to_string(value.size()) + " characters long; a name or text holds " +
                 std::to_string(kLongestName) + " at most");
    return false;
}

bool ExpectRange(DataCheck& check, const CheckedText& text, int index, const char* what, long long value,
                 long long low, long long high, const char* note) {
    // Both bounds are inclusive; `note`, when given, is appended to the message.
    if (value >= low && value <= high) return true;
    std::string message = std::string(what) + " " + std::to_string(value) + " is out of range (" +
                          std::to_string(low) + " to " + std::to_string(high) + ")";
    if (note) message += std::string(": ") + note;
    ReportAt(check, text, index, message);
    return false;
}

bool ExpectRangeF(DataCheck& check, const CheckedText& text, int index, const char* what, float value,
                  float low, float high, const char* note) {
    // A NaN fails both comparisons and is reported.
    if (value >= low && value <= high) return true;
    std::ostringstream message;
    message << what << " " << value << " is out of range (" << low << " to " << high << ")";
    if (note) message << ": " << note;
    ReportAt(check, text, index, message.str());
    return false;
}

int LineOf(const Section& section, int value) {
    // When the value line is missing, the section's tag line is used, so reports still have a
    // place.
    return section.Has(value) ? section.values[value] : section.tag;
}

bool IsNone(const std::string& name) {
    // An empty text and "-" both count as no name.
    return name.empty() || name == "-";
}

std::string Quoted(const std::string& text) {
    // Nothing inside the text is escaped.
    return "\"" + text + "\"";
}
