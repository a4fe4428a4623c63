// The audio side of the kit, as the backends see it: one mixer, fed to a device or run on
// the virtual clock.
#pragma once

#include <cstdint>

// Opens the mixer. With a device it plays through SDL audio (falling back to the dummy
// driver, then to silence); without one the mixer only advances when told. Never fails.
void AudioStart(bool useDevice);
void AudioEnd();

// Headless: mix this many milliseconds of sound into nowhere, so playing sounds end and
// music streams advance exactly as they would on a device.
void AudioAdvance(std::uint32_t milliseconds);
