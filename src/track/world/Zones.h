/*
 * Declares two runner triggers, one blending the runner's material and one for ambience or
 * footsteps.
 */
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/Enums.h"
#include "runner/run/PlayerTrigger.h"

/// Relights the runner while it is inside.
class LightingZone final : public PlayerTrigger {
public:
    static void Describe(Schema<LightingZone>& schema);

private:
    // Serves as both the start and the end of a blend. It is filled by position in braces, so the
    // order of its members matters.
    struct Look {
        Color envTint, rimTint;
        float rimReach, rimPower;
    };

    void OnCreate() override;
    void OnPlayerEnter() override;
    void OnPlayerExit() override;
    Sequence BlendTo(Look target);

    // Shared by every lighting zone, so that entering one also ends a blend begun by another.
    static inline uint32_t currentTransitionID = 0;

    float transitionTime = 1;
    Color envTint = Color::White();
    Color rimTint = Color::Black();
    float rimReach = 0.9f;
    float rimPower = 0.9f;
    bool restoresOnExit = true;
};

/// Starts an ambience, or changes what the runner's feet sound like.
class AmbientZone final : public PlayerTrigger {
public:
    static void Describe(Schema<AmbientZone>& schema);

private:
    void OnPlayerEnter() override;

    // Played only when footstepZone is off; groundType is used only when it is on.
    std::string audioTrigger = "Amb_Jungle";
    bool onlyTriggerOnce = false;
    bool footstepZone = false;
    FootSurfaceTypes groundType = FootSurfaceTypes::Generic;
};
