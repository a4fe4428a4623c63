// Scripted input: one event per line, "PASS what ...", applied at the input step of that pass.
#pragma once

#include <string>
#include <vector>

struct ScriptEvent {
    enum class Kind { Mouse, ButtonDown, ButtonUp, KeyDown, KeyUp, Wheel, Close };
    int pass = 0;
    Kind kind = Kind::Mouse;
    int a = 0, b = 0;  // mouse x, y; button bit; scan code; wheel notches
};

// Parses a whole script, events kept in file order. False with `error` naming the line.
bool ParseInputScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error);
// The scan code of a key name ("esc", "w", "kp8", "0x1c", ...), or -1.
int ScanCodeOfName(const std::string& name);
void ApplyScriptEvent(const ScriptEvent& event);
