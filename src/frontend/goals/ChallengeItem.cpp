/*
 * Shows one challenge as a row, runs its wait and starts the attempt. `Populate` points the row at
 * a `ChallengesStat` kept elsewhere, and later changes are written straight into it and saved. An
 * attempt starts the next wait at once; `OnFrame` counts it down, and `OnWaitEnd` makes the
 * challenge available again. Paying berries also ends in `OnWaitEnd`, which then goes directly
 * into a new attempt.
 */
#include "frontend/goals/ChallengeItem.h"

#include "engine/Engine.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/platform/Device.h"
#include "foundation/boot/LoadManager.h"
#include "foundation/core/Global.h"
#include "foundation/data/ChallengesStats.h"
#include "foundation/data/LevelsCSV.h"
#include "foundation/localisation/UILocLabelBase.h"
#include "frontend/store/Countdown.h"
#include "frontend/store/Purchasing.h"
#include "progression/economy/Inventory.h"
#include "progression/environments/EnvironmentManager.h"
#include "services/publishing/PublishingServices.h"

namespace {

using Analytics = AnalyticsManager;

// Nothing is listed as received, only the currency spent, because skipping a wait yields no item.
void SendTransactionEvent(Currency currency, int amount) {
    Analytics::SendTransactionEvent("challenge_screen", "Challenge", "challenge_skip",
                                    Analytics::TransactionType::TRADE, "use", Purchasing::Goods({}, {}),
                                    Purchasing::Goods({}, {Analytics::CreateVirtualCurrencyData(currency, amount)}));
}

}  // namespace

void ChallengeItem::Describe(Schema<ChallengeItem>& schema) {
    schema.Field("lockPanel", &ChallengeItem::lockPanel)
        .Field("button", &ChallengeItem::button)
        .Field("nameTextLoc", &ChallengeItem::nameTextLoc)
        .Field("descriptionLoc", &ChallengeItem::descriptionLoc)
        .Field("goalAmountText", &ChallengeItem::goalAmountText)
        .Field("costToUnlockText", &ChallengeItem::costToUnlockText)
        .Field("bestTimeText", &ChallengeItem::bestTimeText)
        .Field("bestTimeContainer", &ChallengeItem::bestTimeContainer)
        .Field("skipLocLabel", &ChallengeItem::skipLocLabel)
        .Field("rewardContainers", &ChallengeItem::rewardContainers)
        .Field("rewardText", &ChallengeItem::rewardText)
        .Field("rewardIcons", &ChallengeItem::rewardIcons)
        .Field("currencyIcons", &ChallengeItem::currencyIcons)
        .Field("timerText", &ChallengeItem::timerText)
        .Field("timerContainer", &ChallengeItem::timerContainer)
        .Field("unlockWithBerriesButton", &ChallengeItem::unlockWithBerriesButton)
        .Method("AttemptChallenge", &ChallengeItem::AttemptChallenge)
        .Method("UnlockWithBerries", &ChallengeItem::UnlockWithBerries)
        .Method("UnlockWithRV", &ChallengeItem::UnlockWithRV);
}
REGISTER_TYPE(ChallengeItem);

void ChallengeItem::OnEnable() {
    skipLocLabel->Refresh();
}

void ChallengeItem::OnDisable() {
    // The row can go off before `Populate` has given it a challenge.
    if (currentChallenge) {
        currentChallenge->Save();
    }
}

// The row's own `isWaiting` remembers that a wait was on. When the challenge itself no longer
// waits, `OnWaitEnd` runs once, since it clears the flag.
void ChallengeItem::OnFrame() {
    if (isWaiting && Challenge().IsWaiting()) {
        ShowTimeLeft();
    } else if (isWaiting) {
        OnWaitEnd(false, std::nullopt, 0);
    }
}

// Gives an error naming the row where a null pointer would otherwise be followed.
ChallengesStat& ChallengeItem::Challenge() const {
    if (!currentChallenge) {
        throw Error("The row '{}' shows no challenge", Owner()->name);
    }
    return *currentChallenge;
}

// Keeps a pointer to `data`, so the caller's object must outlive the row's use of it. `setActive`
// can only turn the row on; false leaves it as it was.
void ChallengeItem::Populate(ChallengesStat& data, bool unlocked, bool setActive) {
    currentChallenge = &data;
    // Loaded before anything is read, since the wait, the goal and the rewards below all come from
    // the saved state.
    data.Load();
    isWaiting = data.IsWaiting();
    lockPanel->SetActive(!unlocked);
    button->SetActive(unlocked && !isWaiting);
    ShowGoal();
    ShowRewards();
    ShowWait(isWaiting);
    // `AttemptChallenge` disables the row, and both it and `UnlockWithBerries` refuse to work
    // until it is enabled again.
    SetEnabled(true);
    if (isWaiting) {
        OnWaitBegin();
    } else if (!data.HasFinished) {
        OnWaitEnd(false, std::nullopt, 0);
    }
    if (setActive) {
        Owner()->SetActive(true);
    }
}

void ChallengeItem::ShowGoal() {
    const ChallengesStat& challenge = Challenge();
    nameTextLoc->SetCSVLineNo(challenge.NameLocID);
    // A score of -1 or less counts as none; 0 is a real one and is shown.
    bestTimeContainer->SetActive(challenge.BestScore > -1);
    bestTimeText->SetText(fmt::format("{}", challenge.BestScore));
    descriptionLoc->SetSubstituteStrings({std::to_string(challenge.Goals)}, false);
    descriptionLoc->SetCSVLineNo(challenge.Description);
    goalAmountText->SetNumber(challenge.Goals);
}

// `Rewards` and `RewardTypes` run in parallel, and the row needs an icon and a text for each
// reward. With 3 containers and 2 rewards, the third container is hidden.
void ChallengeItem::ShowRewards() {
    const ChallengesStat& challenge = Challenge();
    for (int i = 0; i < Count(rewardContainers); ++i) {
        rewardContainers[i]->SetActive(i < Count(challenge.Rewards));
    }
    for (int i = 0; i < Count(challenge.Rewards); ++i) {
        At(rewardIcons, i)->picture = At(currencyIcons, At(challenge.RewardTypes, i));
        At(rewardText, i)->SetNumber(challenge.Rewards[i]);
    }
}

void ChallengeItem::ShowWait(bool shown) {
    timerContainer->SetActive(shown);
    timerText->Owner()->SetActive(shown);
    unlockWithBerriesButton->SetActive(shown);
}

void ChallengeItem::ShowTimeLeft() {
    // Whole seconds only: with a wait of 600 and 42.7 seconds gone, 42 are taken off and 558 are
    // shown. `OnFrame` repeats this while waiting, so the price to skip is worked out anew along
    // with the time.
    const int waited = TruncateToInt((Device::Now() - Challenge().WaitTimeStart).TotalSeconds());
    timerText->SetText(TimeFormattedString(static_cast<float>(Challenge().WaitTime) - static_cast<float>(waited)));
    costToUnlockText->SetNumber(ChallengesStats::CostToUnlockWithBerries(Challenge()));
}

void ChallengeItem::OnWaitBegin() {
    Challenge().HasSentMissionAvailableEvent = false;
    ShowTimeLeft();
}

// `currency` is empty when the wait simply ran out, and then nothing is charged. `skipped` decides
// whether a new attempt starts at once or the start button comes back.
void ChallengeItem::OnWaitEnd(bool skipped, std::optional<Currency> currency, int amount) {
    ChallengesStat& challenge = Challenge();
    challenge.HasFinished = true;
    challenge.WaitTimeStart = {};
    challenge.WasLastWaitSkipped = currency.has_value();
    // Coin is also what is stored when nothing was paid, so this means something only together
    // with `WasLastWaitSkipped`.
    challenge.LastWaitSkippedCurrency = currency ? Currency::Berry : Currency::Coin;
    if (currency) {
        Inventory::SubtractCurrency(*currency, amount);
    }
    challenge.Save();
    // Must come before `AttemptChallenge` below, which sets it again for the new wait.
    isWaiting = false;
    challenge.readyToSendAnalyticsEvent = true;

    if (skipped) {
        AttemptChallenge();
    } else {
        ShowWait(false);
        button->SetActive(true);
    }
    if (!challenge.HasSentMissionAvailableEvent) {
        challenge.SendChallengeAvailableAnalyticEvent();
    }
    Log::Info(
        "<color=red> Challenge Analytics:</color> Sending challenge available analytic from ChallengeItem.OnWaitEnd\n"
        "skipped = {}\ncurrency = {}\namount = {}\n",
        TrueOrFalse(skipped), currency ? EnumName(*currency) : "NULL", amount);
}

void ChallengeItem::UnlockWithBerries() {
    // Once an attempt has begun the row is disabled, so another press during the delay before
    // loading charges nothing.
    if (!Enabled()) {
        return;
    }
    // Worked out before `OnWaitEnd` resets the start of the wait, and used for the check, the
    // report and the charge alike.
    const int price = ChallengesStats::CostToUnlockWithBerries(Challenge());
    if (Inventory::HasEnoughCurrency(Currency::Berry, price)) {
        SendTransactionEvent(Currency::Berry, price);
        OnWaitEnd(true, Currency::Berry, price);
        return;
    }
    // Asks only for what is lacking: at a price of 10 with 4 berries, 6.
    Inventory::CurrencyPopUp(
        Currency::Berry, price - Inventory::berrys, {}, [self = Ref(this)] { self->UnlockWithBerriesSuccessful(); }, {},
        PanelID::Store);
}

// The price is worked out again when the pop-up reports success, not carried over from the press.
void ChallengeItem::UnlockWithBerriesSuccessful() {
    OnWaitEnd(true, Currency::Berry, ChallengesStats::CostToUnlockWithBerries(Challenge()));
}

void ChallengeItem::UnlockWithRV() {
    Analytics::SendRVEvent(Analytics::RVEventType::rvWatched, Analytics::RVType::SkipChallengeWaitTime, 0);
}

void ChallengeItem::AttemptChallenge() {
    if (!Enabled()) {
        return;
    }
    ChallengesStat& challenge = Challenge();
    Purchasing::ReportButton(Analytics::ConvertToCamelCase(fmt::format("Challenges_Start_Challenge_{}_{}",
                                                                       challenge.Character, challenge.ChallengeNumber)),
                             Analytics::UIAction::SceneChange);
    // `value()` throws if there is no level for this `PathKitSet`. That happens before the attempt
    // is counted or the wait started.
    Global::CurrentLevelInfo = LevelsCSV::GetLevelInfo(challenge.PathKitSet).value();
    Global::startingCharacter = challenge.Character;
    // Points at the same record as the row, not at a copy, so the record has to stay alive for as
    // long as this is used.
    Global::CurrentChallengeInfo = &challenge;
    Global::ChallengeMode = true;
    Audio::Stop("Music_HUB");
    Audio::Play("Music_HUB_Sting");

    // The wait runs from the start of the attempt, not from its end. It is saved before the load,
    // so leaving early does not win it back.
    challenge.WaitTimeStart = Device::Now();
    ++challenge.Attempts;
    challenge.HasSentMissionAvailableEvent = false;
    challenge.HasFinished = false;
    challenge.Save();
    isWaiting = true;
    SetEnabled(false);
    // The attempt is spent by now, so the load must not end with this screen if the player leaves it.
    EnvironmentManager::instance->Start(
        LoadScene(Global::CurrentLevelInfo.enviromentName, challenge.Environment, Global::loadDelayTime));
}

// The name is taken by value because the sequence is suspended during the delay; a reference to
// the caller's string could be dangling by the time it is used.
Sequence ChallengeItem::LoadScene(std::string sceneName, KitArea area, float delay) {
    co_await Seconds(delay);
    Breadcrumb("Loading Game Scene");
    // Set before the load is asked for, so that it is in place when `LoadManager` starts.
    LoadManager::environmentToLoad = EnvironmentManager::AreaToBundleType(area);
    LoadManager::LoadScene(sceneName);
}
