#pragma once

#include <array>

#include "engine/core/Registry.h"
#include "engine/scene/Component.h"

/// Shows an object only in some areas, some game modes, or both.
class ArtLock final : public Component {
public:
    static void Describe(Schema<ArtLock>& schema);

    static void UpdateLocks();

    static inline Registry<ArtLock> artLocks;

private:
    void OnEnable() override;
    void OnDestroy() override { artLocks.Remove(this); }
    void Evaluate();

    Ref<Object> obj;
    bool lockEnvironment = false;
    std::array<bool, 8> environmentLocks{};  ///< By `KitArea`.
    bool lockGameMode = false;
    std::array<bool, 4> gameModeLocks{};  ///< By `MinigameType`.
};
