// The trace's JSON lines.
#include "shared/trace_json.h"

#include <cmath>
#include <cstdio>

void JsonWriter::Key(const char* name) {
    // `first` is true only before the first member of the object or list just opened, so that
    // member gets no comma. The name is written without escaping.
    if (!first) out += ',';
    first = false;
    out += '"';
    out += name;
    out += "\":";
}

JsonWriter& JsonWriter::Int(const char* name, long long value) {
    Key(name);
    out += std::to_string(value);
    return *this;
}

JsonWriter& JsonWriter::Fixed(const char* name, double value, int decimals) {
    // A key is still written, with null as its value.
    if (!std::isfinite(value)) return Null(name);
    Key(name);
    char text[64];
    // For example, 0.5 with 4 decimals is written as "0.5000".
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    out += text;
    return *this;
}

JsonWriter& JsonWriter::Null(const char* name) {
    Key(name);
    out += "null";
    return *this;
}

JsonWriter& JsonWriter::Text(const char* name, const char* value) {
    Key(name);
    out += '"';
    for (const char* p = value; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
    return *this;
}

JsonWriter& JsonWriter::Begin(const char* name) {
    Key(name);
    out += '{';
    first = true;
    return *this;
}

JsonWriter& JsonWriter::End() {
    out += '}';
    // Leaving `first` false gives the next member at the outer level its comma.
    first = false;
    return *this;
}

JsonWriter& JsonWriter::BeginList(const char* name) {
    Key(name);
    out += '[';
    first = true;
    return *this;
}

JsonWriter& JsonWriter::Item() {
    // Items take no key. The object opened here is closed with End.
    if (!first) out += ',';
    out += '{';
    first = true;
    return *this;
}

JsonWriter& JsonWriter::EndList() {
    out += ']';
    first = false;
    return *this;
}
