#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"
#include "foundation/localisation/LocIDs.h"

class Animator;
class Button;
class Image;
class Label;
class Picture;
class Slider;
class UIAchievementsScreen;
class UILocLabelBase;

/// The row of one achievement.
class AchievementItem final : public Component {
public:
    static void Describe(Schema<AchievementItem>& schema);

    void Init(int id, Ref<UIAchievementsScreen> screen);
    void Populate(int progress, int goal, int claims, CurrencyAndCost reward, LocIDs description);
    /// Shows it with every tier claimed.
    void Complete(LocIDs description);
    /// Hides the markers beyond its last tier.
    void ShowTierCount(int tiers);
    void ClaimReward();

    bool complete = false;  ///< The current tier can be claimed.

private:
    void ShowClaims(int claims);
    void SetClaimable(bool claimable);

    Ref<Slider> progressBar;
    std::vector<Ref<Object>> claimProgressFilled;  ///< By tier, each the child of its empty marker.
    Ref<Label> progressBarText, rewardAmount;
    Ref<UILocLabelBase> descriptionLoc;
    Ref<Image> rewardType, emblem;
    std::vector<Ref<Picture>> emblems;  ///< By achievement.
    Ref<Object> barCompleteContainer, barClaimContainer, progressCompleteContainer, buttonClaimContainer;
    Ref<Button> claimButton;
    Ref<Animator> anim;

    Achievements achievementID{};
    Ref<UIAchievementsScreen> parentScreen;
};
