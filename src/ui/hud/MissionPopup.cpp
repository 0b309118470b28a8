/*
 * Picks a picture for a kind of mission and fills the popup that announces one.
 * `MissionPopup::Populate` writes the description and target into its labels and has the sprite
 * selector show the matching picture. When the popup is switched off it tells `HUDObjectives` that
 * the old mission is complete, so hiding it is what moves the tracker on.
 */
#include "ui/hud/MissionPopup.h"

#include "engine/Engine.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Picture.h"
#include "foundation/data/ObjectiveTypesStats.h"
#include "foundation/localisation/UILocLabelBase.h"
#include "progression/missions/MissionManager.h"
#include "ui/hud/HUDObjectives.h"

void GameModeSpriteSelector::Describe(Schema<GameModeSpriteSelector>& schema) {
    schema.Field("populatedByIndex", &GameModeSpriteSelector::populatedByIndex)
        .Field("defeatEnemies", &GameModeSpriteSelector::defeatEnemies)
        .Field("slideUnderObstacles", &GameModeSpriteSelector::slideUnderObstacles)
        .Field("nearMissObstacles", &GameModeSpriteSelector::nearMissObstacles)
        .Field("collectCurrency", &GameModeSpriteSelector::collectCurrency)
        .Method("ShowCurrentMission", &GameModeSpriteSelector::ShowCurrentMission);
}
REGISTER_TYPE(GameModeSpriteSelector);

void GameModeSpriteSelector::OnEnable() {
    // With this off, the picture changes only when `UpdateSprite` or `ShowCurrentMission` is
    // called from elsewhere, as `MissionPopup` does for a mission it is handed.
    if (populatedByIndex) {
        ShowCurrentMission();
    }
}

void GameModeSpriteSelector::ShowCurrentMission() {
    UpdateSprite(MissionManager::instance->currentMission);
}

void GameModeSpriteSelector::UpdateSprite(MileStone milestoneToUse) {
    const Ref<Image> image = Get<Image>();
    // The picture is set on the image of this same object; without one, an error is logged and
    // nothing changes.
    if (!image) {
        Log::Error("Image component is null");
    } else if (milestoneToUse == MileStone::DefeatLightEnemies) {
        image->picture = defeatEnemies;
    } else if (milestoneToUse == MileStone::SlideUnderObstacles) {
        image->picture = slideUnderObstacles;
    } else if (milestoneToUse == MileStone::NearMissObstacles) {
        image->picture = nearMissObstacles;
    } else if (milestoneToUse == MileStone::CollectCurrency) {
        image->picture = collectCurrency;
    }
}

void MissionPopup::Describe(Schema<MissionPopup>& schema) {
    schema.Field("nextObjectiveText", &MissionPopup::nextObjectiveText)
        .Field("spriteSelector", &MissionPopup::spriteSelector);
}
REGISTER_TYPE(MissionPopup);

void MissionPopup::Populate(MileStone objective, int maxValue) {
    // All the labels show the same text and number, so a layout may hold several copies.
    for (const Ref<UILocLabelBase> label : nextObjectiveText) {
        label->SetSubstituteStrings({std::to_string(maxValue)}, false);
        label->SetCSVLineNo(ObjectiveTypesStats::statsById[objective].Description);
    }
    spriteSelector->UpdateSprite(objective);
}

void MissionPopup::OnDisable() {
    // The popup can be switched off when there is no tracker, and then there is nothing to
    // complete.
    if (HUDObjectives::instance) {
        HUDObjectives::instance->OnObjectiveComplete();
    }
}
