/*
 * Measures and casts at single volumes. Apart from meshes, a volume is a box core grown by a
 * radius, and the gap between two is the distance between their cores less both radii. Overlap
 * asks for that gap once, while CastVolume asks again after each advance. Rays at sharp boxes are
 * solved directly, and meshes go to a triangle tree that is kept for each mesh.
 */
#include "engine/physics/Volumes.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/BulletTypes.h"
#include "engine/physics/TriangleTree.h"
#include "engine/render/Mesh.h"

namespace {

// Gaps up to this size count as contact, so that the advances in CastVolume can end without having
// to reach exactly zero.
constexpr float touching = 1e-4f;

/// The box at the heart of a volume, without its radius.
class Core final : public btConvexInternalShape {
public:
    // Bullet's solver chooses its support function by shape type. The custom type has no case of
    // its own there, so the solver falls back on the virtual function below.
    explicit Core(Vec3 halfSize) : halfSize(halfSize) { m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE; }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& towards) const override {
        // Picks the corner that lies furthest that way. For a half size of (1, 2, 3), the
        // direction (-1, 0, 5) gives (-1, 2, 3).
        return ToBullet(glm::mix(halfSize, -halfSize, glm::lessThan(FromBullet(towards), Vec3())));
    }
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* towards, btVector3* supports,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) {
            supports[i] = localGetSupportingVertexWithoutMargin(towards[i]);
        }
    }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Core"; }

private:
    Vec3 halfSize;
};

/// The gap between two volumes, with the nearest point of `a` and its normal there. Nothing when they touch.
std::optional<Impact> Gap(const Volume& a, const Volume& b) {
    // Measured from `a`, so that the precision does not depend on how far the track has come.
    const Core coreA(a.halfSize), coreB(b.halfSize);
    btGjkEpaSolver2::sResults nearest;
    // The solver gives no distance when the cores themselves overlap, which counts as touching.
    if (!btGjkEpaSolver2::Distance(&coreA, ToBullet({}, a.rotation), &coreB, ToBullet(b.centre - a.centre, b.rotation),
                                   {1, 0, 0}, nearest)) {
        return std::nullopt;
    }
    // Cores that are 5 apart with radii of 1 and 2 leave a gap of 2.
    const float gap = nearest.distance - a.radius - b.radius;
    if (gap <= touching) {
        return std::nullopt;
    }
    // Unlike the witnesses, the normal comes in the first shape's own space.
    const Vec3 normal = a.rotation * -FromBullet(nearest.normal);
    // The witness lies on the core of `a`, so it is pushed out by the radius to reach the surface.
    return Impact{gap, a.centre + FromBullet(nearest.witnesses[0]) + normal * a.radius, normal};
}

std::optional<Impact> CastAtBox(const Volume& box, const Ray& ray, float distance) {
    const Quat toLocal = glm::conjugate(box.rotation);
    const Vec3 origin = toLocal * (ray.origin - box.centre);
    const Vec3 direction = toLocal * ray.direction;
    // The entry starts below any real value, so that a ray starting inside keeps a negative one
    // and is turned away at the end.
    float entry = -INFINITY, exit = distance;
    Vec3 normal;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two faces never crosses them: it either misses the box or is not
        // limited on this axis.
        if (std::abs(direction[axis]) < 1e-8f) {
            if (std::abs(origin[axis]) > box.halfSize[axis]) {
                return std::nullopt;
            }
            continue;
        }
        // The sign of the face that the ray enters by. From -3 towards +1 at a half size of 1,
        // that is the face at -1, reached after 2, and the ray leaves after 4.
        const float facing = direction[axis] > 0 ? -1 : 1;
        const float toNear = (facing * box.halfSize[axis] - origin[axis]) / direction[axis];
        exit = std::min(exit, (-facing * box.halfSize[axis] - origin[axis]) / direction[axis]);
        if (toNear > entry) {
            entry = toNear;
            // A matrix made from one number is diagonal, so its column is the signed unit vector
            // of this axis.
            normal = glm::mat3(facing)[axis];
        }
    }
    if (entry < 0 || entry > exit) {
        return std::nullopt;
    }
    return Impact{entry, ray.origin + ray.direction * entry, box.rotation * normal};
}

/// Built at a mesh's first query, and kept while the mesh is loaded.
const TriangleTree& TreeOf(Ref<Mesh> mesh) {
    using Entry = std::pair<Ref<Mesh>, std::unique_ptr<TriangleTree>>;
    // The trees are held by pointer, so a returned reference stays good when the vector grows or
    // closes a gap.
    static std::vector<Entry> trees;
    if (const auto found = std::ranges::find(trees, mesh, &Entry::first); found != trees.end()) {
        return *found->second;
    }
    // Entries whose mesh has gone are cleared only here, when another tree has to be built.
    std::erase_if(trees, [](const Entry& entry) { return !entry.first; });
    std::vector<Vec3> corners;
    for (const uint32_t index : mesh->Data().indices) {
        corners.push_back(mesh->Data().vertices[index].position);
    }
    return *trees.emplace_back(mesh, std::make_unique<TriangleTree>(std::move(corners))).second;
}

std::optional<Impact> CastAtMesh(const Volume& target, const Ray& ray, float distance) {
    // For a mesh, the half size serves as its scale. A scale of zero on any axis cannot be divided
    // by below.
    const Vec3 scale = target.halfSize;
    if (scale.x * scale.y * scale.z == 0) {
        return std::nullopt;
    }
    const Bounds bounds = target.WorldBounds();
    // The tree needs an end point, so an unlimited ray is cut at a length that surely passes the
    // mesh. A start 10 from the centre of bounds with a diagonal of 5 gives 15.
    const float length = std::min(distance, glm::distance(ray.origin, bounds.Centre()) + glm::length(bounds.Size()));
    const Quat toLocal = glm::conjugate(target.rotation);
    const Vec3 from = toLocal * (ray.origin - target.centre) / scale;
    const auto hit = TreeOf(target.mesh).Cast(from, from + toLocal * ray.direction * length / scale);
    if (!hit) {
        return std::nullopt;
    }
    // Scaling and turning keep shares along a line, so a share of 0.25 of a length of 20 is 5 in
    // the world too.
    const float travelled = hit->share * length;
    // A normal is divided by the scale and not multiplied, or it would no longer be upright on a
    // stretched face.
    return Impact{travelled, ray.origin + ray.direction * travelled, target.rotation * Normalised(hit->normal / scale)};
}

}  // namespace

Bounds Volume::WorldBounds() const {
    if (mesh) {
        return mesh->Extent().Transformed(ComposeMatrix(centre, rotation, halfSize));
    }
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Absolute axes add up the furthest reach of any corner. A half size of (1, 1, 0) turned by 45
    // degrees about z reaches about 1.41 along x and y.
    const Vec3 reach = glm::mat3(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])) * halfSize + radius;
    return {centre - reach, centre + reach};
}

bool Overlap(const Volume& a, const Volume& b) {
    return !Gap(a, b);
}

std::optional<Impact> CastRay(const Volume& target, const Ray& ray, float distance) {
    if (target.mesh) {
        return CastAtMesh(target, ray, distance);
    }
    if (target.radius == 0) {
        return CastAtBox(target, ray, distance);
    }
    return CastVolume(target, {.centre = ray.origin}, ray.direction, distance);
}

std::optional<Impact> CastVolume(const Volume& target, const Volume& moving, Vec3 direction, float distance) {
    constexpr int mostAdvances = 32;
    if (target.mesh) {
        return CastAtMesh(target, {moving.centre, direction}, distance);
    }
    // Each advance goes as far as the plane between the two allows, which cannot skip a touch.
    Volume moved = moving;
    std::optional<Impact> impact;
    float travelled = 0;
    for (int i = 0; i < mostAdvances; ++i) {
        // Volumes that touch at the start leave the loop before an impact is set, so the cast
        // reports no hit.
        const std::optional<Impact> gap = Gap(target, moved);
        if (!gap) {
            break;
        }
        // The share of each unit travelled that closes the gap. A gap of 3 at a share of 0.5
        // allows an advance of 6; at zero or less the two never meet.
        const float closing = -glm::dot(direction, gap->normal);
        if (closing <= 0 || (travelled += gap->distance / closing) > distance) {
            return std::nullopt;
        }
        impact = {travelled, gap->point, gap->normal};
        // Worked out from the start each time, so that rounding does not add up over the advances.
        moved.centre = moving.centre + direction * travelled;
    }
    return impact;
}
