/*
 * Plays the map screen's timed scenes: upgrading a piece, filling the progress bar, flying the
 * multiplier to its place and opening the next environment. A finished upgrade runs through
 * OnUpgradeComplete; if that fills the newest area, the map is fused, the path drawn and the view
 * scrolled on before the unlock itself is recorded. Two flags tie the steps together: `upgrading`
 * is raised while an upgrade plays out, and `unlockDue` from the moment an unlock is earned until
 * it is recorded or put off. FinishUpgrading stops the scenes and uses `unlockDue` to settle at
 * once what they still owed.
 */
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Slider.h"
#include "engine/render/TrailRenderer.h"
#include "foundation/core/Global.h"
#include "foundation/localisation/UILocLabelBase.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "frontend/map/UIEnvironmentUpgrade.h"
#include "frontend/map/UIMapScreen.h"
#include "frontend/menu/MenuHelpers.h"
#include "progression/environments/EnvironmentManager.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "services/publishing/PublishingServices.h"

namespace {

/// Turns the direction of one position towards the other's while its length changes evenly.
Vec3 SwingBetween(Vec3 from, Vec3 to, float t) {
    // Positions are treated as arrows from the world origin, so neither should lie on it. Lengths
    // of 2 and 4 give 3 at t = 0.5, with half of the turn done.
    const Quat turn = Slerp(Quat(), FromToRotation(from, to), t);
    return turn * Normalised(from) * Lerp(glm::length(from), glm::length(to), t);
}

/// Calls `step` each frame with the share of `seconds` that has passed; the last call may exceed 1.
Sequence Animate(float seconds, std::function<void(float)> step) {
    // The step is held by value, so it outlives the statement that started the animation. With 0.5
    // seconds and frames of 0.2 the shares are 0.4, 0.8 and 1.2, so callers clamp or set the end
    // value themselves. Zero seconds gives no call at all.
    for (float timer = 0.0f; timer < seconds;) {
        timer += Time::Delta();
        step(timer / seconds);
        co_await NextFrame();
    }
}

}  // namespace

// Materials are refreshed first, then the manager takes the upgrade, and the piece starts its own
// upgrade last, when the manager has already been told.
void UIMapScreen::BeginUpgrading(KitArea area, int tier) {
    upgrading = true;
    Breadcrumb("Calling OnPreUpgrade");
    OnPreUpgrade(area, tier);
    Breadcrumb("Calling Environment Manager Upgrade");
    EnvironmentManager::instance->Upgrade(area, tier);
    Breadcrumb("Calling Upgrade");
    OnUpgrade(area, tier);
}

void UIMapScreen::OnPreUpgrade(KitArea area, int tier) {
    Breadcrumb("Refreshing materials");
    At(uiEnvironmentUpgrades, area)->RefreshUpgradeMaterial(tier);
}

void UIMapScreen::OnUpgrade(KitArea area, int tier) {
    Breadcrumb("Starting upgrade sequence");
    At(uiEnvironmentUpgrades, area)->StartUpgrade(tier);
    // The buttons stay off while the upgrade plays; OnUpgradeComplete, the scenes it leads to or
    // FinishUpgrading turn them on again.
    ToggleButtons(false);
}

void UIMapScreen::BeginUpdateProgressBar() {
    Start(UpdateProgress());
}

Sequence UIMapScreen::UpdateProgress() {
    progressContainerAnim->SetTrigger("Upgrade");
    Audio::Play("UI_Ticking", Owner());
    co_await Until([this] { return progressContainerAnim->IsInState("Upgrade_Idle"); });

    const float start = progress->GetValue();
    const float target = EnvironmentManager::instance->AreaProgress(currentArea());
    // The count starts from what the bar shows now. A bar already at or past the target skips it,
    // but the closing trigger and sounds still run.
    if (start < target) {
        co_await Animate(upgradeAnimDuration * 0.5f, [this, start, target](float t) {
            // From t = 1 on the target itself is set, because Lerp could overshoot it. The text is
            // padded to four characters with one decimal, so 0.05 reads "05.0%" and 0.375 reads
            // "37.5%".
            progress->SetValue(t < 1.0f ? Lerp(start, target, t) : target);
            progressText->SetText(fmt::format("{:04.1f}%", progress->GetValue() * 100.0f));
        });
    }
    progressContainerAnim->SetTrigger("Complete");
    Audio::Stop("UI_Ticking");
    Audio::Play("UI_EOR_TickingFinish");
}

void UIMapScreen::BeginOnUpgradeComplete(Ref<Object> upgradedPiecePivot) {
    upgrading = true;
    Start(OnUpgradeComplete(upgradedPiecePivot));
}

Sequence UIMapScreen::OnUpgradeComplete(Ref<Object> upgradedPiecePivot) {
    Breadcrumb("Starting OnUpgradeComplete");
    upgatedScoreMultHierarchy->SetActive(true);
    scoreMultTabAnim->Play("MultiplierMoment", 0.0f);
    co_await FlyMultiplierFrom(upgradedPiecePivot->Position());
    co_await Seconds(multiplierCalloutDuration);

    // The comparison is exact, so a finished area has to report precisely 1.
    if (EnvironmentManager::instance->AreaProgress(currentArea()) == 1.0f && ShowsNewestEnvironment()) {
        // Raised before the ending's first wait, so that FinishUpgrading can still grant the
        // unlock if the scene is cut short. The early return leaves the buttons and `upgrading` to
        // StopAtProgressLock or OnMapAreaUnlocking.
        unlockDue = true;
        co_await CompleteEnvironment();
        co_return;
    }
    ToggleButtons(true);
    if (!FTUEMenuManager::HasCompletedFtue(MenuFTUEType::CloseMap)) {
        FTUEMenuManager::ShowFTUE(MenuFTUEType::CloseMap, false);
        hasJustShownMapFTUE = true;
    }
    upgrading = false;
}

Sequence UIMapScreen::FlyMultiplierFrom(Vec3 start) {
    constexpr float lingerSeconds = 0.25f;
    const Vec3 dest = scoreMultFlyoutDestTransform->Position();
    // At right angles to the line of flight. Scaled by sin(pi * t) below, it bends the path most
    // at t = 0.5 and adds nothing at either end.
    const Vec3 side = glm::cross(Normalised(start - dest), Axis::forward);
    scoreMultFlyoutPivot->SetPosition(start);
    // The pivot has just jumped to the start; clearing the trail now keeps that jump from being
    // drawn.
    if (scoreMultFlyoutTrail) {
        scoreMultFlyoutTrail->Clear();
    }
    scoreMultFlyoutPivot->SetActive(true);
    co_await Animate(scoreMultFlyoutDuration, [this, start, dest, side](float t) {
        ShownMap().UpdateFinalPieceMaterial(1.0f - t);
        scoreMultFlyoutPivot->SetPosition(SwingBetween(start, dest, t) + side * std::sin(pi * t));
    });
    // The last step may have carried t past 1, beyond the destination.
    scoreMultFlyoutPivot->SetPosition(dest);
    co_await Seconds(lingerSeconds);
    scoreMultFlyoutPivot->SetActive(false);
}

Sequence UIMapScreen::CompleteEnvironment() {
    completeHeirarchy->SetActive(true);
    progressCompleteContainerAnim->Play("Complete");
    co_await Until([this] { return progressCompleteContainerAnim->IsInState("CompleteIdle"); });
    inProgressHeirarchy->SetActive(false);
    EnvironmentManager::instance->UnlockCostumes();
    if (!StopAtProgressLock()) {
        co_await OnMapAreaUnlocking();
    }
}

/// At the lock there is nothing to unlock yet, so the unlock is left as due for a later version.
bool UIMapScreen::StopAtProgressLock() {
    if (EnvironmentManager::instance->environmentReached != ToInt(Global::progressLock)) {
        return false;
    }
    // The stored flag is what remembers the unlock, since `unlockDue` is cleared just below and
    // FinishUpgrading then has nothing left to grant.
    PlayerPrefsManager::SetInt(PlayerPrefInts::UnlockEnvironmentOnUpdate, 1, true);
    ToggleButtons(true);
    upgrading = unlockDue = false;
    return true;
}

Sequence UIMapScreen::OnMapAreaUnlocking() {
    co_await FuseMap();
    co_await Seconds(postMapFuseDuration);
    mapCompleteAnim->Owner()->SetActive(true);
    co_await Seconds(mapCompleteBannerDuration);
    // CompleteEnvironment made this check before coming here, but MoveToCurrentEnvironment did
    // not; the stop keeps it from scrolling past the lock.
    if (StopAtProgressLock()) {
        co_return;
    }
    co_await DrawPath();
    co_await Seconds(postCompletePathDuration);

    TransitionRight();
    ToggleButtons(false);
    co_await Seconds(scrollDuration);
    co_await Seconds(transitionToNewEnviroDuration);
    ToggleLockOverlay(false);
    co_await Seconds(lockOverlayClearDuration);
    // Read after the scroll, so that the title names the new area and not the one just completed.
    labelWelcomeTitle->SetCSVLineNo(MenuHelpers::AreaName(currentArea()));
    welcomeMapAnim->Owner()->SetActive(true);
    co_await Seconds(welcomeToAreaDuration);
    // Recording comes last, so StopAtProgressLock above still compares the environment reached
    // before this unlock.
    OnMapAreaUnlockingComplete();
    upgrading = false;
}

Sequence UIMapScreen::FuseMap() {
    constexpr float piecesCoveredAt = 0.95f;
    ShownMap().ToggleFinalPiece(true);
    co_await Animate(fuseMapDuration, [this](float t) {
        ShownMap().UpdateFinalPieceMaterial(1.0f - t);
        // The last share is at least 1, so the pieces are hidden even when a slow frame jumps over
        // 0.95.
        if (t >= piecesCoveredAt) {
            ShownMap().TogglePieces(false);
        }
    });
    ShownMap().UpdateFinalPieceMaterial(0.0f);
}

Sequence UIMapScreen::DrawPath() {
    co_await Animate(completepathDuration, [this](float t) { ShownMap().UpdateCompletePathMaterial(t); });
    ShownMap().UpdateCompletePathMaterial(1.0f);
}

void UIMapScreen::OnMapAreaUnlockingComplete() {
    unlockDue = false;
    EnvironmentManager::instance->UnlockNextEnvironment(false);
    ToggleButtons(true);
}

bool UIMapScreen::FinishUpgrading() {
    // Must come first, or a waiting scene could resume and repeat the steps settled below. The
    // flyout is hidden by hand because its own scene may have been stopped in mid-flight.
    StopAllSequences();
    scoreMultFlyoutPivot->SetActive(false);
    // Worked out before StopAtProgressLock or OnMapAreaUnlockingComplete can clear `unlockDue`.
    const bool freesARunner = unlockDue && EnvironmentManager::instance->CanUnlockNextEnvironment();
    if (unlockDue) {
        EnvironmentManager::instance->UnlockCostumes();
    }
    // Without an unlock due, StopAtProgressLock is not even called, so its stored flag is not
    // written. When it does stop, it has already turned the buttons on.
    if (!unlockDue || !StopAtProgressLock()) {
        freesARunner ? OnMapAreaUnlockingComplete() : ToggleButtons(true);
    }
    upgrading = unlockDue = false;
    return freesARunner;
}

void UIMapScreen::UnlockNextEnvironmentOnUpdate() {
    ToggleButtons(false);
    Start(MoveToCurrentEnvironment());
}

Sequence UIMapScreen::MoveToCurrentEnvironment() {
    // Relies on TransitionRight raising `currentLevel`: from level 2 with 4 reached it scrolls
    // twice, and with nothing to catch up it goes straight to the unlocking scene.
    while (currentLevel < EnvironmentManager::instance->environmentReached) {
        TransitionRight();
        co_await Seconds(scrollDuration);
        co_await Seconds(transitionToNewEnviroDuration);
    }
    co_await OnMapAreaUnlocking();
}

void UIMapScreen::CompleteShownPieces() {
    for (UpgradeGroup& group : EnvironmentManager::instance->GetUpgradeGroups(currentArea())) {
        group.upgradesCompleted = group.numberOfUpgrades;
    }
}

void UIMapScreen::UnlockAllPiecesCurrentEnvironment() {
    CompleteShownPieces();
    EnvironmentManager::instance->UnlockNextEnvironment(false);
    RefreshMap();
    EnvironmentManager::instance->SaveValues(false);
}

void UIMapScreen::UnlockAllPiecesButOneCurrentEnvironment() {
    CompleteShownPieces();
    auto& groups = EnvironmentManager::instance->GetUpgradeGroups(currentArea());
    // Takes back one upgrade of the last group, so 3 of 3 becomes 2 of 3. The area needs at least
    // one group.
    --At(groups, Count(groups) - 1).upgradesCompleted;
    RefreshMap();
    EnvironmentManager::instance->SaveValues(false);
}
