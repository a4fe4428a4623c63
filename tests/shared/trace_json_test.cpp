// Trace lines: commas, nesting and numbers that a JSON reader always accepts.
#include "shared/trace_json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// The line is opened by hand, so the first member gets no comma before it; AppendToTrace keeps
// writing into that same line, and the expected text shows a comma before each later member, such
// as the one ahead of "game".
TEST(TraceJson, MembersNestAndAppendToALineThatHoldsOthers) {
    std::string line = "{";
    JsonWriter{line}.Int("pass", 3).Begin("input").Int("x", -1).Fixed("dir", 1.5, 2).End().Int("cursor", 0);
    AppendToTrace(line).Begin("game").Begin("tavin").Null("weapon").End().Int("units", 12).End();
    AppendToTrace(line).Begin("empty").End();
    line += "}";
    EXPECT_EQ(
        line,
        R"({"pass":3,"input":{"x":-1,"dir":1.50},"cursor":0,"game":{"tavin":{"weapon":null},"units":12},)"
        R"("empty":{}})");
}

TEST(TraceJson, ListsHoldObjectsAndMayBeEmpty) {
    std::string line;
    JsonWriter{line}
        .BeginList("bosses")
        .Item()
        .Text("name", "queenJam")
        .Int("state", 21)
        .End()
        .Item()
        .Null("hp")
        .End()
        .EndList()
        .BeginList("none")
        .EndList()
        .Int("after", 1);
    EXPECT_EQ(line, R"("bosses":[{"name":"queenJam","state":21},{"hp":null}],"none":[],"after":1)");
}

// Fixed's last argument is the count of decimals (-0.25 with 4 gives -0.2500), while NaN and
// infinity come out as null; the Int case shows a value near the int64 limit written in full.
TEST(TraceJson, NumbersThatAreNotFiniteAreWrittenAsNull) {
    std::string line;
    JsonWriter{line}
        .Fixed("a", std::nan(""), 3)
        .Fixed("b", std::numeric_limits<double>::infinity(), 1)
        .Fixed("c", -0.25, 4)
        .Int("d", -9223372036854775807LL);
    EXPECT_EQ(line, R"("a":null,"b":null,"c":-0.2500,"d":-9223372036854775807)");
}

}  // namespace

namespace {

TEST(TraceJson, TextIsEscapedSoNoNameBreaksTheLine) {
    std::string line;
    JsonWriter{line}.Text("plain", "ladle").Text("hostile", "a\"b\\c\n\x01\xff");
    EXPECT_EQ(line, R"("plain":"ladle","hostile":"a\"b\\c\u000a\u0001\u00ff")");
}

}  // namespace
