/*
 * Opens and closes the upgrades container of the characters screen by setting the animator's bool
 * "IsCollapsed" and swapping the collapse and expand controls. The open state lives in that bool
 * alone, and `isExpanded` reads it back.
 */
#include "frontend/characters/UICharacterScreenCollapse.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "services/publishing/PublishingServices.h"

void UICharacterScreenCollapse::Describe(Schema<UICharacterScreenCollapse>& schema) {
    schema.Field("btnCollapse", &UICharacterScreenCollapse::btnCollapse)
        .Field("btnExpand", &UICharacterScreenCollapse::btnExpand)
        .Field("expandImg", &UICharacterScreenCollapse::expandImg)
        .Field("collapseImg", &UICharacterScreenCollapse::collapseImg)
        .Field("lockImg", &UICharacterScreenCollapse::lockImg)
        .Field("anim", &UICharacterScreenCollapse::anim);
    schema.Method("Expand", &UICharacterScreenCollapse::Expand)
        .Method("Collapse", &UICharacterScreenCollapse::Collapse)
        .Method("ToggleButton", &UICharacterScreenCollapse::ToggleButton);
}
REGISTER_TYPE(UICharacterScreenCollapse);

void UICharacterScreenCollapse::OnEnable() {
    ToggleButton(true);
}

// Each button is switched together with its image, so the two cannot disagree. Passing false twice
// hides both controls, as the locked state needs.
void UICharacterScreenCollapse::ShowControls(bool canCollapse, bool canExpand) {
    btnCollapse->SetActive(canCollapse);
    collapseImg->SetActive(canCollapse);
    btnExpand->SetActive(canExpand);
    expandImg->SetActive(canExpand);
}

void UICharacterScreenCollapse::Expand() {
    // The tutorial step is shown on each expansion until it has been completed.
    if (!FTUEMenuManager::HasCompletedFtue(MenuFTUEType::CostumeUpgrade)) {
        FTUEMenuManager::ShowFTUE(MenuFTUEType::CostumeUpgrade, false);
    }
    Breadcrumb("Open Upgrades container");
    ShowControls(true, false);
    anim->SetBool("IsCollapsed", false);
}

void UICharacterScreenCollapse::Collapse() {
    Breadcrumb("Close Upgrades container");
    ShowControls(false, true);
    anim->SetBool("IsCollapsed", true);
}

// True offers the expand control without the lock; false shows the lock alone. The animator is not
// touched, so this neither opens nor closes the container.
void UICharacterScreenCollapse::ToggleButton(bool state) {
    ShowControls(false, state);
    lockImg->SetActive(!state);
}

bool UICharacterScreenCollapse::isExpanded() const {
    return !anim->GetBool("IsCollapsed");
}
