// A definition format described once: its sections, and each section's value lines in order
// with what a line holds, the range the game expects, what the game makes of a value outside
// it, and what the data checker says about one. The loader reads its sections through the
// table; the checker walks the same table, so the two cannot tell the format differently.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <span>
#include <vector>

#include "media/geometry.h"
#include "media/name_record.h"
#include "media/text_file.h"

// What a value line holds.
enum class ValueKind : std::uint8_t {
    Text,     // a name or text: the whole line
    Whole,    // a whole number after the last "="
    Decimal,  // a decimal after the last "="
    Point,    // "x,y[,heading[,speed]]": the whole line; "-" for none
};

// Where the checker looks up the name a text line holds.
enum class Names : std::uint8_t {
    Nothing,  // free text
    Animation,
    FacingAnimation,  // an animation with "#DIR_DATA"
    Picture,          // a plain picture
    DividedPicture,
    Sound,
    Music,
    Effect,  // the effect, bullet and weapon folders load what their slot lists name
    Bullet,
    Weapon,
    Unit,  // definition files
    Boss,
    Dust,
    Field,
    Story,
};

// A name line that holds "-" or nothing.
enum class NoName : std::uint8_t {
    LookedUp,  // is a name like any other, and must resolve
    Allowed,   // names nothing
    Reported,  // names nothing, which the checker reports (the row's `none`)
};

struct Limits {
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
};

// Decimals no 32-bit float exceeds: "at least" ranges end here.
constexpr double kLargestDecimal = 3.4e38;
constexpr double kLargestWhole = std::numeric_limits<std::int32_t>::max();

// One value line of a section, as the game reads it and the checker judges it.
struct LineRule {
    const char* what = "";  // the checker's word for the value, unique within its section
    ValueKind kind = ValueKind::Whole;
    Limits range;            // what the game expects; the checker reports a value outside it
    bool belowHigh = false;  // a decimal range that stops short of its high end
    // What a value outside the range leads to, ending the checker's message; `noteFor` when
    // that depends on the value.
    const char* note = nullptr;
    const char* (*noteFor)(long long value) = nullptr;
    Limits clamp;               // whole numbers: the game brings a value into these limits
    bool dropsSection = false;  // a value outside the range: the section is read and thrown away
    // The checker judges the range together with other lines (or files), not line by line.
    bool rangeApart = false;
    // Numbers that choose from a game table (routines, kinds): those it knows, and the
    // checker's message for one it does not ("%d" the number).
    bool (*known)(int number) = nullptr;
    const char* unknown = nullptr;
    Names names = Names::Nothing;      // text lines
    NoName noName = NoName::LookedUp;  // text lines that hold "-" or nothing
    const char* none = nullptr;        // the checker's message for NoName::Reported
};

// What one line held, converted the row's way (and clamped); only its kind's field is filled.
struct LineValue {
    int whole = 0;
    float decimal = 0;
    NameRecord text;
    Motion point;
    int index = 0;  // in a list: the name's place
};

template <class Load>
struct FormatLine : LineRule {
    void (*set)(Load& load, const LineValue& value) = nullptr;
};

// A value into a field of its own type.
inline void StoreValue(int& field, const LineValue& value) {
    field = value.whole;
}
inline void StoreValue(float& field, const LineValue& value) {
    field = value.decimal;
}
inline void StoreValue(NameRecord& field, const LineValue& value) {
    field = value.text;
}
inline void StoreValue(Motion& field, const LineValue& value) {
    field = value.point;
}
// Counts and times kept unsigned: a negative one wraps to one that never comes round.
inline void StoreValue(std::uint32_t& field, const LineValue& value) {
    field = static_cast<std::uint32_t>(value.whole);
}
// A flag: 1 is on, any other number off.
inline void StoreValue(bool& field, const LineValue& value) {
    field = value.whole == 1;
}

// The setter of a row whose value goes straight into a field of the record the load fills
// (`load.record`): Into<&BulletType::speed>.
template <auto Field, class Load>
void Into(Load& load, const LineValue& value) {
    StoreValue(load.record->*Field, value);
}

enum class SectionUse : std::uint8_t {
    Once,   // the first one in the file is read; another is ignored
    Every,  // every one, each found after the lines the one before took
    Flag,   // no lines: being there is what counts (read once)
    List,   // names, one a line, up to `end` (or the end of the file), at most `capacity`
};

template <class Load>
struct FormatSection {
    const char* tag;
    SectionUse use = SectionUse::Once;
    std::span<const FormatLine<Load>> lines;
    void (*done)(Load& load) = nullptr;  // after its lines, unless the section was dropped
    // Without it the file does not load: nothing after it is read. The checker's message for
    // a file that lacks it follows "no <tag>: " (`missing` alone reports without stopping).
    bool required = false;
    const char* missing = nullptr;
    const char* after = nullptr;  // read only when this earlier section was found
    const char* end = nullptr;    // lists: the tag that ends the list
    int capacity = 0;             // lists: the names kept at most
};

template <class Load>
using FormatTable = std::span<const FormatSection<Load>>;

// The value of `line` the row's way.
LineValue ReadValue(const char* line, const LineRule& rule);
// A whole number inside the row's range; decimals and texts always are.
bool InRange(const LineRule& rule, long long value);

// The section's lines, from where the file stands; false when a value dropped the section.
template <class Load>
bool ReadLines(TextFile& file, const FormatSection<Load>& section, Load& load) {
    bool kept = true;
    for (const FormatLine<Load>& row : section.lines) {
        ReadValueLine(file);
        const LineValue value = ReadValue(file.line, row);
        if (row.dropsSection && !InRange(row, value.whole)) kept = false;
        if (row.set) row.set(load, value);
    }
    if (kept && section.done) section.done(load);
    return kept;
}

// A list's names after its tag, up to its end tag.
template <class Load>
void ReadList(TextFile& file, const FormatSection<Load>& section, Load& load) {
    const FormatLine<Load>& row = section.lines[0];
    for (int count = 0; count < section.capacity; ++count) {
        if (ReadValueLine(file) < 0 || std::strcmp(file.line, section.end) == 0) return;
        LineValue value = ReadValue(file.line, row);
        value.index = count;
        row.set(load, value);
    }
}

// One section of the format, searched from the start of the file; false when it is not there.
template <class Load>
bool ReadSection(TextFile& file, const FormatSection<Load>& section, Load& load) {
    if (FindSectionFromStart(file, section.tag) != 0) return false;
    if (section.use == SectionUse::List) {
        ReadList(file, section, load);
        return true;
    }
    ReadLines(file, section, load);
    if (section.use == SectionUse::Every)
        while (FindSection(file, section.tag) == 0) ReadLines(file, section, load);
    return true;
}

// Every section in the table's order; false (and nothing read after it) when a required one is
// missing.
template <class Load>
bool ReadFormat(TextFile& file, FormatTable<Load> format, Load& load) {
    std::vector<char> found(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const FormatSection<Load>& section = format[i];
        bool allowed = true;
        if (section.after)
            for (std::size_t k = 0; k < i; ++k)
                if (std::strcmp(format[k].tag, section.after) == 0) allowed = found[k];
        found[i] = allowed && ReadSection(file, section, load);
        if (section.required && !found[i]) return false;
    }
    return true;
}

// The section of the table that has `tag`; asking for one it lacks is a slip in the code.
template <class Load>
const FormatSection<Load>& SectionOf(FormatTable<Load> format, const char* tag) {
    for (const FormatSection<Load>& section : format)
        if (std::strcmp(section.tag, tag) == 0) return section;
    std::abort();
}
