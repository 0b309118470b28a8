/*
 * Runs two displays for character changes: a set of pop-ups, and a strip of icons. Each publishes
 * itself through a static instance when created. The pop-ups are exclusive because both show
 * methods hide all five before turning one on, while the strip notes its starting layout once, in
 * OnStart.
 */
#include "ui/hud/CharacterSwapDisplays.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"

void PerfectSwapPopup::Describe(Schema<PerfectSwapPopup>& schema) {
    schema.Field("perfectSwapPopup", &PerfectSwapPopup::perfectSwapPopup)
        .Field("dravikTraitPopup", &PerfectSwapPopup::dravikTraitPopup)
        .Field("zennaTraitPopup", &PerfectSwapPopup::zennaTraitPopup)
        .Field("tobbetTraitPopup", &PerfectSwapPopup::tobbetTraitPopup)
        .Field("ilvanneTraitPopup", &PerfectSwapPopup::ilvanneTraitPopup)
        .Method("ShowPerfectPopup", &PerfectSwapPopup::ShowPerfectPopup)
        .Method("ShowNonPerfectPopup", &PerfectSwapPopup::ShowNonPerfectPopup);
}
REGISTER_TYPE(PerfectSwapPopup);

void PerfectSwapPopup::OnCreate() {
    instance = this;
    HideAll();
}

void PerfectSwapPopup::HideAll() {
    for (const Ref<Object> popup :
         {perfectSwapPopup, dravikTraitPopup, zennaTraitPopup, tobbetTraitPopup, ilvanneTraitPopup}) {
        popup->SetActive(false);
    }
}

void PerfectSwapPopup::ShowPerfectPopup() {
    // This also hides the pop-up about to be shown, so asking for the same one twice switches it
    // off and on again.
    HideAll();
    perfectSwapPopup->SetActive(true);
}

void PerfectSwapPopup::ShowNonPerfectPopup(CharacterType type) {
    HideAll();
    // The type is the index here, so the array has to keep the order of CharacterType.
    At(std::array{dravikTraitPopup, zennaTraitPopup, tobbetTraitPopup, ilvanneTraitPopup}, type)->SetActive(true);
}

void SelectedCharacterDisplay::CharacterIcon::Describe(Schema<CharacterIcon>& schema) {
    schema.Field("character", &CharacterIcon::character)
        .Field("animator", &CharacterIcon::animator)
        .Field("transform", &CharacterIcon::transform);
}

void SelectedCharacterDisplay::Describe(Schema<SelectedCharacterDisplay>& schema) {
    schema.Field("iconData", &SelectedCharacterDisplay::iconData);
}
REGISTER_TYPE(SelectedCharacterDisplay);

void SelectedCharacterDisplay::OnStart() {
    for (int i = 0; i < Count(iconData); ++i) {
        iconData[i].initialPosition = iconData[i].transform->Position();
        // Every icon starts out aimed at its own slot: the third entry gets 2.
        iconData[i].targetIndex = i;
    }
    // Lights the first entry of the list, whatever its character field says, so the list needs at
    // least one entry.
    At(iconData, 0).animator->SetTrigger("Active");
}
