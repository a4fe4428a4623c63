// The names keys go by in input scripts and in config.ini: "esc", "w", "kp8", "lshift", ...,
// or a scan code written "0x1c".
#pragma once

#include <string>
#include <string_view>

// The DirectInput scan code of a key name, or -1 for a name no key has.
int ScanCodeOfName(std::string_view name);
// A key's name; a key without one is written as its scan code ("0x59").
std::string NameOfScanCode(int code);
