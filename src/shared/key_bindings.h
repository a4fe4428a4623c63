// The keys that walk tavin, act and pause: the defaults, or those the player chose in
// config.ini's #KEYS section.
#pragma once

#include <string>

enum class KeyRole : int { Up = 0, Down, Left, Right, ActionA, ActionB, Pause };
constexpr int kKeyRoleCount = 7;
constexpr int kMostKeysPerRole = 8;

struct KeyBindings {
    // Each role's scan codes, 0 after the last; every role has at least one key.
    unsigned char keys[kKeyRoleCount][kMostKeysPerRole] = {};
};

// W A S D, the arrows and the number pad; Left Shift, Q, Z; Space, E, X; Escape.
KeyBindings DefaultKeyBindings();
bool SameKeyBindings(const KeyBindings& a, const KeyBindings& b);
// Whether any of the role's keys is down in a 256-entry key table.
bool RoleKeyDown(const KeyBindings& bindings, KeyRole role, const unsigned char keys[256]);
// The role's first key: the one the built-in player presses.
int FirstKeyOf(const KeyBindings& bindings, KeyRole role);

constexpr const char* kKeySectionTag = "#KEYS";
// One line of the #KEYS section ("UP = w up kp8", "ACTION A = rshift"): the role by its name,
// its keys by the names scripts use, at most kMostKeysPerRole of them. False with `problem`
// when the role or a key is unknown, or there are none or too many; the role then has its
// default keys.
bool ReadKeyLine(const char* line, KeyBindings& bindings, std::string& problem);
// The section as config.ini keeps it, CR LF lines; empty while every role has its default keys,
// so a file of someone who never chose keys stays as it always was.
std::string KeySectionText(const KeyBindings& bindings);
