#include <ebur128.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/sound/Signal.h"
#include "engine/assets/Resources.h"
#include "engine/audio/OutputStage.h"
#include "engine/audio/SoundEvent.h"
#include "engine/core/Error.h"
#include "engine/platform/Folders.h"

// Measures the mix that `build/playtest --audio` records, and the seam of every shipped loop as the mixer plays it.
//   mix_benchmark loops
//   mix_benchmark mix BOTH.wav MUSIC.wav EFFECTS.wav   the same script with both switches on, and with one each
//   mix_benchmark silent OFF.wav [FROM TO]             the seconds that must be silent, all of it by default
//   mix_benchmark events                               each event alone, against the running music
// benchmarks/mix.sh records the scripts and runs these.

namespace {

constexpr double windowSeconds = 0.15;
/// What the mix is made to: integrated loudness in LUFS, give or take a loudness unit, and true peak in dBTP.
constexpr double targetLoudness = -18, loudnessTolerance = 1, truePeakCeiling = -1;
/// dBFS. The output stage holds the peaks at -1.5 dBFS, so a window whose peak comes this near has been limited.
constexpr float limitedAbove = -2.5f;

float Decibels(double amplitude) {
    return amplitude > 0 ? static_cast<float>(20 * std::log10(amplitude)) : -std::numeric_limits<float>::infinity();
}

Take ReadWav(const std::string& path) {
    Take take = ReadRecording(path);
    if (take.empty()) {
        throw Error("Cannot read {}", path);
    }
    return take;
}

Take Slice(const Take& take, size_t from, size_t to) {
    Take slice;
    for (const Signal& signal : take) {
        to = std::min(to, signal.size());
        slice.emplace_back(signal.begin() + std::min(from, to), signal.begin() + to);
    }
    return slice;
}

/// A take through the broadcast standard's meter: K-weighted and gated, as LUFS, LU and dBTP.
struct Loudness {
    double integrated = 0;
    double range = 0;
    double truePeak = 0;
    /// Of the 150 ms up to each step in turn; minus infinity where it is silent.
    std::vector<double> windows;
};

/// Steps through the take in `step` seconds, a 150 ms window by default.
Loudness Measure(const Take& take, double step = windowSeconds) {
    const auto channels = static_cast<unsigned>(take.size());
    // Its windows reach 400 ms back, which holds the 150 ms ones.
    ebur128_state* meter = ebur128_init(channels, static_cast<unsigned long>(samplesPerSecond),
                                        EBUR128_MODE_I | EBUR128_MODE_LRA | EBUR128_MODE_TRUE_PEAK);
    if (!meter) {
        throw Error("Cannot start the loudness meter");
    }
    Loudness loudness;
    const size_t stride = SampleCount(step);
    std::vector<float> interleaved(stride * channels);
    for (size_t from = 0; from + stride <= take.front().size(); from += stride) {
        for (size_t i = 0; i < stride; ++i) {
            for (unsigned side = 0; side < channels; ++side) {
                interleaved[i * channels + side] = take[side][from + i];
            }
        }
        ebur128_add_frames_float(meter, interleaved.data(), stride);
        if (from + stride < SampleCount(windowSeconds)) {
            continue;  // The first window is not full yet.
        }
        double level = 0;
        ebur128_loudness_window(meter, static_cast<unsigned long>(windowSeconds * 1000), &level);
        loudness.windows.push_back(level);
    }
    ebur128_loudness_global(meter, &loudness.integrated);
    ebur128_loudness_range(meter, &loudness.range);
    double peak = 0;
    for (unsigned side = 0; side < channels; ++side) {
        double sidePeak = 0;
        ebur128_true_peak(meter, side, &sidePeak);
        peak = std::max(peak, sidePeak);
    }
    loudness.truePeak = Decibels(peak);
    ebur128_destroy(&meter);
    return loudness;
}

double Loudest(const Loudness& loudness) {
    return loudness.windows.empty() ? -std::numeric_limits<double>::infinity()
                                    : *std::max_element(loudness.windows.begin(), loudness.windows.end());
}

/// The plain RMS of each window, both sides together.
std::vector<float> WindowLevels(const Take& take, double seconds) {
    const size_t window = SampleCount(seconds);
    std::vector<float> levels;
    for (size_t from = 0; from + window <= take.front().size(); from += window) {
        double power = 0;
        for (const Signal& signal : take) {
            for (size_t i = from; i < from + window; ++i) {
                power += double(signal[i]) * signal[i];
            }
        }
        levels.push_back(static_cast<float>(std::sqrt(power / double(window * take.size()))));
    }
    return levels;
}

template <class Number>
Number Percentile(std::vector<Number> values, double share) {
    if (values.empty()) {
        return std::numeric_limits<Number>::quiet_NaN();
    }
    const auto at = values.begin() + static_cast<ptrdiff_t>(share * double(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

int CountClipped(const Take& take) {
    int clipped = 0;
    for (const Signal& signal : take) {
        clipped +=
            static_cast<int>(std::count_if(signal.begin(), signal.end(), [](float s) { return std::abs(s) >= 1; }));
    }
    return clipped;
}

double PeakSeconds(const Take& take) {
    size_t at = 0;
    float peak = 0;
    for (const Signal& signal : take) {
        for (size_t i = 0; i < signal.size(); ++i) {
            if (std::abs(signal[i]) > peak) {
                peak = std::abs(signal[i]);
                at = i;
            }
        }
    }
    return double(at) / samplesPerSecond;
}

void PrintLoudness(std::string_view what, const Loudness& loudness) {
    fmt::print("{}: {:.1f} LUFS, range {:.1f} LU, true peak {:.1f} dBTP, loudest 150 ms {:.1f} LUFS\n", what,
               loudness.integrated, loudness.range, loudness.truePeak, Loudest(loudness));
}

int Mix(const Take& both, const Take& music, const Take& effects) {
    const double seconds = double(both.front().size()) / samplesPerSecond;
    const float peak = Peak(both);
    const int clipped = CountClipped(both);
    fmt::print("length {:.1f} s, peak {:.1f} dBFS at {:.2f} s, {} samples at or past full scale\n", seconds,
               Decibels(peak), PeakSeconds(both), clipped);
    // Limiting that is heard is limiting that works often, or for long.
    const size_t window = SampleCount(windowSeconds);
    int limited = 0, windows = 0, longestRun = 0;
    for (size_t from = 0, run = 0; from + window <= both.front().size(); from += window, ++windows) {
        const bool atCeiling = Peak(Slice(both, from, from + window)) >= FromDecibels(limitedAbove);
        limited += atCeiling;
        run = atCeiling ? run + 1 : 0;
        longestRun = std::max(longestRun, static_cast<int>(run));
    }
    fmt::print("150 ms windows limited, or nearly (peak over {} dBFS): {} of {} ({:.1f}%), at most {} in a row\n",
               limitedAbove, limited, windows, 100.0 * limited / std::max(windows, 1), longestRun);
    const Loudness all = Measure(both), musicAlone = Measure(music), effectsAlone = Measure(effects);
    PrintLoudness("the mix", all);
    PrintLoudness("music alone", musicAlone);
    PrintLoudness("effects alone", effectsAlone);

    // Moment by moment: how far each burst of effects stands above the music playing with it.
    const double loudestEffect = Loudest(effectsAlone);
    std::vector<double> margins, loudMargins;
    for (size_t i = 0; i < std::min(musicAlone.windows.size(), effectsAlone.windows.size()); ++i) {
        const double musicLevel = musicAlone.windows[i], effectLevel = effectsAlone.windows[i];
        // Where the music rests, nothing is under it.
        if (musicLevel < -90 || effectLevel < loudestEffect - 30) {
            continue;
        }
        margins.push_back(effectLevel - musicLevel);
        if (effectLevel >= loudestEffect - 12) {
            loudMargins.push_back(effectLevel - musicLevel);
        }
    }
    fmt::print(
        "effects over the music, in 150 ms windows with effects: 10% {:+.1f} dB, median {:+.1f} dB, "
        "90% {:+.1f} dB ({} windows)\n",
        Percentile(margins, 0.1), Percentile(margins, 0.5), Percentile(margins, 0.9), margins.size());
    fmt::print(
        "the loudest effects (within 12 dB of the top) over the music: 10% {:+.1f} dB, median {:+.1f} dB "
        "({} windows)\n",
        Percentile(loudMargins, 0.1), Percentile(loudMargins, 0.5), loudMargins.size());

    const bool onTarget = std::abs(all.integrated - targetLoudness) <= loudnessTolerance;
    const bool underCeiling = all.truePeak <= truePeakCeiling;
    if (!onTarget) {
        fmt::print("LOUDNESS {:.1f} LUFS, not within {} LU of {} LUFS\n", all.integrated, loudnessTolerance,
                   targetLoudness);
    }
    if (!underCeiling) {
        fmt::print("TRUE PEAK {:.1f} dBTP, over {} dBTP\n", all.truePeak, truePeakCeiling);
    }
    return clipped == 0 && peak < 1 && onTarget && underCeiling ? 0 : 1;
}

int Silent(const Take& take, double from, double to) {
    const Take stretch = Slice(take, SampleCount(from), to > from ? SampleCount(to) : take.front().size());
    const float peak = Peak(stretch);
    fmt::print("{:.1f} s to {:.1f} s: peak {} ({:.1f} dBFS)\n", from,
               from + double(stretch.front().size()) / samplesPerSecond, peak, Decibels(peak));
    return peak == 0 ? 0 : 1;
}

/// The first `length` samples of the mixer with only that event playing, which is then stopped and let fade.
Take PlayAlone(const std::string& name, size_t length) {
    Audio::Play(name);
    // What the output stage holds back while it looks ahead comes first, and is left out.
    constexpr size_t late = OutputStage::delayFrames;
    Signal stereo(2 * (late + length));
    Audio::Mix(stereo);
    stereo.erase(stereo.begin(), stereo.begin() + 2 * late);
    Audio::Stop(name);
    for (int frame = 0; frame < 30; ++frame) {
        Signal drain(2 * SampleCount(1.0 / 60));
        Audio::Update();
        Audio::Mix(drain);
    }
    Take take(2);
    for (size_t i = 0; i < stereo.size(); ++i) {
        take[i % 2].push_back(stereo[i]);
    }
    return take;
}

/// Plays each loop through the mixer twice over and looks at the seam between the passes.
int Loops() {
    Resources::Open(Folders::Content());
    if (!Audio::Open(Audio::Output::Loopback)) {
        throw Error("No loopback device");
    }
    int faults = 0;
    fmt::print("{:36} {:>7} {:>9} {:>11} {:>11} {:>11}\n", "loop", "seconds", "repeats", "seam step", "seam dip",
               "body dip");
    for (const std::string& name : Resources::Main()->NamesOfType("SoundEvent")) {
        const Ref<SoundEvent> event = Resources::Load<SoundEvent>(name);
        if (!event->loop) {
            continue;
        }
        const double seconds = event->variations[0].seconds;
        const size_t length = SampleCount(seconds);
        const Take take = PlayAlone(name, 2 * length + SampleCount(0.1));

        // The second pass must be the first again, sample for sample; anything else is a gap or a shift.
        float repeatError = 0;
        const size_t reach = SampleCount(0.01);
        float seamStep = 0, steepest = 0;
        for (const Signal& side : take) {
            for (size_t i = 0; i < length; ++i) {
                repeatError = std::max(repeatError, std::abs(side[i + length] - side[i]));
            }
            for (size_t i = length - reach; i < length + reach; ++i) {
                const float step = std::abs(side[i] - side[i - 1]);
                (i == length ? seamStep : steepest) = std::max(i == length ? seamStep : steepest, step);
            }
        }
        // A gap is a dip at the seam deeper than any the loop makes elsewhere.
        const Take once = Slice(take, 0, length);
        const float mean = WindowLevels(once, seconds).front();
        const std::vector<float> levels = WindowLevels(once, 0.02);
        const std::vector<float> seamLevels =
            WindowLevels(Slice(take, length - SampleCount(0.06), length + SampleCount(0.06)), 0.02);
        const float seamDip = Decibels(*std::min_element(seamLevels.begin(), seamLevels.end())) - Decibels(mean);
        const float bodyDip = Decibels(Percentile(levels, 0.01)) - Decibels(mean);
        const bool clicks = seamStep > 1.5f * steepest + 1e-4f;
        const bool gap = seamDip < bodyDip - 6;
        const bool shifted = repeatError > 0.01f * Peak(once.front());
        fmt::print("{:36} {:7.2f} {:>9} {:>11} {:>8.1f} dB {:>8.1f} dB{}\n", name, seconds, shifted ? "NO" : "exactly",
                   fmt::format("{:.2f}x", seamStep / std::max(steepest, 1e-6f)), seamDip, bodyDip,
                   clicks || gap || shifted ? "  FAULT" : "");
        faults += clicks || gap || shifted;
    }
    Audio::Close();
    fmt::print("{} loops with a fault at the seam\n", faults);
    return faults == 0 ? 0 : 1;
}

/// What the mixer makes of one event played alone: a loop for one pass, anything else until it has rung out, and at
/// least one window long.
Take Render(const SoundEvent& event) {
    const double seconds = event.variations[0].seconds + (event.loop ? 0 : 0.1);
    return PlayAlone(event.name, SampleCount(std::max(seconds, windowSeconds)));
}

struct Spectrum {
    float centre = 0;     ///< Hertz, the mean of the frequencies weighed by their power.
    float strongest = 0;  ///< Hertz.
    float tonality = 0;   ///< The share of the power within a quarter tone of the strongest frequency.
};

/// Of the loudest 150 ms, both sides together, from 40 Hz to 10 kHz.
Spectrum Analyse(const Take& take) {
    const size_t window = SampleCount(windowSeconds);
    size_t loudestAt = 0;
    double loudest = -1;
    for (size_t from = 0; from + window <= take.front().size(); from += window / 4) {
        double power = 0;
        for (size_t i = from; i < from + window; ++i) {
            power += double(take[0][i]) * take[0][i] + double(take[1][i]) * take[1][i];
        }
        if (power > loudest) {
            loudest = power;
            loudestAt = from;
        }
    }
    std::vector<double> mono(window);
    for (size_t i = 0; i < window && loudestAt + i < take.front().size(); ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(window));
        mono[i] = hann * (take[0][loudestAt + i] + take[1][loudestAt + i]);
    }
    std::vector<std::pair<double, double>> powers;  // hertz, power
    for (double hertz = 40; hertz < 10000; hertz *= std::exp2(1.0 / 48)) {
        double re = 0, im = 0;
        const double step = 2 * std::numbers::pi * hertz / samplesPerSecond;
        for (size_t i = 0; i < window; ++i) {
            re += mono[i] * std::cos(step * double(i));
            im += mono[i] * std::sin(step * double(i));
        }
        powers.emplace_back(hertz, re * re + im * im);
    }
    double total = 0, weighed = 0;
    auto top = powers.begin();
    for (auto at = powers.begin(); at != powers.end(); ++at) {
        total += at->second;
        weighed += at->first * at->second;
        top = at->second > top->second ? at : top;
    }
    double near = 0;
    for (const auto& [hertz, power] : powers) {
        near += std::abs(std::log2(hertz / top->first)) <= 1.0 / 24 ? power : 0;
    }
    if (total <= 0) {
        return {};
    }
    return {static_cast<float>(weighed / total), static_cast<float>(top->first), static_cast<float>(near / total)};
}

/// Plays every event alone and flags the ones that a player would not hear over the running music, that clip, or that
/// are a bare tone.
int Events() {
    Resources::Open(Folders::Content());
    if (!Audio::Open(Audio::Output::Loopback)) {
        throw Error("No loopback device");
    }
    const Ref<SoundEvent> music = Resources::Load<SoundEvent>("Music_Gameplay");
    const double musicLevel = Measure(Render(*music)).integrated;
    fmt::print("the running music, alone: {:.1f} LUFS\n", musicLevel);
    fmt::print("{:36} {:>16} {:>8} {:>11} {:>9} {:>9} {:>9} {:>9}\n", "event", "category", "seconds", "loudest", "peak",
               "centre", "strongest", "tonality");
    int faults = 0;
    for (const std::string& name : Resources::Main()->NamesOfType("SoundEvent")) {
        const Ref<SoundEvent> event = Resources::Load<SoundEvent>(name);
        const Take take = Render(*event);
        // In quarter-window steps, so that a short burst is caught whole.
        const double loudest = Loudest(Measure(take, windowSeconds / 4));
        const float peak = Decibels(Peak(take));
        const Spectrum spectrum = Analyse(take);
        std::string flags;
        if (!(loudest > -90)) {
            flags += " SILENT";
        } else if (event->category == "SFX" && loudest < musicLevel - 1) {
            // Ambience and the run's loops are meant to lie under the music; a decibel either way is level with it.
            flags += " UNDER-MUSIC";
        }
        if (peak >= 0) {
            flags += " CLIPS";
        }
        if (spectrum.tonality > 0.9f) {
            flags += " BARE-TONE";
        }
        fmt::print("{:36} {:>16} {:8.2f} {:6.1f} LUFS {:6.1f} dB {:6.0f} Hz {:6.0f} Hz {:9.2f}{}\n", name,
                   event->category, event->variations[0].seconds, loudest, peak, spectrum.centre, spectrum.strongest,
                   spectrum.tonality, flags);
        faults += !flags.empty();
    }
    Audio::Close();
    fmt::print("{} events flagged\n", faults);
    return faults == 0 ? 0 : 1;
}

}  // namespace

int main(int count, char** arguments) try {
    const std::vector<std::string> words(arguments + 1, arguments + count);
    if (words.size() == 1 && words[0] == "loops") {
        return Loops();
    }
    if (words.size() == 1 && words[0] == "events") {
        return Events();
    }
    if (words.size() == 4 && words[0] == "mix") {
        return Mix(ReadWav(words[1]), ReadWav(words[2]), ReadWav(words[3]));
    }
    if ((words.size() == 2 || words.size() == 4) && words[0] == "silent") {
        return Silent(ReadWav(words[1]), words.size() == 4 ? std::stod(words[2]) : 0,
                      words.size() == 4 ? std::stod(words[3]) : 0);
    }
    fmt::print(stderr, "usage: mix_benchmark loops | events | mix BOTH MUSIC EFFECTS | silent FILE [FROM TO]\n");
    return 2;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
