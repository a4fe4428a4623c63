// Turning a song into stereo samples with FluidSynth and shaping its end so that it loops from
// its loop point without a seam.
#pragma once

#include <string>
#include <vector>

#include "music_score.h"

struct RenderedMusic {
    std::vector<float> left, right;
    int loopStartSample = 0;  // where playback resumes after the end
    int loopStartMs = 0;      // the same in whole milliseconds (a multiple of 10, so exact in samples)
};

inline constexpr char kSoundFont[] = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Renders the intro and the body, shifting the loop point a little into the body (see
// music_render.cpp) so that the last sample of the file runs straight on into the sample at the
// loop start. Levelled to the loudness every piece shares (music_level.h), peaks at or under
// `peakDb` (and never above kMusicCeilingDb).
bool RenderSong(const Song& song, const std::string& soundFont, double peakDb, RenderedMusic& out,
                std::string& error);
