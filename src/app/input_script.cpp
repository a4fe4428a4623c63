// Reading and playing input scripts through the kit's injection controls.
#include "app/input_script.h"

#include <cstdlib>
#include <sstream>

#include "kit/harness.h"
#include "kit/kit.h"
#include "shared/key_names.h"

namespace {
// The pad's axes and buttons by the names SDL gives them, in the kit's order.
const char* const kPadAxisNames[kPadAxisCount] = {"leftx",  "lefty",       "rightx",
                                                  "righty", "lefttrigger", "righttrigger"};
const char* const kPadButtonNames[kPadButtonCount] = {
    "a",    "b",      "x",      "y",      "back", "start", "leftshoulder", "rightshoulder",
    "dpup", "dpdown", "dpleft", "dpright"};

// Searches the names in order and returns the first exact, case-sensitive match's position, so
// "lefttrigger" gives 4; an unknown name gives -1, which both pad parsers reject.
template <std::size_t N>
int IndexOfName(const char* const (&names)[N], const std::string& name) {
    for (std::size_t i = 0; i < N; ++i)
        if (name == names[i]) return static_cast<int>(i);
    return -1;
}

// Mouse buttons as bits 1, 2 and 4; any other name gives 0, which ParseEvent treats as an
// unreadable line.
int ButtonBit(const std::string& name) {
    if (name == "left") return 1;
    if (name == "right") return 2;
    if (name == "middle") return 4;
    return 0;
}

// strtol with base 0 reads decimal, "0x" hex and leading-zero octal, so "010" is 8. The empty
// check is needed because strtol turns "" into 0 with `end` already at the terminator. `value` is
// written only on success.
bool ToInt(const std::string& text, long low, long high, int& value) {
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 0);
    if (text.empty() || *end != '\0' || v < low || v > high) return false;
    value = static_cast<int>(v);
    return true;
}

// "pad axis NAME VALUE" or "pad button NAME down|up", after the word "pad".
bool ParsePadEvent(const std::string& what, const std::string& name, const std::string& value,
                   ScriptEvent& event) {
    using Kind = ScriptEvent::Kind;
    if (what == "axis") {
        event.kind = Kind::PadAxis;
        event.a = IndexOfName(kPadAxisNames, name);
        // Axis values must fit the signed 16-bit range -32768..32767.
        return event.a >= 0 && ToInt(value, -32768, 32767, event.b);
    }
    if (what == "button") {
        event.kind = Kind::PadButton;
        event.a = IndexOfName(kPadButtonNames, name);
        event.b = value == "down" ? 1 : 0;
        return event.a >= 0 && (value == "down" || value == "up");
    }
    return false;
}

// Parses "what ..." after the pass number; false when the words make no event.
bool ParseEvent(std::istringstream& words, ScriptEvent& event) {
    using Kind = ScriptEvent::Kind;
    std::string what, first, second, third, extra;
    // Words that are missing stay empty strings, so the empty() checks below enforce each event's
    // exact word count.
    words >> what >> first >> second;
    if (what == "pad") {
        // Only pad events take a fourth word; anything after it makes the line unreadable.
        words >> third;
        return !(words >> extra) && ParsePadEvent(first, second, third, event);
    }
    // Every other event has at most three words after the pass, so a further word rejects the
    // line.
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
        // A key name ScanCodeOfName does not know comes back negative and fails the line.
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

// Blank and comment-only lines are skipped. The first unreadable line stops parsing and returns
// false, but events from earlier lines stay in `events`.
bool ParseInputScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        // A '#' anywhere cuts the rest of the line, so "12 key down a # press" keeps "12 key down
        // a". The error message quotes the line after this cut.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string passText;
        if (!(words >> passText)) continue;
        ScriptEvent event;
        // The pass must be 1 to 2000000000, so pass 0 is rejected.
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
        case Kind::PadAxis:
            KitInjectPadAxis(event.a, event.b);
            break;
        case Kind::PadButton:
            // For pad buttons, `b` holds 1 for down and 0 for up, as ParsePadEvent set it.
            KitInjectPadButton(event.a, event.b != 0);
            break;
    }
}
