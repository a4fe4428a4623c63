// Levelling music: every piece is brought to the same loudness, its peaks held under a ceiling by
// a look-ahead limiter whose gain runs on round the loop, so the seam stays seamless.
#pragma once

#include <vector>

// The loudness every piece is brought to (RMS over the whole file, both channels), in dBFS.
inline constexpr double kMusicRmsDb = -17.0;

// The highest a sample may reach before encoding: Vorbis overshoots peaks by up to about half a
// decibel, and the decoded music must stay under -1 dBFS.
inline constexpr double kMusicCeilingDb = -2.0;

// RMS of both channels together over the whole piece, in dBFS (-inf for silence).
double MusicRmsDb(const std::vector<float>& left, const std::vector<float>& right);

// Scales `left`/`right` so their RMS lands on `rmsDb` while no sample exceeds `ceilingDb`.
// Playback runs from the end back to `loopStart`, and the limiter's gain does the same, so the
// sample after the last one meets the gain it would have met in a longer file.
void LevelMusic(std::vector<float>& left, std::vector<float>& right, std::size_t loopStart, double rmsDb,
                double ceilingDb);
