#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/sound/Signal.h"
#include "engine/assets/Resources.h"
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

/// The loudness of each window, weighed as the ear weighs it.
std::vector<float> WindowLoudness(const Take& take, double seconds) {
    const size_t window = SampleCount(seconds);
    std::vector<float> levels;
    for (size_t from = 0; from + window <= take.front().size(); from += window) {
        levels.push_back(PeakLoudness(Slice(take, from, from + window)));
    }
    return levels;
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

float Percentile(std::vector<float> values, double share) {
    if (values.empty()) {
        return std::nanf("");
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

int Mix(const Take& both, const Take& music, const Take& effects) {
    const double seconds = double(both.front().size()) / samplesPerSecond;
    const float peak = Peak(both);
    const int clipped = CountClipped(both);
    fmt::print("length {:.1f} s, peak {:.1f} dBFS at {:.2f} s, {} samples at or past full scale\n", seconds,
               Decibels(peak), PeakSeconds(both), clipped);
    fmt::print("music alone: mean loudness {:.1f} dB, loudest 150 ms {:.1f} dB, peak {:.1f} dBFS\n",
               Decibels(MeanLoudness(music)), Decibels(PeakLoudness(music)), Decibels(Peak(music)));
    fmt::print("effects alone: mean loudness {:.1f} dB, loudest 150 ms {:.1f} dB, peak {:.1f} dBFS\n",
               Decibels(MeanLoudness(effects)), Decibels(PeakLoudness(effects)), Decibels(Peak(effects)));

    // Moment by moment: how far each burst of effects stands above the music playing with it.
    const std::vector<float> musicLevels = WindowLoudness(music, windowSeconds);
    const std::vector<float> effectLevels = WindowLoudness(effects, windowSeconds);
    const float loudestEffect = *std::max_element(effectLevels.begin(), effectLevels.end());
    std::vector<float> margins, loudMargins;
    for (size_t i = 0; i < std::min(musicLevels.size(), effectLevels.size()); ++i) {
        // Where the music rests, nothing is under it.
        if (musicLevels[i] < FromDecibels(-90) || effectLevels[i] < loudestEffect * FromDecibels(-30)) {
            continue;
        }
        const float margin = Decibels(effectLevels[i]) - Decibels(musicLevels[i]);
        margins.push_back(margin);
        if (effectLevels[i] >= loudestEffect * FromDecibels(-12)) {
            loudMargins.push_back(margin);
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
    return clipped == 0 && peak < 1 ? 0 : 1;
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
    Signal stereo(2 * length);
    Audio::Mix(stereo);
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
        const float mean = MeanLoudness(once);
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

/// What the mixer makes of one event played alone: a loop for one pass, anything else until it has rung out.
Take Render(const SoundEvent& event) {
    return PlayAlone(event.name, SampleCount(event.variations[0].seconds + (event.loop ? 0 : 0.1)));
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
    const float musicLevel = Decibels(MeanLoudness(Render(*music)));
    fmt::print("the running music, alone: mean loudness {:.1f} dB\n", musicLevel);
    fmt::print("{:36} {:>16} {:>8} {:>9} {:>9} {:>9} {:>9} {:>9}\n", "event", "category", "seconds", "loudest", "peak",
               "centre", "strongest", "tonality");
    int faults = 0;
    for (const std::string& name : Resources::Main()->NamesOfType("SoundEvent")) {
        const Ref<SoundEvent> event = Resources::Load<SoundEvent>(name);
        const Take take = Render(*event);
        const float loudest = Decibels(PeakLoudness(take));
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
        fmt::print("{:36} {:>16} {:8.2f} {:6.1f} dB {:6.1f} dB {:6.0f} Hz {:6.0f} Hz {:9.2f}{}\n", name,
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
