/*
 * Holds one fog entry for each game mode, with sets of replacements for particular environments.
 * `SetUpAreas` edits the entries in place, and `ChangeMinigame` publishes one of them, so
 * overrides must go in first.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

/// Sets the fog and the ground's draw distance for the game mode.
class FogMaster final : public Component {
public:
    struct FogArea {
        static void Describe(Schema<FogArea>& schema);

        // A game mode, despite the name.
        MinigameType area = MinigameType::FrenzyRush;
        float nearFogDistance = 0;
        float farFogDistance = 0;
        float groundCullDistance = 0;
    };

    struct FogAreaEnvironmentOverride {
        static void Describe(Schema<FogAreaEnvironmentOverride>& schema);

        // This one is an environment, matched against the argument of `SetUpAreas`.
        KitArea area = KitArea::Jungle;
        std::vector<FogArea> overrideAreas;
    };

    static void Describe(Schema<FogMaster>& schema);

    void SetUpAreas(KitArea area);
    void ChangeMinigame(MinigameType newArea);

    static inline Ref<FogMaster> instance;

private:
    void OnCreate() override;
    void OnStart() override;

    std::vector<FogArea> areas;  ///< One a game mode.
    std::vector<FogAreaEnvironmentOverride> overrides;
    float initialCameraFarPlane = 0;
};
