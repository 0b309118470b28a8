#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"
#include "frontend/preview/MenuEnvironment.h"

#include <string>
#include <string_view>
#include <vector>

class Animator;
class AnimatorController;
class Camera;
class CharacterCostumeMenu;
class DropShadow;
class PostEffect_Grayscale_Masked;

/// The 3D stage behind the menu: a character in front of an area's scenery.
class CharacterPreviewArea final : public Component {
public:
    // A member's name is the name of its animator parameter.
    NESTED_ENUM(CamAnims, CharacterSelectEntry, CharacterSelectExit);
    NESTED_ENUM(CharacterAnims, Celebrate, Level_Entry_Left, Level_Entry_Right, Looking_At_Map, Map_Idle, Upgrade_Perk);

    enum class UnlockingStates { None, Escape, Colorising, PostEscape };
    enum class AreaChangeStates { None, MovingToLocked, MovingFromLocked };

    static inline Ref<CharacterPreviewArea> instance;

    static void Describe(Schema<CharacterPreviewArea>& schema);

    void Show(bool shown);
    void ShowName(bool shown);
    void ShowCanvas(bool shown);
    void ToggleCharacter(bool shown);

    /// Shows a character, grey when `locked`; with `deactivate` it hides them all instead.
    void OnSelectedCharacterChanged(CharacterType character, bool locked, bool deactivate);
    void ChangeCostume(int index, bool locked);
    void ChangeCostume(int index, CharacterType character, bool locked);
    Ref<CharacterCostumeMenu> CurrentCharacterPreview() const;
    void UpgradeCharacter();

    bool CharacterInState(std::string_view stateName) const;
    bool Idle() const;
    /// The first character has reached the end of the opening story.
    bool AnimFinished() const;
    bool FinishedLerping() const { return !lerpingCharacter; }
    void TriggerCharacterAnimation(CharacterAnims anim);
    void DelayedTriggerCharacterAnimation(CharacterAnims anim, float delay);
    void SetAnimFloat(CharacterAnims anim, float value);
    Sequence CharacterMapAnim();
    void LerpCharacter(Vec3 start, Vec3 end, float length);

    void TriggerCameraAnimation(CamAnims anim);
    void ToggleCostumeCamera(bool enabled);
    void ToggleCostumeBackground(bool enabled);

    void EnvironmentInit();
    void RefreshBackgroundState();
    void OnEnvironmentChanged(KitArea newEnvironment);
    void SetCurrentEnvironment(KitArea newEnv);
    /// Clamps a 1-based environment number to those that have a scenery.
    void WrapEnvironmentIndex(int& rawIndex) const;
    void EnableMapFX();
    void DisableMapFX();
    void UpgradeEnvironment(int tier);
    Sequence UpgradeEnvironmentWait(int tier, UpgradeInfo info);
    void OnUnlockNextEnvironment();
    void SetUnlockState(UnlockingStates state);

    Ref<Camera> stageCamera;
    Ref<PostEffect_Grayscale_Masked> postGrayscale;
    bool charactersLoaded = false;
    bool envScrolling = false;
    bool unlockingCharacter = false;  ///< The character is away working on a prop.

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void ServeAsFirstRunMenu();
    Sequence HideSpecialist();
    void ContinueLoading();
    Sequence LoadCharacters();
    /// Builds the character, switched off, unless it exists already.
    void LoadCharacter(CharacterType character);
    Object& ShownCharacter() const;
    Ref<Animator> AnimatorOf(CharacterType character) const;
    /// Colours or greys the shown character, and has it strike a pose.
    void Present(bool grey);
    void UpdateWalk();
    Sequence Walk(Vec3 start, Vec3 end, float length);

    MenuEnvironment& Scenery(KitArea area) const;
    bool IsReached(KitArea area) const { return static_cast<int>(area) < levelReached; }
    void PlayNarrativeIntro();
    Sequence OpenHubAfterIntro();
    /// The character glides along with a scroll between two reached areas, and otherwise waits at its end.
    bool CharacterTravels() const;
    void ShowCaptive();
    void PlayLockedState(bool locked);
    void UpdateScroll();
    void UpdateUnlock();
    void FinishUnlock();

    float upgradeAnimTimeSeconds = 1.0f;
    Ref<Object> nameContainer;
    Ref<Object> canvasContainer;
    Ref<Animator> backdropCostumeAnim;
    std::vector<Ref<MenuEnvironment>> environments;  ///< By area.
    float environmentScrollDuration = 1.0f;
    Curve environmentScrollLerp;
    Curve characterScrollLerp;
    std::string narrativeCharacterPrefab;
    Ref<Object> characterRoot;
    Ref<Object> menuCharactersParent;
    std::vector<std::string> menuCharacterPrefabs;  ///< Resource paths, by character.
    std::vector<Ref<AnimatorController>> entryAnim;
    std::vector<Ref<AnimatorController>> exitAnim;
    Ref<Object> cameraRoot;
    Ref<Animator> cameraAnimator;
    Vec3 offScreenPointLeft{0.0f};
    Vec3 offScreenPointRight{0.0f};
    float unlockEscapeDuration = 1.0f;
    float unlockColorisingDuration = 1.0f;
    float unlockPostEscapeDuration = 1.0f;
    Curve grayFadeOverTime;
    Curve cameraShakeOverColorise;
    std::vector<Ref<Object>> mapUpgradeableFX;  ///< By area.
    Ref<DropShadow> introDravikShadow;

    CharacterType currentCharacter = CharacterType::Dravik;
    std::vector<Ref<CharacterCostumeMenu>> characterCostumes;  ///< On each character's root; absent until loaded.
    bool loadsAllCharacters = false;
    Ref<Object> narrativeCharacter;

    bool lerpingCharacter = false;
    Vec3 startPos{0.0f};
    Vec3 endPos{0.0f};
    float lerpTime = 0.0f;
    float timer = 0.0f;

    KitArea prevEnvironment = KitArea::Jungle;
    KitArea currentEnvironment = KitArea::Jungle;
    int levelReached = 1;  ///< As it was at the last area change.
    AreaChangeStates areaChangeState = AreaChangeStates::None;
    float envScrollTimer = 0.0f;

    UnlockingStates unlockingState = UnlockingStates::None;
    float unlockTimer = 0.0f;
    float unlockDuration = 0.0f;
};

/// Lets a panel decide whether the stage is visible behind it.
class ShowPreviewArea final : public Component {
public:
    static void Describe(Schema<ShowPreviewArea>& schema);

private:
    void OnEnable() override;

    bool showPreviewArea = true;
    bool showCanvas = true;
    bool showName = false;
};
