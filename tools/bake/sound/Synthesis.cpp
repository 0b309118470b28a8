/*
 * Builds one layer as samples: a tone, noise or a tone with breath, which then passes through the
 * vowels, the filters and last the envelope with its tremolo. Pitch, shape and filter sweeps are
 * all contours, read by how far the layer has come. An endless layer has its vibrato, tremolo and
 * pitch rounded to whole cycles and its filters run twice, so that its end meets its start.
 */
#include "bake/sound/Synthesis.h"

#include <array>
#include <map>
#include <numeric>

#include "bake/sound/Notation.h"

namespace {

NAMED_ENUM(Waveform, sine, triangle, saw, square, noise);

constexpr float turn = 2 * pi;

/// Values spaced evenly over a layer's length.
using Contour = std::vector<float>;

float ValueAt(const Contour& contour, float progress) {
    const float place = progress * static_cast<float>(contour.size() - 1);
    const auto before = static_cast<size_t>(place);
    return Lerp(contour[before], contour[std::min(before + 1, contour.size() - 1)], place - std::floor(place));
}

/// Hertz or note names, as octaves above 1 Hz: sweeps are even to the ear that way.
Contour ReadOctaves(const Value& value, float semitones) {
    Contour octaves;
    // A lone value counts as a list of one point. Text that names a key is turned into hertz, and
    // the shift is applied before the logarithm, so 440 Hz raised by 12 semitones becomes log2 of
    // 880.
    for (const Value& point : value.IsList() ? value.Items() : Value::List{value}) {
        const std::optional<int> key = point.IsText() ? ParseKey(point.Text()) : std::nullopt;
        octaves.push_back(std::log2((key ? HertzOfKey(*key) : point.Float()) * FromSemitones(semitones)));
    }
    return octaves;
}

/// A saw whose jump is rounded over one `step`, which keeps it from aliasing.
float Saw(float phase, float step) {
    // The phase must lie between 0 and 1 and the step above 0. At phase 0.005 with a step of 0.01
    // the distance is half a step, so the rounding is 0.25 and lifts the plain value of -0.99 to
    // -0.74. Both sides of the jump meet at 0.
    const float fromJump = std::min(phase, 1 - phase) / step;
    const float rounding = fromJump < 1 ? (1 - fromJump) * (1 - fromJump) : 0;
    return 2 * phase - 1 + (phase < 0.5f ? rounding : -rounding);
}

float Oscillate(Waveform wave, float phase, float step) {
    switch (wave) {
        // The quarter cycle of offset makes the triangle start at 0 and rise, as the sine does: it
        // is 1 at phase 0.25 and -1 at 0.75.
        case Waveform::triangle: return 1 - 4 * std::abs(Repeat(phase + 0.25f, 1) - 0.5f);
        case Waveform::saw: return Saw(phase, step);
        // Two saws half a cycle apart cancel each other's slopes and leave -1 in the first half
        // and 1 in the second, with both jumps rounded.
        case Waveform::square: return Saw(phase, step) - Saw(Repeat(phase + 0.5f, 1), step);
        default: return std::sin(turn * phase);
    }
}

/// Takes a layer from its source through its filters and its envelope.
class LayerSynth {
public:
    LayerSynth(const Value& layer, float semitones, float loopSeconds, RandomStream& random)
        : layer(layer),
          semitones(semitones),
          endless(loopSeconds > 0 && !layer.Has("length")),
          seconds(endless ? loopSeconds : layer.Require("length").Float()),
          random(random),
          signal(SampleCount(seconds)) {}

    Signal Render() {
        // Made before the tone because it also sets the depth of the frequency modulation, though
        // it shapes the signal itself only at the end.
        const Signal envelope = Envelope();
        const auto wave = layer.Require("wave").As<Waveform>();
        if (wave != Waveform::noise) {
            AddTone(wave, envelope);
        }
        AddNoise(wave == Waveform::noise ? 1 : layer.Get("breath", 0.0f));
        if (layer.Has("vowel")) {
            ShapeVowels();
        }
        using enum SweptFilter::Pass;
        // The filters work in a chain, each on the output of the one before. Their contours are
        // shifted along with the pitch, so the colour of a sound follows its note.
        for (const auto& [key, pass] : {std::pair{"low", Low}, {"band", Band}, {"high", High}}) {
            if (layer.Has(key)) {
                signal = Swept(pass, ReadOctaves(layer[key], semitones), layer.Get("q", pass == Band ? 1.5f : 0.707f));
            }
        }
        const Vec2 tremolo = Wobble("tremolo");
        for (size_t i = 0; i < signal.size(); ++i) {
            // The factor starts at 1 and dips by the depth: a depth of 0.4 swings between 1 and
            // 0.6.
            signal[i] *= envelope[i] * (1 - tremolo.y * (0.5f - 0.5f * std::cos(turn * tremolo.x * Progress(i))));
        }
        return signal;
    }

private:
    // Stays just below 1 at the last sample, so a loop does not play its first moment twice.
    float Progress(size_t i) const { return static_cast<float>(i) / static_cast<float>(signal.size()); }

    /// A [rate, depth] pair, with the rate as cycles in the layer's length.
    Vec2 Wobble(std::string_view key) const {
        const Vec2 wobble = layer.Get(key, Vec2());
        // In a loop of 1.5 s, 5 wobbles a second would make 7.5 cycles and are rounded to 8. Less
        // than half a cycle in the whole loop rounds to none.
        return {endless ? std::round(wobble.x * seconds) : wobble.x * seconds, wobble.y};
    }

    Signal Envelope() const {
        constexpr float decayRate = 4.5f;
        constexpr float releaseSeconds = 0.012f;
        const auto shape = layer.Get("shape", endless ? Contour{1} : Contour{});
        const float attack = layer.Get("attack", 0.003f) / seconds;
        Signal envelope(signal.size());
        for (size_t i = 0; i < envelope.size(); ++i) {
            const float progress = Progress(i);
            // Without a shape, the level falls from the end of the attack to about 0.011 at the
            // end of the layer, whatever its length.
            const float level = shape.empty() ? std::exp(-decayRate * std::max(progress - attack, 0.0f) / (1 - attack))
                                              : ValueAt(shape, progress);
            envelope[i] = endless ? level : level * Clamp01(progress / attack);
        }
        if (!endless) {
            // Brings the layer to silence even if its shape ends high. A very short layer gives at
            // most half its length to this.
            FadeOut(envelope, std::min(releaseSeconds, seconds / 2));
        }
        return envelope;
    }

    /// The cycles that each sample advances by.
    Signal PhaseSteps() {
        constexpr float waversPerSecond = 90;
        const Contour pitch = ReadOctaves(layer.Require("pitch"), semitones);
        const Vec2 vibrato = Wobble("vibrato");
        const float rough = layer.Get("rough", 0.0f);
        // Random bends in semitones, about 90 a second. The first and last points stay 0, so the
        // waver leaves and returns to the true pitch and a loop joins.
        Contour waver(static_cast<size_t>(seconds * waversPerSecond) + 2);
        std::generate(waver.begin() + 1, waver.end() - 1, [&] { return random.Float(-rough, rough); });
        Signal steps(signal.size());
        for (size_t i = 0; i < steps.size(); ++i) {
            const float progress = Progress(i);
            const float bend = vibrato.y * std::sin(turn * vibrato.x * progress) + ValueAt(waver, progress);
            steps[i] = std::exp2(ValueAt(pitch, progress)) * FromSemitones(bend) / samplesPerSecond;
        }
        if (endless) {
            // Scales all the steps alike so that they sum to whole cycles: 220.4 cycles become
            // 220, at a barely lower pitch. The 0.0 makes the sum run in double, as many small
            // float steps would lose precision.
            const double cycles = std::accumulate(steps.begin(), steps.end(), 0.0);
            Amplify(steps, static_cast<float>(std::round(cycles) / cycles));
        }
        return steps;
    }

    void AddTone(Waveform wave, const Signal& envelope) {
        const Signal steps = PhaseSteps();
        // The rate multiplies the tone's own cycles, so the modulation keeps its ratio to the
        // pitch through every sweep: 2 is an octave above. The depth is in radians.
        const Vec2 fm = layer.Get("fm", Vec2());
        double cycles = 0;
        for (size_t i = 0; i < signal.size(); cycles += steps[i++]) {
            // The modulation dies away with the note, as a struck thing's overtones do.
            const double phase = cycles + fm.y * envelope[i] * std::sin(turn * fm.x * cycles) / turn;
            // Taking off the floor keeps the phase from 0 up to 1 even where the modulation pulls
            // it below zero.
            signal[i] = Oscillate(wave, static_cast<float>(phase - std::floor(phase)), steps[i]);
        }
    }

    void AddNoise(float amount) {
        for (float& sample : signal) {
            sample += random.Float(-amount, amount);
        }
    }

    Signal Swept(SweptFilter::Pass pass, const Contour& octaves, float resonance) const {
        constexpr size_t samplesPerTuning = 16;
        // The 1 Hz is never heard, as the first sample tunes the filter before it is used.
        SweptFilter filter(pass, 1, resonance);
        Signal output(signal.size());
        // A second time round, the filter starts a loop in the state that it ends it in.
        for (int round = 0; round < (endless ? 2 : 1); ++round) {
            for (size_t i = 0; i < signal.size(); ++i) {
                if (i % samplesPerTuning == 0) {
                    filter.Tune(std::exp2(ValueAt(octaves, Progress(i))));
                }
                output[i] = filter.Next(signal[i]);
            }
        }
        return output;
    }

    // Runs three band filters side by side over the same source and sums them. Several vowels
    // glide over the layer: with ai, the first band moves from 760 to 300 Hz. The sum is collected
    // apart because each band must still read the unfiltered signal.
    void ShapeVowels() {
        static const std::map<char, std::array<float, 3>> formants = {
            {'a', {760, 1200, 2500}}, {'e', {530, 1850, 2500}}, {'i', {300, 2250, 3000}},
            {'o', {500, 860, 2450}},  {'u', {320, 800, 2250}},
        };
        constexpr float gains[] = {1, -0.7f, 0.35f};
        constexpr float resonances[] = {6, 9, 12};
        Signal voice;
        for (size_t formant = 0; formant < std::size(gains); ++formant) {
            Contour octaves;
            for (const char vowel : layer["vowel"].Text()) {
                if (!formants.contains(vowel)) {
                    layer["vowel"].Fail("'{}' is not a vowel", vowel);
                }
                const float hertz = formants.at(vowel)[formant] / layer.Get("throat", 1.0f);
                // A higher voice has a smaller throat, but not in proportion.
                octaves.push_back(std::log2(hertz * FromSemitones(semitones / 3)));
            }
            MixInto(voice, Swept(SweptFilter::Pass::Band, octaves, resonances[formant]), 0, gains[formant]);
        }
        signal = std::move(voice);
    }

    // The order of these members matters: the length is worked out from endless, and the size of
    // the signal from the length.
    const Value& layer;
    float semitones;
    bool endless;
    float seconds;
    RandomStream& random;
    Signal signal;
};

}  // namespace

Signal Synthesise(const Value& layer, float semitones, float loopSeconds, RandomStream& random) {
    return LayerSynth(layer, semitones, loopSeconds, random).Render();
}
