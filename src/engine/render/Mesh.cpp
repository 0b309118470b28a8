#include "engine/render/Mesh.h"

#include <GLES3/gl3.h>

#include "engine/scene/Schema.h"

REGISTER_TYPE(Mesh);

void Mesh::Load(const Value& document, const Loader&) {
    SetData(MeshData::FromValue(document));
}

void Mesh::SetData(MeshData newData) {
    data = std::move(newData);
    extent = data.Extent();
    partExtents.clear();
    for (const MeshData::Part& part : data.parts) {
        Bounds& bounds = partExtents.emplace_back(Bounds{extent.max, extent.min});
        for (const uint32_t index : std::span(data.indices).subspan(part.firstIndex, part.indexCount)) {
            bounds.Include(data.vertices[index].position);
        }
    }
    vertexBuffer.Release();
}

int Mesh::PartCount() const {
    return std::max(Count(data.parts), 1);
}

MeshData::Part Mesh::Part(int index) const {
    return data.parts.empty() ? MeshData::Part{0, static_cast<uint32_t>(data.indices.size())} : At(data.parts, index);
}

const Bounds& Mesh::PartExtent(int index) const {
    return partExtents.empty() ? extent : At(partExtents, index);
}

void Mesh::Bind() const {
    const bool uploaded = vertexBuffer.Exists();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Get());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Get());
    if (!uploaded) {
        const std::span vertices(data.vertices);
        const std::span indices(data.indices);
        glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STATIC_DRAW);
    }
}
