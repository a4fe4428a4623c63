// Every format table is one the loader and the checker can both walk: a slip in a row (a
// word twice, a message missing, a range a dropped section never leaves) would crash the
// checker or quietly misread a file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>

#include "actors/actor_formats.h"
#include "check/check_text.h"
#include "game/stage_format.h"
#include "ground/field_format.h"
#include "media/media_formats.h"
#include "ui/widget_format.h"

namespace {

// Both ends must be finite; an infinite or NaN end fails.
bool Finite(const Limits& limits) {
    return std::isfinite(limits.low) && std::isfinite(limits.high);
}

// Both ends must be infinite, of either sign; a range with just one infinite end is neither Finite
// nor Unlimited, so the range check below rejects it.
bool Unlimited(const Limits& limits) {
    return std::isinf(limits.low) && std::isinf(limits.high);
}

void ExpectRowWellFormed(const LineRule& row, bool hasSetter, const std::string& where) {
    const std::string at = where + " \"" + row.what + "\"";
    EXPECT_TRUE(hasSetter) << at << ": the loader stores every line it reads";
    EXPECT_TRUE(Finite(row.range) || Unlimited(row.range)) << at << ": the message names both ends";
    // A row that reports a missing name must carry its `none` message, and a row with that message
    // must report the missing name.
    EXPECT_EQ(row.noName == NoName::Reported, row.none != nullptr) << at;
    // `known` and `unknown` come as a pair, and `unknown` must contain "%d" to show the number
    // read.
    EXPECT_EQ(row.known != nullptr, row.unknown != nullptr) << at;
    if (row.unknown) EXPECT_NE(std::strstr(row.unknown, "%d"), nullptr) << at;
    const bool whole = row.kind == ValueKind::Whole;
    // Only a whole number with both ends finite may drop a section.
    if (row.dropsSection)
        EXPECT_TRUE(whole && Finite(row.range)) << at << ": a section is dropped by a range";
    if (!Unlimited(row.clamp)) EXPECT_TRUE(whole) << at << ": only whole numbers are clamped";
    if (row.known) EXPECT_TRUE(whole && Unlimited(row.range)) << at;
    // `belowHigh` needs a decimal value with a finite range.
    if (row.belowHigh) EXPECT_TRUE(row.kind == ValueKind::Decimal && Finite(row.range)) << at;
    if (row.names != Names::Nothing) EXPECT_EQ(row.kind, ValueKind::Text) << at;
}

template <class Load>
void ExpectTableWellFormed(FormatTable<Load> format, const char* title) {
    // Tags are collected in table order, so a section's `after` tag passes only if that tag
    // belongs to a section earlier in the table.
    std::set<std::string> tags;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const FormatSection<Load>& section = format[i];
        const std::string where = std::string(title) + " " + section.tag;
        EXPECT_TRUE(IsTagLine(section.tag)) << where;
        EXPECT_TRUE(tags.insert(section.tag).second) << where << " twice";
        if (section.required)
            EXPECT_NE(section.missing, nullptr) << where << ": the checker says what is lost";
        if (section.after)
            EXPECT_TRUE(tags.count(section.after)) << where << ": read after a section before it";
        if (section.use == SectionUse::Flag) EXPECT_TRUE(section.lines.empty()) << where;
        // A section is a List exactly when it has an `end` marker; a list must hold one text line
        // and a capacity above zero.
        EXPECT_EQ(section.use == SectionUse::List, section.end != nullptr) << where;
        if (section.use == SectionUse::List)
            EXPECT_TRUE(section.capacity > 0 && section.lines.size() == 1 &&
                        section.lines[0].kind == ValueKind::Text)
                << where << ": a list holds names, at most its capacity";
        // `words` is reset for each section, so the same word may appear in two sections but not
        // twice in one.
        std::set<std::string> words;
        for (const FormatLine<Load>& row : section.lines) {
            EXPECT_TRUE(words.insert(row.what).second) << where << " \"" << row.what << "\" twice";
            ExpectRowWellFormed(row, row.set != nullptr, where);
        }
    }
}

// Wraps a lone section as a table of one (its address and count 1) so it gets the same checks as a
// whole table.
template <class Load>
void ExpectSectionWellFormed(const FormatSection<Load>& section, const char* title) {
    ExpectTableWellFormed(FormatTable<Load>(&section, 1), title);
}

}  // namespace

TEST(FormatTables, EveryRowIsOneTheLoaderAndTheCheckerCanBothRead) {
    ExpectTableWellFormed(kBulletFormat, "bullet");
    ExpectTableWellFormed(kUnitFormat, "unit");
    ExpectTableWellFormed(kWeaponFormat, "weapon");
    ExpectTableWellFormed(kEffectFormat, "effect");
    ExpectTableWellFormed(kBossFormat, "boss");
    ExpectTableWellFormed(kDustFormat, "dust");
    ExpectTableWellFormed(kFieldFormat, "field");
    ExpectTableWellFormed(kStageFormat, "stage");
    // The stage generator section is checked on its own, through ExpectSectionWellFormed.
    ExpectSectionWellFormed(kGeneratorSection, "stage generator");
    ExpectTableWellFormed(kWidgetFormat, "widget");
    ExpectTableWellFormed(kDividedFormat, "divided picture");
    ExpectTableWellFormed(kAnimationFormat, "animation");
    ExpectTableWellFormed(kMeterFormat, "meter");
    ExpectTableWellFormed(kLoopFormat, "music loop");
}
