#pragma once

#include "bake/track/KitLayout.h"
#include "engine/core/Value.h"
#include "engine/render/MeshData.h"

/// The shadows that a kit's scenery throws on its ground, as a picture. A place on it is an x and a distance along the
/// track.
class ShadeMap {
public:
    ShadeMap(const KitLayout& layout, Vec3 sunDirection);

    static Vec2 UvOf(Vec2 place, const KitLayout& layout);

    /// `shape` turns and scales the mesh about its foot, which stands at `place`.
    void Cast(const MeshData& mesh, const Mat4& shape, Vec2 place);
    /// The document of a `Texture`.
    Value ToValue() const;

private:
    using Layer = std::vector<float>;

    void Fill(Layer& layer, const std::array<Vec2, 3>& places) const;
    Layer Blurred(Layer layer, int radius) const;

    const KitLayout& layout;
    Vec2 slant;  ///< How far a shadow falls for each unit of height.
    IVec2 size;
    Layer sunShadow;
    Layer footprints;
};
