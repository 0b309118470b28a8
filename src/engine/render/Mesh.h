#pragma once

#include <functional>

#include "engine/assets/Asset.h"
#include "engine/render/GlName.h"
#include "engine/render/MeshData.h"

/// A model as an asset. It reaches the graphics card when it is first drawn, and from then on its vertices and indices
/// are kept only there, where the software renderer holds them in memory too, until something reads them again.
class Mesh final : public Asset {
public:
    Mesh() = default;
    explicit Mesh(MeshData data) { SetData(std::move(data)); }
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh() override;

    void Load(const Value& document, const Loader& loader) override;

    /// Fetched back from the graphics card if they are only there, and then kept.
    const MeshData& Data() const;
    void SetData(MeshData newData);
    const Bounds& Extent() const { return extent; }
    int PartCount() const;
    MeshData::Part Part(int index) const;
    const Bounds& PartExtent(int index) const;

    /// Makes it the source of vertices and indices for the next draw.
    void Bind() const;

    /// The bytes that all meshes have allocated for the vertices and indices that they keep in memory.
    static size_t HeldBytes() { return held; }

private:
    static inline size_t held = 0;

    /// What the vertices and indices in memory hold, allocated, whatever their size.
    size_t BytesKept() const;
    /// Makes a change to the copy in memory, and counts what that copy holds afterwards.
    void Recount(const std::function<void()>& change) const;
    void KeepInMemory() const;

    mutable MeshData data;
    uint32_t vertexCount = 0, indexCount = 0;
    mutable bool onCardOnly = false;
    Bounds extent;
    std::vector<Bounds> partExtents;
    mutable GlName vertexBuffer{GlName::Kind::Buffer};
    mutable GlName indexBuffer{GlName::Kind::Buffer};
};
