/*
 * Turns each collider's sizes, given in its object's space, into a world-space volume, and keeps
 * the collision world informed. Switching on registers the collider and yields its body index;
 * later changes only mark that body, and the world asks for the volume again when it next syncs.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/CollisionWorld.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Schema.h"

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center);
}

void Collider::SetCenter(Vec3 value) {
    center = value;
    OnFieldsChanged();
}

void Collider::OnFieldsChanged() {
    // While switched off there is no body to mark. Nothing is lost, since `Add` marks the body as
    // moved when it registers.
    if (body >= 0) {
        CollisionWorld::Get().MarkMoved(body);
    }
}

// Only the centre is transformed here; callers must already have scaled `halfSize` and `radius`.
Volume Collider::Placed(Vec3 halfSize, float radius) const {
    return {Owner()->ToWorld(center), Owner()->Rotation(), halfSize, radius};
}

void Collider::OnEnable() {
    WatchTransform();
    body = CollisionWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    // The index is cleared before removal, so a later change cannot mark a slot that another
    // collider may have taken over.
    CollisionWorld::Get().Remove(std::exchange(body, -1));
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Base<Collider>().Field("size", &BoxCollider::size);
}
REGISTER_TYPE(BoxCollider);

Volume BoxCollider::WorldVolume() const {
    // A mirrored object has a negative scale, which must not give a negative extent: size 2 at
    // scale -3 gives a half size of 3.
    return Placed(glm::abs(size * Owner()->WorldScale()) * 0.5f, 0);
}

void BoxCollider::SetSize(Vec3 value) {
    size = value;
    OnFieldsChanged();
}

void SphereCollider::Describe(Schema<SphereCollider>& schema) {
    schema.Base<Collider>().Field("radius", &SphereCollider::radius);
}
REGISTER_TYPE(SphereCollider);

Volume SphereCollider::WorldVolume() const {
    const Vec3 scale = glm::abs(Owner()->WorldScale());
    // The half size is zero, so the radius alone forms the ball. A volume has one radius and
    // cannot be an ellipsoid: 0.5 at scale (1, 2, 3) becomes 1.5.
    return Placed({}, radius * std::max({scale.x, scale.y, scale.z}));
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    OnFieldsChanged();
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
    schema.Base<Collider>().Field("radius", &CapsuleCollider::radius).Field("height", &CapsuleCollider::height);
}
REGISTER_TYPE(CapsuleCollider);

Volume CapsuleCollider::WorldVolume() const {
    const Vec3 scale = glm::abs(Owner()->WorldScale());
    const float worldRadius = radius * std::max(scale.x, scale.z);
    // The height includes both caps, so the radius comes off each half: height 2 and radius 0.5
    // leave a half length of 0.5. If the caps use up the height, the clamp leaves a ball.
    return Placed({0, std::max(height * scale.y / 2 - worldRadius, 0.0f), 0}, worldRadius);
}

void MeshCollider::Describe(Schema<MeshCollider>& schema) {
    schema.Base<Collider>().Field("mesh", &MeshCollider::mesh);
}
REGISTER_TYPE(MeshCollider);

Volume MeshCollider::WorldVolume() const {
    // The scale keeps its sign here, unlike in the other shapes. Without a mesh the volume shrinks
    // to a point.
    Volume volume = Placed(mesh ? Owner()->WorldScale() : Vec3(), 0);
    volume.mesh = mesh;
    return volume;
}

void MeshCollider::Check() const {
    // The contact search passes over meshes, so a mesh trigger would never report anything.
    if (!mesh || isTrigger) {
        throw Error("a MeshCollider needs a mesh, and cannot be a trigger");
    }
}
