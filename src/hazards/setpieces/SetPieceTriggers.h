#pragma once

#include <string>
#include <vector>

#include "foundation/core/Enums.h"
#include "runner/run/PlayerTrigger.h"

class Animator;

/// Lines the runner up for a set piece.
class ForceToCenterLaneAndLockInputCollider final : public PlayerTrigger {
public:
    static void Describe(Schema<ForceToCenterLaneAndLockInputCollider>& schema);

private:
    void OnPlayerEnter() override;

    MinigameType minigameType = MinigameType::FrenzyRush;
};

/// Starts a set piece.
class StartMinigameTrigger final : public PlayerTrigger {
public:
    static void Describe(Schema<StartMinigameTrigger>& schema);

private:
    void OnPlayerEnter() override;

    MinigameType minigameType = MinigameType::FrenzyRush;
};

/// Ends the running set piece.
class FinishMinigameTrigger final : public PlayerTrigger {
private:
    void OnPlayerEnter() override;
};

/// Tells whoever edits a kit which set piece it leads to.
class LoadMinigameTrigger final : public Component {
public:
    static void Describe(Schema<LoadMinigameTrigger>& schema);

private:
    bool isPortalKit = false;
    MinigameType minigameType = MinigameType::FrenzyRush;
};

/// Sends the runner into free fall.
class FallingTrigger final : public PlayerTrigger {
private:
    void OnPlayerEnter() override;
};

/// Where a climber has run out of holds.
class VineDeathTrigger final : public PlayerTrigger {
private:
    void OnPlayerEnter() override;
};

/// Fires an animator trigger once, as soon as a set piece is running.
class MinigameAnimTrigger final : public Component {
public:
    static void Describe(Schema<MinigameAnimTrigger>& schema);

private:
    void OnFrame() override;

    std::vector<Ref<Animator>> animators;
    std::string animTrigger;
};

/// Turns scenery by an angle that all of its kind share.
class MinigameRotator final : public Component {
public:
    static inline float rotAngle = 0;

    static void Describe(Schema<MinigameRotator>& schema);

private:
    void OnEnable() override { resetEuler = Owner()->LocalEuler(); }
    void OnFrame() override;

    Vec3 rotVector{0, 0, 1};
    Vec3 resetEuler;
    float localRotAngle = 0;
};
