/*
 * Holds the scene parts of the challenge's end screen, bound by name in Describe, and the little
 * state it keeps. OnEnable sets score and won, and the private steps that follow from Present rely
 * on them.
 */
#pragma once

#include "engine/scene/Component.h"

#include <vector>

class Animator;
class Image;
class Label;
class Picture;
class SuperButton;
class UILocLabelBase;

/// The end of a challenge: the verdict, then the result, the rewards and a retry.
class UIChallengeEOR final : public Component {
public:
    /// One reward's place on the screen.
    struct UIRewardContainer {
        static void Describe(Schema<UIRewardContainer>& schema);

        Ref<Object> gameObject;
        Ref<Label> textAmount;
        Ref<Image> icon;
    };

    static void Describe(Schema<UIChallengeEOR>& schema);

    void EORButtonRetry();
    void EORButtonNext();

private:
    void OnEnable() override;

    // Static, so the video's answer doesn't need this component to be alive still.
    static void EORRetryRVCallback(bool success);

    Sequence Present();
    void ShowStatistics();
    void ShowRetry();
    void ReportResult();
    void ShowRewards(bool beatBest);

    Ref<Animator> animController;
    Ref<UILocLabelBase> goalLoc;
    Ref<Label> newBestScore;
    // The verdict picks one of these two lists, and slots are matched to rewards by position.
    std::vector<UIRewardContainer> rewardSuccessContainers;
    std::vector<UIRewardContainer> rewardFailContainers;
    UIRewardContainer bonusRewardContainer;
    // Both icon lists are indexed by reward type, so their order must follow that type's values.
    std::vector<Ref<Picture>> currencyIcons;
    std::vector<Ref<Picture>> currencyIconsFail;
    Ref<Object> tickIcon;
    Ref<Object> newBest;
    Ref<Object> successTitle;
    Ref<Object> failedTitle;
    Ref<Object> rewardLock;
    Ref<Object> contentContainer;
    Ref<Object> successTextContainer;
    Ref<Object> bodyContainer;
    Ref<Object> retryButton;
    Ref<Object> retryRVButton;
    Ref<Object> homeButton;
    // Switched through its owner object, not by itself.
    Ref<SuperButton> retryButtonsContainer;
    float timeUntilShowStats = 1.5f;  ///< Real seconds.

    float score = 0.0f;
    bool won = false;
};
