/*
 * Shows one achievement as a row and lets its current tier be claimed. `Init` comes first, as it
 * sets the achievement and the parent screen that `ClaimReward` uses. `Populate` then shows a tier
 * in progress, or `Complete` one with nothing left to claim. Both go through `SetClaimable`, which
 * sets the `complete` flag that guards `ClaimReward`.
 */
#include "frontend/goals/AchievementItem.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Slider.h"
#include "foundation/core/Global.h"
#include "foundation/localisation/UILocLabelBase.h"
#include "frontend/goals/UIAchievementsScreen.h"
#include "progression/missions/MissionManager.h"
#include "services/publishing/PublishingServices.h"
#include "services/publishing/PublishingServicesController.h"
#include "ui/framework/GlobalIcons.h"
#include "ui/framework/UINotifier.h"

void AchievementItem::Describe(Schema<AchievementItem>& schema) {
    schema.Field("progressBar", &AchievementItem::progressBar)
        .Field("claimProgressFilled", &AchievementItem::claimProgressFilled)
        .Field("progressBarText", &AchievementItem::progressBarText)
        .Field("rewardAmount", &AchievementItem::rewardAmount)
        .Field("descriptionLoc", &AchievementItem::descriptionLoc)
        .Field("rewardType", &AchievementItem::rewardType)
        .Field("barCompleteContainer", &AchievementItem::barCompleteContainer)
        .Field("barClaimContainer", &AchievementItem::barClaimContainer)
        .Field("progressCompleteContainer", &AchievementItem::progressCompleteContainer)
        .Field("buttonClaimContainer", &AchievementItem::buttonClaimContainer)
        .Field("claimButton", &AchievementItem::claimButton)
        .Field("emblem", &AchievementItem::emblem)
        .Field("emblems", &AchievementItem::emblems)
        .Field("anim", &AchievementItem::anim)
        .Method("ClaimReward", &AchievementItem::ClaimReward);
}
REGISTER_TYPE(AchievementItem);

// The id serves both as the enum's value and as the index into `emblems`, so the pictures must be
// in the enum's order.
void AchievementItem::Init(int id, Ref<UIAchievementsScreen> screen) {
    achievementID = static_cast<Achievements>(id);
    parentScreen = screen;
    emblem->picture = At(emblems, id);
}

void AchievementItem::Populate(int progress, int goal, int claims, CurrencyAndCost reward, LocIDs description) {
    // The lower bound of 1 keeps a goal of 0 from dividing by zero. Progress 30 of 40 gives 0.75.
    progressBar->SetValue(static_cast<float>(progress) / static_cast<float>(std::max(goal, 1)));
    progressBarText->SetText(fmt::format("{}/{}", progress, goal));
    ShowClaims(claims);
    descriptionLoc->SetSubstituteStrings({std::to_string(goal)}, false);
    descriptionLoc->SetCSVLineNo(description);
    rewardAmount->SetNumber(reward.cost);
    rewardType->picture = At(Global::icons->currencyIcons, reward.currencyType);
    SetClaimable(progress >= goal);
}

// `Populate` does not undo this: it neither shows the reward amount again nor hides the two
// containers turned on here.
void AchievementItem::Complete(LocIDs description) {
    descriptionLoc->SetCSVLineNo(description);
    ShowClaims(Count(claimProgressFilled));
    SetClaimable(false);
    rewardAmount->Owner()->SetActive(false);
    progressCompleteContainer->SetActive(true);
    barCompleteContainer->SetActive(true);
}

// Works on the parents, the empty markers, so a hidden one takes its filled child with it. With 5
// markers and 3 tiers, the last two go.
void AchievementItem::ShowTierCount(int tiers) {
    for (int i = 0; i < Count(claimProgressFilled); ++i) {
        claimProgressFilled[i]->Parent()->SetActive(i < tiers);
    }
}

void AchievementItem::ClaimReward() {
    if (!complete) {
        return;
    }
    Breadcrumb(fmt::format("Claim Achievement {} (Label)", descriptionLoc->Owner()->name));
    // Claimed before the refresh, so that the screen and the notifiers are brought up to date
    // after the claim and not before it.
    MissionManager::instance->ClaimAchievement(achievementID);
    anim->SetTrigger("Claim");
    parentScreen->Refresh(ToInt(achievementID), true);
    UINotifier::UpdateNotifiers();
    PublishingServicesController::OnInterstitialButtonPress(InterstitialLocation::AchievementWon);
}

// With 2 claims, markers 0 and 1 are filled. `Complete` passes the full count; markers hidden by
// `ShowTierCount` stay unseen, as their parents are off.
void AchievementItem::ShowClaims(int claims) {
    for (int i = 0; i < Count(claimProgressFilled); ++i) {
        claimProgressFilled[i]->SetActive(i < claims);
    }
}

// Keeps the flag, the bar and the button in step, so what looks claimable is what `ClaimReward`
// accepts.
void AchievementItem::SetClaimable(bool claimable) {
    complete = claimable;
    barClaimContainer->SetActive(claimable);
    buttonClaimContainer->SetActive(claimable);
    claimButton->SetInteractable(claimable);
}
