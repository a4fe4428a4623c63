// The kit's millisecond clock and sleep, real or virtual.
#include "kit/clock.h"

#include <chrono>
#include <thread>

#include "kit/harness.h"
#include "kit/kit.h"

namespace {
bool gVirtual = false;
std::uint32_t gVirtualNow = 0;
const auto gEpoch = std::chrono::steady_clock::now();

// Headless runs are virtual from the moment the backend is chosen, so the frame clock's first
// reading (before the kit starts) is already on the virtual clock.
bool IsVirtual() { return gVirtual || KitCurrentBackend() == KitBackend::Headless; }
}  // namespace

void ClockUseVirtual(bool isVirtual) { gVirtual = isVirtual; }

std::uint32_t KitTimeMs() {
    if (IsVirtual()) return gVirtualNow;
    auto elapsed = std::chrono::steady_clock::now() - gEpoch;
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void KitSleep(int milliseconds) {
    if (milliseconds <= 0) return;
    if (IsVirtual()) {
        gVirtualNow += static_cast<std::uint32_t>(milliseconds);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// Linux sleeps are already accurate to well under a millisecond.
void KitTimerPeriodBegin(int) {}
void KitTimerPeriodEnd(int) {}
