/*
 * Bakes the scenery around every layout: props, ground, water, a shade texture, materials and
 * weather. For each layout DressKit picks a theme, lets a PropPlacer fill the first batches, adds
 * the ground in stretches and emits the parts under names made from the layout's name. The parts
 * find each other by those names alone, so a suffix must be changed wherever it is used. One
 * Dressing serves all layouts, which shares its built props and lets theme variants rotate.
 */
#include "bake/dressing/GroundBuilder.h"
#include "bake/dressing/PropPlacer.h"
#include "engine/core/Strings.h"

namespace {

/// Longer stretches of ground need fewer draw calls, and shorter ones are culled more closely.
constexpr int rowsPerStretch = 6;
constexpr int rowsPerWeather = 8;
constexpr float groundRange = 200;
/// The share of a cliff's colour that no fog takes, or from afar it would be a blank slab against the sky.
constexpr float cliffClarity = 0.4f;

void AddGround(Value::List& batches, const Terrain& terrain, const std::string& stem, RandomStream& random) {
    const KitLayout& layout = terrain.layout;
    // Ground is not scattered like props: each mesh is put down once, with a default Placement.
    const Value inPlace = Value::Pack(std::vector<Scenery::Placement>(1));
    // With 14 rows the stretches are 0 to 5, 6 to 11 and 12 to 13. A single row that is cliff on
    // all lanes makes its whole stretch count as a cliff, in material and in range.
    for (int first = 0; first < layout.rows; first += rowsPerStretch) {
        GroundBuilder builder(terrain, random);
        bool towers = false;
        for (int row = first; row < std::min(first + rowsPerStretch, layout.rows); ++row) {
            builder.AddRow(row);
            towers = towers || terrain.AllLanesAre(KitLayout::Surface::Cliff, row);
        }
        // A cliff shows above the horizon from much further off than level ground does.
        const float range = towers ? 0 : groundRange;
        const auto add = [&](const MeshData& mesh, const std::string& used) {
            // A stretch may lack water or ground, and then gets no batch for it.
            if (!mesh.indices.empty()) {
                batches.emplace_back(Value::Map{{"mesh", mesh.ToValue()},
                                                {"material", used},
                                                {"range", range},
                                                {"grows", false},
                                                {"placements", inPlace}});
            }
        };
        add(builder.ground, stem + (towers ? "_cliff" : "_ground"));
        add(builder.water, layout.theme == "river" ? "rapids" : "water");
    }
}

Value::List WeatherAlong(const KitLayout& layout, const std::string& part) {
    Value::List emitters;
    // Short layouts still get one emitter. With 20 rows there are 20 / 8 = 2, in the middle of
    // each half, at rows 5 and 15.
    const int count = part.empty() ? 0 : std::max(layout.rows / rowsPerWeather, 1);
    for (int i = 0; i < count; ++i) {
        const float row = static_cast<float>(layout.rows) * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        emitters.emplace_back(Value::Map{{"name", "Weather"}, {"use", part}, {"pos", layout.Centre(row)}});
    }
    return emitters;
}

void DressKit(const KitLayout& layout, Dressing& dressing, BakeContext& context) {
    const std::string name = layout.name + "Art";
    const std::string stem = ToLower(layout.name);
    // The seed comes from the bundle and the kit's name, so a kit's random choices do not hang on
    // which kits were baked before it.
    RandomStream random(HashText(context.CurrentBundle() + name));
    const Terrain terrain(layout, dressing, dressing.NextThemeFor(layout));
    ShadeMap shade(layout, dressing.sunDirection);
    PropPlacer placer(terrain, shade, random);
    // The placer holds the shade map as well as the terrain, so the map is written out only after
    // everything is placed.
    placer.PlaceAll();

    Value::List batches = placer.Batches();
    AddGround(batches, terrain, stem, random);
    context.Emit("Texture", stem + "_shade", shade.ToValue());
    context.Emit("Material", stem + "_ground",
                 Value::Map{{"shader", "shaded_ground"}, {"_MainTex", stem + "_shade"}, {"_Shade", dressing.shade}});
    if (layout.theme == "cliff") {
        // Differs from the ground's material only in its clarity, and so has to name that material
        // exactly.
        context.Emit("Material", stem + "_cliff", Value::Map{{"like", stem + "_ground"}, {"_Clarity", cliffClarity}});
    }
    context.Emit("Scenery", stem + "_scenery", Value::Map{{"batches", std::move(batches)}});
    context.EmitTemplate(name, Value::Map{{"layer", "Ground"},
                                          {"SceneryRenderer", Value::Map{{"scenery", stem + "_scenery"}}},
                                          {"children", WeatherAlong(layout, dressing.weather)}});
}

/// Gives the source's bundle a template "<layout>Art" for every layout.
void BakeDressing(const Source& source, BakeContext& context) {
    // Made once, outside the loop, as it counts how often each theme was asked for. The order of
    // the layouts therefore decides which variant each one gets.
    Dressing dressing(source.body, context);
    for (const Source* layout : context.All("layout")) {
        DressKit(KitLayout(*layout), dressing, context);
    }
}

}  // namespace

REGISTER_CACHED_BAKER("dressing", BakeDressing, "tools/bake/dressing", "tools/bake/models",
                      "tools/bake/track/KitLayout.cpp", "src/engine/render/MeshData.cpp", "src/engine/render/Vertex.h");
