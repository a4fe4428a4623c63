// The data checker's view of one definition file: its lines with their numbers, found and
// read as the game's reader does, and the problems found in it ("file:line: message").
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "check/format_keys.h"
#include "kit/kit.h"

struct Problem {
    std::string file;  // below the checked folder, with forward slashes: "data/gameDetail/unit/ant.txt"
    int line = 1;
    std::string message;
};

// One text file of the data tree. Lines are split at LF (so the numbers are the ones an editor
// shows) and keep no line end; how the lines really end was checked when the file was read.
struct CheckedText {
    std::string path;
    bool found = false;
    std::vector<std::string> lines;
};

// A section as the game reads it: the tag line and the value lines after it.
struct Section {
    int tag = -1;             // index of the tag line; -1 when the tag is not in the file
    std::vector<int> values;  // indexes of the value lines before any cut (see ReadSection)
    int next = 0;             // where the game's reader stands once it has read the section
    bool Found() const { return tag >= 0; }
    bool Has(int value) const { return value >= 0 && value < static_cast<int>(values.size()); }
};

struct LayoutInfo;
struct ListedTable;
struct FieldSummary;

// Everything one run of the checker knows: where the data is, what it found wrong, and what
// it has read already (each file is read and checked once, however often it is named).
struct DataCheck {
    std::filesystem::path root;  // the folder that holds data/
    std::vector<Problem> problems;
    std::map<std::string, std::unique_ptr<CheckedText>> texts;
    std::map<std::string, std::unique_ptr<LayoutInfo>> layouts;
    std::map<std::string, std::unique_ptr<ListedTable>> tables;
    std::map<std::string, std::unique_ptr<FieldSummary>> fields;
    std::set<std::string> checked;  // definition files whose format has been checked
};

// A game folder ("data\\gameDetail\\unit\\") as the checker names it ("data/gameDetail/unit/").
std::string CheckFolder(const char* gameDirectory);

void Report(DataCheck& check, const std::string& file, int line, std::string message);
// At line `index` (0-based) of `text`; an index outside the file reports at line 1.
void ReportAt(DataCheck& check, const CheckedText& text, int index, std::string message);

bool FileExists(const DataCheck& check, const std::string& path);
// The file's bytes (at most `largest`); nothing when it cannot be read. Text files are held
// to what the game opens (kKitLargestLineFile); music, read whole, may be larger.
constexpr std::uintmax_t kLargestWholeFile = 64u << 20;
std::optional<std::string> ReadBytes(const DataCheck& check, const std::string& path,
                                     std::uintmax_t largest = kLargestWholeFile);

// Reads a text file once and checks its line ends, its length of lines and a stray byte order
// mark. A missing file gives a text that is not found (nothing is reported for it here).
const CheckedText& Text(DataCheck& check, const std::string& path);

// True for a line that is a tag by its look: "#" and then letters, digits and underscores.
bool IsTagLine(const std::string& line);
// Reports tag lines the format does not know, known tags spoiled by spaces around them, and
// sections that the format reads once but the file holds twice.
void CheckTags(DataCheck& check, const CheckedText& text, const std::vector<std::string>& known,
               const std::vector<std::string>& readOnce);
void CheckTags(DataCheck& check, const CheckedText& text, const FormatKeys& keys);

// The first line from `from` on that is exactly `tag`, or -1 (the game's section search).
int FindTag(const CheckedText& text, const std::string& tag, int from = 0);
// The `count` value lines after the tag at `tag`. A section that runs out of lines, or runs
// into another tag, is reported as cut short; its values stop there. `next` is where the
// game's reader then stands: it takes the tag it ran into as a value, as the game does.
Section ReadSection(DataCheck& check, const CheckedText& text, int tag, int count);
// A section searched from the start of the file: the first one; not found gives !Found().
Section FirstSection(DataCheck& check, const CheckedText& text, const std::string& tag, int count);
// Every section found one after another from the start, each search going on after the lines
// the one before took.
std::vector<Section> EverySection(DataCheck& check, const CheckedText& text, const std::string& tag,
                                  int count);

// ---- Value lines: each reports what it finds wrong and gives nothing for a value the section
// lacks (its cut was reported) ------------------------------------------------------------

// A number line: the number after the last "=" (the whole line without one).
std::optional<int> IntAt(DataCheck& check, const CheckedText& text, const Section& section, int value);
std::optional<float> DecimalAt(DataCheck& check, const CheckedText& text, const Section& section, int value);
// A name or text line, taken whole; longer than a name may be is reported.
std::optional<std::string> NameAt(DataCheck& check, const CheckedText& text, const Section& section,
                                  int value);
// A whole text as a number (script arguments carry no labels).
std::optional<int> WholeInt(DataCheck& check, const CheckedText& text, int index, const std::string& value);
std::optional<float> WholeDecimal(DataCheck& check, const CheckedText& text, int index,
                                  const std::string& value);
// A point "x,y[,heading[,speed]]"; false (reported) when a piece is not a number or there are
// more than four. `pieces` is how many values it holds.
bool CheckPoint(DataCheck& check, const CheckedText& text, int index, const std::string& value,
                int* pieces = nullptr);
// The longest text a name line may hold.
constexpr std::size_t kLongestName = 95;
bool CheckTextLength(DataCheck& check, const CheckedText& text, int index, const std::string& value);

// Reports `value` outside low..high as "`what` <value> is out of range (low to high)".
bool ExpectRange(DataCheck& check, const CheckedText& text, int index, const char* what, long long value,
                 long long low, long long high, const char* note = nullptr);
bool ExpectRangeF(DataCheck& check, const CheckedText& text, int index, const char* what, float value,
                  float low, float high, const char* note = nullptr);
// The line index of value `value` of a section (its tag when the value is missing).
int LineOf(const Section& section, int value);

// "-" or nothing: a name line that names nothing.
bool IsNone(const std::string& name);
std::string Quoted(const std::string& text);
