/*
 * When enabled in the run scene, switches off an object and a collider, either of which may be
 * left unset, and then itself. In other scenes it stays enabled and touches nothing, so it checks
 * again the next time it is enabled.
 */
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "foundation/core/Global.h"

/// Switches off what only makes sense outside the run scene.
class DisableInGameScene final : public Component {
public:
    static void Describe(Schema<DisableInGameScene>& schema) {
        schema.Field("toDisableObject", &DisableInGameScene::toDisableObject)
            .Field("toDisableCollider", &DisableInGameScene::toDisableCollider);
    }

private:
    void OnEnable() override {
        if (Scenes::ActiveName() != Global::sceneNameGame) {
            return;
        }
        if (toDisableObject) {
            toDisableObject->SetActive(false);
        }
        if (toDisableCollider) {
            toDisableCollider->SetEnabled(false);
        }
        SetEnabled(false);
    }

    Ref<Object> toDisableObject;
    Ref<Collider> toDisableCollider;
};

REGISTER_TYPE(DisableInGameScene);
