/*
 * Declares the settings and flight state of a shot that is launched with Initialise and can be
 * turned or ended from outside while it flies.
 */
#pragma once

#include "foundation/core/Enums.h"
#include "runner/run/PlayerTrigger.h"

class Obstacle;
class Renderer;
class Waypoint;

NAMED_ENUM(ProjectileType, RageMissile, EnemyMissile);

/// A shot that flies straight back down the track or forwards along a lane, and changes over when it is reflected.
class Projectile final : public PlayerTrigger {
public:
    static void Describe(Schema<Projectile>& schema);

    void Initialise(Vec3 startPos, Ref<Waypoint> prevNode, float lerpPos, Ref<Obstacle> shooter);
    void ReverseDirection();
    void EndProjectile();

    ProjectileType type = ProjectileType::RageMissile;
    bool canDestroyObstacles = false;
    bool reversed = false;

private:
    void OnFrame() override;
    void OnPlayerEnter() override;
    // OnFrame writes oldPoint to the object, so without this shift a shot flying along the lane
    // would jump back to its place before the world moved.
    void OnWorldShifted(Vec3 offset) override { oldPoint += offset; }
    void AimBackAlongTrack();
    void FlyAlongSpline(float step);
    float SplineHeight(Vec3 point) const;

    float straightSpeed = 40;
    float reversedSpeed = 80;
    // Swaps the two flights: the shot starts straight back, and follows the lane once reversed.
    bool fireBackward = false;
    float travelHeight = 1;
    bool raycastGround = false;
    bool heightCalcOnce = false;
    float maxLifetime = 5;
    bool alignToDirection = false;
    Ref<Renderer> renderer;
    FxTypes destroyFX = FxTypes::GenericExplosion;
    bool canSlideUnder = true;
    Vec3 upDirOffset{0, 3, 0};
    Vec3 downDir = Axis::down;

    // True from Initialise until the flight ends; OnFrame does nothing while it is false.
    bool initComplete = false;
    Ref<Obstacle> owner;
    float speed = 0;
    float lifeStart = 0;
    Ref<Waypoint> previousNode, nextNode;
    float currentLerpPos = 0;
    Vec3 oldPoint;
    float spawnHeight = 0;
    Vec3 fwdDirection;
};
