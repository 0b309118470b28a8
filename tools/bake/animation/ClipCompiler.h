#pragma once

#include "bake/Baker.h"
#include "engine/animation/AnimationClip.h"

/// `body` with its parameters filled in, laid over the source of that kind which it uses, if it uses one.
Value Expand(std::string_view kind, const Value& body, const Value& with, BakeContext& context, int depth = 0);

/// Turns clips as they are written (poses, waves, mirrors) into plain tracks over one table of channels.
class ClipCompiler {
public:
    explicit ClipCompiler(BakeContext& context) : context(context) {}

    /// The document of an `AnimationClip`.
    Value Compile(const Value& authored);

    Value::List channels;  ///< Each is [target, property].

private:
    using Key = AnimationClip::Key;
    using Property = std::pair<std::string, std::string>;  ///< A target, and a property as it is written.
    using Pose = std::map<Property, Value>;

    struct Track {
        Property property;
        std::vector<Key> keys;
        bool isWave = false;
    };

    void AddToPose(Pose& pose, const Value& authored, bool flipped, int depth = 0);
    std::vector<Track> TracksOfPoses(const Value& clip);
    Track TrackOfKeys(const Property& property, const Value& keys) const;
    Track TrackOfWave(const Property& property, const Value& wave) const;
    Key ReadTime(const std::string& text, const Value& place) const;
    Value CompileEvents(const Value& events) const;
    Value CompileTrack(Track track);

    BakeContext& context;
    float length = 0;
    bool loop = false;
    KeyEase ease = KeyEase::smooth;
};
