/*
 * Bakes a written score into a single sound event. The arrangement lays the sections of the form
 * end to end and collects the notes of each player in bars, then converts them to seconds when a
 * performance is asked for. The mix renders one player at a time, evens out their loudness and
 * adds a shared reverberation. The result runs past the last bar, and mastering folds that excess
 * into the loop, or trims it when the piece plays once.
 */
#include "bake/Baker.h"
#include "bake/sound/Mastering.h"
#include "bake/sound/Sampler.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"

namespace {

constexpr float defaultLevel = -31;
constexpr double beatsInBar = 4;
// Rendered beyond the last bar so that the last notes can die away. Eight bars at tempo 120 last
// 16 seconds, and the mix 20.5 with the hall; in a loop, the excess lands on the opening bars.
constexpr double ringSeconds = 3;
constexpr float hallSeconds = 1.5f;

/// The notes of every player of a `music` entry, section after section.
class Arrangement {
public:
    explicit Arrangement(const Value& score) : score(score) {
        for (const Value& name : score.Require("form").Items()) {
            const Value* section = score.Require("sections").Find(name.Text());
            if (!section) {
                name.Fail("there is no section '{}'", name.Text());
            }
            AddSection(*section);
        }
    }

    double Seconds() const { return SecondsAt(bars); }

    /// Timed in seconds, and a little uneven, as a person would play them.
    std::vector<Note> Performance(const std::string& player) {
        constexpr int velocitySpread = 5;
        constexpr float mostSecondsLate = 0.005f;
        const float held = score["band"][player].Get("held", 1.0f);
        // Seeded by the name, so a player gets the same unevenness at each bake, and different
        // players drift apart.
        RandomStream random(HashText(player));
        std::vector<Note> played = notes[player];
        for (Note& note : played) {
            // The length has to be converted before the start is overwritten, because both ends
            // are still needed in bars here. Swing can make equal written lengths differ in
            // seconds.
            note.length = (SecondsAt(note.start + note.length) - SecondsAt(note.start)) * held;
            note.start = SecondsAt(note.start) + random.Float(0, mostSecondsLate);
            note.velocity += random.Int(-velocitySpread, velocitySpread + 1);
        }
        return played;
    }

private:
    void AddSection(const Value& section) {
        const Harmony harmony = Harmony::Read(section.Require("chords"));
        for (const auto& [name, line] : section.Entries()) {
            if (name == "chords" || line.IsNull()) {
                continue;
            }
            const Value* player = score.Require("band").Find(name);
            if (!player) {
                line.Fail("the band has no '{}'", name);
            }
            for (Note note :
                 line.IsMap() ? ReadDrums(line, harmony.bars) : ReadPhrase(line, harmony, LowestKey(*player))) {
                // Notes count from the start of their section, so they move by the bars of the
                // sections before it. The total therefore grows only after all lines are read.
                note.start += bars;
                // Applied after voicing, so a shift can take notes below the player's "from".
                note.key += player->Get("shift", 0);
                notes[name].push_back(note);
            }
        }
        bars += harmony.bars;
    }

    static int LowestKey(const Value& player) {
        const std::optional<int> key = ParseKey(player.Get<std::string>("from", "G3"));
        if (!key) {
            player["from"].Fail("this is not a note");
        }
        return *key;
    }

    /// Swing holds back the middle of each beat by a share of the beat.
    double SecondsAt(double bar) const {
        const double beat = bar * beatsInBar;
        // This is 0 on a beat and 1 halfway to the next. At tempo 120 with a swing of 0.2, beat
        // 0.5 sounds at 0.35 seconds instead of 0.25, while whole beats stay put. At a swing of
        // 0.5 the middle of a beat would already reach the next beat, so smaller values are needed
        // to keep time rising.
        const double offBeat = 1 - std::abs(2 * (beat - std::floor(beat)) - 1);
        return (beat + offBeat * score.Get("swing", 0.0)) * 60 / score.Require("tempo").Double();
    }

    const Value& score;
    std::map<std::string, std::vector<Note>> notes;
    int bars = 0;
};

/// Sums the players, each at the level that it asks for whatever its instrument, in one hall.
Take MixBand(const Value& band, Arrangement& arrangement) {
    Take mix(2);
    Signal toHall;
    for (const auto& [name, player] : band.Entries()) {
        player.AllowOnly({"play", "level", "pan", "reverb", "from", "shift", "held"});
        const std::vector<Note> notes = arrangement.Performance(name);
        if (notes.empty()) {
            player.Fail("'{}' never plays", name);
        }
        const Take part = PlayNotes(player.Require("play"), notes, arrangement.Seconds() + ringSeconds);
        // Dividing by the measured loudness cancels how loud the instrument is by itself.
        // Mastering scales the whole mix again, so these levels matter only relative to each
        // other.
        const float gain = FromDecibels(player.Get("level", 0.0f)) / MeanLoudness(part);
        const float pan = player.Get("pan", 0.0f);
        // The squares of the two factors add up to 2 at each position, which keeps the power
        // steady. `pan` has to stay within -1 and 1, or a root becomes undefined.
        MixInto(mix[0], part[0], 0, gain * std::sqrt(1 - pan));
        MixInto(mix[1], part[1], 0, gain * std::sqrt(1 + pan));
        // The hall hears the average of both sides before panning.
        for (const Signal& side : part) {
            MixInto(toHall, side, 0, gain * player.Get("reverb", 0.3f) / 2);
        }
    }
    MixInto(mix[0], Reverberation(toHall, hallSeconds));
    MixInto(mix[1], Reverberation(toHall, hallSeconds, true));
    return mix;
}

void BakeMusic(const Source& source, BakeContext& context) {
    const Value& score = source.body;
    score.AllowOnly({"tempo", "swing", "band", "form", "sections", "level", "once", "category", "stops"});
    Arrangement arrangement(score);
    const double loopSeconds = score.Get("once", false) ? 0 : arrangement.Seconds();
    Value event = MasterEvent(score, {MixBand(score.Require("band"), arrangement)}, score.Get("level", defaultLevel),
                              loopSeconds);
    // Set after MasterEvent, which copies the category only when the score has one.
    event.Set("category", score.Get<std::string>("category", "Music"));
    event.Set("maxVoices", 1);
    context.Emit("SoundEvent", source.name, std::move(event));
}

}  // namespace

REGISTER_CACHED_BAKER("music", BakeMusic, "tools/bake/sound");
