// Writing sound effects as 16-bit PCM WAV files, mono, at the game's sample rate.
#pragma once

#include <filesystem>

#include "synth.h"

// Samples are clamped to full scale; callers normalise first (see Finish in synth.h).
bool WriteWav16(const std::filesystem::path& file, const Samples& mono);
