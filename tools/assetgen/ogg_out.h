// Encoding music as Ogg Vorbis (stereo, 44.1 kHz) with libvorbisenc.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// `quality` is Vorbis VBR quality (-0.1 .. 1.0); `serial` names the stream (fixed, so the file is
// the same on every build).
bool WriteOggVorbis(const std::filesystem::path& file, const std::vector<float>& left,
                    const std::vector<float>& right, float quality, int serial, const std::string& title,
                    std::string& error);
