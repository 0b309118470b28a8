#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

#include <optional>

/// Lifts the element that a tutorial step points at above the dark overlay, once it has come to rest.
class FTUEMoveToFront final : public Component {
public:
    static void Describe(Schema<FTUEMoveToFront>& schema);

    static void OnGameFTUEShown(FTUEType type, Ref<Object> layer);
    static void OnMenuFTUEShown(MenuFTUEType type, Ref<Object> layer);
    static void OnFTUEHidden();

    /// Has it put back with the others when the step ends, even if it was switched off while lifted.
    void Enlist();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void WaitToMove(Ref<Object> layer);
    void Lift();
    void PutBack();
    void ShowInvisibleButton(bool shown);

    MenuFTUEType menuFTUEType = MenuFTUEType::FirstRunPlay;
    FTUEType ftueType = FTUEType::Jump;
    Ref<Object> invisibleButton;  ///< Shown while lifted.

    Ref<Object> oldParent;
    Ref<Object> newParent;
    int oldChildIndex = -1;
    bool waitingToMove = false;
    int framesWithoutMovement = 0;
    std::optional<Vec3> lastPosition;
};
