/*
 * Casts rays at triangles by means of a Bullet mesh shape. The constructor copies the corners and
 * builds the shape over them, and a cast sends a callback through it that keeps the nearest front
 * face.
 */
#include "engine/physics/TriangleTree.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/BulletTypes.h"

namespace {

struct NearestFrontFace final : btTriangleRaycastCallback {
    NearestFrontFace(Vec3 from, Vec3 to)
        : btTriangleRaycastCallback(ToBullet(from), ToBullet(to), kF_FilterBackfaces) {}

    btScalar reportHit(const btVector3& normal, btScalar share, int /*part*/, int /*triangle*/) override {
        hit = {share, FromBullet(normal)};
        // The returned share becomes the callback's new limit, so a later report is always nearer
        // and may overwrite the hit.
        return share;
    }

    std::optional<TriangleTree::Hit> hit;
};

}  // namespace

struct TriangleTree::Index {
    // The shape points at these triangles, so they are declared first and destroyed last.
    btTriangleMesh triangles;
    std::optional<btBvhTriangleMeshShape> shape;
};

TriangleTree::TriangleTree(std::vector<Vec3> corners) : index(std::make_unique<Index>()) {
    // Corners that do not fill a triangle are left out: seven make two triangles.
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        index->triangles.addTriangle(ToBullet(corners[i]), ToBullet(corners[i + 1]), ToBullet(corners[i + 2]));
    }
    // Without triangles no shape is built, and a cast finds nothing.
    if (index->triangles.getNumTriangles() > 0) {
        index->shape.emplace(&index->triangles, true);
    }
}

TriangleTree::~TriangleTree() = default;

std::optional<TriangleTree::Hit> TriangleTree::Cast(Vec3 from, Vec3 to) const {
    NearestFrontFace nearest(from, to);
    if (index->shape) {
        index->shape->performRaycast(&nearest, ToBullet(from), ToBullet(to));
    }
    return nearest.hit;
}
