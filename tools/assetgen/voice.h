// Spoken words for the menus: tavin's voice, from the espeak-ng speech synthesiser, given a tune,
// a little vibrato, a second take layered under it and a brighter tone, and cut clean at both ends.
#pragma once

#include <string>

#include "synth.h"

struct VoiceSettings {
    const char* voice = "en-us+m3";  // espeak voice and variant
    int pitch = 70;                  // espeak's 0..100
    int range = 80;                  // how far espeak moves the pitch, 0..100
    int rate = 150;                  // words per minute
    // The tune laid over espeak's own: semitones at the word's start and end, eased between.
    double bendStart = 0, bendEnd = 0;
    double vibratoCents = 0;         // a vibrato that swells over the word's second half
    int layerPitch = 0;              // a second take at this espeak pitch under the first (0: none)
    double presenceDb = 4;           // lift around 3 kHz: a bright, forward voice
};

// Speaks `text` (espeak text; "[[...]]" for phonemes) into mono samples at the game's rate,
// shaped as the settings say; the word fades in and out to silence, with no step at either end.
// Not thread-safe: espeak keeps one global synthesiser.
bool SpeakWord(const char* text, const VoiceSettings& settings, Samples& out, std::string& error);
