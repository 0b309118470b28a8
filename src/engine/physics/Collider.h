#pragma once

#include "engine/scene/Component.h"

class Mesh;
template <class T>
class Schema;

/// A collider's shape in world space: a box with its surface pushed out by `radius`, or a mesh.
struct Volume {
    Bounds WorldBounds() const;

    Vec3 centre;
    Quat rotation;
    Vec3 halfSize;  ///< For a mesh, its scale.
    float radius = 0;
    Ref<Mesh> mesh = {};
};

/// A volume that follows its object's transform. Queries hit it, and it reports contacts: two colliders are in contact
/// while they overlap, if at least one of them is a trigger and neither is a mesh.
class Collider : public Component {
public:
    static void Describe(Schema<Collider>& schema);

    /// The world-aligned box around the volume. It is also valid while the collider is switched off.
    Bounds WorldBounds() const { return WorldVolume().WorldBounds(); }
    virtual Volume WorldVolume() const = 0;

    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value);

    /// Shorthands for what contact handlers ask first.
    bool HasTag(std::string_view tag) const { return Owner()->tag == tag; }
    Layer GetLayer() const { return Owner()->layer; }

    void OnFieldsChanged() override;

    bool isTrigger = false;

protected:
    Volume Placed(Vec3 halfSize, float radius) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override { OnFieldsChanged(); }

    Vec3 center;    ///< In the object's space, as are the sizes.
    int body = -1;  ///< Its place in the collision world while it is switched on.
};

/// A box along the object's axes.
class BoxCollider final : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    Volume WorldVolume() const override;
    Vec3 Size() const { return size; }
    void SetSize(Vec3 value);

private:
    Vec3 size{1};
};

/// A ball, scaled by the object's largest axis.
class SphereCollider final : public Collider {
public:
    static void Describe(Schema<SphereCollider>& schema);

    Volume WorldVolume() const override;
    float Radius() const { return radius; }
    void SetRadius(float value);

private:
    float radius = 0.5f;
};

/// A pill along the object's y axis.
class CapsuleCollider final : public Collider {
public:
    static void Describe(Schema<CapsuleCollider>& schema);

    Volume WorldVolume() const override;

private:
    float radius = 0.5f;
    float height = 2;  ///< From tip to tip.
};

/// A model's triangles, for ground that is not made of boxes. Only queries see it.
class MeshCollider final : public Collider {
public:
    static void Describe(Schema<MeshCollider>& schema);

    Volume WorldVolume() const override;
    void Check() const override;

private:
    Ref<Mesh> mesh;
};
