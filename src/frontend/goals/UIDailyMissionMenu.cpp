/*
 * Shows the current mission with its goal filled in, and replaces it for gems. The price is read
 * on each enable and then serves for the label, the check and the charge alike. Whether the gems
 * are at hand or come through the pop-up, the skip ends in MissionSkipSuccessful.
 */
#include "frontend/goals/UIDailyMissionMenu.h"

#include "engine/Engine.h"
#include "engine/canvas/Label.h"
#include "foundation/data/ObjectiveTypesStats.h"
#include "foundation/data/Variables.h"
#include "foundation/localisation/LocManager.h"
#include "progression/economy/Inventory.h"
#include "progression/missions/MissionManager.h"

void UIDailyMissionMenu::Describe(Schema<UIDailyMissionMenu>& schema) {
    schema.Field("missionDescription", &UIDailyMissionMenu::missionDescription)
        .Field("skipCostText", &UIDailyMissionMenu::skipCostText)
        .Method("SkipMission", &UIDailyMissionMenu::SkipMission);
}
REGISTER_TYPE(UIDailyMissionMenu);

void UIDailyMissionMenu::OnEnable() {
    costToSkip = Variables::GetInt("CostToSkipMission");
    skipCostText->SetNumber(costToSkip);
    ShowMission();
}

void UIDailyMissionMenu::SkipMission() {
    if (Inventory::HasEnoughCurrency(Currency::Gem, costToSkip)) {
        MissionSkipSuccessful();
        return;
    }
    // The pop-up is told only the shortfall: a cost of 10 with 4 gems held gives 6. The callback
    // still charges the full 10, so the missing gems must have been added before it runs.
    Inventory::CurrencyPopUp(
        Currency::Gem, costToSkip - Inventory::gems, {}, [self = Ref(this)] { self->MissionSkipSuccessful(); }, {},
        PanelID::None);
}

void UIDailyMissionMenu::MissionSkipSuccessful() {
    Inventory::SubtractCurrency(Currency::Gem, costToSkip);
    // Must come before ShowMission, which reads the manager's current mission and would otherwise
    // show the old one again.
    MissionManager::instance->BuyMission();
    ShowMission();
}

void UIDailyMissionMenu::ShowMission() {
    const auto& mission = ObjectiveTypesStats::statsById[MissionManager::instance->currentMission];
    const std::string goal = std::to_string(At(mission.Goals, 0));
    const std::string text = LocManager::instance->Get(mission.Description);
    // A text may mark the goal as "@" or "[0]", and both are replaced: with a goal of 500,
    // "Collect @" and "Collect [0]" each become "Collect 500".
    missionDescription->SetText(ReplaceAll(ReplaceAll(text, "@", goal), "[0]", goal));
}
