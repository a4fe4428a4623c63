// The start every test of the shipped definitions shares: a scratch folder linked to the built
// game's data and the headless kit over it, drawing nothing into pixels (the tests only read).
#pragma once

#include "kit/harness.h"
#include "kit/kit.h"
#include "support/test_support.h"

// False when the kit did not start.
inline bool StartOverShippedData(ScratchDir& dir) {
    dir.LinkGameData();
    KitUseBackend(KitBackend::Headless);
    if (KitStart() != 0) return false;
    KitHeadlessRender(false);
    return true;
}
