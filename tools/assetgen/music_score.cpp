// Music written in code: songs as tracks of notes in beats, with a compact note notation and
// the accompaniment patterns (chords, arpeggios, bass lines, drum grids) the pieces share.
#include "music_score.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

// Empty pieces are dropped, so doubled or leading separators never yield empty tokens, and empty
// text gives an empty list.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) {
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

// Reads a letter A–G and any run of '#' or 'b' after it, reporting in `used` how many characters
// it consumed; on a bad first character it returns -1 with `used` left at 0.
int PitchClass(const std::string& name, std::size_t& used) {
    static const int kLetters[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    used = 0;
    if (name.empty() || name[0] < 'A' || name[0] > 'G') return -1;
    int pc = kLetters[name[0] - 'A'];
    used = 1;
    while (used < name.size() && (name[used] == '#' || name[used] == 'b')) {
        pc += name[used] == '#' ? 1 : -1;
        ++used;
    }
    // Wraps the sum into 0..11; for example "Cb" gives 0 - 1 = -1, which becomes 11.
    return (pc + 12) % 12;
}

}  // namespace

// The Track is copied into the song's deque, and the returned reference points at that stored
// copy.
Track& AddTrack(Song& song, const std::string& name, int channel, int program, int volume, int pan,
                int reverb, double gate) {
    Track track;
    track.name = name;
    track.channel = channel;
    track.program = program;
    track.volume = volume;
    track.pan = pan;
    track.reverb = reverb;
    track.gate = gate;
    song.tracks.push_back(track);
    return song.tracks.back();
}

int KeyOf(const std::string& name) {
    std::size_t used = 0;
    int pc = PitchClass(name, used);
    // A name with nothing after the pitch, such as "C", is rejected because an octave is required.
    if (pc < 0 || used >= name.size()) return -1;
    // Octave from the written letter, so that "Cb4" and "B#3" keep the letter's octave.
    char* end = nullptr;
    long octave = std::strtol(name.c_str() + used, &end, 10);
    // No digits after the accidentals means there is no octave, so the name is rejected.
    if (end == name.c_str() + used) return -1;
    static const int kLetters[7] = {9, 11, 0, 2, 4, 5, 7};
    int letter = kLetters[name[0] - 'A'];
    int accidental = 0;
    for (std::size_t i = 1; i < used; ++i) accidental += name[i] == '#' ? 1 : -1;
    // For "F#5": (5 + 1) * 12 + 5 + 1 = 78; for "Cb4": 60 + 0 - 1 = 59, one below middle C.
    int key = static_cast<int>((octave + 1) * 12) + letter + accidental;
    return std::clamp(key, 0, 127);
}

// The length persists between tokens, so "C4:0.5 D4" gives both notes half a beat. The accent
// marks are stripped before the colon is looked for, which lets "D6:2!" work.
double AddLine(Track& track, double startBeat, const std::string& notation, int velocity) {
    double beat = startBeat, length = 1;
    for (std::string token : Split(notation, ' ')) {
        int touch = velocity;
        if (token.back() == '!') {
            touch = std::min(127, velocity + 18);
            token.pop_back();
        } else if (token.back() == '\'') {
            touch = std::max(1, velocity - 25);
            token.pop_back();
        }
        std::size_t colon = token.find(':');
        if (colon != std::string::npos) {
            // This length applies to this token and every later token without its own ":BEATS".
            length = std::atof(token.c_str() + colon + 1);
            token = token.substr(0, colon);
        }
        // A rest and any key that KeyOf rejects add no note but still advance the beat by the
        // current length; every key joined by '+' starts on the same beat.
        if (token != "r") {
            for (const std::string& key : Split(token, '+')) {
                int k = KeyOf(key);
                if (k >= 0) track.notes.push_back({beat, length, k, touch});
            }
        }
        beat += length;
    }
    return beat;
}

// An unreadable root falls back to pitch class 0 and an unknown quality to a major triad; a bass
// after '/' that cannot be read leaves the bass on the root.
Chord ParseChord(const std::string& symbol) {
    Chord chord;
    std::string body = symbol, bass;
    std::size_t slash = symbol.find('/');
    if (slash != std::string::npos) {
        body = symbol.substr(0, slash);
        bass = symbol.substr(slash + 1);
    }
    std::size_t used = 0;
    chord.root = std::max(0, PitchClass(body, used));
    // The quality is whatever follows the letter and accidentals: "F#m7" yields "m7".
    std::string quality = body.substr(used);
    if (quality == "m")
        chord.intervals = {0, 3, 7};
    else if (quality == "7")
        chord.intervals = {0, 4, 7, 10};
    else if (quality == "maj7")
        chord.intervals = {0, 4, 7, 11};
    else if (quality == "m7")
        chord.intervals = {0, 3, 7, 10};
    else if (quality == "sus4")
        chord.intervals = {0, 5, 7};
    else if (quality == "dim")
        chord.intervals = {0, 3, 6};
    else if (quality == "6")
        chord.intervals = {0, 4, 7, 9};
    else if (quality == "m6")
        chord.intervals = {0, 3, 7, 9};
    else if (quality == "add9")
        chord.intervals = {0, 4, 7, 14};
    else
        chord.intervals = {0, 4, 7};
    chord.bass = chord.root;
    if (!bass.empty()) {
        int pc = PitchClass(bass, used);
        if (pc >= 0) chord.bass = pc;
    }
    return chord;
}

std::vector<int> Voicing(const Chord& chord, int lowest, int count) {
    // Every chord tone in every octave from `lowest` up; take the lowest `count`.
    std::vector<int> keys;
    for (int octave = 0; octave < 6; ++octave) {
        for (int interval : chord.intervals) {
            // Candidates begin an octave below the C at or under `lowest`, and interval % 12 folds
            // add9's 14 down to 2. For D major with lowest 55 this gives 57, 62, 66, 69, ...
            int key = (lowest / 12) * 12 + chord.root + interval % 12 + 12 * octave - 12;
            if (key >= lowest && key <= 127) keys.push_back(key);
        }
    }
    std::sort(keys.begin(), keys.end());
    // Duplicates are removed before the list is cut to `count`, so the same key never fills two
    // voices.
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    if (static_cast<int>(keys.size()) > count) keys.resize(static_cast<std::size_t>(count));
    return keys;
}

// Starts from the C at or below `lowest`, adds the bass pitch class and climbs by octaves: a bass
// of F# with lowest 36 gives 42.
int BassKey(const Chord& chord, int lowest) {
    int key = (lowest / 12) * 12 + chord.bass;
    while (key < lowest) key += 12;
    return key;
}

std::string ChordAt(const Progression& progression, int bar, double beatInBar, int beatsPerBar) {
    if (progression.empty()) return "C";
    std::vector<std::string> chords =
        Split(progression[static_cast<std::size_t>(bar) % progression.size()], ' ');
    if (chords.empty()) return "C";
    double span = static_cast<double>(beatsPerBar) / chords.size();
    // The bar is split evenly among its chords: for "D/F# G" in 4/4 each gets 2 beats, so beat 2.0
    // picks G. The 1e-9 stops a quotient just under a whole number from picking the earlier chord.
    std::size_t index = std::min(chords.size() - 1, static_cast<std::size_t>(beatInBar / span + 1e-9));
    return chords[index];
}

void AddPattern(Track& track, const Song& song, int startBar, const Progression& progression,
                const std::string& pattern, int stepsPerBeat, int lowest, int voices, int velocity) {
    const int steps = static_cast<int>(pattern.size());
    const double stepBeats = 1.0 / stepsPerBeat;
    // The whole pattern is repeated once for each bar of the progression, starting at `startBar`.
    for (int bar = 0; bar < static_cast<int>(progression.size()); ++bar) {
        double barBeat = song.BarBeat(startBar + bar);
        for (int s = 0; s < steps; ++s) {
            char c = pattern[static_cast<std::size_t>(s)];
            if (c == '.') continue;
            int next = s + 1;
            while (next < steps && pattern[static_cast<std::size_t>(next)] == '.') ++next;
            double beatInBar = s * stepBeats;
            Chord chord = ParseChord(ChordAt(progression, bar, beatInBar, song.beatsPerBar));
            std::vector<int> keys;
            int bass = BassKey(chord, lowest);
            if (c == 'b')
                keys = {bass};
            else if (c == 'f') {
                // The chord's fifth, just above the bass: over "C/E" that is G, not the B a fifth above E.
                int fifth = bass + ((chord.root + 7 - chord.bass) % 12 + 12) % 12;
                // When the fifth is the bass itself, as in "C/G", the offset is 0 and the octave
                // above is used.
                keys = {fifth > bass ? fifth : fifth + 12};
            } else if (c == 'o')
                keys = {bass + 12};
            else if (c == 'a') {
                // A chromatic step into the next bar's bass note, from below.
                Chord following = ParseChord(ChordAt(progression, bar + 1, 0, song.beatsPerBar));
                // Looking at or above lowest + 1 and stepping down one keeps the approach note at
                // or above `lowest`: if the next bass is C with lowest 36, this gives 47 instead
                // of 35.
                keys = {BassKey(following, lowest + 1) - 1};
            } else {
                std::vector<int> chordKeys = Voicing(chord, lowest, voices);
                // A digit at or beyond the number of voices, or any other unknown character,
                // sounds nothing, but it still ends the previous step's note.
                if (c == 'x')
                    keys = chordKeys;
                else if (c >= '0' && c <= '9' && c - '0' < static_cast<int>(chordKeys.size())) {
                    keys = {chordKeys[static_cast<std::size_t>(c - '0')]};
                }
            }
            // Steps on the beat lean in a little; the rest sit back.
            int touch = std::clamp(velocity + (s % stepsPerBeat == 0 ? 6 : -4), 1, 127);
            for (int key : keys)
                track.notes.push_back({barBeat + beatInBar, (next - s) * stepBeats, key, touch});
        }
    }
}

void AddPads(Track& track, const Song& song, int startBar, const Progression& progression, int lowest,
             int voices, int velocity) {
    for (int bar = 0; bar < static_cast<int>(progression.size()); ++bar) {
        std::vector<std::string> chords = Split(progression[static_cast<std::size_t>(bar)], ' ');
        // Each chord in the bar holds for an equal share of it, one note per voice. The bar index
        // here is not wrapped.
        double span = static_cast<double>(song.beatsPerBar) / std::max<std::size_t>(1, chords.size());
        for (std::size_t i = 0; i < chords.size(); ++i) {
            for (int key : Voicing(ParseChord(chords[i]), lowest, voices)) {
                track.notes.push_back({song.BarBeat(startBar + bar) + i * span, span, key, velocity});
            }
        }
    }
}

void AddDrums(Track& track, const Song& song, int startBar, int bars, int stepsPerBeat, int key,
              const std::string& grid, int velocity) {
    const double stepBeats = 1.0 / stepsPerBeat;
    for (int bar = 0; bar < bars; ++bar) {
        for (std::size_t s = 0; s < grid.size(); ++s) {
            char c = grid[s];
            // With velocity 80, "X" plays at 102, "x" at 80 and "o" at 52; any other character is
            // a rest. Each hit lasts one step.
            int touch = c == 'X' ? velocity + 22 : c == 'x' ? velocity : c == 'o' ? velocity - 28 : -1;
            if (touch < 0) continue;
            track.notes.push_back(
                {song.BarBeat(startBar + bar) + s * stepBeats, stepBeats, key, std::clamp(touch, 1, 127)});
        }
    }
}
