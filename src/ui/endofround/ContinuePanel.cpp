/*
 * Runs the offer to revive the runner. Opening it quiets the sound, works out the price and starts
 * a countdown, which is redrawn each frame until it falls below zero and the run ends. A press
 * pays with berries, opens a berry purchase or asks for a video; success halts the timer, revives
 * the runner and closes the panel. Two stored waits, confirmation and buyContinue, follow the
 * purchase popups and restart the countdown once these have closed.
 */
#include "ui/endofround/ContinuePanel.h"

#include <algorithm>
#include "devtools/debug/DebugAutoTestButton.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/platform/Device.h"
#include "foundation/data/Variables.h"
#include "progression/economy/Inventory.h"
#include "runner/character/Character.h"
#include "runner/run/GameLogic.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/publishing/PublishingServices.h"
#include "services/publishing/PublishingServicesController.h"
#include "ui/feedback/UseSavedAudio.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/PopupMessageBase.h"
#include "ui/framework/SuperButton.h"
#include "ui/hud/Counters.h"
#include "ui/hud/UICollectLerpManager.h"

namespace {

using RVEventType = AnalyticsManager::RVEventType;

constexpr char tickingSound[] = "SFX_Continue_Ticking";

void ReportVideo(RVEventType event, bool available) {
    AnalyticsManager::SendRVEvent(event, AnalyticsManager::RVType::Continue, available ? 1 : 0);
}

void ReportBerryRevive(int cost) {
    AnalyticsManager::reviveCost = cost;
    ++AnalyticsManager::hardCurrencyRevives;
    const auto noMoney = AnalyticsManager::CreateRealCurrencyData(AnalyticsManager::localCurrency, std::nullopt);
    AnalyticsManager::SendTransactionEvent(
        "continue_screen", "Continue", "buy_revive", AnalyticsManager::TransactionType::TRADE, "use",
        AnalyticsManager::CreateProduct({AnalyticsManager::CreateItemData(1, "revive", "revive")}, noMoney, {}),
        AnalyticsManager::CreateProduct({}, noMoney,
                                        {AnalyticsManager::CreateVirtualCurrencyData(Currency::Berry, cost)}));
}

// The popup may not be open yet when this starts. Waiting for it to close without first waiting
// for it to open would end at once.
Sequence UntilPopupHasCome(PopupIDs layout) {
    const auto isOpen = [layout] { return PanelManager::Instance->popupController->PopupActive(layout); };
    co_await Until(isOpen);
    co_await While(isOpen);
}

// Other methods test these optionals to learn how far a purchase has come, so a stopped wait must
// be emptied as well.
void StopAndForget(std::optional<SequenceHandle>& wait) {
    if (wait) {
        std::exchange(wait, {})->Stop();
    }
}

}  // namespace

void ContinuePanel::Describe(Schema<ContinuePanel>& schema) {
    schema.Field("continueEnabledButton", &ContinuePanel::continueEnabledButton)
        .Field("continuePanelDuration", &ContinuePanel::continuePanelDuration)
        .Field("countdownText", &ContinuePanel::countdownText)
        .Field("countdownFill", &ContinuePanel::countdownFill)
        .Field("buyButtonText", &ContinuePanel::buyButtonText)
        .Field("buyButton", &ContinuePanel::buyButton)
        .Field("gemAnimator", &ContinuePanel::gemAnimator)
        .Field("berryCount", &ContinuePanel::berryCount)
        .Method("Continue", &ContinuePanel::Continue)
        .Method("DontContinue", &ContinuePanel::DontContinue)
        .Method("StopTimer", &ContinuePanel::StopTimer);
}
REGISTER_TYPE(ContinuePanel);

void ContinuePanel::OnCreate() {
    instance = this;
}

void ContinuePanel::OnEnable() {
    constexpr float hushedVolume = 0.01f;
    // A wait left from the last offer could otherwise restart this offer's countdown when its
    // popup closes.
    StopAndForget(confirmation);
    StopAndForget(buyContinue);
    Audio::StopCategory("Music");
    UseSavedAudio::SetLoopedSoundsVolume(hushedVolume);
    UICollectLerpManager::instance->OnGamePaused();

    RestartCountdown();
    ShowCountdown(continuePanelDuration);
    cost = Price();
    buyButton->SetActive(true);
    buyButtonText->SetNumber(cost);
    if (rvRespawnsAllowed != -1 && rvRespawns >= rvRespawnsAllowed) {
        continueEnabledButton->Owner()->SetActive(false);
    }
    if (DebugAutoTestButton::autoTest) {
        constexpr float secondsOnScreen = 0.2f;
        ContinueAdFinished(true);
        After(Seconds(secondsOnScreen), [] { PanelManager::Instance->DisableScreen(PanelID::Continue); });
    }
    ReportVideo(RVEventType::rvAvailable, continueEnabledButton->Interactable());
    gemAnimator->SetTrigger("Idle");
}

void ContinuePanel::OnDisable() {
    UseSavedAudio::SetLoopedSoundsVolume(1);
}

// The price doubles with each revive up to a set maximum: a base of 2 after three revives gives 2
// << 3 = 16. The shift is done in 64 bits and stops at 27 places, so even the largest int base
// needs no more than 58 bits and cannot overflow.
int ContinuePanel::Price() const {
    constexpr int maxDoublings = 27;
    const int64_t doubled = int64_t{Variables::GetInt("CostForRespawn")} << std::min(timesRevived, maxDoublings);
    return static_cast<int>(std::min<int64_t>(doubled, Variables::GetInt("MaxReviveBerryCost")));
}

void ContinuePanel::OnFrame() {
    if (countdownFinished) {
        return;
    }
    Audio::Play(tickingSound);
    // The time left is worked out from the start time, not counted down, so other methods move the
    // countdown by changing countdownStartTime.
    ShowCountdown(continuePanelDuration - (Time::Now() - countdownStartTime));
    if (remainingTime < 0) {
        DontContinue();
    }
}

void ContinuePanel::ShowCountdown(float secondsLeft) {
    remainingTime = secondsLeft;
    // Rounded up, so 4.2 seconds left reads 5, and 0 appears only when the time has run out.
    countdownText->SetNumber(CeilToInt(remainingTime));
    countdownFill->fillAmount = remainingTime / continuePanelDuration;
}

void ContinuePanel::OnApplicationFocus(bool focused) {
    if (!confirmation || buyContinue) {
        return;
    }
    if (focused) {
        // Shifts the start so that the count goes on from the time last shown: with 3 of 5 seconds
        // left, it becomes two seconds ago.
        countdownStartTime = Time::Now() - (continuePanelDuration - remainingTime);
    }
    countdownFinished = !focused;
}

void ContinuePanel::RestartCountdown() {
    countdownStartTime = Time::Now();
    countdownFinished = false;
}

// The flag has to be set along with stopping the sound, since OnFrame plays the ticking again on
// each frame that finds it unset.
void ContinuePanel::StopTimer() {
    countdownStartTime = Time::Now();
    countdownFinished = true;
    Audio::Stop(tickingSound);
}

void ContinuePanel::Continue(bool bought) {
    if (!bought) {
        Breadcrumb("Revive with RV");
        PublishingServicesController::OnRvButtonPress(
            PublishingServicesController::AnswerTo(Ref(this), &ContinuePanel::ContinueAdFinished));
        return;
    }
    Breadcrumb("Revive With Berries");
    if (Inventory::HasEnoughCurrency(Currency::Berry, cost)) {
        Inventory::SubtractCurrency(Currency::Berry, cost);
        ReportBerryRevive(cost);
        ContinueSuccessful();
    } else if (Device::facts.networkReachable) {
        OfferBerries();
    } else {
        PopupInfo popup = PopupInfo::NoConnection();
        // Dismissing or accepting the popup has the same effect: the countdown starts again from
        // its full length.
        popup.cancelCallback = [self = Ref(this)] { self->AbandonPurchase(); };
        popup.confirmCallback = {popup.cancelCallback};
        PanelManager::Instance->popupController->PopupOrQueue(std::move(popup));
    }
}

void ContinuePanel::ContinueAdFinished(bool successful) {
    PanelManager::Instance->popupController->PopupCancelled();
    // A video that fails ends the run instead of going back to the offer.
    if (!successful) {
        ReportVideo(RVEventType::rvImpression, true);
        DontContinue();
        return;
    }
    ++AnalyticsManager::rvRevives;
    // Counts towards the limit that OnEnable checks before showing the video button.
    ++rvRespawns;
    ReportVideo(RVEventType::rvWatched, PublishingServicesController::RvReady());
    ContinueSuccessful();
}

// The popup asks for the shortfall only: at a price of 8 with 3 berries held, it is for 5. The
// full price is taken when the player goes on to revive.
void ContinuePanel::OfferBerries() {
    const Ref self(this);
    const auto payAndRevive = [self] {
        Inventory::SubtractCurrency(Currency::Berry, self->cost);
        self->ContinueSuccessful();
    };
    // Emptied before the popup opens, so that WaitForPurchase can tell whether a purchase was
    // begun on this offer.
    StopAndForget(confirmation);
    Inventory::CurrencyPopUp(
        Currency::Berry, cost - Inventory::berrys, [self] { self->Confirmation(); }, payAndRevive,
        [self] { self->AbandonPurchase(); }, PanelID::None);
    buyContinue = Start(WaitForPurchase());
}

Sequence ContinuePanel::WaitForPurchase() {
    co_await UntilPopupHasCome(PopupIDs::Berries);
    // With no purchase begun, closing the popup resumes the offer here. Otherwise
    // WaitForConfirmation restarts the countdown, after the success popup has closed.
    if (!confirmation) {
        RestartCountdown();
    }
}

void ContinuePanel::Confirmation() {
    countdownFinished = true;
    confirmation = Start(WaitForConfirmation());
}

Sequence ContinuePanel::WaitForConfirmation() {
    co_await UntilPopupHasCome(PopupIDs::PurchaseSuccessful);
    RestartCountdown();
    berryCount->UpdateBerrys();
}

void ContinuePanel::AbandonPurchase() {
    RestartCountdown();
    Inventory::ClearPurchases();
}

void ContinuePanel::ContinueSuccessful() {
    StopTimer();
    Character::playerInstance->Revive();
    // Videos come through here too, so a revive by video also doubles the next price in berries.
    ++timesRevived;
    PanelManager::Instance->DisableScreenInstant(PanelID::Continue);
}

void ContinuePanel::DontContinue() {
    // Comes first because remainingTime stays below zero: with the countdown still running, the
    // next frame would end the run a second time.
    StopTimer();
    Breadcrumb("Open EOR");
    PublishingServicesController::OnInterstitialButtonPress(InterstitialLocation::Fail);
    GameLogic::instance->OnGameFinishedNoContinue();
}
