// The data checker's walk over a format's table (media/format_table.h): each section found the
// way the game finds it, each of its lines judged by its row, and the names they hold looked
// up. What a format checks beyond its rows (one line against another, a picture's size, a
// wall map) stays with that format's checker and reads the values found here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "check/check_names.h"
#include "media/format_table.h"

// A table section as the checker reads it, whatever record its loader fills.
struct SectionRules {
    const char* tag = "";
    SectionUse use = SectionUse::Once;
    std::vector<const LineRule*> rows;
    bool required = false;
    const char* missing = nullptr;
};

template <class Load>
SectionRules RulesOf(const FormatSection<Load>& section) {
    SectionRules rules{section.tag, section.use, {}, section.required, section.missing};
    for (const FormatLine<Load>& row : section.lines) rules.rows.push_back(&row);
    return rules;
}

template <class Load>
std::vector<SectionRules> RulesOf(FormatTable<Load> format) {
    std::vector<SectionRules> rules;
    for (const FormatSection<Load>& section : format) rules.push_back(RulesOf(section));
    return rules;
}

// One line as checked: `read` when the section has it and it holds a value of its row's kind.
struct CheckedLine {
    bool read = false;
    int whole = 0;
    float decimal = 0;
    std::string text;
    bool resolved = false;  // a name that was looked up and found
};

// One section found in a file. Rows are asked for by their word in the table; asking for one
// the table lacks is a slip in the code.
struct FoundSection {
    Section lines;
    std::vector<const LineRule*> rows;
    std::vector<CheckedLine> values;

    bool Found() const { return lines.Found(); }
    int Row(const char* what) const;
    int Line(const char* what) const;  // the tag's line when the section lacks it
    std::optional<int> Whole(const char* what) const;
    std::optional<float> Decimal(const char* what) const;
    std::optional<std::string> Text(const char* what) const;
    bool Resolved(const char* what) const;
    const CheckedLine& Value(const char* what) const;
    const LineRule& Rule(const char* what) const { return *rows[Row(what)]; }
    // A whole number read and inside its row's range.
    bool Inside(const char* what) const;
};

// The lines of the section whose tag is at line `tag`, judged by `rules`.
FoundSection CheckSectionAt(DataCheck& check, const CheckedText& text, const SectionRules& rules, int tag);
// The sections the game reads for `rules`: the first one (or every one, for Every); none when
// the file lacks it.
std::vector<FoundSection> CheckSection(DataCheck& check, const CheckedText& text, const SectionRules& rules);

// Looks `name` up where a line of kind `names` says; false (reported at line `index`) when
// it does not resolve.
bool LookUp(DataCheck& check, const CheckedText& text, int index, const std::string& name, Names names);
// The names of a section's lines: a name line that names nothing is reported when its row
// says so, and passed over when it may; every other one is looked up.
void ResolveNames(DataCheck& check, const CheckedText& text, FoundSection& section);

// Whether a whole number lies in its row's range, and the checker's report when it does not.
bool ExpectRow(DataCheck& check, const CheckedText& text, const FoundSection& section, const char* what);

// What a walk over a whole table found: each section's finds, in the table's order.
struct CheckedFile {
    struct Finds {
        std::string tag;
        FoundSection absent;  // its rows, found nowhere
        std::vector<FoundSection> found;
    };
    std::vector<Finds> sections;
    bool loads = true;  // false: a required section is missing, and nothing after it was read

    // The first find of `tag` (one not found, when there is none), and all of them.
    const FoundSection& First(const char* tag) const;
    std::vector<FoundSection>& Every(const char* tag);
};

// Walks every section of the table in order; a missing section with a message is reported at
// the file's first line, and a missing required one ends the walk.
CheckedFile CheckFormat(DataCheck& check, const CheckedText& text, const std::vector<SectionRules>& format);
// Then looks up the names of everything found.
void ResolveNames(DataCheck& check, const CheckedText& text, CheckedFile& file);

template <class Load>
CheckedFile CheckFormat(DataCheck& check, const CheckedText& text, FormatTable<Load> format) {
    return CheckFormat(check, text, RulesOf(format));
}
