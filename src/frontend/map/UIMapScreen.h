#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"
#include "frontend/preview/PortraitManager.h"

#include <functional>
#include <string>
#include <vector>

class Animator;
class Image;
class Picture;
class Slider;
class SuperButton;
class Label;
class TrailRenderer;
class UIEnvironmentUpgrade;
class UILocLabelBase;

/// The map: pages between the environments' maps and plays the upgrade and unlock sequences.
class UIMapScreen final : public Component {
public:
    enum class Position { Middle, End, Start };

    static inline Ref<UIMapScreen> instance;
    /// The tutorial's "close the map" step has followed an upgrade.
    static inline bool hasJustShownMapFTUE = false;

    static void Describe(Schema<UIMapScreen>& schema);

    void OpenMapScreen();
    void RefreshMap();
    void TransitionLeft();
    void TransitionRight();
    Position CheckArrows();
    void ToggleButtons(bool toggle);
    KitArea currentArea() const { return static_cast<KitArea>(currentLevel - 1); }
    /// Whether a piece of any map is playing its upgrade.
    bool isUpgrading() const;

    /// Counts a step that has been paid for, and starts its presentation.
    void BeginUpgrading(KitArea area, int tier);
    void BeginUpdateProgressBar();
    void BeginOnUpgradeComplete(Ref<Object> upgradedPiecePivot);
    void UnlockNextEnvironmentOnUpdate();
    /// For the back key once the pieces are still: what the rest of the presentation leads to happens at once.
    /// Returns whether that closed the map, as freeing a runner does.
    bool FinishUpgrading();

    void UnlockAllPiecesCurrentEnvironment();
    void UnlockAllPiecesButOneCurrentEnvironment();

    /// True from a purchase to the end of all that follows from it.
    bool upgrading = false;
    Ref<Object> upgradeEffect;         ///< Template; its first child holds the particles.
    float upgradeAnimDuration = 1.0f;  ///< Seconds.
    Curve upgradePropertyCurve;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    UIEnvironmentUpgrade& ShownMap() const;
    bool ShownMapIsReached() const;
    bool ShowsNewestEnvironment() const;
    void ShowMapGroups();
    void RefreshProgressUI();
    void RefreshGoalUI();
    void ReleasePortrait();
    void RefreshLockOverlay();
    void ToggleLockOverlay(bool enabled);
    void CheckComingSoonReplacementText();
    void Page(int step, Position blockedAt);
    static bool LessonPending();
    void ChangeMapEnvironment();
    void StartScrolling();
    void UpdateScrolling();
    void EndScrolling();
    Sequence ShowUpgradeStep();
    void CancelUpgradeStep();

    void OnPreUpgrade(KitArea area, int tier);
    void OnUpgrade(KitArea area, int tier);
    Sequence UpdateProgress();
    Sequence OnUpgradeComplete(Ref<Object> upgradedPiecePivot);
    Sequence FlyMultiplierFrom(Vec3 start);
    Sequence CompleteEnvironment();
    bool StopAtProgressLock();
    Sequence OnMapAreaUnlocking();
    Sequence FuseMap();
    Sequence DrawPath();
    void OnMapAreaUnlockingComplete();
    Sequence MoveToCurrentEnvironment();
    void CompleteShownPieces();

    Ref<SuperButton> leftButton;
    Ref<SuperButton> rightButton;
    std::vector<Ref<Object>> buttonGroups;
    std::vector<Ref<UIEnvironmentUpgrade>> uiEnvironmentUpgrades;
    Ref<Animator> scrollAnim;

    Ref<Slider> progress;
    Ref<Label> progressText;
    Ref<Animator> progressContainerAnim;
    Ref<Animator> progressCompleteContainerAnim;
    Ref<Object> completeHeirarchy;
    Ref<Object> inProgressHeirarchy;

    Ref<UILocLabelBase> tmpEnvironmentTitleLoc;
    Ref<UILocLabelBase> tmpEnvironmentObjectiveLoc;
    Ref<UILocLabelBase> tmpCompleteEnvironmentObjectiveLoc;
    Ref<UILocLabelBase> tmpLockedMapDescriptionLoc;
    Ref<UILocLabelBase> labelWelcomeTitle;

    Ref<Object> characterLockedHeirarchy;
    Ref<Object> characterUnlockedHeirarchy;
    Ref<Object> characterCompleteLockedHeirarchy;
    Ref<Object> characterCompleteUnlockedHeirarchy;
    std::vector<Ref<Picture>> environmentGoalIcons;
    Ref<Image> imgEnvironmentGoalIcon;
    Ref<Image> imgCompleteEnvironmentGoalIcon;
    Ref<Image> rimgPortrait;
    Ref<Image> rimgPortraitUnlocked;
    std::vector<PortraitManager::PortraitItem> portraitItems;

    Ref<Animator> lockedOverlayAnim;
    Ref<Object> comingSoonHeirarchy;
    Ref<Object> lockedText;
    std::string comingSoonTitleReplacementText = "???";

    Ref<Animator> scoreMultTabAnim;
    Ref<Object> upgatedScoreMultHierarchy;
    Ref<Object> scoreMultFlyoutPivot;
    Ref<TrailRenderer> scoreMultFlyoutTrail;
    Ref<Object> scoreMultFlyoutDestTransform;
    Ref<Animator> mapCompleteAnim;
    Ref<Animator> welcomeMapAnim;

    Ref<Object> cameraRoot;
    Vec3 cameraLocalPos{0.0f, 258.5f, -329.6f};

    // All in seconds.
    float scrollDuration = 1.0f;
    float panelOpenBaseTotemRevealDelay = 0.0f;
    float baseTotemRevealDelay = 0.0f;
    float totemRevealInterval = 0.0f;
    float scoreMultFlyoutDuration = 0.5f;
    float ftueDelay = 0.5f;
    float multiplierCalloutDuration = 2.0f;
    float mapCompleteBannerDuration = 2.0f;
    float transitionToNewEnviroDuration = 1.5f;
    float lockOverlayClearDuration = 1.0f;
    float welcomeToAreaDuration = 3.0f;
    float fuseMapDuration = 1.5f;
    float postMapFuseDuration = 2.5f;
    float completepathDuration = 2.0f;
    float postCompletePathDuration = 1.0f;

    SequenceHandle upgradeStep;  ///< The first visit's lesson, waiting to be shown.
    bool unlockDue = false;      ///< The step completed the newest environment, whose unlock is still to come.
    int currentLevel = 1;        ///< The 1-based environment on show, which paging changes for the map alone.
    int prevLevel = 1;
    bool isScrolling = false;
    float scrollTimer = 0.0f;
    int currentPortraitSlot = PortraitManager::noSlot;
};
