// Reading and playing input scripts through the kit's injection controls.
#include "app/input_script.h"

#include <cstdlib>
#include <sstream>

#include "kit/harness.h"
#include "shared/input.h"

namespace {
struct KeyName {
    const char* name;
    int code;
};
const KeyName kKeyNames[] = {
    {"esc", kKeyEscape},  {"w", kKeyW},
    {"a", kKeyA},         {"s", kKeyS},
    {"d", kKeyD},         {"up", kKeyUp},
    {"down", kKeyDown},   {"left", kKeyLeft},
    {"right", kKeyRight}, {"kp8", kKeyPad8},
    {"kp4", kKeyPad4},    {"kp2", kKeyPad2},
    {"kp6", kKeyPad6},    {"lshift", kKeyLeftShift},
    {"q", kKeyQ},         {"z", kKeyZ},
    {"space", kKeySpace}, {"e", kKeyE},
    {"x", kKeyX},
};

int ButtonBit(const std::string& name) {
    if (name == "left") return 1;
    if (name == "right") return 2;
    if (name == "middle") return 4;
    return 0;
}

bool ToInt(const std::string& text, long low, long high, int& value) {
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 0);
    if (text.empty() || *end != '\0' || v < low || v > high) return false;
    value = static_cast<int>(v);
    return true;
}

// Parses "what ..." after the pass number; false when the words make no event.
bool ParseEvent(std::istringstream& words, ScriptEvent& event) {
    using Kind = ScriptEvent::Kind;
    std::string what, first, second, extra;
    words >> what >> first >> second;
    if (words >> extra) return false;
    if (what == "mouse") {
        event.kind = Kind::Mouse;
        return ToInt(first, -100000, 100000, event.a) && ToInt(second, -100000, 100000, event.b);
    }
    if (what == "down" || what == "up") {
        event.kind = what == "down" ? Kind::ButtonDown : Kind::ButtonUp;
        event.a = ButtonBit(first);
        return event.a != 0 && second.empty();
    }
    if (what == "key") {
        if (first != "down" && first != "up") return false;
        event.kind = first == "down" ? Kind::KeyDown : Kind::KeyUp;
        event.a = ScanCodeOfName(second);
        return event.a >= 0;
    }
    if (what == "wheel") {
        event.kind = Kind::Wheel;
        return second.empty() && ToInt(first, -1000, 1000, event.a);
    }
    if (what == "close") {
        event.kind = Kind::Close;
        return first.empty();
    }
    return false;
}
}  // namespace

int ScanCodeOfName(const std::string& name) {
    for (const auto& key : kKeyNames)
        if (name == key.name) return key.code;
    int code = -1;
    if (name.size() > 2 && name[0] == '0' && (name[1] == 'x' || name[1] == 'X') && ToInt(name, 0, 255, code))
        return code;
    return -1;
}

bool ParseInputScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string passText;
        if (!(words >> passText)) continue;
        ScriptEvent event;
        if (!ToInt(passText, 1, 2000000000, event.pass) || !ParseEvent(words, event)) {
            error = "input script line " + std::to_string(lineNumber) + ": cannot read \"" + line + "\"";
            return false;
        }
        events.push_back(event);
    }
    return true;
}

void ApplyScriptEvent(const ScriptEvent& event) {
    using Kind = ScriptEvent::Kind;
    switch (event.kind) {
        case Kind::Mouse:
            KitInjectMouse(event.a, event.b);
            break;
        case Kind::ButtonDown:
            KitInjectButton(event.a, true);
            break;
        case Kind::ButtonUp:
            KitInjectButton(event.a, false);
            break;
        case Kind::KeyDown:
            KitInjectKey(event.a, true);
            break;
        case Kind::KeyUp:
            KitInjectKey(event.a, false);
            break;
        case Kind::Wheel:
            KitInjectWheel(event.a);
            break;
        case Kind::Close:
            KitInjectClose();
            break;
    }
}
