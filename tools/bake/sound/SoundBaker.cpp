/*
 * Mixes every variation of a sound recipe from its layers, masters the variations together and
 * emits them as one SoundEvent. A layer is synthesised, played from notes or mixed from another
 * recipe, and each way yields a single signal, which is levelled by its loudness before it joins
 * the mix. One random stream runs through a whole variation, nested recipes included, so one more
 * draw changes all that is drawn after it.
 */
#include "bake/Baker.h"
#include "bake/sound/Mastering.h"
#include "bake/sound/Sampler.h"
#include "bake/sound/Synthesis.h"
#include "engine/core/Strings.h"

namespace {

constexpr float defaultLevel = -17;
constexpr float defaultRoomSeconds = 0.9f;

/// Renders one variation of a recipe.
class RecipeMixer {
public:
    RecipeMixer(BakeContext& context, float loopSeconds, uint64_t seed)
        : context(context), loopSeconds(loopSeconds), random(seed) {}

    // Reads only the layers, reverb and room of a recipe. One that is reached through a use layer
    // therefore adds its sound, while its own loop, level and variations have no effect, and the
    // loop length stays that of the outermost recipe.
    Signal Mix(const Value& recipe, float semitones) {
        constexpr int deepestUse = 8;
        recipe.AllowOnly({"layers", "reverb", "room", "level", "loop", "variations", "vary", "series", "abstract",
                          "category", "pitchSpread", "minInterval", "maxVoices", "stops"});
        // Eight nested mixes pass and the ninth fails, which ends a circle of recipes that use
        // each other.
        if (++depth > deepestUse) {
            recipe.Fail("this sound uses itself");
        }
        Signal mix;
        for (const Value& layer : recipe.Require("layers").Items()) {
            AddLayer(mix, layer, semitones + layer.Get("shift", 0.0f));
        }
        if (recipe.Has("reverb")) {
            MixInto(mix, Reverberation(mix, recipe.Get("room", defaultRoomSeconds)), 0, recipe["reverb"].Float());
        }
        --depth;
        return mix;
    }

private:
    void AddLayer(Signal& mix, const Value& layer, float semitones) {
        layer.AllowOnly({"wave",  "pitch", "fm",     "vibrato", "rough", "breath",  "vowel", "throat", "low",   "band",
                         "high",  "q",     "length", "attack",  "shape", "tremolo", "play",  "notes",  "step",  "use",
                         "shift", "gain",  "at",     "repeat",  "every", "over",    "climb", "fade",   "spread"});
        const float spread = layer.Get("spread", 0.0f);
        for (int i = 0; i < layer.Get("repeat", 1); ++i) {
            const auto count = static_cast<float>(i);
            // With a climb of 2, the third repeat lies 4 semitones above the first. The spread is
            // drawn even when it is 0, so it takes its place in the random stream either way.
            const float shift = semitones + count * layer.Get("climb", 0.0f) + random.Float(-spread, spread);
            const Signal sound = Sound(layer, shift);
            // Every layer starts out equally loud, so that its gain says how it stands to the others.
            const float gain =
                layer.Get("gain", 1.0f) * std::pow(layer.Get("fade", 1.0f), count) / PeakLoudness({sound});
            MixInto(mix, sound, SampleCount(StartOf(layer, count)), gain);
        }
    }

    float StartOf(const Value& layer, float count) {
        const float first = layer.Get("at", 0.0f);
        // The time is split into equal slots with one random start in each: an over of 2 s with 4
        // repeats puts the second start between 0.5 and 1 s. The every field is not read then.
        if (layer.Has("over")) {
            return first + (count + random.Float()) * layer["over"].Float() / layer.Get("repeat", 1.0f);
        }
        return first + count * layer.Get("every", 0.0f);
    }

    Signal Sound(const Value& layer, float semitones) {
        if (layer.Has("use")) {
            return Mix(context.Find("sound", layer["use"]).body, semitones);
        }
        return layer.Has("play") ? Perform(layer, semitones) : Synthesise(layer, semitones, loopSeconds, random);
    }

    static Signal Perform(const Value& layer, float semitones) {
        const float seconds = layer.Require("length").Float();
        const std::vector<Note> notes = ReadRun(layer.Require("notes"), layer.Get("step", seconds));
        Take stereo = PlayNotes(layer["play"], notes, seconds, semitones);
        // The right side is added onto the left without halving, since AddLayer divides by the
        // loudness afterwards.
        MixInto(stereo[0], stereo[1]);
        FadeOut(stereo[0], seconds / 3);
        return stereo[0];
    }

    BakeContext& context;
    float loopSeconds;
    RandomStream random;
    int depth = 0;
};

/// How many semitones each variation is shifted by.
std::vector<float> VariationShifts(const Value& recipe) {
    if (recipe.Has("series")) {
        return recipe["series"].As<std::vector<float>>();
    }
    const int count = recipe.Get("variations", 1);
    const float vary = recipe.Get("vary", 1.5f);
    std::vector<float> shifts;
    for (int i = 0; i < count; ++i) {
        // Three variations with a vary of 1.5 give -1.5, 0 and 1.5. A single one stays unshifted,
        // which also avoids dividing by zero.
        shifts.push_back(count == 1 ? 0 : Lerp(-vary, vary, static_cast<float>(i) / static_cast<float>(count - 1)));
    }
    return shifts;
}

void BakeSound(const Source& source, BakeContext& context) {
    const Value& recipe = source.body;
    const float loopSeconds = recipe.Get("loop", 0.0f);
    std::vector<Take> takes;
    for (const float shift : VariationShifts(recipe)) {
        // The seed is the hash of the name plus the number of takes so far, so the variations
        // differ in their random draws as well as in pitch.
        takes.push_back({RecipeMixer(context, loopSeconds, HashText(source.name) + takes.size()).Mix(recipe, shift)});
    }
    Value event = MasterEvent(recipe, std::move(takes), recipe.Get("level", defaultLevel), loopSeconds);
    event.Set("order", recipe.Has("series") ? "Series" : "Random");
    context.Emit("SoundEvent", source.name, std::move(event));
}

}  // namespace

REGISTER_CACHED_BAKER("sound", BakeSound, "tools/bake/sound");
