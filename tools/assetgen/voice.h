// Spoken words for the menus, from the espeak-ng speech synthesiser.
#pragma once

#include <string>

#include "synth.h"

struct VoiceSettings {
    const char* voice = "en-us+f4";
    int pitch = 70;  // espeak's 0..100
    int range = 80;  // how far the pitch moves, 0..100
    int rate = 150;  // words per minute
};

// Speaks `text` (espeak text; "[[...]]" for phonemes) into mono samples at the game's rate.
// Not thread-safe: espeak keeps one global synthesiser.
bool SpeakWord(const char* text, const VoiceSettings& settings, Samples& out, std::string& error);
