// Turning a song into stereo samples with FluidSynth and shaping its end so that it loops from
// its loop point without a seam.
//
// How the seam is hidden: the synthesiser plays the intro, then the body, then the body again,
// stopping a couple of seconds into the second pass. The loop point is not the body's first
// beat but those same couple of seconds into the first pass: by then the intro's ringing and
// reverb have died away, so what sounds at the loop point and at the file's end is the same
// music with the same tails. The last half second of the file is crossfaded into the half second
// just before the loop point (nearly identical audio), so the final sample leads straight on
// into the loop-start sample. The intro itself plays through untouched.
#include "music_render.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>

#include "music_level.h"
#include "synth.h"

namespace {

struct MidiEvent {
    long long sample;
    int order;  // note-offs before note-ons at the same instant
    int channel, key, velocity;
};

// Small, repeatable unevenness so that the parts breathe like players rather than a sequencer.
struct Humaniser {
    std::uint32_t state;
    explicit Humaniser(std::uint32_t seed) : state(seed * 2654435761u + 1u) {}
    double Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state / 4294967296.0 * 2 - 1;
    }
};

double SwungBeat(const Song& song, double beat) {
    double whole = std::floor(beat), fraction = beat - whole;
    if (song.swing > 0 && std::fabs(fraction - 0.5) < 1e-6) return whole + 0.5 + song.swing;
    return beat;
}

std::vector<MidiEvent> Schedule(const Song& song, long long loopStart, long long loopLength) {
    const double samplesPerBeat = 60.0 / song.bpm * kSampleRate;
    const double loopBeat = song.LoopStartBeat(), loopEnd = loopBeat + song.LoopBeats();
    std::vector<MidiEvent> events;
    for (std::size_t t = 0; t < song.tracks.size(); ++t) {
        const Track& track = song.tracks[t];
        Humaniser human(song.seed + static_cast<std::uint32_t>(t) * 7919u);
        const double spread = track.channel == 9 ? 0.0015 : 0.005;  // seconds
        for (const NoteEvent& note : track.notes) {
            long long shift = std::llround(human.Next() * spread * kSampleRate);
            int velocity =
                std::clamp(note.velocity + static_cast<int>(std::lround(human.Next() * 5)), 1, 127);
            long long held = std::max(1LL, std::llround(note.length * track.gate * samplesPerBeat));
            auto add = [&](long long on) {
                on = std::max(0LL, on + shift);
                events.push_back({on, 1, track.channel, note.key, velocity});
                events.push_back({on + held, 0, track.channel, note.key, 0});
            };
            double beat = SwungBeat(song, note.beat);
            if (note.beat < loopBeat) {
                add(std::llround(beat * samplesPerBeat));
            } else if (note.beat < loopEnd) {
                long long offset = std::llround((beat - loopBeat) * samplesPerBeat);
                add(loopStart + offset);
                add(loopStart + loopLength + offset);
            }
        }
    }
    std::stable_sort(events.begin(), events.end(), [](const MidiEvent& a, const MidiEvent& b) {
        return a.sample != b.sample ? a.sample < b.sample : a.order < b.order;
    });
    return events;
}

fluid_synth_t* MakeSynth(fluid_settings_t* settings, const std::string& soundFont, std::string& error) {
    // FluidSynth chats about harmless SoundFont details; keep its errors, drop the rest.
    for (int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);
    fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(settings, "synth.gain", 0.5);
    fluid_settings_setint(settings, "synth.polyphony", 256);
    // Chorus runs on a free clock, so two passes of the body would differ; reverb is kept.
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setint(settings, "synth.reverb.active", 1);
    fluid_settings_setnum(settings, "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(settings, "synth.reverb.damp", 0.35);
    fluid_settings_setnum(settings, "synth.reverb.width", 0.9);
    fluid_settings_setnum(settings, "synth.reverb.level", 0.6);
    fluid_synth_t* synth = new_fluid_synth(settings);
    if (!synth) {
        error = "FluidSynth would not start";
        return nullptr;
    }
    if (fluid_synth_sfload(synth, soundFont.c_str(), 1) == FLUID_FAILED) {
        error = "cannot load the SoundFont " + soundFont;
        delete_fluid_synth(synth);
        return nullptr;
    }
    return synth;
}

void SetUpChannels(fluid_synth_t* synth, const Song& song) {
    for (const Track& track : song.tracks) {
        if (track.channel != 9) fluid_synth_program_change(synth, track.channel, track.program);
        fluid_synth_cc(synth, track.channel, 7, track.volume);
        fluid_synth_cc(synth, track.channel, 10, track.pan);
        fluid_synth_cc(synth, track.channel, 91, track.reverb);
        fluid_synth_cc(synth, track.channel, 93, 0);
    }
}

void Render(fluid_synth_t* synth, const std::vector<MidiEvent>& events, long long total,
            std::vector<float>& left, std::vector<float>& right) {
    left.assign(static_cast<std::size_t>(total), 0.0f);
    right.assign(static_cast<std::size_t>(total), 0.0f);
    long long at = 0;
    std::size_t next = 0;
    while (at < total) {
        while (next < events.size() && events[next].sample <= at) {
            const MidiEvent& e = events[next++];
            if (e.order == 1)
                fluid_synth_noteon(synth, e.channel, e.key, e.velocity);
            else
                fluid_synth_noteoff(synth, e.channel, e.key);
        }
        long long until = next < events.size() ? std::min(total, events[next].sample) : total;
        // FluidSynth renders in blocks; keep each call modest.
        long long count = std::min(until - at, 4096LL);
        if (count <= 0) count = 1;
        fluid_synth_write_float(synth, static_cast<int>(count), left.data() + at, 0, 1, right.data() + at, 0,
                                1);
        at += count;
    }
}

// The file is R up to the end of the shifted loop, its last stretch blended into the stretch
// that precedes the loop start.
std::vector<float> Assemble(const std::vector<float>& r, std::size_t loopStart, std::size_t loopLength) {
    const std::size_t join = std::min(loopStart, std::min<std::size_t>(loopLength / 4, ToSample(0.5)));
    std::vector<float> out(r.begin(), r.begin() + static_cast<long>(loopStart + loopLength));
    const std::size_t from = loopStart + loopLength - join, to = loopStart - join;
    for (std::size_t i = 0; i < join; ++i) {
        double w = 0.5 - 0.5 * std::cos(3.141592653589793 * (i + 1) / join);
        out[from + i] = static_cast<float>(r[from + i] * (1 - w) + r[to + i] * w);
    }
    return out;
}

// Bars from the body's start to the loop point: long enough for the intro's tails to die away.
int SeamBars(const Song& song) {
    const double barSeconds = song.beatsPerBar * 60.0 / song.bpm;
    int bars = 1;
    while (bars * barSeconds < 2.5 && bars < song.loopBars / 2) ++bars;
    return bars;
}

}  // namespace

bool RenderSong(const Song& song, const std::string& soundFont, double peakDb, RenderedMusic& out,
                std::string& error) {
    if (song.introBars < 0 || song.loopBars < 1 || song.bpm <= 0 || song.beatsPerBar < 1) {
        error = song.name + ": a piece needs a tempo and a body";
        return false;
    }
    const double samplesPerBeat = 60.0 / song.bpm * kSampleRate;
    const long long bodyStart = std::llround(song.LoopStartBeat() * samplesPerBeat);
    const long long loopLength = std::llround(song.LoopBeats() * samplesPerBeat);
    const double seamSamples = song.BarBeat(SeamBars(song)) * samplesPerBeat;
    // The loop point file holds whole milliseconds; tens of them are whole samples at 44.1 kHz.
    out.loopStartMs = static_cast<int>(std::lround((bodyStart + seamSamples) / 441.0)) * 10;
    out.loopStartSample = out.loopStartMs * kSampleRate / 1000;
    const long long total = out.loopStartSample + loopLength;

    fluid_settings_t* settings = new_fluid_settings();
    fluid_synth_t* synth = MakeSynth(settings, soundFont, error);
    if (!synth) {
        delete_fluid_settings(settings);
        return false;
    }
    SetUpChannels(synth, song);
    std::vector<float> left, right;
    Render(synth, Schedule(song, bodyStart, loopLength), total, left, right);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);

    out.left =
        Assemble(left, static_cast<std::size_t>(out.loopStartSample), static_cast<std::size_t>(loopLength));
    out.right =
        Assemble(right, static_cast<std::size_t>(out.loopStartSample), static_cast<std::size_t>(loopLength));
    // Every piece at one loudness, so the title, a stage and a story never jump in level.
    LevelMusic(out.left, out.right, static_cast<std::size_t>(out.loopStartSample), kMusicRmsDb,
               std::min(peakDb, kMusicCeilingDb));
    return true;
}
