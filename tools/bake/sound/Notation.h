#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

/// Times are in bars while a score is being read, and in seconds once it is played.
struct Note {
    double start = 0;
    double length = 0;
    int key = 0;  ///< As in MIDI: 60 is middle C.
    int velocity = 0;
};

struct Chord {
    double start = 0;  ///< In bars.
    int root = 0;      ///< Semitones above C.
    std::span<const int> intervals;
};

/// The chords of a section, written as "C | F G7 | Am".
struct Harmony {
    static Harmony Read(const Value& text);
    const Chord& ChordAt(double bar) const;

    std::vector<Chord> chords;
    int bars = 0;
};

/// "C4", "F#5" or "Bb2".
std::optional<int> ParseKey(std::string_view name);
float HertzOfKey(int key);

/// A phrase, repeated to fill the section. Chords and their degrees are voiced from `lowestKey` up.
std::vector<Note> ReadPhrase(const Value& text, const Harmony& harmony, int lowestKey);
/// A map of drums to strokes such as "x..o|X.x.", each repeated to fill `bars`.
std::vector<Note> ReadDrums(const Value& patterns, int bars);
/// Notes or drums one after another, without bars, each word lasting `step`.
std::vector<Note> ReadRun(const Value& text, double step);
