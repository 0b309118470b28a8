/*
 * Fills the popup that explains one ability: its icon, name and description, its strength now and,
 * if there is one, its strength a level higher. The ability's number serves as the offset into
 * each run of localised lines, so those runs and the enum have to keep the same order.
 */
#include "frontend/characters/UICharacterScreenPerkInfo.h"

#include "engine/Engine.h"
#include "engine/canvas/Image.h"
#include "foundation/core/Global.h"
#include "foundation/localisation/UILocLabelBase.h"
#include "frontend/menu/MenuHelpers.h"
#include "services/publishing/PublishingServices.h"
#include "ui/framework/GlobalIcons.h"

using MenuHelpers::TextAfter;

namespace {

void ShowStrength(UILocLabelBase& label, AbilityType type, float strength) {
    // The number has no fixed count of decimals: 0.25f shows as 0.25.
    label.SetSubstituteStrings({fmt::format("{}", strength)}, false);
    label.SetCSVLineNo(TextAfter(LocIDs::Boomerang_Upgrade_Type, ToInt(type)));
}

}  // namespace

void UICharacterScreenPerkInfo::Describe(Schema<UICharacterScreenPerkInfo>& schema) {
    schema.Field("title", &UICharacterScreenPerkInfo::title)
        .Field("description", &UICharacterScreenPerkInfo::description)
        .Field("currentValue", &UICharacterScreenPerkInfo::currentValue)
        .Field("nextValue", &UICharacterScreenPerkInfo::nextValue)
        .Field("nextLevelText", &UICharacterScreenPerkInfo::nextLevelText)
        .Field("icon", &UICharacterScreenPerkInfo::icon);
}
REGISTER_TYPE(UICharacterScreenPerkInfo);

void UICharacterScreenPerkInfo::FillFields(AbilityType type, float currentLevel, float nextLevel) {
    icon->picture = At(Global::icons->abilityIcons, type);
    title->SetCSVLineNo(TextAfter(LocIDs::Dravik_Perk, ToInt(type)));
    description->SetCSVLineNo(TextAfter(LocIDs::Boomerang_Description, ToInt(type)));
    ShowStrength(*currentValue, type, currentLevel);
    nextLevelText->SetActive(nextLevel != 0.0f);
    if (nextLevel != 0.0f) {
        ShowStrength(*nextValue, type, nextLevel);
    } else {
        // The popup is filled again for each ability, so the value from the last one has to be
        // cleared here.
        MenuHelpers::ShowUntranslated(*nextValue, "");
    }
}

void UICharacterScreenPerkInfo::OnDisable() {
    Breadcrumb("Close Perk Popup");
}
