/*
 * Answers ray and box queries and runs the physics step. A query walks the collider tree through
 * CollisionWorld::Search, skips bounds that its path misses, tests the exact volume of what
 * remains and passes each hit to a receiver, which keeps the nearest or gathers a list.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/CollisionWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Volumes.h"

namespace {

/// A ray, or a box moving along one, with what it may hit.
struct Query {
    bool Crosses(const Bounds& bounds) const {
        // Finite, so that a ray lying in a face of the bounds gives 0 and not "not a number".
        constexpr float steepest = 1e20f;
        const Vec3 inverse = glm::clamp(1.0f / ray.direction, -steepest, steepest);
        // Growing the bounds by the box's half size lets the moving box be treated as a point on a
        // ray. The extra 0.01 keeps rounding from dropping a volume that the exact test would hit.
        const Vec3 reach = halfSize.value_or(Vec3()) + 0.01f;
        const Vec3 toMin = (bounds.min - reach - ray.origin) * inverse;
        const Vec3 toMax = (bounds.max + reach - ray.origin) * inverse;
        const Vec3 entry = glm::min(toMin, toMax), exit = glm::max(toMin, toMax);
        // The path is within the bounds from the latest entry to the earliest exit. Entries of 2,
        // -1 and 0 with exits of 5, 9 and 4 overlap from 2 to 4, so a distance of 1 is a miss.
        return std::max({entry.x, entry.y, entry.z, 0.0f}) <= std::min({exit.x, exit.y, exit.z, distance});
    }

    std::optional<Impact> Test(const CollisionWorld::Body& body) const {
        if (!layers.Has(body.collider->GetLayer()) || (triggers == Triggers::Ignore && body.collider->isTrigger)) {
            return std::nullopt;
        }
        return halfSize ? CastVolume(body.volume, {ray.origin, {}, *halfSize}, ray.direction, distance)
                        : CastRay(body.volume, ray, distance);
    }

    template <class Receiver>
    void Run(Receiver&& receive) const {
        // Without a direction there is nothing to cast along, so the receiver is not called and
        // the query comes back empty.
        if (ray.direction == Vec3()) {
            return;
        }
        CollisionWorld::Get().Search(
            [this](const Bounds& bounds) { return Crosses(bounds); },
            [&](const CollisionWorld::Body& body) {
                if (const std::optional<Impact> impact = Test(body)) {
                    receive(RayHit{body.collider, impact->point, impact->normal, impact->distance});
                }
            });
    }

    std::vector<RayHit> All() const {
        std::vector<RayHit> hits;
        Run([&](const RayHit& hit) { hits.push_back(hit); });
        // The tree is visited in no order of distance, so the hits are sorted afterwards.
        std::ranges::stable_sort(hits, {}, &RayHit::distance);
        return hits;
    }

    Ray ray;
    float distance;
    LayerMask layers;
    Triggers triggers;
    std::optional<Vec3> halfSize = {};
};

}  // namespace

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layers,
                                       Triggers triggers) {
    std::optional<RayHit> nearest;
    Query{{origin, Normalised(direction)}, distance, layers, triggers}.Run([&](const RayHit& hit) {
        // On equal distances the hit that was found first stays.
        if (!nearest || hit.distance < nearest->distance) {
            nearest = hit;
        }
    });
    return nearest;
}

std::vector<RayHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float distance, LayerMask layers,
                                        Triggers triggers) {
    return Query{{origin, Normalised(direction)}, distance, layers, triggers}.All();
}

std::vector<RayHit> Physics::BoxCastAll(Vec3 centre, Vec3 halfSize, Vec3 direction, float distance, LayerMask layers,
                                        Triggers triggers) {
    return Query{{centre, Normalised(direction)}, distance, layers, triggers, halfSize}.All();
}

void Physics::Step(float seconds) {
    RigidBody::StepAll(seconds);
    CollisionWorld::Get().ReportContacts();
}
