/*
 * Keeps vertices and indices in memory until the first Bind uploads them and frees that copy. Data
 * fetches them back on demand, and a handler on Graphics::closing does so before the device goes,
 * so that Bind can upload them again in a later context. The flag `onCardOnly` and membership of
 * the OnCardOnly set have to change together.
 */
#include "engine/render/Mesh.h"

#include <GLES3/gl3.h>

#include <cstring>
#include <unordered_set>

#include "engine/render/Graphics.h"
#include "engine/scene/Schema.h"

REGISTER_TYPE(Mesh);

namespace {

/// Those whose vertices are only on the graphics card, which must be fetched before the device goes.
std::unordered_set<const Mesh*>& OnCardOnly() {
    static std::unordered_set<const Mesh*> meshes;
    return meshes;
}

template <class T>
void ReadBack(GlName& buffer, std::vector<T>& into, size_t count) {
    into.resize(count);
    // Mapping zero bytes is an error in OpenGL ES, so an empty buffer stops here.
    if (count == 0) {
        return;
    }
    const size_t bytes = count * sizeof(T);
    // This binding point is apart from those used for drawing, so the buffers that Bind bound stay
    // in place.
    glBindBuffer(GL_COPY_READ_BUFFER, buffer.Get());
    const void* mapped = glMapBufferRange(GL_COPY_READ_BUFFER, 0, static_cast<GLsizeiptr>(bytes), GL_MAP_READ_BIT);
    if (!mapped) {
        throw Error("The graphics card did not give back a mesh's buffer");
    }
    std::memcpy(into.data(), mapped, bytes);
    glUnmapBuffer(GL_COPY_READ_BUFFER);
}

}  // namespace

Mesh::~Mesh() {
    // The closing handler would otherwise call into a mesh that has gone.
    OnCardOnly().erase(this);
    held -= BytesKept();
}

void Mesh::Load(const Value& document, const Loader&) {
    SetData(MeshData::FromValue(document));
}

const MeshData& Mesh::Data() const {
    if (onCardOnly) {
        KeepInMemory();
    }
    return data;
}

void Mesh::SetData(MeshData newData) {
    OnCardOnly().erase(this);
    onCardOnly = false;
    Recount([&] { data = std::move(newData); });
    // The counts are kept apart because Bind empties the vectors, and reading back needs to know
    // their sizes.
    vertexCount = static_cast<uint32_t>(data.vertices.size());
    indexCount = static_cast<uint32_t>(data.indices.size());
    extent = data.Extent();
    partExtents.clear();
    for (const MeshData::Part& part : data.parts) {
        // Starts inside out, so that the first vertex sets both ends. In a mesh from 0 to 10 along
        // x, a part from 3 to 5 begins with min 10 and max 0, and ends with 3 and 5.
        Bounds& bounds = partExtents.emplace_back(Bounds{extent.max, extent.min});
        for (const uint32_t index : std::span(data.indices).subspan(part.firstIndex, part.indexCount)) {
            bounds.Include(data.vertices[index].position);
        }
    }
    // Bind looks at this buffer alone to decide on an upload, so releasing it gets both refilled.
    vertexBuffer.Release();
}

int Mesh::PartCount() const {
    return std::max(Count(data.parts), 1);
}

MeshData::Part Mesh::Part(int index) const {
    return data.parts.empty() ? MeshData::Part{0, indexCount} : At(data.parts, index);
}

const Bounds& Mesh::PartExtent(int index) const {
    return partExtents.empty() ? extent : At(partExtents, index);
}

void Mesh::Bind() const {
    const bool uploaded = vertexBuffer.Exists();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Get());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Get());
    if (uploaded) {
        return;
    }
    const std::span vertices(data.vertices);
    const std::span indices(data.indices);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STATIC_DRAW);
    // The bones, the skin and the blend shapes are read by whoever deforms it, and are small.
    Recount([this] {
        // Fresh vectors give the memory back, where clear() would keep the capacity that BytesKept
        // counts.
        data.vertices = std::vector<Vertex>();
        data.indices = std::vector<uint32_t>();
    });
    onCardOnly = true;
    if (OnCardOnly().empty()) {
        // The set can empty and fill again many times; unsubscribing first leaves one handler.
        Graphics::closing.Unsubscribe(&OnCardOnly());
        Graphics::closing.Subscribe(&OnCardOnly(), [] {
            // Goes through a copy, because KeepInMemory erases from the set.
            for (const Mesh* mesh : std::vector(OnCardOnly().begin(), OnCardOnly().end())) {
                mesh->KeepInMemory();
            }
        });
    }
    OnCardOnly().insert(this);
}

size_t Mesh::BytesKept() const {
    return data.vertices.capacity() * sizeof(Vertex) + data.indices.capacity() * sizeof(uint32_t);
}

void Mesh::Recount(const std::function<void()>& change) const {
    held -= BytesKept();
    change();
    held += BytesKept();
}

// The card's buffers stay, so the mesh is then held in both places and the next Bind in this
// context uploads nothing.
void Mesh::KeepInMemory() const {
    Recount([this] {
        ReadBack(vertexBuffer, data.vertices, vertexCount);
        ReadBack(indexBuffer, data.indices, indexCount);
    });
    onCardOnly = false;
    OnCardOnly().erase(this);
}
