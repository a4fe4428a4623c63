// Scripted input: one event per line, "PASS what ...", applied at the input step of that pass.
#pragma once

#include <string>
#include <vector>

struct ScriptEvent {
    enum class Kind { Mouse, ButtonDown, ButtonUp, KeyDown, KeyUp, Wheel, Close, PadAxis, PadButton };
    int pass = 0;
    Kind kind = Kind::Mouse;
    // mouse x, y; button bit; scan code; wheel notches; pad axis and value; pad button and 1 down
    int a = 0, b = 0;
};

// Parses a whole script, events kept in file order. False with `error` naming the line.
bool ParseInputScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error);
void ApplyScriptEvent(const ScriptEvent& event);
