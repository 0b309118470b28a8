/*
 * Runs the map panel: it shows one environment at a time, pages between them and keeps the title,
 * goal, progress, lock overlay and arrows matched to `currentLevel`. Opening the panel goes
 * through RefreshMap, which returns to the saved environment. An arrow press goes through Page,
 * which records the level being left, refreshes the texts at once and starts a timed scroll that
 * OnFrame finishes. Levels count from 1 while the lists are indexed from 0, so level 3 uses entry
 * 2, and the map and button lists must both follow the order of KitArea.
 */
#include "frontend/map/UIMapScreen.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/canvas/Slider.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/TrailRenderer.h"
#include "foundation/localisation/UILocLabelBase.h"
#include "frontend/map/UIEnvironmentUpgrade.h"
#include "frontend/menu/MenuHelpers.h"
#include "frontend/settings/CurrencyBar.h"
#include "progression/environments/EnvironmentManager.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "services/publishing/PublishingServices.h"
#include "ui/framework/SuperButton.h"
#include "ui/framework/UINotifier.h"

using MenuHelpers::AreaName;
using MenuHelpers::AreaOf;

void UIMapScreen::Describe(Schema<UIMapScreen>& schema) {
    schema.Field("leftButton", &UIMapScreen::leftButton)
        .Field("rightButton", &UIMapScreen::rightButton)
        .Field("buttonGroups", &UIMapScreen::buttonGroups)
        .Field("uiEnvironmentUpgrades", &UIMapScreen::uiEnvironmentUpgrades)
        .Field("scrollAnim", &UIMapScreen::scrollAnim)
        .Field("progress", &UIMapScreen::progress)
        .Field("progressText", &UIMapScreen::progressText)
        .Field("progressContainerAnim", &UIMapScreen::progressContainerAnim)
        .Field("progressCompleteContainerAnim", &UIMapScreen::progressCompleteContainerAnim)
        .Field("completeHeirarchy", &UIMapScreen::completeHeirarchy)
        .Field("inProgressHeirarchy", &UIMapScreen::inProgressHeirarchy)
        .Field("tmpEnvironmentTitleLoc", &UIMapScreen::tmpEnvironmentTitleLoc)
        .Field("tmpEnvironmentObjectiveLoc", &UIMapScreen::tmpEnvironmentObjectiveLoc)
        .Field("tmpCompleteEnvironmentObjectiveLoc", &UIMapScreen::tmpCompleteEnvironmentObjectiveLoc)
        .Field("tmpLockedMapDescriptionLoc", &UIMapScreen::tmpLockedMapDescriptionLoc)
        .Field("labelWelcomeTitle", &UIMapScreen::labelWelcomeTitle)
        .Field("characterLockedHeirarchy", &UIMapScreen::characterLockedHeirarchy)
        .Field("characterUnlockedHeirarchy", &UIMapScreen::characterUnlockedHeirarchy)
        .Field("characterCompleteLockedHeirarchy", &UIMapScreen::characterCompleteLockedHeirarchy)
        .Field("characterCompleteUnlockedHeirarchy", &UIMapScreen::characterCompleteUnlockedHeirarchy)
        .Field("environmentGoalIcons", &UIMapScreen::environmentGoalIcons)
        .Field("imgEnvironmentGoalIcon", &UIMapScreen::imgEnvironmentGoalIcon)
        .Field("imgCompleteEnvironmentGoalIcon", &UIMapScreen::imgCompleteEnvironmentGoalIcon)
        .Field("rimgPortrait", &UIMapScreen::rimgPortrait)
        .Field("rimgPortraitUnlocked", &UIMapScreen::rimgPortraitUnlocked)
        .Field("portraitItems", &UIMapScreen::portraitItems)
        .Field("lockedOverlayAnim", &UIMapScreen::lockedOverlayAnim)
        .Field("comingSoonHeirarchy", &UIMapScreen::comingSoonHeirarchy)
        .Field("lockedText", &UIMapScreen::lockedText)
        .Field("comingSoonTitleReplacementText", &UIMapScreen::comingSoonTitleReplacementText)
        .Field("scoreMultTabAnim", &UIMapScreen::scoreMultTabAnim)
        .Field("upgatedScoreMultHierarchy", &UIMapScreen::upgatedScoreMultHierarchy)
        .Field("scoreMultFlyoutPivot", &UIMapScreen::scoreMultFlyoutPivot)
        .Field("scoreMultFlyoutTrail", &UIMapScreen::scoreMultFlyoutTrail)
        .Field("scoreMultFlyoutDestTransform", &UIMapScreen::scoreMultFlyoutDestTransform)
        .Field("upgradeEffect", &UIMapScreen::upgradeEffect)
        .Field("upgradeAnimDuration", &UIMapScreen::upgradeAnimDuration)
        .Field("upgradePropertyCurve", &UIMapScreen::upgradePropertyCurve)
        .Field("mapCompleteAnim", &UIMapScreen::mapCompleteAnim)
        .Field("welcomeMapAnim", &UIMapScreen::welcomeMapAnim)
        .Field("cameraRoot", &UIMapScreen::cameraRoot)
        .Field("cameraLocalPos", &UIMapScreen::cameraLocalPos)
        .Field("scrollDuration", &UIMapScreen::scrollDuration)
        .Field("panelOpenBaseTotemRevealDelay", &UIMapScreen::panelOpenBaseTotemRevealDelay)
        .Field("baseTotemRevealDelay", &UIMapScreen::baseTotemRevealDelay)
        .Field("totemRevealInterval", &UIMapScreen::totemRevealInterval)
        .Field("scoreMultFlyoutDuration", &UIMapScreen::scoreMultFlyoutDuration)
        .Field("ftueDelay", &UIMapScreen::ftueDelay)
        .Field("multiplierCalloutDuration", &UIMapScreen::multiplierCalloutDuration)
        .Field("mapCompleteBannerDuration", &UIMapScreen::mapCompleteBannerDuration)
        .Field("transitionToNewEnviroDuration", &UIMapScreen::transitionToNewEnviroDuration)
        .Field("lockOverlayClearDuration", &UIMapScreen::lockOverlayClearDuration)
        .Field("welcomeToAreaDuration", &UIMapScreen::welcomeToAreaDuration)
        .Field("fuseMapDuration", &UIMapScreen::fuseMapDuration)
        .Field("postMapFuseDuration", &UIMapScreen::postMapFuseDuration)
        .Field("completepathDuration", &UIMapScreen::completepathDuration)
        .Field("postCompletePathDuration", &UIMapScreen::postCompletePathDuration);
    // These are registered by name, which also makes the private CancelUpgradeStep reachable
    // through the schema. Renaming the function does not change the string.
    schema.Method("TransitionLeft", &UIMapScreen::TransitionLeft)
        .Method("TransitionRight", &UIMapScreen::TransitionRight)
        .Method("CancelUpgradeStep", &UIMapScreen::CancelUpgradeStep)
        .Method("UnlockNextEnvironmentOnUpdate", &UIMapScreen::UnlockNextEnvironmentOnUpdate)
        .Method("UnlockAllPiecesCurrentEnvironment", &UIMapScreen::UnlockAllPiecesCurrentEnvironment)
        .Method("UnlockAllPiecesButOneCurrentEnvironment", &UIMapScreen::UnlockAllPiecesButOneCurrentEnvironment);
}
REGISTER_TYPE(UIMapScreen);

void UIMapScreen::OnCreate() {
    instance = this;
}

void UIMapScreen::OnStart() {
    CheckComingSoonReplacementText();
}

// Scrolling is advanced first, so a map switched on at the end of a scroll is already updated in
// the same frame.
void UIMapScreen::OnFrame() {
    if (isScrolling) {
        UpdateScrolling();
    }
    bool pieceUpgrading = false;
    for (const Ref<UIEnvironmentUpgrade> map : uiEnvironmentUpgrades) {
        // The |= evaluates its right side each time, so every map advances even after one has
        // reported an upgrade. A short-circuiting || would freeze the maps behind it.
        pieceUpgrading |= map->UpdateGroup(Time::Delta());
    }
    // The camera is put back on every frame without an upgrade, so any offset given to it lasts
    // only while a piece is upgrading. Code that moves it at other times will be overridden here.
    if (!pieceUpgrading) {
        cameraRoot->SetLocalPosition(cameraLocalPos);
    }
}

void UIMapScreen::OnDisable() {
    // The sequences end with the panel.
    upgrading = false;
    // Reported on closing, and only if the step both followed an upgrade and was completed.
    if (hasJustShownMapFTUE && FTUEMenuManager::HasCompletedFtue(MenuFTUEType::CloseMap)) {
        FTUEMenuManager::instance->SendFTUEAnalytic(MenuFTUEType::CloseMap);
    }
    ReleasePortrait();
}

UIEnvironmentUpgrade& UIMapScreen::ShownMap() const {
    return *At(uiEnvironmentUpgrades, currentArea());
}

// With environment 3 reached, levels 1 to 3 pass and level 4 is locked.
bool UIMapScreen::ShownMapIsReached() const {
    return currentLevel <= EnvironmentManager::instance->environmentReached;
}

bool UIMapScreen::ShowsNewestEnvironment() const {
    return currentLevel == EnvironmentManager::instance->environmentReached;
}

// Asks the pieces themselves. It can be false while `upgrading` is still true, because that flag
// also covers what follows the animation.
bool UIMapScreen::isUpgrading() const {
    return std::ranges::any_of(uiEnvironmentUpgrades, [](Ref<UIEnvironmentUpgrade> map) { return map->IsUpgrading(); });
}

// Does nothing while the Challenges lesson is showing. Otherwise the map is refreshed before the
// upgrade lesson is scheduled, so the lesson appears over the saved environment.
void UIMapScreen::OpenMapScreen() {
    if (FTUEMenuManager::instance->IsShowingFTUE(MenuFTUEType::Challenges)) {
        return;
    }
    RefreshMap();
    if (!FTUEMenuManager::HasCompletedFtue(MenuFTUEType::UpgradeMap)) {
        // The handle is kept so that CancelUpgradeStep can stop the lesson during its delay.
        upgradeStep = Start(ShowUpgradeStep());
    }
    // These belong to the upgrade and unlock sequences, which may have been cut off when the panel
    // last closed, so each opening starts with them hidden.
    upgatedScoreMultHierarchy->SetActive(false);
    scoreMultFlyoutPivot->SetActive(false);
    mapCompleteAnim->Owner()->SetActive(false);
    welcomeMapAnim->Owner()->SetActive(false);
}

void UIMapScreen::CancelUpgradeStep() {
    // The map plays its way out while the next screen comes on; its lesson must not appear over that screen.
    upgradeStep.Stop();
}

Sequence UIMapScreen::ShowUpgradeStep() {
    co_await Seconds(ftueDelay);
    CurrencyBar::instance->UpdateCurrencyMenu(PanelID::Upgrade);
    FTUEMenuManager::ShowFTUE(MenuFTUEType::UpgradeMap, false);
}

void UIMapScreen::RefreshMap() {
    // Drops a scroll still under way when the panel closed. Otherwise UpdateScrolling would go on
    // to finish it against the levels set below.
    isScrolling = false;
    // Paging never writes to currentEnvironment, so whatever was paged to is forgotten here.
    // Making both levels equal leaves no earlier map to scroll away from.
    currentLevel = prevLevel = EnvironmentManager::instance->currentEnvironment;
    for (int i = 0; i < Count(buttonGroups); ++i) {
        buttonGroups[i]->SetActive(i == ToInt(currentArea()) && ShownMapIsReached());
    }
    ShowMapGroups();
    RefreshGoalUI();
    RefreshProgressUI();
    tmpEnvironmentTitleLoc->SetCSVLineNo(AreaName(currentArea()));
    RefreshLockOverlay();
    UINotifier::UpdateNotifiers();
    ToggleButtons(true);
}

// Toggles every map but initialises only the one on show. When paging, this runs as the scroll
// starts, and UpdateScrolling toggles the old and new maps again at its end with a different base
// delay.
void UIMapScreen::ShowMapGroups() {
    for (int i = 0; i < Count(uiEnvironmentUpgrades); ++i) {
        const bool shown = i == ToInt(currentArea());
        uiEnvironmentUpgrades[i]->ToggleGroup(shown, panelOpenBaseTotemRevealDelay, totemRevealInterval);
        if (shown) {
            uiEnvironmentUpgrades[i]->Init(*this);
        }
    }
}

void UIMapScreen::RefreshProgressUI() {
    const float done = EnvironmentManager::instance->AreaProgress(currentArea());
    progress->SetValue(done);
    completeHeirarchy->SetActive(done >= 1.0f);
    if (done >= 1.0f) {
        progressCompleteContainerAnim->Play("CompleteIdle");
    }
    inProgressHeirarchy->SetActive(done < 1.0f);
    // At least two digits are shown, so a progress of 0.07 reads "07%".
    progressText->SetText(fmt::format("{:02.0f}%", done * 100.0f));
}

// An environment behind the newest one shows its character as unlocked and the general upgrade
// text, while the newest shows its own goal. Snow always takes the unlocked look, even as the
// newest.
void UIMapScreen::RefreshGoalUI() {
    const bool lastTrail = currentArea() == KitArea::Snow;  // Nobody is left to rescue there.
    const bool rescueAhead = ShowsNewestEnvironment() && !lastTrail;
    characterLockedHeirarchy->SetActive(rescueAhead);
    characterUnlockedHeirarchy->SetActive(!rescueAhead);
    characterCompleteLockedHeirarchy->SetActive(!lastTrail);
    characterCompleteUnlockedHeirarchy->SetActive(lastTrail);
    tmpEnvironmentObjectiveLoc->SetCSVLineNo(ShowsNewestEnvironment()
                                                 ? MenuHelpers::TextAfter(LocIDs::Map_Jungle_Goal, ToInt(currentArea()))
                                                 : LocIDs::EnvironmentUpgrade_UpgradeMap);
    tmpCompleteEnvironmentObjectiveLoc->SetCSVLineNo(LocIDs::Complete);

    // The old slot is given up before a new one is taken, as overwriting its number would leave
    // that portrait switched on with nothing to release it.
    ReleasePortrait();
    // From Snow on there is no icon or portrait to look up, so those lists need entries only for
    // the areas before it, and the slot stays at noSlot.
    if (currentArea() < KitArea::Snow) {
        imgEnvironmentGoalIcon->picture = At(environmentGoalIcons, currentArea());
        imgCompleteEnvironmentGoalIcon->picture = imgEnvironmentGoalIcon->picture;
        currentPortraitSlot = PortraitManager::instance->ShowPortrait(At(portraitItems, currentArea()));
        rimgPortrait->texture = PortraitManager::CurrentRenderTexture(currentPortraitSlot);
        rimgPortraitUnlocked->texture = rimgPortrait->texture;
    }
}

void UIMapScreen::ReleasePortrait() {
    if (currentPortraitSlot != PortraitManager::noSlot) {
        // The exchange empties the field as the slot is handed back, so a second release, such as
        // closing the panel after a visit to Snow, does nothing.
        PortraitManager::instance->TogglePortrait(std::exchange(currentPortraitSlot, PortraitManager::noSlot), false);
    }
}

// Sets the state of the coming-soon object, which CheckComingSoonReplacementText and EndScrolling
// read back, so it must run before them.
void UIMapScreen::RefreshLockOverlay() {
    ToggleLockOverlay(!ShownMapIsReached());
    if (comingSoonHeirarchy) {
        comingSoonHeirarchy->SetActive(MenuHelpers::IsComingSoon(currentLevel));
    }
}

void UIMapScreen::ToggleLockOverlay(bool enabled) {
    if (enabled) {
        // Names the environment to finish first: on level 4 the text refers to level 3.
        MenuHelpers::ShowWithNames(*tmpLockedMapDescriptionLoc, LocIDs::Map_Unlock,
                                   {AreaName(AreaOf(currentLevel - 1))});
    }
    // An overlay that was locked stays on, to play its clearing.
    if (!lockedOverlayAnim->GetBool("Locked")) {
        // Tests the old value of "Locked", so it has to come before SetBool. Going from locked to
        // open skips this line and leaves the overlay on; going from open to open switches it off.
        lockedOverlayAnim->Owner()->SetActive(enabled);
    }
    lockedOverlayAnim->SetBool("Locked", enabled);
}

// Replaces the title, so it must come after the title's normal text is set, or that text would
// overwrite the replacement.
void UIMapScreen::CheckComingSoonReplacementText() {
    if (comingSoonHeirarchy && comingSoonHeirarchy->Active() && tmpEnvironmentTitleLoc) {
        MenuHelpers::ShowUntranslated(*tmpEnvironmentTitleLoc, comingSoonTitleReplacementText);
        lockedText->SetActive(false);
    }
}

void UIMapScreen::TransitionLeft() {
    Page(-1, Position::Start);
}

void UIMapScreen::TransitionRight() {
    Page(1, Position::End);
}

void UIMapScreen::Page(int step, Position blockedAt) {
    // CheckArrows also sets the arrows while giving the position. Ignoring presses during a scroll
    // matters because a second one would overwrite `prevLevel` before UpdateScrolling has switched
    // that map off.
    if (CheckArrows() == blockedAt || FTUEMenuManager::instance->IsShowingFTUE() || isScrolling || LessonPending()) {
        return;
    }
    // Must be saved before the step is added: going right from level 2 leaves 2 here and makes the
    // current level 3.
    prevLevel = currentLevel;
    currentLevel += step;
    Breadcrumb(fmt::format("Change to Map {}", currentArea()));
    ChangeMapEnvironment();
}

// The order counts. StartScrolling hides the old level's buttons, RefreshLockOverlay settles
// whether the area is coming soon, and the replacement title goes last because it depends on that
// and overrides the title set first.
void UIMapScreen::ChangeMapEnvironment() {
    tmpEnvironmentTitleLoc->SetCSVLineNo(AreaName(currentArea()));
    StartScrolling();
    RefreshProgressUI();
    RefreshGoalUI();
    RefreshLockOverlay();
    CheckArrows();
    ShowMapGroups();
    CheckComingSoonReplacementText();
}

void UIMapScreen::StartScrolling() {
    isScrolling = true;
    scrollTimer = 0.0f;
    At(buttonGroups, prevLevel - 1)->SetActive(false);
    scrollAnim->Play("ChangeArea", 0.0f);
}

void UIMapScreen::UpdateScrolling() {
    scrollTimer += Time::Delta();
    // The scroll ends on the first frame at or past the duration: with 1.0 second and frames of
    // 0.4, that is the third, at 1.2.
    if (scrollTimer < scrollDuration) {
        return;
    }
    At(uiEnvironmentUpgrades, prevLevel - 1)->ToggleGroup(false, 0.0f, 0.0f);
    ShownMap().ToggleGroup(true, baseTotemRevealDelay, totemRevealInterval);
    // The new level's buttons appear only now, after the scroll, and only if that environment has
    // been reached.
    At(buttonGroups, currentArea())->SetActive(ShownMapIsReached());
    isScrolling = false;
    EndScrolling();
}

// The counterpart of CheckComingSoonReplacementText: the locked text comes back unless the area is
// coming soon and has a title label to carry the replacement.
void UIMapScreen::EndScrolling() {
    const bool comingSoon = comingSoonHeirarchy && comingSoonHeirarchy->Active();
    lockedText->SetActive(!comingSoon || !tmpEnvironmentTitleLoc);
}

bool UIMapScreen::LessonPending() {
    // Its step points at a piece of the area the map opens on; paged away, the player could not reach it.
    return !FTUEMenuManager::HasCompletedFtue(MenuFTUEType::UpgradeMap);
}

// Returns where the level stands even while the lesson blocks paging, so the position alone does
// not say that an arrow may be used; Page checks the lesson separately.
UIMapScreen::Position UIMapScreen::CheckArrows() {
    const bool paging = !LessonPending();
    if (!paging) {
        leftButton->SetInteractable(false);
        rightButton->SetInteractable(false);
    }
    if (currentLevel == ToInt(EnvironmentManager::instance->finalEnvironment)) {
        // At either end only the outward arrow is written and the other keeps its state.
        // ToggleButtons therefore sets both before it calls this.
        rightButton->SetInteractable(false);
        return Position::End;
    }
    if (currentLevel == 1) {
        leftButton->SetInteractable(false);
        return Position::Start;
    }
    leftButton->SetInteractable(paging);
    rightButton->SetInteractable(paging);
    return Position::Middle;
}

// Switches the arrows, the shown area's buttons and the currency bar together. Enabling sets both
// arrows first and then lets CheckArrows take back those that the position or the lesson forbids.
void UIMapScreen::ToggleButtons(bool toggle) {
    leftButton->SetInteractable(toggle);
    rightButton->SetInteractable(toggle);
    if (toggle) {
        CheckArrows();
    }
    At(buttonGroups, currentArea())->SetActive(toggle);
    // The bar is optional here, unlike in ShowUpgradeStep, which needs it to exist.
    if (CurrencyBar::instance) {
        CurrencyBar::instance->ToggleCurrencyBar(toggle);
    }
}
