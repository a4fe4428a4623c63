// Music written in code: songs as tracks of notes in beats, with a compact note notation and
// the accompaniment patterns (chords, arpeggios, bass lines, drum grids) the pieces share.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

struct NoteEvent {
    double beat = 0;    // from the start of the song
    double length = 1;  // in beats
    int key = 60;       // MIDI key, 60 = middle C
    int velocity = 90;
};

// General MIDI programs the pieces use (0-based).
namespace gm {
inline constexpr int piano = 0, celesta = 8, glockenspiel = 9, musicBox = 10, vibraphone = 11, marimba = 12,
                     xylophone = 13, nylonGuitar = 24, acousticBass = 32, violin = 40, pizzicato = 45,
                     harp = 46, strings = 48, slowStrings = 49, trumpet = 56, trombone = 57, tuba = 58,
                     frenchHorn = 60, brass = 61, oboe = 68, bassoon = 70, clarinet = 71, piccolo = 72,
                     flute = 73, warmPad = 89;
}

// General MIDI drum keys on the percussion channel.
namespace drum {
inline constexpr int kick = 36, sideStick = 37, snare = 38, clap = 39, closedHat = 42, pedalHat = 44,
                     openHat = 46, lowTom = 45, midTom = 47, highTom = 50, crash = 49, ride = 51,
                     tambourine = 54, cowbell = 56, highBongo = 60, lowBongo = 61, shaker = 70, claves = 75,
                     woodBlockHigh = 76, woodBlockLow = 77, triangleMute = 80, triangle = 81;
}

struct Track {
    std::string name;
    int channel = 0;  // 9 = percussion
    int program = 0;
    int volume = 100;    // controller 7
    int pan = 64;        // controller 10
    int reverb = 40;     // controller 91
    double gate = 0.92;  // share of each note's length actually held
    std::vector<NoteEvent> notes;
};

// A piece: an intro played once, then a body that repeats forever from the loop point.
struct Song {
    std::string name;
    double bpm = 120;
    int beatsPerBar = 4;
    int introBars = 0;
    int loopBars = 8;
    double swing = 0;          // off-beat eighths pushed late by this many beats
    std::uint32_t seed = 1;    // for the small human unevenness in timing and touch
    std::deque<Track> tracks;  // a deque, so a Track& stays valid while more tracks are added

    double BarBeat(int bar) const { return static_cast<double>(bar) * beatsPerBar; }
    double LoopStartBeat() const { return BarBeat(introBars); }
    double LoopBeats() const { return BarBeat(loopBars); }
};

Track& AddTrack(Song& song, const std::string& name, int channel, int program, int volume, int pan,
                int reverb = 40, double gate = 0.92);

// "C4" = 60, "F#5", "Bb3"; -1 for anything else.
int KeyOf(const std::string& name);

// Notation: space-separated tokens "KEY:BEATS" or "KEY" (the last length again); "r" rests;
// "KEY+KEY:BEATS" plays a chord; a trailing "!" accents a note, a trailing "'" plays it softly.
// Notes are laid end to end from `startBeat`. Returns the beat after the last token.
double AddLine(Track& track, double startBeat, const std::string& notation, int velocity = 90);

// Chord symbols: root, optional "m", "7", "maj7", "m7", "sus4", "dim", "6", "add9", "/BASS".
struct Chord {
    int root = 0;  // pitch class of the root
    std::vector<int> intervals;
    int bass = 0;  // pitch class of the bass note (the root unless written "/X")
};
Chord ParseChord(const std::string& symbol);
// The chord's notes in close position from `lowest` upward (`count` notes, repeating up the octaves).
std::vector<int> Voicing(const Chord& chord, int lowest, int count);
// The bass note of the chord at or above `lowest`.
int BassKey(const Chord& chord, int lowest);

// A progression: one chord symbol per bar, or "C G" for two chords in one bar.
using Progression = std::vector<std::string>;

// The chord symbol sounding at `beatInBar` of `bar` of `progression`.
std::string ChordAt(const Progression& progression, int bar, double beatInBar, int beatsPerBar);

// Accompaniment over a progression starting at `startBar`; `pattern` is a grid of steps (one per
// character, `stepsPerBeat` per beat) where a digit names a chord voice (0 = lowest), "x" the
// whole chord, "b" the bass, "f" the chord's fifth above the bass, "o" the bass an octave up,
// "a" a chromatic step up into the next bar's bass, and "." silence. A step's note lasts
// until the next sounding step or the end of the pattern.
void AddPattern(Track& track, const Song& song, int startBar, const Progression& progression,
                const std::string& pattern, int stepsPerBeat, int lowest, int voices, int velocity);
// Whole-bar (or half-bar) held chords.
void AddPads(Track& track, const Song& song, int startBar, const Progression& progression, int lowest,
             int voices, int velocity);
// A drum grid: one line per instrument, "x" hit, "X" accent, "o" soft, "." rest; repeated `bars` times.
void AddDrums(Track& track, const Song& song, int startBar, int bars, int stepsPerBeat, int key,
              const std::string& grid, int velocity);
