/*
 * Runs the What's New screen and the rows on it. Both ways out store that the screen has been seen
 * before switching panels, and the way to the challenges also unlocks that mode. A row fills
 * itself from its record while that is unviewed, and dismissing it marks the record as viewed, in
 * memory and in the preferences.
 */
#include "frontend/menu/UIWhatsNew.h"

#include "engine/Engine.h"
#include "engine/canvas/Image.h"
#include "foundation/localisation/UILocLabelBase.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "ui/framework/PanelManager.h"

namespace {

void MarkSeenAndGoTo(PanelID next) {
    // Stored before the switch, because the hub opens this screen from UnlockChallengeMode while
    // the key is 0.
    PlayerPrefsManager::SetInt(PlayerPrefInts::HasSeenWhatsNew, 1, true);
    PanelManager::Instance->SwitchToScreen(PanelID::WhatsNew, next);
}

}  // namespace

void UIWhatsNew::Describe(Schema<UIWhatsNew>& schema) {
    schema.Field("goButton", &UIWhatsNew::goButton);
    schema.Method("QuitWhatsNewLocal", &UIWhatsNew::QuitWhatsNewLocal)
        .Method("GoToChallenges", &UIWhatsNew::GoToChallenges);
}
REGISTER_TYPE(UIWhatsNew);

void UIWhatsNew::OnEnable() {
    goButton->SetActive(true);
}

void UIWhatsNew::QuitWhatsNew() {
    MarkSeenAndGoTo(PanelID::MainMenu);
}

void UIWhatsNew::QuitWhatsNewLocal() {
    QuitWhatsNew();
}

void UIWhatsNew::GoToChallenges() {
    // With this set, UnlockChallengeMode returns early and does not offer the mode again.
    PlayerPrefsManager::SetInt(PlayerPrefInts::UnlockedChallengeMode, 1, false);
    PlayerPrefsManager::SetInt(PlayerPrefInts::MenuFTUE_Challenges, 1, false);
    // The hub is open underneath, and would otherwise bring up the daily reward over the challenges.
    PanelManager::Instance->DisableScreen(PanelID::MainMenu);
    MarkSeenAndGoTo(PanelID::Challenges);
}

void WhatsNewItem::Describe(Schema<WhatsNewItem>& schema) {
    schema.Field("type", &WhatsNewItem::type)
        .Field("heading", &WhatsNewItem::heading)
        .Field("description", &WhatsNewItem::description)
        .Field("image", &WhatsNewItem::image)
        .Field("row", &WhatsNewItem::row);
    schema.Method("OnDismissed", &WhatsNewItem::OnDismissed);
}
REGISTER_TYPE(WhatsNewItem);

void WhatsNewItem::OnEnable() {
    // A row that has been viewed is loaded without its texts.
    if (row >= 0 && !At(UpdateInfoStats::stats, row).viewed) {
        Init(At(UpdateInfoStats::stats, row));
    }
}

void WhatsNewItem::Init(UpdateInfoStats::UpdateInfoStat& item) {
    // Points at the caller's record without copying it, so that OnDismissed marks the shared one.
    // The record must therefore stay where it is in memory.
    currentItem = &item;
    // Rows of other types never touch heading, so they can do without one.
    if (type == Update_Info_Type::Major) {
        heading->SetCSVLineNo(item.titleID);
    }
    description->SetCSVLineNo(item.descriptionID);
    image->picture = item.image;
}

void WhatsNewItem::OnDismissed() {
    // A row that was never filled has no record, and dismissing it stores nothing.
    if (currentItem) {
        PlayerPrefsManager::SetInt(PlayerPrefIntsWithStringKeys::WhatsNew_Seen, currentItem->updateName, 1, false);
        currentItem->viewed = true;
    }
}
