// Key roles, their defaults, and their lines in config.ini.
#include "shared/key_bindings.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "shared/key_names.h"

namespace {

// Indexed by KeyRole's value: the names a #KEYS line gives its role, and the ones KeySectionText
// writes.
const char* const kRoleNames[kKeyRoleCount] = {"UP",       "DOWN",     "LEFT", "RIGHT",
                                               "ACTION A", "ACTION B", "PAUSE"};

// A quoted piece of the player's line for a message: short, and never a control character
// that a terminal would act on.
std::string Quoted(std::string_view text) {
    // At most 24 characters are shown, each unprintable one as '?', and a longer text ends in ...
    // inside the closing quote.
    std::string out = "\"";
    for (char c : text.substr(0, 24)) out += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
    return out + (text.size() > 24 ? "...\"" : "\"");
}

std::string Trimmed(std::string_view text) {
    // An all-blank text gives an empty string, since there is no first character to start from.
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return "";
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// "action  a" and "ACTION A" name the same role.
int RoleOfName(std::string_view name) {
    std::string words;
    // Runs of spaces and tabs fold into one space and leading ones are dropped, so "  action  a "
    // becomes "ACTION A"; the result is -1 when no role has the name.
    for (char c : name) {
        if (c == ' ' || c == '\t') {
            if (!words.empty() && words.back() != ' ') words += ' ';
        } else {
            words += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    if (!words.empty() && words.back() == ' ') words.pop_back();
    for (int role = 0; role < kKeyRoleCount; ++role)
        if (words == kRoleNames[role]) return role;
    return -1;
}

std::vector<std::string> KeyWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    // The added space closes the last word. Spaces, tabs and commas all separate words, so "W, up"
    // gives w and up, lower-cased to match the key names.
    for (char c : std::string(text) + " ") {
        if (c == ' ' || c == '\t' || c == ',') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return words;
}

}  // namespace

KeyBindings DefaultKeyBindings() {
    // Three keys for each role but the last, which has one. A zero ends a list, and the slots past
    // the third stay 0.
    const unsigned char defaults[kKeyRoleCount][3] = {
        {0x11, 0xC8, 0x48}, {0x1F, 0xD0, 0x50}, {0x1E, 0xCB, 0x4B}, {0x20, 0xCD, 0x4D},
        {0x2A, 0x10, 0x2C}, {0x39, 0x12, 0x2D}, {0x01, 0, 0},
    };
    KeyBindings bindings;
    for (int role = 0; role < kKeyRoleCount; ++role) std::memcpy(bindings.keys[role], defaults[role], 3);
    return bindings;
}

bool SameKeyBindings(const KeyBindings& a, const KeyBindings& b) {
    return std::memcmp(a.keys, b.keys, sizeof a.keys) == 0;
}

bool RoleKeyDown(const KeyBindings& bindings, KeyRole role, const unsigned char keys[256]) {
    for (unsigned char code : bindings.keys[static_cast<int>(role)]) {
        // A zero ends the list; a role with all eight slots filled is read to the end.
        if (code == 0) break;
        if (keys[code]) return true;
    }
    return false;
}

int FirstKeyOf(const KeyBindings& bindings, KeyRole role) {
    return bindings.keys[static_cast<int>(role)][0];
}

bool ReadKeyLine(const char* line, KeyBindings& bindings, std::string& problem) {
    const std::string_view text(line);
    const auto equals = text.find('=');
    const std::string name = Trimmed(text.substr(0, equals));
    // Without an '=' the whole line is taken as the name, but the role is forced to -1 and the
    // line is refused.
    const int role = equals == std::string_view::npos ? -1 : RoleOfName(name);
    if (role < 0) return problem = Quoted(Trimmed(text)) + " is not a key line", false;
    const std::vector<std::string> words = KeyWords(text.substr(equals + 1));
    const std::string label = kRoleNames[role];
    // A role whose line is wrong keeps its default keys rather than none.
    std::memcpy(bindings.keys[role], DefaultKeyBindings().keys[role], sizeof bindings.keys[role]);
    if (words.empty()) return problem = label + " names no key", false;
    if (words.size() > kMostKeysPerRole)
        return problem = label + " names more than " + std::to_string(kMostKeysPerRole) + " keys", false;
    unsigned char keys[kMostKeysPerRole] = {};
    for (std::size_t i = 0; i < words.size(); ++i) {
        const int code = ScanCodeOfName(words[i]);
        // ScanCodeOfName's -1 for an unknown name and its 0 for "0x0" are both refused, since 0
        // ends a list; the role keeps the defaults copied above.
        if (code <= 0) return problem = label + ": no key is called " + Quoted(words[i]), false;
        keys[i] = static_cast<unsigned char>(code);
    }
    // All kMostKeysPerRole bytes are copied, so the slots past the last key named are zero.
    std::memcpy(bindings.keys[role], keys, sizeof keys);
    return true;
}

std::string KeySectionText(const KeyBindings& bindings) {
    if (SameKeyBindings(bindings, DefaultKeyBindings())) return "";
    std::string text = std::string(kKeySectionTag) + "\r\n";
    for (int role = 0; role < kKeyRoleCount; ++role) {
        std::string line = kRoleNames[role];
        // Names under nine characters are padded, so "UP" is written "UP       ="; ReadKeyLine
        // trims the padding when reading it back.
        line.resize(std::max<std::size_t>(line.size(), 9), ' ');
        line += "=";
        for (unsigned char code : bindings.keys[role]) {
            if (code == 0) break;
            line += " " + NameOfScanCode(code);
        }
        text += line + "\r\n";
    }
    return text;
}
