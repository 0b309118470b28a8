/*
 * Reads the text notation of scores into chords and notes. A section's chords are read first,
 * since a phrase looks up the chord under each of its steps. A bar has length 1 and is shared
 * evenly by the words or strokes in it, so their number sets the rhythm. Phrases and runs go
 * through one kind of writer, which remembers the notes of the last word so that they can be held,
 * while drum patterns have one character for each step.
 */
#include "bake/sound/Notation.h"

#include <map>
#include <sstream>

#include "engine/core/Strings.h"

namespace {

constexpr int octave = 12;
constexpr int softVelocity = 62, plainVelocity = 92, accentVelocity = 114;

// Semitones above the root, in rising order: KeysOf finds degrees 1, 3, 5 and 7 by their position.
// Chords keep spans into these lists, so the lists must outlive every Harmony.
const std::map<std::string_view, std::vector<int>> chordKinds = {
    {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"sus", {0, 5, 7}},
    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},
};

const std::map<std::string_view, int> drumKeys = {
    {"kick", 36},      {"rim", 37},        {"snare", 38},     {"clap", 39},        {"floor_tom", 41},
    {"hat", 42},       {"low_tom", 45},    {"open_hat", 46},  {"tom", 47},         {"crash", 49},
    {"high_tom", 50},  {"tambourine", 54}, {"splash", 55},    {"cowbell", 56},     {"bongo", 60},
    {"low_bongo", 61}, {"conga", 63},      {"low_conga", 64}, {"shaker", 70},      {"claves", 75},
    {"block", 76},     {"low_block", 77},  {"triangle", 81},  {"sleigh_bell", 83}, {"bell_tree", 84},
};

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

/// Takes "C", "F#" or "Bb" off the front of `text`, as semitones above C.
std::optional<int> TakePitchClass(std::string_view& text) {
    // The position in this string is the pitch: C is found at 0, D at 2, E at 4 and F at 5. The
    // doubled letters stand in for the raised notes and are never the first match.
    const size_t letter = text.empty() ? std::string_view::npos : std::string_view("CCDDEFFGGAAB").find(text[0]);
    if (letter == std::string_view::npos) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    // Gives 1, -1 or 0. "Cb" thus becomes -1 and "B#" 12, outside the octave, which lets ParseKey
    // place them next to the right C.
    const int accidental = text.starts_with('#') - text.starts_with('b');
    text.remove_prefix(accidental != 0);
    return static_cast<int>(letter) + accidental;
}

// The lowest key of this pitch that is not below `lowestKey`. A remainder can be negative in C++,
// hence the second one: from 55, pitch 0 gives -55 % 12 = -7, then 5, and so key 60.
int FirstKeyFrom(int lowestKey, int pitchClass) {
    return lowestKey + ((pitchClass - lowestKey) % octave + octave) % octave;
}

/// The keys of one name in a phrase; none when it means nothing.
std::vector<int> KeysOf(std::string_view name, const Chord* chord, int lowestKey) {
    if (const std::optional<int> key = ParseKey(name)) {
        return {*key};
    }
    if (const auto drum = drumKeys.find(name); drum != drumKeys.end()) {
        return {drum->second};
    }
    std::vector<int> keys;
    if (chord && name == "x") {
        for (const int interval : chord->intervals) {
            // Each tone is placed by itself, so the whole chord lies within an octave of
            // `lowestKey` and may be inverted. An F chord from 55 becomes 57, 60 and 65.
            keys.push_back(FirstKeyFrom(lowestKey, chord->root + interval));
        }
    } else if (const int degree = ParseInt(name).value_or(0); chord && degree > 0) {
        constexpr int degreesInOctave = 7;
        const int step = (degree - 1) % degreesInOctave;
        // Only odd steps of the scale belong to a chord, and the 7 needs a chord of four tones.
        // Degree 10 is the third an octave up, while 2 and 9 yield no key.
        if (step % 2 == 0 && step / 2 < Count(chord->intervals)) {
            const int above = chord->intervals[step / 2] + (degree - 1) / degreesInOctave * octave;
            // Unlike "x", a degree is counted up from the placed root: over F from 55 the root is
            // 65, and "3" is 69.
            keys.push_back(FirstKeyFrom(lowestKey, chord->root) + above);
        }
    }
    return keys;
}

/// Gathers notes word by word, lengthening the last ones at each "-".
class NoteWriter {
public:
    explicit NoteWriter(const Value& source) : source(source) {}

    void Write(std::string_view word, double start, double length, const Chord* chord = nullptr, int lowestKey = 0) {
        if (word == "-") {
            for (Note& held : std::span(notes).subspan(firstHeld)) {
                held.length += length;
            }
            return;
        }
        // Moved even for a rest, so that a "-" after "." lengthens nothing. In "C4 - . -" the note
        // lasts two steps.
        firstHeld = notes.size();
        if (word == ".") {
            return;
        }
        const int velocity =
            word.ends_with('!') ? accentVelocity : (word.ends_with('~') ? softVelocity : plainVelocity);
        // The mark stands at the end of the word and counts for all names joined by "+".
        word.remove_suffix(velocity != plainVelocity);
        for (const std::string& name : Split(word, "+")) {
            const std::vector<int> keys = KeysOf(name, chord, lowestKey);
            if (keys.empty()) {
                source.Fail("'{}' is not a note, a drum or a degree of the chord", name);
            }
            for (const int key : keys) {
                notes.push_back({start, length, key, velocity});
            }
        }
    }

    std::vector<Note> notes;

private:
    const Value& source;
    size_t firstHeld = 0;
};

/// The text of each of `count` bars.
std::vector<std::string> RepeatBars(const Value& text, int count) {
    std::vector<std::string> bars = Split(text.ToString(), "|");
    // Also turns away a text with more bars than the section.
    if (count % Count(bars) != 0) {
        text.Fail("{} bars do not fill a section of {}", bars.size(), count);
    }
    // Reads from the list while it grows, so two bars A B become A B A B and so on.
    for (size_t i = 0; Count(bars) < count; ++i) {
        bars.push_back(bars[i]);
    }
    return bars;
}

double StepLength(size_t steps, int bar, const Value& source) {
    // Allows 1, 2, 3, 4, 6, 8, 12, 16, 24 or 48 steps. Five steps fail, as does an empty bar, so a
    // silent bar needs a ".".
    constexpr size_t finestDivision = 48;
    if (steps == 0 || finestDivision % steps != 0) {
        source.Fail("bar {} has {} steps", bar + 1, steps);
    }
    return 1.0 / static_cast<double>(steps);
}

}  // namespace

std::optional<int> ParseKey(std::string_view name) {
    // This takes the letter and accidental off `name`, so it has to come before the number is
    // read. "Bb2" gives 10 and 2, hence (2 + 1) * 12 + 10 = 46.
    const std::optional<int> pitchClass = TakePitchClass(name);
    const std::optional<int> number = ParseInt(name);
    return pitchClass && number ? std::optional((*number + 1) * octave + *pitchClass) : std::nullopt;
}

float HertzOfKey(int key) {
    constexpr int concertA = 69;
    // The cast keeps the division from dropping the fraction: key 60 gives 440 * 2^(-9/12), about
    // 261.6.
    return 440 * std::exp2(static_cast<float>(key - concertA) / octave);
}

Harmony Harmony::Read(const Value& text) {
    Harmony harmony;
    for (const std::string& bar : Split(text.Text(), "|")) {
        const std::vector<std::string> names = Words(bar);
        const double step = StepLength(names.size(), harmony.bars, text);
        for (int i = 0; i < Count(names); ++i) {
            std::string_view rest = names[i];
            const std::optional<int> root = TakePitchClass(rest);
            if (!root || !chordKinds.contains(rest)) {
                text.Fail("'{}' is not a chord", names[i]);
            }
            // "C | F G7 | Am" gives starts of 0, 1, 1.5 and 2.
            harmony.chords.push_back({harmony.bars + i * step, *root, chordKinds.at(rest)});
        }
        ++harmony.bars;
    }
    return harmony;
}

const Chord& Harmony::ChordAt(double bar) const {
    // The chords are in order of start, so the first match from the back is the one that sounds.
    // `bar` must not be negative, and there must be a chord, or nothing is found to refer to.
    return *std::find_if(chords.rbegin(), chords.rend(), [bar](const Chord& chord) { return chord.start <= bar; });
}

std::vector<Note> ReadPhrase(const Value& text, const Harmony& harmony, int lowestKey) {
    // One writer serves all bars, so a "-" at the start of a bar holds notes from the bar before.
    NoteWriter writer(text);
    const std::vector<std::string> bars = RepeatBars(text, harmony.bars);
    for (int bar = 0; bar < harmony.bars; ++bar) {
        const std::vector<std::string> words = Words(bars[bar]);
        const double step = StepLength(words.size(), bar, text);
        for (int i = 0; i < Count(words); ++i) {
            const double start = bar + i * step;
            writer.Write(words[i], start, step, &harmony.ChordAt(start), lowestKey);
        }
    }
    return writer.notes;
}

std::vector<Note> ReadDrums(const Value& patterns, int bars) {
    const std::map<char, int> velocities = {{'o', softVelocity}, {'x', plainVelocity}, {'X', accentVelocity}};
    std::vector<Note> notes;
    for (const auto& [drum, pattern] : patterns.Entries()) {
        if (!drumKeys.contains(drum)) {
            pattern.Fail("there is no drum '{}'", drum);
        }
        std::vector<std::string> strokes = RepeatBars(pattern, bars);
        for (int bar = 0; bar < bars; ++bar) {
            // Spaces only group strokes for the eye and take no time.
            std::erase(strokes[bar], ' ');
            const double step = StepLength(strokes[bar].size(), bar, pattern);
            for (int i = 0; i < Count(strokes[bar]); ++i) {
                if (const char stroke = strokes[bar][i]; velocities.contains(stroke)) {
                    // PlayNotes never lets go of a key on "drums", so the length of one bar
                    // matters only to other instruments. Notes come out drum by drum, not in order
                    // of time; PlayNotes sorts them.
                    notes.push_back({bar + i * step, 1, drumKeys.at(drum), velocities.at(stroke)});
                } else if (stroke != '.') {
                    pattern.Fail("'{}' is not a stroke", stroke);
                }
            }
        }
    }
    return notes;
}

std::vector<Note> ReadRun(const Value& text, double step) {
    NoteWriter writer(text);
    const std::vector<std::string> words = Words(text.Text());
    for (int i = 0; i < Count(words); ++i) {
        // Without a chord, "x" and degrees are errors here.
        writer.Write(words[i], i * step, step);
    }
    return writer.notes;
}
