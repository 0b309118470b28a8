/*
 * Moves the stage between areas, plays the opening story, and runs the unlocking of an area and
 * the upgrading of a prop. The sceneries are indexed by KitArea; prevEnvironment and
 * currentEnvironment are the two ends of a scroll, and levelReached tells which areas are locked.
 * EnvironmentInit places everything at once, while OnEnvironmentChanged prepares a scroll that
 * UpdateScroll carries out frame by frame. An unlock steps through Escape, Colorising and
 * PostEscape in UpdateUnlock, and an upgrade is a sequence of walks that the per-frame update
 * completes.
 */
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/Audio.h"
#include "engine/render/ShaderGlobals.h"
#include "foundation/bundles/OTAManager.h"
#include "foundation/core/Global.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "frontend/menu/MenuHelpers.h"
#include "frontend/preview/CharacterPreviewArea.h"
#include "frontend/settings/CurrencyBar.h"
#include "progression/environments/EnvironmentManager.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "runner/character/DropShadow.h"
#include "track/world/PostEffect_Grayscale_Masked.h"
#include "ui/framework/PanelManager.h"

namespace {

/// By character; the first is never held.
constexpr std::string_view escapeSounds[characterCount] = {
    "", "Anim_UnlockCharacter_ZennaOasis", "Anim_UnlockCharacter_TobbelDunes", "Anim_UnlockCharacter_IlvaneSnow"};

// Areas and characters share their numbering, so area 2 holds character 2. Jungle and areas
// numbered characterCount or above hold nobody.
std::optional<CharacterType> CaptiveOf(KitArea area) {
    const bool holdsOne = area > KitArea::Jungle && ToInt(area) < characterCount;
    return holdsOne ? std::optional(static_cast<CharacterType>(area)) : std::nullopt;
}

void SetGrayscaleFade(float fade) {
    ShaderGlobals::SetFloat("_GrayscaleFade", fade);
}

void CelebrateMultiplier() {
    if (CurrencyBar::instance && CurrencyBar::instance->multiplier) {
        CurrencyBar::instance->multiplier->SetTrigger("Moment");
    }
}

}  // namespace

MenuEnvironment& CharacterPreviewArea::Scenery(KitArea area) const {
    return *At(environments, area);
}

// Nothing wraps round: with five sceneries, 0 becomes 1 and 6 becomes 5.
void CharacterPreviewArea::WrapEnvironmentIndex(int& rawIndex) const {
    rawIndex = Clamp(rawIndex, 1, Count(environments));
}

void CharacterPreviewArea::SetCurrentEnvironment(KitArea newEnv) {
    prevEnvironment = std::exchange(currentEnvironment, newEnv);
}

// The character is selected first because the intro needs a loaded animator. Clearing envScrolling
// drops a scroll in progress, which would otherwise go on moving the camera. Cages follow
// levelReached: at 2, areas 0 and 1 are open and the rest are caged.
void CharacterPreviewArea::EnvironmentInit() {
    OnSelectedCharacterChanged(currentCharacter, false, false);
    Global::startingCharacter = currentCharacter;
    currentEnvironment = prevEnvironment = MenuHelpers::AreaOf(EnvironmentManager::instance->currentEnvironment);
    levelReached = EnvironmentManager::instance->environmentReached;
    envScrolling = false;
    RefreshBackgroundState();
    for (int i = 0; i < Count(environments); ++i) {
        environments[i]->Owner()->SetActive(i == ToInt(currentEnvironment));
        environments[i]->ToggleUnlockBoomerang(false);
        environments[i]->ToggleLockCage(i >= levelReached);
    }
    cameraRoot->SetPosition(Scenery(currentEnvironment).CameraLocator());
    menuCharactersParent->SetPosition(Scenery(currentEnvironment).CharacterLocator());

    // PlayNarrativeIntro does not set this flag, so the intro can play again on a later call until
    // Chests02 is completed or the flag is stored elsewhere.
    if (PlayerPrefsManager::GetInt(PlayerPrefInts::HasSeenIntroAnim, 0) != 0) {
        return;
    }
    if (FTUEMenuManager::HasCompletedFtue(MenuFTUEType::Chests02)) {
        PlayerPrefsManager::SetInt(PlayerPrefInts::HasSeenIntroAnim, 1, true);
    } else {
        PlayNarrativeIntro();
    }
}

void CharacterPreviewArea::PlayNarrativeIntro() {
    const Ref<Animator> hero = AnimatorOf(CharacterType::Dravik);
    // Selecting a character triggers Celebrate; left pending, it could pull the hero out of the
    // intro.
    hero->ResetTrigger(EnumName(CharacterAnims::Celebrate));
    hero->Play("Narrative Intro");
    Audio::Play("Anim_FTUE_FirstTimeDravikIntro");
    if (!narrativeCharacter) {
        narrativeCharacter =
            Instantiate(OTAManager::LoadAsset<Object>(narrativeCharacterPrefab, OTAManager::BundleTypes::gameplay),
                        menuCharactersParent);
        narrativeCharacter->GetInChildren<DropShadow>()->trackTransformXZAxis = true;
    }
    Start(OpenHubAfterIntro());
}

Sequence CharacterPreviewArea::OpenHubAfterIntro() {
    co_await Until([this] { return AnimFinished(); });
    PanelManager::Instance->EnableScreen(PanelID::MainMenu);
}

void CharacterPreviewArea::RefreshBackgroundState() {
    // An unlock writes both fades itself, and a refresh would overwrite them.
    if (!EnvironmentManager::instance || unlockingState != UnlockingStates::None) {
        return;
    }
    const bool reached = ToInt(currentEnvironment) < EnvironmentManager::instance->environmentReached;
    SetGrayscaleFade(reached ? 0.0f : 1.0f);
    // Runs opposite to the shader value above: 1 for a reached area, 0 for a locked one.
    postGrayscale->FadeEffect(reached ? 1.0f : 0.0f);
}

// The ends of the scroll and levelReached are updated before IsReached, ShowCaptive,
// CharacterTravels and EnableMapFX read them. If a scroll from 0 to 1 is interrupted by a change
// to 2, area 0 is switched off and the new scroll runs from 1 to 2; a change back to 0 keeps area
// 0 on, as it is the new target.
void CharacterPreviewArea::OnEnvironmentChanged(KitArea newEnvironment) {
    // An interrupted scroll leaves its first area on. The one on show stays, to be scrolled out of view.
    if (prevEnvironment != newEnvironment && prevEnvironment != currentEnvironment) {
        Scenery(prevEnvironment).Owner()->SetActive(false);
    }
    SetCurrentEnvironment(newEnvironment);
    levelReached = EnvironmentManager::instance->environmentReached;
    envScrolling = true;
    envScrollTimer = 0.0f;

    const bool reached = IsReached(newEnvironment);
    MenuEnvironment& scenery = Scenery(newEnvironment);
    scenery.Owner()->SetActive(true);
    scenery.ToggleLockCage(!reached);
    // The grey fades when the change crosses the lock boundary. With levelReached at 2, going from
    // 1 to 2 is MovingToLocked, from 2 to 1 MovingFromLocked, and from 0 to 1 None.
    if (reached == IsReached(prevEnvironment)) {
        areaChangeState = AreaChangeStates::None;
    } else {
        areaChangeState = reached ? AreaChangeStates::MovingFromLocked : AreaChangeStates::MovingToLocked;
    }

    if (reached) {
        // Visiting a captive replaces currentCharacter, so the player's own choice is read back
        // from the preferences.
        const int chosen = PlayerPrefsManager::GetInt(PlayerPrefInts::CurrentCharacter, 0);
        OnSelectedCharacterChanged(static_cast<CharacterType>(chosen), false, false);
    } else {
        ShowCaptive();
    }
    if (!CharacterTravels()) {
        menuCharactersParent->SetPosition(scenery.CharacterLocator());
    }
    EnableMapFX();
    Audio::Play("UI_ScreenSwipeWhoosh");
}

bool CharacterPreviewArea::CharacterTravels() const {
    return IsReached(currentEnvironment) && areaChangeState != AreaChangeStates::MovingFromLocked;
}

void CharacterPreviewArea::ShowCaptive() {
    const std::optional<CharacterType> captive = CaptiveOf(currentEnvironment);
    OnSelectedCharacterChanged(captive.value_or(currentCharacter), false, !captive);
    PlayLockedState(true);
}

// Selecting a character triggers Celebrate, which is withdrawn here so that it does not end the
// locked state. With false the character still starts in that state, but with the animator's
// Locked parameter cleared.
void CharacterPreviewArea::PlayLockedState(bool locked) {
    const Ref<Animator> animator = AnimatorOf(currentCharacter);
    animator->ResetTrigger(EnumName(CharacterAnims::Celebrate));
    animator->Play("Character Locked", 0.0f);
    animator->SetBool("Locked", locked);
}

void CharacterPreviewArea::UpdateScroll() {
    const MenuEnvironment& from = Scenery(prevEnvironment);
    const MenuEnvironment& to = Scenery(currentEnvironment);
    envScrollTimer += Time::Delta();
    // Capped at 1, so the exact comparison below holds on the last frame: with a duration of 2 and
    // a timer of 2.1, progress is 1. That frame still places the camera at the curve's end.
    const float progress = std::min(envScrollTimer / environmentScrollDuration, 1.0f);
    if (progress == 1.0f) {
        from.Owner()->SetActive(prevEnvironment == currentEnvironment);
        envScrolling = false;
    }
    // The camera and the grey fade share this value and so stay in step; the character follows its
    // own curve.
    const float envScrollLerp = environmentScrollLerp.Evaluate(progress);
    cameraRoot->SetPosition(Lerp(from.CameraLocator(), to.CameraLocator(), envScrollLerp));
    if (CharacterTravels()) {
        menuCharactersParent->SetPosition(
            Lerp(from.CharacterLocator(), to.CharacterLocator(), characterScrollLerp.Evaluate(progress)));
    }
    if (areaChangeState == AreaChangeStates::MovingToLocked) {
        SetGrayscaleFade(envScrollLerp);
    } else if (areaChangeState == AreaChangeStates::MovingFromLocked) {
        SetGrayscaleFade(1.0f - envScrollLerp);
    }
}

void CharacterPreviewArea::EnableMapFX() {
    if (ToInt(currentEnvironment) < Count(mapUpgradeableFX) &&
        EnvironmentManager::instance->UpgradeAvailable(currentEnvironment)) {
        At(mapUpgradeableFX, currentEnvironment)->SetActive(true);
    }
}

void CharacterPreviewArea::DisableMapFX() {
    for (const Ref<Object> effect : mapUpgradeableFX) {
        if (effect) {
            effect->SetActive(false);
        }
    }
}

void CharacterPreviewArea::OnUnlockNextEnvironment() {
    for (const PanelID panel : {PanelID::Upgrade, PanelID::Currency_Menu}) {
        if (PanelManager::Instance->IsScreenEnabled(panel)) {
            PanelManager::Instance->DisableScreen(panel);
        }
    }
    Show(true);  // The map hides it.
    // Jumps to the manager's current area, which must therefore be the newly opened one by now.
    EnvironmentInit();
    // EnvironmentInit may have refreshed the fade to suit a reached area, so the grey start has to
    // come after it.
    SetGrayscaleFade(1.0f);
    SetUnlockState(UnlockingStates::Escape);

    if (const std::optional<CharacterType> freed = CaptiveOf(currentEnvironment)) {
        OnSelectedCharacterChanged(*freed, false, false);
    }
    PlayLockedState(false);
    MenuEnvironment& scenery = Scenery(currentEnvironment);
    // EnvironmentInit leaves a reached area uncaged; the cage goes back for UpdateUnlock to open
    // when Escape ends.
    scenery.ToggleLockCage(true);
    if (scenery.TrapAnim()) {
        scenery.TrapAnim()->SetBool("Locked", false);
    }
    PlayerPrefsManager::SetInt(PlayerPrefInts::CurrentCharacter, ToInt(currentCharacter), true);
    Audio::Play(At(escapeSounds, currentCharacter));
}

// Restarts the timer, so time past the end of one phase is not carried into the next. None leaves
// unlockDuration alone, as it is not read until another phase sets it.
void CharacterPreviewArea::SetUnlockState(UnlockingStates state) {
    unlockingState = state;
    unlockTimer = 0.0f;
    switch (state) {
        case UnlockingStates::Escape:
            unlockDuration = unlockEscapeDuration;
            Scenery(currentEnvironment).ToggleUnlockBoomerang(true);
            break;
        case UnlockingStates::Colorising: unlockDuration = unlockColorisingDuration; break;
        case UnlockingStates::PostEscape: unlockDuration = unlockPostEscapeDuration; break;
        case UnlockingStates::None: break;
    }
}

void CharacterPreviewArea::UpdateUnlock() {
    unlockTimer += Time::Delta();
    // In a Colorising phase of 2 seconds, 0.5 seconds in samples both curves at 0.25.
    const float progress = unlockTimer / unlockDuration;
    if (progress < 1.0f) {
        if (unlockingState == UnlockingStates::Colorising) {
            cameraAnimator->SetFloat("Shake", cameraShakeOverColorise.Evaluate(progress));
            const float grey = grayFadeOverTime.Evaluate(progress);
            postGrayscale->FadeEffect(grey);
            SetGrayscaleFade(grey);
        }
    } else if (unlockingState == UnlockingStates::Escape) {
        Scenery(currentEnvironment).ToggleLockCage(false);
        Scenery(currentEnvironment).PlayReleaseLockedCharacterPFX();
        SetUnlockState(UnlockingStates::Colorising);
    } else if (unlockingState == UnlockingStates::Colorising) {
        SetUnlockState(UnlockingStates::PostEscape);
        // The last sample is taken before progress reaches 1, so the curve may not have brought
        // the shake to zero.
        cameraAnimator->SetFloat("Shake", 0.0f);
        postGrayscale->FadeEffect(0.0f);
    } else {
        FinishUnlock();
    }
}

void CharacterPreviewArea::FinishUnlock() {
    PanelManager::Instance->EnableScreen(PanelID::MainMenu);
    CurrencyBar::instance->ToggleCurrencyBar(true);
    SetUnlockState(UnlockingStates::None);
    // The same pair of values that RefreshBackgroundState gives a reached area.
    postGrayscale->FadeEffect(1.0f);
    SetGrayscaleFade(0.0f);
}

void CharacterPreviewArea::UpgradeEnvironment(int tier) {
    CelebrateMultiplier();
    Scenery(currentEnvironment).Upgrade(tier);
}

// OnFrame does the moving, so the stage has to stay enabled for the wait to end.
Sequence CharacterPreviewArea::Walk(Vec3 start, Vec3 end, float length) {
    ShownCharacter().SetPosition(start);
    LerpCharacter(start, end, length);
    co_await Until([this] { return FinishedLerping(); });
}

// The character leaves the screen on the side given by info, reappears at info.offScreenPoint,
// walks to the prop, works, walks off again and is put back where it stood. unlockingCharacter
// stays true until the Upgrade panel is open again. The walks last as long as the first entry and
// exit animations, so replacing those changes the walking times.
Sequence CharacterPreviewArea::UpgradeEnvironmentWait(int tier, UpgradeInfo info) {
    const float entryTime = At(entryAnim, 0)->Length();
    const float exitTime = At(exitAnim, 0)->Length();
    unlockingCharacter = true;
    PanelManager::Instance->SuppressCurrencyBarUpdateOnNextEnable(PanelID::Upgrade);
    PanelManager::Instance->DisableScreen(PanelID::Upgrade);

    const Vec3 characterPos = ShownCharacter().Position();
    co_await Walk(characterPos, info.leftSided ? offScreenPointLeft : offScreenPointRight, exitTime);
    Scenery(currentEnvironment).TogglePfx(true, tier);
    co_await Walk(info.offScreenPoint, info.upgradePoint, entryTime);
    co_await Seconds(upgradeAnimTimeSeconds);
    Scenery(currentEnvironment).Upgrade(tier);
    co_await NextFrame();

    Scenery(currentEnvironment).TogglePfx(false, tier);
    CelebrateMultiplier();
    co_await Walk(info.upgradePoint, info.offScreenPoint, exitTime);
    co_await NextFrame();
    ShownCharacter().SetPosition(characterPos);
    co_await Until([this] { return Idle(); });
    PanelManager::Instance->EnableScreen(PanelID::Upgrade);
    unlockingCharacter = false;
}
