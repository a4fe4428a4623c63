// The keys of the definition formats: every tag line each loader looks for, so the checker and
// the tests of the shipped data share one list per format.
#pragma once

#include <string>
#include <vector>

#include "media/format_table.h"

struct FormatKeys {
    std::vector<std::string> known;     // every key the loader looks for
    std::vector<std::string> readOnce;  // those only read at their first place in a file
};

// Every tag of a format's table (and the end tags of its lists); all but the repeated sections
// are read once.
template <class Load>
FormatKeys KeysOf(FormatTable<Load> format) {
    FormatKeys keys;
    for (const FormatSection<Load>& section : format) {
        keys.known.push_back(section.tag);
        if (section.end) keys.known.push_back(section.end);
        if (section.use != SectionUse::Every) keys.readOnce.push_back(section.tag);
    }
    return keys;
}

extern const FormatKeys kStageKeys;
extern const FormatKeys kUnitKeys;
extern const FormatKeys kBulletKeys;
extern const FormatKeys kWeaponKeys;
extern const FormatKeys kEffectKeys;
extern const FormatKeys kDustKeys;
extern const FormatKeys kBossKeys;
