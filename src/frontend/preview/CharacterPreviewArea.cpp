/*
 * Loads the menu's characters, shows one at a time, and dresses, animates and walks it on the
 * stage. The slots of characterCostumes are indexed by CharacterType and stay empty until
 * LoadCharacter fills them; currentCharacter picks the one that most methods act on. OnStart goes
 * through EnvironmentInit, which selects and loads the saved character, before it reads the
 * current costume. After that OnFrame advances walks, area scrolls and the unlock, which other
 * methods start by setting their state. A small component at the end passes a panel's visibility
 * choices to the stage.
 */
#include "frontend/preview/CharacterPreviewArea.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "hazards/obstacles/IntroSpecialist.h"
#include "progression/items/CharacterCostumeMenu.h"
#include "progression/items/CostumeItem.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "runner/character/DropShadow.h"
#include "runner/run/GameLogic.h"
#include "services/analytics/AnalyticsManager.h"
#include "track/world/PostEffect_Grayscale_Masked.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/UICam.h"

namespace {

// Depth keeps the colours already drawn, so the stage stays visible behind the interface; Colour
// wipes them.
void SetInterfaceClear(ClearMode mode) {
    if (UICam::instance) {
        UICam::instance->clear = mode;
    }
}

}  // namespace

void CharacterPreviewArea::Describe(Schema<CharacterPreviewArea>& schema) {
    schema.Field("upgradeAnimTimeSeconds", &CharacterPreviewArea::upgradeAnimTimeSeconds)
        .Field("nameContainer", &CharacterPreviewArea::nameContainer)
        .Field("canvasContainer", &CharacterPreviewArea::canvasContainer)
        .Field("backdropCostumeAnim", &CharacterPreviewArea::backdropCostumeAnim)
        .Field("environments", &CharacterPreviewArea::environments)
        .Field("environmentScrollDuration", &CharacterPreviewArea::environmentScrollDuration)
        .Field("environmentScrollLerp", &CharacterPreviewArea::environmentScrollLerp)
        .Field("characterScrollLerp", &CharacterPreviewArea::characterScrollLerp)
        .Field("narrativeCharacterPrefab", &CharacterPreviewArea::narrativeCharacterPrefab)
        .Field("characterRoot", &CharacterPreviewArea::characterRoot)
        .Field("menuCharactersParent", &CharacterPreviewArea::menuCharactersParent)
        .Field("menuCharacterPrefabs", &CharacterPreviewArea::menuCharacterPrefabs)
        .Field("entryAnim", &CharacterPreviewArea::entryAnim)
        .Field("exitAnim", &CharacterPreviewArea::exitAnim)
        .Field("cameraRoot", &CharacterPreviewArea::cameraRoot)
        .Field("cameraAnimator", &CharacterPreviewArea::cameraAnimator)
        .Field("stageCamera", &CharacterPreviewArea::stageCamera)
        .Field("offScreenPointLeft", &CharacterPreviewArea::offScreenPointLeft)
        .Field("offScreenPointRight", &CharacterPreviewArea::offScreenPointRight)
        .Field("unlockEscapeDuration", &CharacterPreviewArea::unlockEscapeDuration)
        .Field("unlockColorisingDuration", &CharacterPreviewArea::unlockColorisingDuration)
        .Field("unlockPostEscapeDuration", &CharacterPreviewArea::unlockPostEscapeDuration)
        .Field("postGrayscale", &CharacterPreviewArea::postGrayscale)
        .Field("grayFadeOverTime", &CharacterPreviewArea::grayFadeOverTime)
        .Field("cameraShakeOverColorise", &CharacterPreviewArea::cameraShakeOverColorise)
        .Field("mapUpgradeableFX", &CharacterPreviewArea::mapUpgradeableFX)
        .Field("introDravikShadow", &CharacterPreviewArea::introDravikShadow);
}
REGISTER_TYPE(CharacterPreviewArea);

void CharacterPreviewArea::OnCreate() {
    instance = this;
    // One empty slot per prefab, so menuCharacterPrefabs must list its paths in CharacterType
    // order.
    characterCostumes.resize(menuCharacterPrefabs.size());
}

void CharacterPreviewArea::OnStart() {
    currentCharacter = static_cast<CharacterType>(PlayerPrefsManager::GetInt(PlayerPrefInts::CurrentCharacter, 0));
    // Loads currentCharacter, so it has to follow the read of the saved choice and precede the
    // shadow set-up, which dereferences the current costume.
    EnvironmentInit();
    if (!FTUEMenuManager::HasCompletedFtue(MenuFTUEType::FirstRunPlay)) {
        introDravikShadow->targetTransformXZAxis = CurrentCharacterPreview()->currentCostume->minigameAnimFXParentPoint;
        introDravikShadow->trackTransformXZAxis = true;
    }
    if (GameLogic::instance) {
        ServeAsFirstRunMenu();
    }
    // False until here, so an OnEnable that runs earlier starts no bulk load and the call below
    // makes up for it. Before Chests02 is completed, characters are built as they are selected.
    loadsAllCharacters = FTUEMenuManager::HasCompletedFtue(MenuFTUEType::Chests02);
    ContinueLoading();
}

void CharacterPreviewArea::OnEnable() {
    SetInterfaceClear(ClearMode::Depth);
    RefreshBackgroundState();
    AnalyticsManager::missionType = AnalyticsManager::MissionType::None;
    AnalyticsManager::missionID = "none";
    ContinueLoading();
}

void CharacterPreviewArea::OnDisable() {
    // In the run scene the chase camera takes over the background.
    if (!GameLogic::instance) {
        SetInterfaceClear(ClearMode::Colour);
    }
}

// The three motions are independent and may share a frame. The unlock runs last, so its grey fade
// wins if a scroll has written one in the same frame.
void CharacterPreviewArea::OnFrame() {
    if (lerpingCharacter) {
        UpdateWalk();
    }
    if (envScrolling) {
        UpdateScroll();
    }
    if (unlockingState != UnlockingStates::None) {
        UpdateUnlock();
    }
}

void CharacterPreviewArea::ServeAsFirstRunMenu() {
    PanelManager& panels = *PanelManager::Instance;
    panels.DisableScreenInstant(PanelID::HUD);
    panels.DisableScreenInstant(PanelID::Pregame);
    Start(HideSpecialist());
    if (!panels.initialPanels.empty()) {
        panels.initialPanels.erase(panels.initialPanels.begin());
    }
}

Sequence CharacterPreviewArea::HideSpecialist() {
    co_await NextFrame();
    IntroSpecialist::instance->Owner()->SetActive(false);
}

/// A panel that hides the stage also ends its loading, which is why this runs again whenever it is shown.
void CharacterPreviewArea::ContinueLoading() {
    if (loadsAllCharacters && !charactersLoaded) {
        Start(LoadCharacters());
    }
}

// Builds one character per frame, since LoadCharacter itself blocks. A filled slot still takes a
// frame: four slots need half a second and four frames. If the sequence ends early,
// charactersLoaded stays false and the next run skips what is already built.
Sequence CharacterPreviewArea::LoadCharacters() {
    constexpr float settleSeconds = 0.5f;
    co_await Seconds(settleSeconds);
    for (int i = 0; i < Count(characterCostumes); ++i) {
        if (!characterCostumes[i]) {
            const auto character = static_cast<CharacterType>(i);
            Log::Info("Loading Character async {}", character);
            LoadCharacter(character);
            Log::Info("Character {}Finished loading async", character);
        }
        co_await NextFrame();
    }
    charactersLoaded = true;
}

void CharacterPreviewArea::LoadCharacter(CharacterType character) {
    Ref<CharacterCostumeMenu>& costumes = At(characterCostumes, character);
    if (costumes) {
        return;
    }
    // Built apart from the stage, which may be hidden: its components must be created before it is dressed.
    const Ref<Object> built = Instantiate(Resources::Load<Object>(At(menuCharacterPrefabs, character)));
    costumes = built->Get<CharacterCostumeMenu>();
    costumes->Initialise();
    // Switched off before it joins the stage, so a character built in the background does not
    // appear beside the one on show.
    built->SetActive(false);
    built->SetParent(menuCharactersParent, Keep::Local);
}

Ref<CharacterCostumeMenu> CharacterPreviewArea::CurrentCharacterPreview() const {
    return At(characterCostumes, currentCharacter);
}

// Requires the current character to be loaded. OnSelectedCharacterChanged sees to this by loading
// a character before making it current.
Object& CharacterPreviewArea::ShownCharacter() const {
    return *CurrentCharacterPreview()->Owner();
}

// Gives an empty reference for a character that is not loaded yet, which CharacterInState reports
// as false and SetAnimFloat ignores.
Ref<Animator> CharacterPreviewArea::AnimatorOf(CharacterType character) const {
    const Ref<CharacterCostumeMenu> costumes = At(characterCostumes, character);
    return costumes ? costumes->currentAnim : Ref<Animator>();
}

// Switches off every loaded character first, so at most one is on afterwards. With deactivate it
// stops there and currentCharacter keeps its value, so later calls still address the hidden
// character.
void CharacterPreviewArea::OnSelectedCharacterChanged(CharacterType character, bool locked, bool deactivate) {
    for (const Ref<CharacterCostumeMenu> costumes : characterCostumes) {
        if (costumes) {
            costumes->Owner()->SetActive(false);
        }
    }
    if (deactivate) {
        return;
    }
    LoadCharacter(character);
    currentCharacter = character;
    ShownCharacter().SetActive(true);
    Present(locked);
}

void CharacterPreviewArea::ChangeCostume(int index, bool locked) {
    ChangeCostume(index, currentCharacter, locked);
}

void CharacterPreviewArea::ChangeCostume(int index, CharacterType character, bool locked) {
    if (const Ref<CharacterCostumeMenu> costumes = At(characterCostumes, character)) {
        costumes->EquipCostume(index);
        Present(locked);
    }
}

// Greying is skipped when no costume is found, but the pose is still triggered. A caller that
// wants another animation straight after a selection has to reset the Celebrate trigger, as
// PlayLockedState does.
void CharacterPreviewArea::Present(bool grey) {
    if (const Ref<CostumeItem> costume = ShownCharacter().GetInChildren<CostumeItem>()) {
        for (const Ref<SkinnedMeshRenderer> skin : {costume->bodySkinRenderer, costume->headSkinRenderer}) {
            skin->OwnMaterial()->SetFloat("_GreyscaleValue", grey ? 1.0f : 0.0f);
        }
    }
    TriggerCharacterAnimation(CharacterAnims::Celebrate);
}

void CharacterPreviewArea::UpgradeCharacter() {
    // Upgrades in quick succession share one animation: while it plays no further trigger is set,
    // though the effect is switched on again each time.
    if (!CharacterInState("Perk Upgrade")) {
        TriggerCharacterAnimation(CharacterAnims::Upgrade_Perk);
    }
    ShownCharacter().GetInChildren<CharacterFXMenu>()->ToggleFX(true, CharacterMenuPFX::UpgradeCelebrate);
}

bool CharacterPreviewArea::CharacterInState(std::string_view stateName) const {
    const Ref<Animator> animator = AnimatorOf(currentCharacter);
    return animator && animator->IsInState(stateName);
}

bool CharacterPreviewArea::Idle() const {
    return CharacterInState("Idle");
}

// Asks Dravik's animator whichever character is current, so Dravik must be loaded.
bool CharacterPreviewArea::AnimFinished() const {
    return AnimatorOf(CharacterType::Dravik)->IsInState("Ready to Run Loop");
}

void CharacterPreviewArea::TriggerCharacterAnimation(CharacterAnims anim) {
    AnimatorOf(currentCharacter)->SetTrigger(EnumName(anim));
}

// An entry walk is dropped in an area that is not reached. The area is tested at the time of the
// call, but the trigger goes to whichever character is current when the delay ends.
void CharacterPreviewArea::DelayedTriggerCharacterAnimation(CharacterAnims anim, float delay) {
    const bool walksIn = anim == CharacterAnims::Level_Entry_Left || anim == CharacterAnims::Level_Entry_Right;
    if (!walksIn || IsReached(currentEnvironment)) {
        After(Seconds(delay), [this, anim] { TriggerCharacterAnimation(anim); });
    }
}

void CharacterPreviewArea::SetAnimFloat(CharacterAnims anim, float value) {
    if (const Ref<Animator> animator = AnimatorOf(currentCharacter)) {
        animator->SetFloat(EnumName(anim), value);
    }
}

// Waits for Idle so that the trigger does not cut into another animation, and raises Map_Idle once
// the entry state is playing.
Sequence CharacterPreviewArea::CharacterMapAnim() {
    co_await Until([this] { return Idle(); });
    TriggerCharacterAnimation(CharacterAnims::Looking_At_Map);
    co_await Until([this] { return CharacterInState("Looking_At_Map_Entry"); });
    SetAnimFloat(CharacterAnims::Map_Idle, 1.0f);
}

void CharacterPreviewArea::LerpCharacter(Vec3 start, Vec3 end, float length) {
    startPos = start;
    endPos = end;
    lerpTime = length;
    lerpingCharacter = true;
}

void CharacterPreviewArea::UpdateWalk() {
    timer += Time::Delta();
    // Tested before the division, so a length of zero arrives at once. With a length of 2 and a
    // timer of 0.5 the character is a quarter of the way; on arrival it is put exactly on endPos.
    const bool arrived = timer >= lerpTime;
    ShownCharacter().SetPosition(arrived ? endPos : Lerp(startPos, endPos, timer / lerpTime));
    if (arrived) {
        lerpingCharacter = false;
        // LerpCharacter does not touch timer, so the next walk counts from the zero left here.
        timer = 0.0f;
    }
}

void CharacterPreviewArea::TriggerCameraAnimation(CamAnims anim) {
    if (cameraAnimator) {
        cameraAnimator->SetTrigger(EnumName(anim));
    }
}

void CharacterPreviewArea::ToggleCostumeCamera(bool enabled) {
    if (cameraAnimator) {
        cameraAnimator->SetBool("CharacterSelect", enabled);
    }
}

void CharacterPreviewArea::ToggleCostumeBackground(bool enabled) {
    ToggleCostumeCamera(enabled);
    backdropCostumeAnim->SetBool("Enabled", enabled);
}

// Once the Chests step is completed, a call with either value hides the narrative character. The
// refresh brings the grey up to date even if the stage was already on.
void CharacterPreviewArea::Show(bool shown) {
    Owner()->SetActive(shown);
    if (narrativeCharacter && FTUEMenuManager::HasCompletedFtue(MenuFTUEType::Chests)) {
        narrativeCharacter->SetActive(false);
    }
    if (shown) {
        RefreshBackgroundState();
    }
}

void CharacterPreviewArea::ShowName(bool shown) {
    nameContainer->SetActive(shown);
}

void CharacterPreviewArea::ShowCanvas(bool shown) {
    canvasContainer->SetActive(shown);
}

void CharacterPreviewArea::ToggleCharacter(bool shown) {
    characterRoot->SetActive(shown);
}

void ShowPreviewArea::Describe(Schema<ShowPreviewArea>& schema) {
    schema.Field("showPreviewArea", &ShowPreviewArea::showPreviewArea)
        .Field("showCanvas", &ShowPreviewArea::showCanvas)
        .Field("showName", &ShowPreviewArea::showName);
}
REGISTER_TYPE(ShowPreviewArea);

// Applies the choices when the panel is enabled and restores nothing when it is disabled, so the
// next panel has to bring its own. Without a stage it does nothing.
void ShowPreviewArea::OnEnable() {
    if (const Ref<CharacterPreviewArea> stage = CharacterPreviewArea::instance) {
        stage->Show(showPreviewArea);
        stage->ShowCanvas(showCanvas);
        stage->ShowName(showName);
    }
}
