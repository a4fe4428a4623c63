// Writing the trace's JSON lines: members appended in order, commas and quotes placed for you.
#pragma once

#include <string>

// Appends members to `out`. Nested objects open with Begin and close with End. Field names
// are the trace's stable vocabulary, written as given (plain ASCII, no escaping needed).
struct JsonWriter {
    std::string& out;
    bool first = true;  // no comma before the next member

    JsonWriter& Int(const char* name, long long value);
    // A number with `decimals` places; a value that is not finite is written as null, so
    // that a broken line never reaches a reader of the trace.
    JsonWriter& Fixed(const char* name, double value, int decimals);
    JsonWriter& Null(const char* name);
    // A string value (a data file's name): quotes, backslashes and control bytes escaped, so a
    // hostile name cannot break the line.
    JsonWriter& Text(const char* name, const char* value);
    JsonWriter& Begin(const char* name);
    JsonWriter& End();
    // A list of objects: BeginList, then Item ... End for each, then EndList.
    JsonWriter& BeginList(const char* name);
    JsonWriter& Item();
    JsonWriter& EndList();

private:
    void Key(const char* name);
};

// Adds the members of a scene's object to a trace line that already holds others.
inline JsonWriter AppendToTrace(std::string& out) {
    return JsonWriter{out, false};
}
