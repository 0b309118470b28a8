#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/GlName.h"
#include "engine/render/MeshData.h"

/// A model as an asset. It reaches the graphics card when it is first drawn.
class Mesh final : public Asset {
public:
    Mesh() = default;
    explicit Mesh(MeshData data) { SetData(std::move(data)); }

    void Load(const Value& document, const Loader& loader) override;

    const MeshData& Data() const { return data; }
    void SetData(MeshData newData);
    const Bounds& Extent() const { return extent; }
    int PartCount() const;
    MeshData::Part Part(int index) const;
    const Bounds& PartExtent(int index) const;

    /// Makes it the source of vertices and indices for the next draw.
    void Bind() const;

private:
    MeshData data;
    Bounds extent;
    std::vector<Bounds> partExtents;
    mutable GlName vertexBuffer{GlName::Kind::Buffer};
    mutable GlName indexBuffer{GlName::Kind::Buffer};
};
