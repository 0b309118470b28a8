#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

#include <functional>
#include <vector>

class Animator;
class Button;
class LayoutGroup;
class SuperButton;
class UILocLabelBase;

/// The menu hub: decides what greets the player, pages between environments and starts a run.
class UIMenuScreen final : public Component {
public:
    enum class Position { Middle, End, Start };

    /// Claimed by the hub as it is created, which is when it is first shown, and given up as it goes.
    static inline Ref<UIMenuScreen> instance;
    /// Raised when the play button starts loading the run scene.
    static inline Event<> OnLevelStarted;

    static void Describe(Schema<UIMenuScreen>& schema);
    /// The hub of the menu on screen, also before it is first shown: a menu that opens on a screen over the hub
    /// creates it only later. Absent where there is no hub.
    static Ref<UIMenuScreen> OfThisMenu();

    /// Refreshes the hub and picks the next tutorial step or pop-up. Runs each time the hub is enabled.
    void Enter();
    /// The 1-based number of the environment on show.
    int CurrentLevel() const { return currentLevel; }
    Position CheckArrows();
    void ShowChallengeFTUE();

    void TransitionLeftButton();
    void TransitionRightButton();
    void TransitionLeft();
    void TransitionRight();
    void SendAnalyticSwipe(bool toRight);

    void StartLevel(int levelIndex);
    void OpenMapScreen();
    void OpenChestScreen();
    void OpenChallenges();
    void CharacterScreenTransition();

    /// Shows the map for one unseen frame, so that its first real opening is smooth.
    Sequence StopMapScreenHitches();
    Sequence DelayedDisableMenuScreen();
    Sequence WaitForCondition(std::function<bool()> condition, std::function<void()> callback);

    float delayBeforePlayingTransitionAnim = 0.0f;  ///< Seconds.

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ShowTitle();
    void ContinueTutorial();
    void OfferReminders();
    void UnlockChallengeMode();
    void QueueDailiesAndOffer();
    void StartChallengeCheck();
    Sequence CheckChallengesComplete();
    Sequence DelaySwiping();
    Sequence DelayedDisableFTUEButtons();
    Sequence DelayedShowFTUE(MenuFTUEType ftue);
    Sequence DelayedShowChallengeFTUE();
    Sequence DelayedOpenDailys();
    Sequence DelayedOpenPackPopups(bool checkForLaunchEvent);

    bool PagingRefused(Position blockedAt);
    KitArea AreaToTheLeft() const;
    void ChangeEnvironment(bool toRight, std::function<void()> showNextPanel);
    void StartFirstRunInPlace();

    /// Cleared once a pack offer has been queued from the hub, so that a launch brings at most one.
    static inline bool firstLaunch = true;

    Ref<Button> leftButton;
    Ref<Button> rightButton;
    Ref<UILocLabelBase> areaTitle;
    std::vector<Ref<Object>> buttonsToDisableForFTUE;
    std::vector<Ref<LayoutGroup>> layoutsToDisableForFTUE;
    Ref<Object> fppButton;
    Ref<Object> rightButtonsHierarchy;
    Ref<SuperButton> challengesButton;

    Ref<Animator> anim;
    int levelReached = 1;
    int currentLevel = 1;
    int finalLevel = 1;
    bool ignoreSwipes = true;
    bool gameStarted = false;
    SequenceHandle challengeCheck;
};
