// The step that renders, encodes and writes a piece of music with its loop point file.
#include "music.h"

#include <cstdint>
#include <cstdio>

#include "layout_files.h"
#include "music_level.h"
#include "music_render.h"
#include "ogg_out.h"
#include "synth.h"

// Builds the table once, on the first call, as a function-local static, and pairs each output name
// with the function that composes it; the returned reference stays valid for the rest of the run.
const std::vector<MusicPiece>& MusicPieces() {
    static const std::vector<MusicPiece> pieces = {
        {"title000", TitleSong},       {"picnicHill000", PicnicHillSong},
        {"boss000", BossSong},         {"stageSelect000", StageSelectSong},
        {"tutorial003", TutorialSong}, {"gameclear000", GameClearSong},
        {"gameover000", GameOverSong}, {"opening000", OpeningSong},
        {"pantry000", PantrySong}, {"picnicFeast000", PicnicFeastSong}, {"pantryLights000", PantryLightsSong},
    };
    return pieces;
}

// Renders the song, then writes the .ogg and then the .txt, returning false at the first step that
// fails; on success `report` holds one summary line.
bool MakeMusicPiece(const std::filesystem::path& dataDir, const Song& song, std::string& report,
                    std::string& error) {
    RenderedMusic music;
    // A little headroom: Vorbis can overshoot the peak it was given.
    if (!RenderSong(song, kSoundFont, -1.5, music, error)) return false;
    std::filesystem::path folder = dataDir / "audio" / "bgm";
    std::error_code ignored;
    // Errors here are ignored on purpose: a folder that is missing shows up as a failure of the
    // write below.
    std::filesystem::create_directories(folder, ignored);
    // Unsigned so the hash wraps instead of overflowing.
    std::uint32_t hash = 0;
    for (char c : song.name) hash = hash * 31u + static_cast<unsigned char>(c);
    // Masking the top bit keeps the serial non-negative as an int, and equal names always give
    // equal serials; for example "ab" gives 97*31+98 = 3105.
    const int serial = static_cast<int>(hash & 0x7FFFFFFFu);
    if (!WriteOggVorbis(folder / (song.name + ".ogg"), music.left, music.right, 0.5f, serial, song.name,
                        error)) {
        return false;
    }
    std::filesystem::path loopFile = folder / (song.name + ".txt");
    if (!WriteLoopPoint(loopFile, song.name + ": playback returns here after the end", music.loopStartMs)) {
        error = "cannot write " + loopFile.string();
        return false;
    }
    // snprintf cuts the line short rather than overrun the 160 bytes; the duration is the left
    // channel's sample count divided by kSampleRate.
    char line[160];
    std::snprintf(line, sizeof line, "%-15s %6.1f s, loops from %6.3f s, RMS %5.1f dB", song.name.c_str(),
                  music.left.size() / static_cast<double>(kSampleRate), music.loopStartMs / 1000.0,
                  MusicRmsDb(music.left, music.right));
    report = line;
    return true;
}
