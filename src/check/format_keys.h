// The keys of the definition formats: every tag line each loader looks for, so the checker and
// the tests of the shipped data share one list per format.
#pragma once

#include <string>
#include <vector>

struct FormatKeys {
    std::vector<std::string> known;     // every key the loader looks for
    std::vector<std::string> readOnce;  // those only read at their first place in a file
};

extern const FormatKeys kStageKeys;
extern const FormatKeys kUnitKeys;
extern const FormatKeys kBulletKeys;
extern const FormatKeys kWeaponKeys;
extern const FormatKeys kEffectKeys;
extern const FormatKeys kDustKeys;
extern const FormatKeys kBossKeys;
