// The shipped dust files: the note at the top of each, the lines it holds and what the game reads
// from it all agree.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "actors/actors.h"
#include "actors/dust.h"
#include "kit/harness.h"
#include "kit/kit.h"
#include "support/test_support.h"

namespace {

// Splits on CRLF only; a final piece without CRLF is kept, and a trailing CRLF adds no empty line:
// "a\r\nb" gives {"a","b"}, "a\r\n" gives {"a"}.
std::vector<std::string> CrLfLines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        // When no CRLF remains, end is npos, so substr takes the rest and start jumps to the end.
        start = end == std::string::npos ? text.size() : end + 2;
    }
    return lines;
}

// Reads the number after the last '='; a line without '=' is read whole, since npos + 1 wraps to
// 0.
float ValueOf(const std::string& line) {
    return static_cast<float>(std::atof(line.substr(line.rfind('=') + 1).c_str()));
}

}  // namespace

TEST(ShippedDust, TheNoteTheLinesAndTheLoaderAgree) {
    const char* const kCounts[] = {"No",  "One",   "Two",   "Three", "Four", "Five",
                                   "Six", "Seven", "Eight", "Nine",  "Ten"};
    ScratchDir dir;
    dir.LinkGameData();
    KitUseBackend(KitBackend::Headless);
    ASSERT_EQ(KitStart(), 0);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator("data/gameDetail/effectDust")) {
        const std::string name = entry.path().stem().string();
        const std::vector<std::string> lines = CrLfLines(ReadFile(entry.path().string()));
        // The note is every line before the first "#DATA"; the values are every line after it.
        std::size_t tag = 0;
        while (tag < lines.size() && lines[tag] != "#DATA") ++tag;
        ASSERT_LT(tag, lines.size()) << name;
        const std::vector<std::string> values(lines.begin() + static_cast<long>(tag) + 1, lines.end());
        // The loader reads nine lines: the picture name, then eight numbers.
        ASSERT_EQ(values.size(), 9u) << name << ": what the loader reads";
        std::string note;
        // Note lines are joined with spaces, so the phrase may wrap across lines. With nine values
        // it must read "Nine lines follow #DATA".
        for (std::size_t i = 0; i < tag; ++i) note += lines[i] + " ";
        EXPECT_NE(note.find(std::string(kCounts[values.size()]) + " lines follow #DATA"), std::string::npos)
            << name << ": " << note;

        ResetDust();
        LoadDust(name.c_str());
        const DustSettings& s = gActors.dust.settings;
        EXPECT_TRUE(s.pictures.loaded) << name;
        EXPECT_STREQ(s.pictures.name.text, values[0].c_str()) << name;
        const float read[] = {s.windX,
                              s.windY,
                              s.blastPush,
                              s.blastDecay,
                              s.blastReach,
                              s.particleDrag,
                              static_cast<float>(s.particlesPerAmount),
                              s.particleFade};
        for (int i = 0; i < 8; ++i)
            EXPECT_FLOAT_EQ(read[i], ValueOf(values[i + 1])) << name << " line " << i + 2;
        ++files;
    }
    // Guards against an empty or missing folder passing without checking anything.
    EXPECT_GE(files, 2);
    ResetDust();
    KitEnd();
}
