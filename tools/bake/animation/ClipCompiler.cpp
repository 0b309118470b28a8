/*
 * Compiles an authored clip into tracks of packed keys, events and an optional motion. Compile
 * works out `use` first and then sets `length`, `loop` and `ease`, which the reading of times,
 * waves and tracks depends on. Whole poses and single tracks both become a Track, and CompileTrack
 * then sorts, wraps and slopes the keys. Tracks name their target and property by an index into
 * `channels`, which goes on growing from one clip to the next.
 */
#include "bake/animation/ClipCompiler.h"

#include "bake/models/Skeleton.h"
#include "engine/core/Strings.h"

namespace {

using Key = AnimationClip::Key;
using Property = std::pair<std::string, std::string>;

constexpr int deepestUse = 16;

/// A property's name without the part of it that is meant, and which part that is (-1 for the whole).
std::pair<std::string, int> SplitLane(const std::string& property) {
    // The letters xyzw and rgba mean the same four lanes: "pos.y" gives "pos" and 1, and "color.g"
    // is found at 5, which is 1 modulo 4.
    const size_t lane = std::string_view("xyzwrgba").find(property.back());
    if (property.size() < 3 || property[property.size() - 2] != '.' || lane == std::string_view::npos) {
        return {property, -1};
    }
    return {property.substr(0, property.size() - 2), static_cast<int>(lane % 4)};
}

Vec4 ReadValue(const Value& value) {
    if (value.IsText()) {
        return value.As<Color>().Rgba();
    }
    if (!value.IsList()) {
        // A single number fills all four lanes, so it fits any one lane that a property such as
        // "pos.y" picks later.
        return Vec4(value.IsBool() ? static_cast<float>(value.Bool()) : value.Float());
    }
    if (value.Items().size() > 4) {
        value.Fail("expected at most four numbers");
    }
    Vec4 vector;
    for (int i = 0; i < Count(value.Items()); ++i) {
        vector[i] = value[i].Float();
    }
    return vector;
}

/// What a property's values are multiplied by on the other side of the body.
Vec4 MirrorSigns(const std::string& property) {
    const std::string name = SplitLane(property).first;
    // The mirror swaps left and right along x: a position changes its sign in x, a rotation in y
    // and z. All lanes are signed even for "rot.y", as only the y lane counts in the end.
    return name == "rot" ? Vec4(1, -1, -1, 1) : name == "pos" || name == "move" ? Vec4(-1, 1, 1, 1) : Vec4(1);
}

Value Mirrored(const std::string& property, const Value& value) {
    const Vec4 signs = MirrorSigns(property);
    // Where nothing changes sign the value is passed on untouched, so a flag stays a flag and
    // still gets its step ease.
    return signs == Vec4(1) ? value : Value(ReadValue(value) * signs);
}

/// The targets that a name stands for, each with whether it takes the mirror image.
std::vector<std::pair<std::string, bool>> Targets(const std::string& name) {
    if (!name.ends_with("_*")) {
        return {{name, false}};
    }
    // "arm_*" stands for "arm_l" as written and "arm_r" mirrored.
    const std::string stem = name.substr(0, name.size() - 1);
    return {{stem + "l", false}, {stem + "r", true}};
}

std::optional<Vec4> RestValue(const std::string& property) {
    const std::string name = SplitLane(property).first;
    // Only these have a rest value that is known here. For others, such as "pos", the caller has
    // to leave the key out.
    if (name == "rot" || name == "move" || name == "scale") {
        return Vec4(name == "scale" ? 1 : 0);
    }
    return std::nullopt;
}

/// The latest time, in seconds, that any key or event names.
float LastTime(const Value& clip) {
    float last = 0;
    const auto include = [&](const Value& timed) {
        for (const auto& entry : timed.Entries()) {
            // Only the first word is the time, as an ease may follow. What does not parse as a
            // number, such as "end" or the entries of a wave, counts as 0.
            last = std::max(last, ParseFloat(Split(entry.key, " ").front()).value_or(0));
        }
    };
    include(clip["keys"]);
    include(clip["events"]);
    for (const auto& [target, properties] : clip["tracks"].Entries()) {
        for (const auto& [property, keys] : properties.Entries()) {
            include(keys.IsMap() ? keys : Value());
        }
    }
    return last;
}

/// Repeats the keys before the start and after the end, so that a loop has no seam.
void Wrap(std::vector<Key>& keys, float length) {
    const std::vector<Key> lap = keys;
    // When the first and last keys lie a full length apart, they are the same moment of the loop,
    // so one is left out of each copied lap. What the value gains from one to the other is carried
    // on: a turn from 0 to 360 goes on to 540 and 720 instead of jumping back.
    const size_t overlap = lap.back().time - lap.front().time >= length ? 1 : 0;
    const Vec4 gained = overlap ? lap.back().value - lap.front().value : Vec4();
    const auto shifted = [&](Key key, float laps) {
        key.time += length * laps;
        key.value += gained * laps;
        return key;
    };
    // Two keys on each side are enough: the nearer one closes the seam, and the outer one gives it
    // a neighbour for SetSlopes. With length 1 and keys at 0, 0.5 and 1, the copies land at 1.5
    // and 2, and at -0.5 and -1.
    const size_t extra = std::min<size_t>(2, lap.size() - overlap);
    for (size_t i = 0; i < extra; ++i) {
        keys.push_back(shifted(lap[overlap + i], 1));
        keys.insert(keys.begin(), shifted(lap[lap.size() - 1 - overlap - i], -1));
    }
}

/// Slopes that carry a movement through its keys without overshooting any.
void SetSlopes(std::vector<Key>& keys) {
    for (size_t i = 1; i + 1 < keys.size(); ++i) {
        const Vec4 before = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
        const Vec4 after = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
        for (int lane = 0; lane < 4; ++lane) {
            const float product = before[lane] * after[lane];
            // The harmonic mean of the slopes on both sides: 1 and 3 give 2 * 3 / 4 = 1.5. Where
            // the movement turns or rests the slope is 0. Two keys at the same time divide by
            // zero, and the check for finite numbers makes that 0 too, which leaves a clean jump.
            keys[i].slope[lane] = product > 0 && std::isfinite(product) ? 2 * product / (before + after)[lane] : 0;
        }
    }
}

}  // namespace

Value Expand(std::string_view kind, const Value& body, const Value& with, BakeContext& context, int depth) {
    if (depth > deepestUse) {
        body.Fail("this {} uses itself", kind);
    }
    // Parameters are filled in before `use` and `with` are read, so both may depend on them.
    Value own = Substitute(body, BindParameters(body, with));
    own.Erase("params");
    if (!own.Has("use")) {
        return own;
    }
    Value whole = Expand(kind, context.Find(kind, own["use"]).body, own["with"], context, depth + 1);
    own.Erase("use");
    own.Erase("with");
    // Maps merge by key, so a clip can change a single track or time of the clip it uses. Times
    // are compared as text here: "0.5" and "50%" stay two entries even where they mean the same
    // moment.
    Merge(whole, own);
    return whole;
}

Value ClipCompiler::Compile(const Value& authored) {
    const Value clip = Expand("clip", authored, {}, context);
    clip.AllowOnly({"length", "loop", "ease", "base", "cycle", "mirror", "keys", "tracks", "events"});
    // Must come before any ReadTime, which needs the length for "end" and for shares.
    length = clip.Has("length") ? clip["length"].Float() : LastTime(clip);
    loop = clip.Get("loop", false);
    ease = clip.Get("ease", KeyEase::smooth);

    std::vector<Track> tracks = TracksOfPoses(clip);
    const auto mirror = [](Track& track) {
        for (Key& key : track.keys) {
            key.value *= MirrorSigns(track.property.second);
            // Matters for waves, which already have slopes; those of other tracks are worked out
            // later from the mirrored values.
            key.slope *= MirrorSigns(track.property.second);
        }
    };
    for (const auto& [name, properties] : clip["tracks"].Entries()) {
        for (const auto& [target, mirrored] : Targets(name)) {
            for (const auto& [property, keys] : properties.Entries()) {
                const bool isWave = keys.IsMap() && keys.Has("wave");
                tracks.push_back(isWave ? TrackOfWave({target, property}, keys)
                                        : TrackOfKeys({target, property}, keys));
                if (mirrored) {
                    mirror(tracks.back());
                }
            }
        }
    }
    // What is added must come after what is set.
    std::stable_partition(tracks.begin(), tracks.end(),
                          [](const Track& t) { return !t.isWave && !t.property.second.starts_with("move"); });

    Value document = Value::Map{{"length", length}, {"loop", loop}, {"events", CompileEvents(clip["events"])}};
    Value::List compiled;
    for (Track& track : tracks) {
        if (clip.Get("mirror", false)) {
            // Mirrors the whole clip by moving each track to the other side. A track that `_*` has
            // already mirrored gets its signs turned back here.
            track.property.first = OtherSide(track.property.first);
            mirror(track);
        }
        // Motion has a place of its own in the document and no channel. It skips CompileTrack, so
        // its keys are neither sorted, wrapped nor sloped.
        if (track.property.second == "motion") {
            document.Set("motion", Value::Map{{"keys", Value::Pack(track.keys)}});
        } else {
            compiled.push_back(CompileTrack(std::move(track)));
        }
    }
    document.Set("tracks", std::move(compiled));
    return document;
}

// Writes a pose into `pose`, where later entries replace earlier ones for the same target and
// property. A text names another pose, a list holds layers, and a map holds targets along with
// `use` and `flip`.
void ClipCompiler::AddToPose(Pose& pose, const Value& authored, bool flipped, int depth) {
    if (depth > deepestUse) {
        authored.Fail("this pose uses itself");
    }
    if (authored.IsText()) {
        AddToPose(pose, Substitute(context.Find("pose", authored).body, {}), flipped, depth + 1);
        return;
    }
    if (authored.IsList()) {
        for (const Value& item : authored.Items()) {
            AddToPose(pose, item, flipped, depth + 1);
        }
        return;
    }
    for (const auto& [name, entry] : authored.Entries()) {
        if (name == "use" || name == "flip") {
            // `flip` turns the side over and `use` keeps it, so a flip within a flip comes out as
            // authored.
            AddToPose(pose, entry, flipped != (name == "flip"), depth + 1);
            continue;
        }
        // A bare list under a target is short for its rotation.
        const Value properties = entry.IsList() ? Value(Value::Map{{"rot", entry}}) : entry;
        for (const auto& [target, mirrored] : Targets(name)) {
            for (const auto& [property, value] : properties.Entries()) {
                pose[{flipped ? OtherSide(target) : target, property}] =
                    mirrored != flipped ? Mirrored(property, value) : value;
            }
        }
    }
}

std::vector<ClipCompiler::Track> ClipCompiler::TracksOfPoses(const Value& clip) {
    Pose base;
    AddToPose(base, clip["base"], false);
    std::vector<std::pair<Key, Pose>> poses;
    for (const bool secondHalf : {false, true}) {
        for (const auto& [time, authored] : clip["keys"].Entries()) {
            if (!secondHalf || clip.Get("cycle", false)) {
                // Each key starts from the base, not from the key before it, so a pose has to say
                // everything in which it differs from the base.
                poses.emplace_back(ReadTime(time, authored), base);
                // With `cycle`, the keys come again half a length later and flipped: in a clip of
                // length 1, keys at 0 and 0.25 return at 0.5 and 0.75.
                poses.back().first.time += secondHalf ? length / 2 : 0;
                AddToPose(poses.back().second, authored, secondHalf);
            }
        }
    }
    if (poses.empty()) {
        // Without keys the base is still held, as a single key.
        poses.emplace_back(Key(), base);
    }

    std::set<Property> properties;
    for (const auto& entry : poses) {
        for (const auto& [property, value] : entry.second) {
            properties.insert(property);
        }
    }
    std::vector<Track> tracks;
    for (const Property& property : properties) {
        Track& track = tracks.emplace_back(Track{property});
        for (auto [key, pose] : poses) {
            const auto given = pose.find(property);
            // A property that only some poses mention still needs a value in the others. A
            // rotation goes back to 0 and a scale to 1, but for a property without a rest value
            // the key is left out, and the track runs between the poses that do name it.
            const std::optional<Vec4> value =
                given != pose.end() ? ReadValue(given->second) : RestValue(property.second);
            if (value) {
                key.value = *value;
                // A flag cannot be blended, so it holds until the next key, whatever ease was
                // asked for.
                key.ease = given != pose.end() && given->second.IsBool() ? KeyEase::step : key.ease;
                track.keys.push_back(key);
            }
        }
    }
    return tracks;
}

ClipCompiler::Track ClipCompiler::TrackOfKeys(const Property& property, const Value& keys) const {
    if (!keys.IsMap()) {
        return {property, {{.value = ReadValue(keys)}}};
    }
    Track track{property};
    for (const auto& [time, value] : keys.Entries()) {
        Key& key = track.keys.emplace_back(ReadTime(time, value));
        key.value = ReadValue(value);
        key.ease = value.IsBool() ? KeyEase::step : key.ease;
    }
    if (track.keys.empty()) {
        // Without this, CompileTrack would find all keys of the empty track equal and make up one
        // by its resize.
        keys.Fail("a track needs a key");
    }
    return track;
}

ClipCompiler::Track ClipCompiler::TrackOfWave(const Property& property, const Value& wave) const {
    constexpr float keysPerCycle = 8;
    wave.AllowOnly({"wave", "cycles", "phase"});
    const Vec4 amplitude = ReadValue(wave["wave"]);
    const float cycles = wave.Get("cycles", 1.0f);
    // Both are divided by below, the cycles by way of `steps`, which is at least 1 for anything
    // above 0.
    if (length <= 0 || cycles <= 0) {
        wave.Fail("a wave needs the clip's length, and cycles above 0");
    }
    Track track{property, {}, true};
    // 1.5 cycles make 12 steps and so 13 keys, the first at 0 and the last at the clip's end.
    const int steps = CeilToInt(cycles * keysPerCycle);
    for (int i = 0; i <= steps; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(steps);
        // The phase is counted in cycles: 0.25 starts the wave at its peak.
        const float angle = 2 * pi * (share * cycles + wave.Get("phase", 0.0f));
        // The slope is the sine's exact derivative by time, so CompileTrack leaves waves alone.
        track.keys.push_back({share * length, KeyEase::smooth, amplitude * std::sin(angle),
                              amplitude * std::cos(angle) * 2.0f * pi * cycles / length});
    }
    return track;
}

ClipCompiler::Key ClipCompiler::ReadTime(const std::string& text, const Value& place) const {
    const std::vector<std::string> words = Split(text, " ");
    const std::string& when = words.front();
    const bool isShare = when.ends_with('%');
    // The percent sign is cut off by subtracting the flag as 0 or 1. In a clip of length 2, "25%"
    // is 0.5 seconds.
    const std::optional<float> number = when == "end" ? length : ParseFloat(when.substr(0, when.size() - isShare));
    const std::optional<KeyEase> keyEase = words.size() > 1 ? ParseEnum<KeyEase>(words[1]) : ease;
    if (!number || !keyEase || words.size() > 2) {
        place.Fail("expected a time and perhaps an ease, not '{}'", text);
    }
    return {isShare ? *number / 100 * length : *number, *keyEase};
}

Value ClipCompiler::CompileEvents(const Value& events) const {
    Value::List rows;
    for (const auto& [when, calls] : events.Entries()) {
        const float time = ReadTime(when, calls).time;
        if (time > length) {
            calls.Fail("this event comes after the clip's end");
        }
        for (const Value& call : calls.IsList() ? calls.Items() : Value::List{calls}) {
            const std::string& text = call.Text();
            // The first word is the call and the rest its argument: "play step 2" gives "play" and
            // "step 2". Without a space the argument stays null.
            const size_t space = std::min(text.find(' '), text.size());
            const std::string_view argument = Trim(std::string_view(text).substr(space));
            rows.push_back(
                Value::List{time, text.substr(0, space), argument.empty() ? Value() : Value::FromWord(argument)});
        }
    }
    // Times may be written in any order, and "end" or a share sorts only by its worked-out value.
    // Stable, so calls at the same moment keep their order.
    std::ranges::stable_sort(rows, {}, [](const Value& row) { return row[0].Float(); });
    return rows;
}

Value ClipCompiler::CompileTrack(Track track) {
    if (!track.isWave) {
        std::ranges::stable_sort(track.keys, {}, &Key::time);
        // A value that never changes needs one key, and nothing to wrap or slope.
        if (std::ranges::all_of(track.keys, [&](const Key& key) { return key.value == track.keys[0].value; })) {
            track.keys.resize(1);
        } else if (loop) {
            // Must follow the sorting, as it takes the first and last key for the ends, and come
            // before SetSlopes, which needs the added neighbours.
            Wrap(track.keys, length);
        }
        SetSlopes(track.keys);
    }

    const auto [property, lane] = SplitLane(track.property.second);
    // "move" shares the channel of "pos" and differs only in being added to it.
    const Value channel = Value::List{track.property.first, property == "move" ? "pos" : property};
    const auto index = static_cast<int>(std::ranges::find(channels, channel) - channels.begin());
    if (index == Count(channels)) {
        // Compiled tracks hold the index, so channels may only be added at the end, never removed
        // or reordered.
        channels.push_back(channel);
    }
    return Value::Map{{"channel", index},
                      {"lanes", lane < 0 ? Vec4(1) : Mat4(1)[lane]},
                      {"adds", track.isWave || property == "move"},
                      {"keys", Value::Pack(track.keys)}};
}

REGISTER_INCLUDED_KIND("pose");
