// The tagged text format: tags, value conversions, list files and motion values.
#include <gtest/gtest.h>

#include <cstring>

#include "media/text_file.h"
#include "support/test_support.h"

TEST(TextValues, IntegersAndDecimalsFromTheLastPiece) {
    struct Case {
        const char* line;
        int integer;
        float decimal;
    } cases[] = {
        {"7", 7, 7.0f},
        {"SE VOL    = 7", 7, 7.0f},
        {"=7=", 7, 7.0f},  // the empty last piece is dropped
        {"a = b = 223", 223, 223.0f},
        {"label = letters", 0, 0.0f},
        {"", 0, 0.0f},
        {"32abc", 32, 32.0f},
        {"0.5", 0, 0.5f},
        {"  -12", -12, -12.0f},
        {"x = 99999999999", 2147483647, 99999999999.0f},
        {"x = nan", 0, 0.0f},
        {"x = 1e300", 1, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IntValue(c.line), c.integer) << c.line;
        EXPECT_FLOAT_EQ(DecimalValue(c.line), c.decimal) << c.line;
    }
}

TEST(TextValues, MotionFromText) {
    NameRecord text;
    EXPECT_EQ(ParseMotionValue(text).x, 0.0f);  // unset: all zero
    SetName(text, "512, 100, 1.5708, 3.5");
    Motion m = ParseMotionValue(text);
    EXPECT_EQ(m.x, 512.0f);
    EXPECT_EQ(m.y, 100.0f);
    EXPECT_FLOAT_EQ(m.heading, 1.5708f);
    EXPECT_FLOAT_EQ(m.speed, 3.5f);
    SetName(text, "10.9,20");
    m = ParseMotionValue(text);
    EXPECT_EQ(m.x, 10.0f);
    EXPECT_EQ(m.y, 20.0f);
    EXPECT_EQ(m.heading, 0.0f);
    EXPECT_EQ(m.z + m.vx + m.vy, 0.0f);
}

TEST(TextValues, NamesAreCutAt95AndMustBeBare) {
    NameRecord name;
    SetName(name, std::string(200, 'n').c_str());
    EXPECT_EQ(name.set, 1);
    EXPECT_EQ(std::strlen(name.text), 95u);
    EXPECT_TRUE(IsBareName(name));
    for (const char* bad : {"../config", "a\\b", "a/b", "C:x", ""}) {
        SetName(name, bad);
        EXPECT_FALSE(IsBareName(name)) << bad;
    }
}

TEST(Sections, TagsMatchWholeLinesOnly) {
    ScratchDir dir;
    WriteFile("data/t/a.txt", "free text\r\n#DATA \r\n1\r\n#DATA\r\n2\r\n3\r\n#DATA\r\n4\r\n");
    TextFile file = OpenDataFile("data\\t\\", "a", ".txt");
    ASSERT_NE(file.handle, 0);
    EXPECT_EQ(FindSection(file, "#DATA"), 0);
    EXPECT_EQ(ReadIntLine(file), 2);
    EXPECT_EQ(ReadIntLine(file), 3);
    EXPECT_EQ(FindSection(file, "#DATA"), 0);  // a repeated section, in file order
    EXPECT_EQ(ReadIntLine(file), 4);
    EXPECT_EQ(ReadIntLine(file), 0);  // past the end: 0, not the last line again
    EXPECT_EQ(FindSection(file, "#DATA"), -1);
    EXPECT_EQ(FindSectionFromStart(file, "#DATA"), 0);
    EXPECT_EQ(ReadIntLine(file), 2);
    EXPECT_EQ(FindSectionFromStart(file, "#MISSING"), -1);
    CloseTextFile(file);
    EXPECT_EQ(FindSection(file, "#DATA"), -1);

    WriteFile("data/t/lf.txt", "#DATA\n5\n");  // LF-only: one long line, no tag
    file = OpenDataFile("data\\t\\", "lf", ".txt");
    EXPECT_EQ(FindSection(file, "#DATA"), -1);
    EXPECT_EQ(OpenDataFile("data\\t\\", "..\\t\\a", ".txt").handle, 0);
}

// Every definition loader opens its file this way: standing on the section's first value, or
// nothing, with no handle left open by a file that lacks the section.
TEST(Sections, ADefinitionOpensAtItsSectionOrNotAtAll) {
    ScratchDir dir;
    WriteFile("data/d/whole.txt", "about it\r\n#DIR_DATA\r\n8\r\n#DATA\r\n5\r\n");
    WriteFile("data/d/untagged.txt", "about it\r\n#DATA \r\n5\r\n");
    TextFile file = OpenDefinition("data\\d\\", "whole");
    ASSERT_NE(file.handle, 0);
    EXPECT_EQ(ReadIntLine(file), 5);
    NameRecord name;
    SetName(name, "whole");
    file = OpenDefinition("data\\d\\", name, "#DIR_DATA");
    ASSERT_NE(file.handle, 0);
    EXPECT_EQ(ReadIntLine(file), 8);
    EXPECT_EQ(OpenDefinition("data\\d\\", "missing").handle, 0);
    EXPECT_EQ(OpenDefinition("data\\d\\", "..\\d\\whole").handle, 0);
    // More tries than the kit has handles: each one is closed again, and so is every file
    // whose record goes (the one replaced above included).
    for (int i = 0; i < 600; ++i) ASSERT_EQ(OpenDefinition("data\\d\\", "untagged").handle, 0);
    for (int i = 0; i < 600; ++i) ASSERT_NE(OpenDefinition("data\\d\\", "whole").handle, 0);
}

TEST(Lists, OneNamePerLineUpToCapacity) {
    ScratchDir dir;
    NameRecord names[4];
    WriteFile("data/l/three.txt", "alpha\r\nbeta\r\ngamma");
    TextFile file = OpenDataFile("data\\l\\", "three", ".txt");
    EXPECT_EQ(ReadNameList(file, names, 4), 3);
    EXPECT_STREQ(names[2].text, "gamma");
    WriteFile("data/l/many.txt", "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n");
    file = OpenDataFile("data\\l\\", "many", ".txt");
    EXPECT_EQ(ReadNameList(file, names, 4), 4);
    WriteFile("data/l/empty.txt", "");
    file = OpenDataFile("data\\l\\", "empty", ".txt");
    EXPECT_EQ(ReadNameList(file, names, 4), 0);
}
