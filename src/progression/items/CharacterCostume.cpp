/*
 * Dresses a character during a run. Initialise looks up the equipped item and hands it to
 * EquipItem, which has BuildModel replace the model, then sets the skin textures and finally tells
 * the listeners.
 */
#include "progression/items/CharacterCostume.h"

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/core/Global.h"
#include "foundation/core/Helpers.h"
#include "progression/items/CharacterItem.h"
#include "progression/items/CostumeItem.h"
#include "progression/items/ItemSettings.h"
#include "runner/character/Character.h"
#include "runner/run/GameLogic.h"

void CharacterCostume::Describe(Schema<CharacterCostume>& schema) {
    schema.Field("character", &CharacterCostume::character)
        .Field("playerScript", &CharacterCostume::playerScript)
        .Field("skinMats", &CharacterCostume::skinMats)
        .Field("costumeParent", &CharacterCostume::costumeParent);
}
REGISTER_TYPE(CharacterCostume);

void CharacterCostume::Initialise() {
    // Without a running game nothing is equipped.
    if (GameLogic::instance) {
        EquipItem(Global::itemSettings->GetEquippedItem(character));
    }
}

void CharacterCostume::EquipItem(const CharacterItem& item) {
    if (costumeParent) {
        BuildModel(item);
        for (const Ref<Material> skin : skinMats) {
            skin->SetTexture(Global::matCharacterDiffuse, item.skinTexture);
            skin->SetTexture(Global::matCharacterDiffuseShadow, item.skinShadowTexture);
        }
    }
    // Raised last, so listeners find the new costume in place; it is raised even when there is no
    // parent to build under.
    onItemEquipped.Raise();
}

void CharacterCostume::BuildModel(const CharacterItem& item) {
    if (playerScript && currentCostume) {
        // The character must let go of the old costume before the objects under the parent are
        // removed.
        playerScript->RemoveCostume(currentCostume);
    }
    Helpers::RemoveAllChildren(*costumeParent);
    // Stays null for an item without a model, which ToggleCulling checks for.
    currentCostume = {};
    if (!item.costumeContainer) {
        return;
    }
    currentCostume = Instantiate(item.costumeContainer, costumeParent)->Get<CostumeItem>();
    if (playerScript) {
        playerScript->AddCostume(currentCostume);
        currentCostume->rootMotionCharacter = playerScript;
    }
}

void CharacterCostume::ToggleCulling(bool state) {
    if (!currentCostume) {
        return;
    }
    for (const Ref<SkinnedMeshRenderer> skin : {currentCostume->bodySkinRenderer, currentCostume->headSkinRenderer}) {
        if (skin) {
            // Inverted: with culling on, the renderer need not update while out of view.
            skin->updateWhenOffscreen = !state;
        }
    }
}
