// Judging a file's sections by the rows of its format's table.
#include "check/check_format.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "actors/dust.h"
#include "actors/units.h"
#include "check/check_formats.h"
#include "ui/story_show.h"

namespace {

// Prints through float with the stream's default precision, so a range end reads short: 0.1 gives
// "0.1", where std::to_string would give "0.100000".
std::string DecimalText(double value) {
    std::ostringstream text;
    text << static_cast<float>(value);
    return text.str();
}

// A rule with noteFor picks its note by the value it got; otherwise the fixed note is used.
const char* NoteOf(const LineRule& rule, long long value) {
    return rule.noteFor ? rule.noteFor(value) : rule.note;
}

// A known test takes the place of the range check. The unknown text is a printf format given the
// value, so it holds one integer conversion. Rules marked rangeApart are not range-checked here;
// ExpectRow checks such a row's range when a caller asks.
void JudgeWhole(DataCheck& check, const CheckedText& text, int index, const LineRule& rule, int value) {
    if (rule.known) {
        if (rule.known(value)) return;
        char message[256];
        std::snprintf(message, sizeof message, rule.unknown, value);
        ReportAt(check, text, index, message);
        return;
    }
    if (rule.rangeApart || InRange(rule, value)) return;
    ExpectRange(check, text, index, rule.what, value, static_cast<long long>(rule.range.low),
                static_cast<long long>(rule.range.high), NoteOf(rule, value));
}

// With belowHigh the high end is excluded: for a range of 0 to 1, the value 1.0 is reported and
// 0.999 passes. The value is printed by std::to_string (1.5 as "1.500000") and the ends by
// DecimalText. Only the fixed note is used, never noteFor.
void JudgeDecimal(DataCheck& check, const CheckedText& text, int index, const LineRule& rule, float value) {
    if (rule.rangeApart) return;
    if (!rule.belowHigh) {
        ExpectRangeF(check, text, index, rule.what, value, static_cast<float>(rule.range.low),
                     static_cast<float>(rule.range.high), rule.note);
        return;
    }
    if (value >= rule.range.low && value < rule.range.high) return;
    std::string message = std::string(rule.what) + " " + std::to_string(value) + " is out of range (" +
                          DecimalText(rule.range.low) + " to below " + DecimalText(rule.range.high) + ")";
    if (rule.note) message += std::string(": ") + rule.note;
    ReportAt(check, text, index, message);
}

// read stays false when the value cannot be parsed, so the getters of FoundSection return nothing
// for that row. A Point is stored like text and, unless it is none, also checked as a point.
CheckedLine CheckLine(DataCheck& check, const CheckedText& text, const Section& section, int row,
                      const LineRule& rule) {
    CheckedLine line;
    const int index = LineOf(section, row);
    switch (rule.kind) {
        case ValueKind::Whole:
            if (const auto value = IntAt(check, text, section, row)) {
                line.read = true;
                line.whole = *value;
                JudgeWhole(check, text, index, rule, *value);
            }
            break;
        case ValueKind::Decimal:
            if (const auto value = DecimalAt(check, text, section, row)) {
                line.read = true;
                line.decimal = *value;
                JudgeDecimal(check, text, index, rule, *value);
            }
            break;
        case ValueKind::Text:
        case ValueKind::Point:
            if (const auto value = NameAt(check, text, section, row)) {
                line.read = true;
                line.text = *value;
                if (rule.kind == ValueKind::Point && !IsNone(*value)) CheckPoint(check, text, index, *value);
            }
            break;
    }
    return line;
}

// One CheckedLine per rule row, in the same order, so values[row] belongs to rows[row]; Row and
// Value depend on this.
FoundSection Judge(DataCheck& check, const CheckedText& text, const SectionRules& rules, Section lines) {
    FoundSection found;
    found.lines = std::move(lines);
    found.rows = rules.rows;
    for (int row = 0; row < static_cast<int>(rules.rows.size()); ++row)
        found.values.push_back(CheckLine(check, text, found.lines, row, *rules.rows[row]));
    return found;
}

}  // namespace

// A name that is not in the format is a slip in the checker itself, so it stops the run instead of
// returning a row.
int FoundSection::Row(const char* what) const {
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
        if (std::strcmp(rows[row]->what, what) == 0) return row;
    std::fprintf(stderr, "the format has no line \"%s\"\n", what);
    std::abort();
}

int FoundSection::Line(const char* what) const {
    return LineOf(lines, Row(what));
}

// values can be shorter than rows: the absent section made by CheckFormat has rows but no values,
// and every getter on it then reads kUnread and returns nothing.
const CheckedLine& FoundSection::Value(const char* what) const {
    static const CheckedLine kUnread;
    const int row = Row(what);
    return row < static_cast<int>(values.size()) ? values[row] : kUnread;
}

std::optional<int> FoundSection::Whole(const char* what) const {
    const CheckedLine& line = Value(what);
    return line.read ? std::optional<int>(line.whole) : std::nullopt;
}

std::optional<float> FoundSection::Decimal(const char* what) const {
    const CheckedLine& line = Value(what);
    return line.read ? std::optional<float>(line.decimal) : std::nullopt;
}

std::optional<std::string> FoundSection::Text(const char* what) const {
    const CheckedLine& line = Value(what);
    return line.read ? std::optional<std::string>(line.text) : std::nullopt;
}

// True only for a value that was read and lies in the rule's range, so a caller can use it as an
// array index afterwards.
bool FoundSection::Inside(const char* what) const {
    const auto value = Whole(what);
    return value && InRange(Rule(what), *value);
}

// Set only by ResolveNames; false before that, for an unread line, and for a name it skipped.
bool FoundSection::Resolved(const char* what) const {
    return Value(what).resolved;
}

// Reads as many lines after the tag at line tag as the rules have rows.
FoundSection CheckSectionAt(DataCheck& check, const CheckedText& text, const SectionRules& rules, int tag) {
    return Judge(check, text, rules, ReadSection(check, text, tag, static_cast<int>(rules.rows.size())));
}

// An absent tag gives an empty vector. Every yields each occurrence, a List only its first tag
// line, and any other use the first occurrence.
std::vector<FoundSection> CheckSection(DataCheck& check, const CheckedText& text, const SectionRules& rules) {
    const int count = static_cast<int>(rules.rows.size());
    std::vector<FoundSection> found;
    if (rules.use == SectionUse::List) {
        // A list's names are read by its format's checker: here only where it starts.
        if (const int at = FindTag(text, rules.tag); at >= 0) {
            found.emplace_back();
            found.back().lines = Section{at, {}, at + 1};
        }
        return found;
    }
    if (rules.use != SectionUse::Every) {
        Section first = FirstSection(check, text, rules.tag, count);
        if (first.Found()) found.push_back(Judge(check, text, rules, std::move(first)));
        return found;
    }
    for (Section& section : EverySection(check, text, rules.tag, count))
        found.push_back(Judge(check, text, rules, std::move(section)));
    return found;
}

// The result becomes the line's resolved flag. Nothing counts as found; false is reached only for
// a value outside the enumerators.
bool LookUp(DataCheck& check, const CheckedText& text, int index, const std::string& name, Names names) {
    switch (names) {
        case Names::Nothing:
            return true;
        case Names::Animation:
        case Names::FacingAnimation:
            return NamesAnimation(check, text, index, name, names == Names::FacingAnimation);
        case Names::Picture:
            return NamesPlainPicture(check, text, index, name);
        case Names::DividedPicture:
            return NamesDivided(check, text, index, name);
        case Names::Sound:
            return NamesSound(check, text, index, name);
        case Names::Music:
            return NamesMusic(check, text, index, name);
        case Names::Effect:
            return NamesListed(check, text, index, name, Listed::Effect);
        case Names::Bullet:
            return NamesListed(check, text, index, name, Listed::Bullet);
        case Names::Weapon:
            return NamesListed(check, text, index, name, Listed::Weapon);
        case Names::Unit:
            return NamesDefinition(check, text, index, name, CheckFolder(kUnitDirectory), "unit", "#DATA");
        case Names::Boss:
            return NamesDefinition(check, text, index, name, kBossFolder, "boss", "#DATA");
        case Names::Dust:
            return NamesDefinition(check, text, index, name, CheckFolder(kDustDirectory), "dust", "#DATA");
        case Names::Field:
            return NamesField(check, text, index, name) != nullptr;
        case Names::Story:
            return NamesDefinition(check, text, index, name, CheckFolder(kStoryDirectory), "story show",
                                   nullptr);
    }
    return false;
}

// Only Text rows that name something and were read. A none value is reported under
// NoName::Reported, still looked up under NoName::LookedUp, and otherwise left with resolved
// false.
void ResolveNames(DataCheck& check, const CheckedText& text, FoundSection& section) {
    for (int row = 0; row < static_cast<int>(section.values.size()); ++row) {
        const LineRule& rule = *section.rows[row];
        CheckedLine& line = section.values[row];
        if (rule.kind != ValueKind::Text || rule.names == Names::Nothing || !line.read) continue;
        const int index = LineOf(section.lines, row);
        if (IsNone(line.text) && rule.noName == NoName::Reported)
            ReportAt(check, text, index, rule.none);
        else if (!IsNone(line.text) || rule.noName == NoName::LookedUp)
            line.resolved = LookUp(check, text, index, line.text, rule.names);
    }
}

// Returns true only for a read value in range. An unread value gives false with nothing reported
// here. Unlike JudgeWhole, it checks the range even for rangeApart rules.
bool ExpectRow(DataCheck& check, const CheckedText& text, const FoundSection& section, const char* what) {
    const LineRule& rule = *section.rows[section.Row(what)];
    const auto value = section.Whole(what);
    if (!value || InRange(rule, *value)) return value.has_value();
    ExpectRange(check, text, section.Line(what), rule.what, *value, static_cast<long long>(rule.range.low),
                static_cast<long long>(rule.range.high), NoteOf(rule, *value));
    return false;
}

namespace {

// A tag missing from the sections means the format has no such section or CheckFormat stopped
// before it; both are slips in the checker, so it aborts.
template <class Sections>
auto& FindsOf(Sections& sections, const char* tag) {
    for (auto& finds : sections)
        if (finds.tag == tag) return finds;
    std::fprintf(stderr, "the format has no section %s, or it was not read\n", tag);
    std::abort();
}

}  // namespace

// For a missing section this returns the absent placeholder, whose getters all return nothing, so
// callers can query it without testing first.
const FoundSection& CheckedFile::First(const char* tag) const {
    const Finds& finds = FindsOf(sections, tag);
    return finds.found.empty() ? finds.absent : finds.found.front();
}

// A missing section gives an empty vector, so front() on it needs at least one section found.
std::vector<FoundSection>& CheckedFile::Every(const char* tag) {
    return FindsOf(sections, tag).found;
}

CheckedFile CheckFormat(DataCheck& check, const CheckedText& text, const std::vector<SectionRules>& format) {
    CheckedFile file;
    for (const SectionRules& rules : format) {
        FoundSection absent;
        absent.rows = rules.rows;
        file.sections.push_back({rules.tag, std::move(absent), CheckSection(check, text, rules)});
        if (!file.sections.back().found.empty()) continue;
        if (rules.missing) ReportAt(check, text, 0, std::string("no ") + rules.tag + ": " + rules.missing);
        if (rules.required) {
            file.loads = false;
            return file;
        }
    }
    return file;
}

// Resolves names in every section found, in format order and then file order.
void ResolveNames(DataCheck& check, const CheckedText& text, CheckedFile& file) {
    for (CheckedFile::Finds& finds : file.sections)
        for (FoundSection& section : finds.found) ResolveNames(check, text, section);
}
