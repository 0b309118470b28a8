#pragma once

#include <vector>

#include "runner/run/PlayerTrigger.h"

class Animator;

/// Has an obstacle change shape as the runner approaches.
class ChangingOBSTrigger final : public PlayerTrigger {
public:
    static void Describe(Schema<ChangingOBSTrigger>& schema);

private:
    void OnEnable() override { triggered = false; }
    void OnFrame() override;
    void OnPlayerEnter() override { Activate(); }
    void Activate();

    Ref<Animator> anim;
    bool triggered = false;
};

/// Sweeps an obstacle from the left lane to the right one and back, on a clock that all sweepers share.
class MovingObstacleInLane final : public Component {
public:
    static void Describe(Schema<MovingObstacleInLane>& schema);

private:
    void OnEnable() override { measured = false; }
    void OnFrame() override;
    void MeasureTrack();

    float moveSpeed = 0;  ///< A full sweep there and back takes 4 / `moveSpeed` seconds.
    bool measured = false;
    float leftLaneX = 0;
    float trackWidth = 2;
    float baseOffset = 0;  ///< Its own lane: 0 left, 1 right.
};

/// Keeps a few of its alternatives, at random.
class GroupSpawn final : public Component {
public:
    static void Describe(Schema<GroupSpawn>& schema);

private:
    void OnCreate() override;

    std::vector<Ref<Object>> children;
    int objectsToSpawn = 1;
};

/// A cue over an animal that only a rider without a mount needs to see.
class RhinoExclamation final : public Component {
    void OnEnable() override;
    void OnFrame() override;
};
