// One table of key names, so a script and config.ini call every key the same.
#include "shared/key_names.h"

#include <cstdio>
#include <cstdlib>

namespace {
// Pairs a name with the scan code ScanCodeOfName returns for it and NameOfScanCode writes for it.
struct KeyName {
    const char* name;
    int code;
};
// The keys of a standard keyboard the kit can tell apart, in scan code order.
const KeyName kKeyNames[] = {
    {"esc", 0x01},      {"1", 0x02},        {"2", 0x03},         {"3", 0x04},         {"4", 0x05},
    {"5", 0x06},        {"6", 0x07},        {"7", 0x08},         {"8", 0x09},         {"9", 0x0A},
    {"0", 0x0B},        {"minus", 0x0C},    {"equals", 0x0D},    {"backspace", 0x0E}, {"tab", 0x0F},
    {"q", 0x10},        {"w", 0x11},        {"e", 0x12},         {"r", 0x13},         {"t", 0x14},
    {"y", 0x15},        {"u", 0x16},        {"i", 0x17},         {"o", 0x18},         {"p", 0x19},
    {"lbracket", 0x1A}, {"rbracket", 0x1B}, {"enter", 0x1C},     {"lctrl", 0x1D},     {"a", 0x1E},
    {"s", 0x1F},        {"d", 0x20},        {"f", 0x21},         {"g", 0x22},         {"h", 0x23},
    {"j", 0x24},        {"k", 0x25},        {"l", 0x26},         {"semicolon", 0x27}, {"apostrophe", 0x28},
    {"grave", 0x29},    {"lshift", 0x2A},   {"backslash", 0x2B}, {"z", 0x2C},         {"x", 0x2D},
    {"c", 0x2E},        {"v", 0x2F},        {"b", 0x30},         {"n", 0x31},         {"m", 0x32},
    {"comma", 0x33},    {"period", 0x34},   {"slash", 0x35},     {"rshift", 0x36},    {"kpmultiply", 0x37},
    {"lalt", 0x38},     {"space", 0x39},    {"capslock", 0x3A},  {"f1", 0x3B},        {"f2", 0x3C},
    {"f3", 0x3D},       {"f4", 0x3E},       {"f5", 0x3F},        {"f6", 0x40},        {"f7", 0x41},
    {"f8", 0x42},       {"f9", 0x43},       {"f10", 0x44},       {"numlock", 0x45},   {"scrolllock", 0x46},
    {"kp7", 0x47},      {"kp8", 0x48},      {"kp9", 0x49},       {"kpminus", 0x4A},   {"kp4", 0x4B},
    {"kp5", 0x4C},      {"kp6", 0x4D},      {"kpplus", 0x4E},    {"kp1", 0x4F},       {"kp2", 0x50},
    {"kp3", 0x51},      {"kp0", 0x52},      {"kpperiod", 0x53},  {"f11", 0x57},       {"f12", 0x58},
    {"kpenter", 0x9C},  {"rctrl", 0x9D},    {"kpdivide", 0xB5},  {"ralt", 0xB8},      {"home", 0xC7},
    {"up", 0xC8},       {"pageup", 0xC9},   {"left", 0xCB},      {"right", 0xCD},     {"end", 0xCF},
    {"down", 0xD0},     {"pagedown", 0xD1}, {"insert", 0xD2},    {"delete", 0xD3},
};
}  // namespace

int ScanCodeOfName(std::string_view name) {
    // The match is exact and case-sensitive, and every table name is lower case, so callers
    // lower-case a name first, as KeyWords does.
    for (const KeyName& key : kKeyNames)
        if (name == key.name) return key.code;
    // "0x" and hex digits: a key of any code, named or not.
    if (name.size() < 3 || name.size() > 6 || name[0] != '0' || (name[1] != 'x' && name[1] != 'X')) return -1;
    const std::string digits(name.substr(2));
    char* end = nullptr;
    const long code = std::strtol(digits.c_str(), &end, 16);
    // strtol would accept a sign, so one is refused here, as are trailing characters and values
    // above 255. So "0x1c" gives 28, while "0x100" and "0x1g" give -1; "0x0" passes as 0, which
    // callers must refuse themselves.
    if (*end != '\0' || digits[0] == '-' || digits[0] == '+' || code < 0 || code > 255) return -1;
    return static_cast<int>(code);
}

std::string NameOfScanCode(int code) {
    for (const KeyName& key : kKeyNames)
        if (key.code == code) return key.name;
    char text[8];
    // A code without a name is written as "0x" and two lower-case hex digits, a form
    // ScanCodeOfName reads back. Masking with 0xFF keeps the text within the 8-byte buffer.
    std::snprintf(text, sizeof text, "0x%02x", code & 0xFF);
    return text;
}
