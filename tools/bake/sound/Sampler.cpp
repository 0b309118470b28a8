#include "bake/sound/Sampler.h"

#include <fluidsynth.h>

#include <map>
#include <memory>
#include <mutex>

namespace {

constexpr char soundFont[] = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr int drumBank = 128;
constexpr int channel = 0;

const std::map<std::string_view, int> programs = {
    {"drums", 0},         {"celesta", 8},       {"glockenspiel", 9},   {"music_box", 10}, {"vibraphone", 11},
    {"marimba", 12},      {"xylophone", 13},    {"tubular_bells", 14}, {"organ", 16},     {"nylon_guitar", 24},
    {"steel_guitar", 25}, {"muted_guitar", 28}, {"upright_bass", 32},  {"bass", 33},      {"synth_bass", 38},
    {"pizzicato", 45},    {"harp", 46},         {"timpani", 47},       {"strings", 48},   {"choir", 52},
    {"trumpet", 56},      {"trombone", 57},     {"tuba", 58},          {"horn", 60},      {"brass", 61},
    {"clarinet", 71},     {"flute", 73},        {"pan_flute", 75},     {"ocarina", 79},   {"square_lead", 80},
    {"pad", 89},          {"banjo", 105},       {"koto", 107},         {"kalimba", 108},  {"fiddle", 110},
    {"steel_drum", 114},  {"taiko", 116},
};

/// Held while a synthesiser is made and given its instrument, and while it goes. The library fills its tables as the
/// first one is made. And all of them share the library's cache of the font's samples, whose count of users it changes
/// outside its own lock: two that take or let go of the same samples at once can leave the count short, so that the
/// cache frees samples that a third is still playing, which then plays whatever has taken their place.
std::mutex& LibraryLock() {
    static std::mutex lock;
    return lock;
}

/// A synthesiser with one instrument. Each performance has a new one, so that none depends on what was played before.
class Sampler {
public:
    explicit Sampler(const Value& instrument) {
        const auto program = programs.find(instrument.Text());
        if (program == programs.end()) {
            instrument.Fail("there is no instrument '{}'", instrument.Text());
        }
        const std::scoped_lock held(LibraryLock());
        Create();
        const int font = fluid_synth_sfload(synth.get(), soundFont, false);
        if (font == FLUID_FAILED) {
            instrument.Fail("the sound font {} cannot be read", soundFont);
        }
        // Selecting the instrument is what loads its samples.
        fluid_synth_program_select(synth.get(), channel, font, program->first == "drums" ? drumBank : 0,
                                   program->second);
    }
    Sampler(const Sampler&) = delete;
    Sampler& operator=(const Sampler&) = delete;
    ~Sampler() {
        const std::scoped_lock held(LibraryLock());
        synth.reset();
        settings.reset();
    }

    void Transpose(float semitones) { fluid_synth_set_gen(synth.get(), channel, GEN_FINETUNE, semitones * 100); }
    /// A velocity of 0 lets the key go.
    void Strike(int key, int velocity) { fluid_synth_noteon(synth.get(), channel, key, velocity); }

    void RenderUpTo(Take& take, size_t end) {
        const int start = Count(take[0]);
        take[0].resize(end);
        take[1].resize(end);
        fluid_synth_write_float(synth.get(), Count(take[0]) - start, take[0].data(), start, 1, take[1].data(), start,
                                1);
    }

private:
    void Create() {
        settings.reset(new_fluid_settings());
        fluid_settings_setnum(settings.get(), "synth.sample-rate", samplesPerSecond);
        fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
        for (const char* unwanted : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
            fluid_settings_setint(settings.get(), unwanted, 0);
        }
        synth.reset(new_fluid_synth(settings.get()));
    }

    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr, delete_fluid_synth};
};

}  // namespace

Take PlayNotes(const Value& instrument, const std::vector<Note>& notes, double seconds, float semitones) {
    struct Stroke {
        size_t at;
        int velocity;
        int key;
        // clang-tidy 14 takes the 0 that a defaulted <=> is compared with for a null pointer.
        auto operator<=>(const Stroke&) const = default;  // NOLINT(modernize-use-nullptr)
    };
    // A key is let go a little early, or that could end the next note on it.
    constexpr double gapSeconds = 0.015;
    std::vector<Stroke> strokes;
    for (const Note& note : notes) {
        strokes.push_back({SampleCount(note.start), note.velocity, note.key});
        if (instrument.Text() != "drums") {
            strokes.push_back({SampleCount(note.start + std::max(note.length - gapSeconds, gapSeconds)), 0, note.key});
        }
    }
    std::sort(strokes.begin(), strokes.end());

    Sampler sampler(instrument);
    sampler.Transpose(semitones);
    Take take(2);
    const size_t end = SampleCount(seconds);
    for (const Stroke& stroke : strokes) {
        sampler.RenderUpTo(take, std::min(stroke.at, end));
        sampler.Strike(stroke.key, stroke.velocity);
    }
    sampler.RenderUpTo(take, end);
    return take;
}
