#pragma once

#include <array>
#include <map>
#include <optional>

#include "bake/Baker.h"
#include "engine/render/MeshData.h"

class KitLayout;

/// How an area looks along the track, as read from its `dressing` source. docs/scenery.md describes the keys.
struct Dressing {
    /// The terrain's columns, as distances from the edge of the lanes.
    static constexpr std::array<float, 11> columns{0, 0.7f, 2, 4, 7, 11, 16, 24, 36, 52, 78};
    using Profile = std::array<float, columns.size()>;
    using Colours = std::vector<Color>;

    /// The surface of the lanes: a bed, and stones or planks on it.
    struct Paving {
        Colours bed;  ///< From a lane's edge to its middle.
        Colours stones;
        int across = 2;  ///< Stones in a lane's width,
        int along = 4;   ///< and in a row's length.
        float chance = 1;
        float gap = 0.06f;
        float margin = 0.12f;  ///< Left bare at each edge of a lane, so that lanes can be told apart.
        float round = 0.2f;    ///< How much of its corners a stone loses.
        float wobble = 0.04f;
        float relief = 0;  ///< How far stones stand out. Only where nobody runs over them.
    };

    /// A model, and what is needed to place it.
    struct Prop {
        std::string name;
        std::string farName;          ///< Of its plainer version, if it has one.
        const Prop* water = nullptr;  ///< What flows over it, if anything does.
        MeshData mesh;
        Bounds extent;
    };

    enum class Facing { Any, Track, Along };

    /// Places props along one side of the track or both.
    struct Rule {
        std::vector<const Prop*> props;
        std::optional<Vec2> out;  ///< From the lanes' edge; without it they stand on the centre line.
        float every = 10;
        float start = 0.5f;  ///< Where in its stretch of track an evenly spaced prop stands.
        bool even = false;
        float chance = 1;
        int side = 0;
        Vec2 scale{1};
        Facing facing = Facing::Any;
        float turn = 0;  ///< Degrees either way from its facing.
        float bias = 0;  ///< Degrees by which one that faces the track turns to meet the runner.
        float room = 0;  ///< The radius that it keeps to itself.
        float sink = 0.1f;
        std::optional<float> level;  ///< A height above the path, in place of the terrain's.
        bool afloat = false;
        bool shadow = true;
        float range = 0;
        std::string material;
        Colours tints;
    };

    struct Theme {
        std::array<Profile, 2> heights;  ///< Left, right.
        float rough = 1;
        Colours land;  ///< From the lanes outwards.
        Colours rock;  ///< Strata, for steep faces.
        Paving paving;
        std::optional<float> water;  ///< Its level, relative to the path.
        bool abrupt = false;         ///< It begins and ends within a row, as a bridge does.
        std::vector<Rule> rules;
    };

    Dressing(const Value& body, BakeContext& context);

    /// Layouts that ask for the same theme take its variants in turn.
    const Theme& NextThemeFor(const KitLayout& layout);
    const Prop& Fixture(const std::string& role) const { return *fixtures.at(role); }

    Theme base;  ///< What every kit begins and ends in, so that any two join.
    std::vector<Rule> islandRules;
    Colours water;  ///< Deep, then shallow.
    Color pit;
    Color shade;  ///< What shadows multiply the ground by.
    Vec3 sunDirection;
    std::string weather;  ///< A part that is repeated along the track.

private:
    Theme ReadTheme(const Value& authored, Theme theme);
    Paving ReadPaving(const Value& name) const;
    std::vector<Rule> ReadRules(const Value& entries);
    Rule ReadRule(const Value& authored);
    const Prop* FindProp(const Value& name);
    Colours ReadColours(const Value& colours, Colours fallback = {}) const;

    const Value& body;
    BakeContext& context;
    std::map<std::string, Prop> props;
    std::map<std::string, const Prop*> fixtures;
    std::map<std::string, std::vector<Theme>> themes;
    std::map<std::string, size_t> uses;
};

/// The colour at that share of evenly spaced stops.
Color Blended(const Dressing::Colours& stops, float share);
Color Brightened(Color colour, float factor);
