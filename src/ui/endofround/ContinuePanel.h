#pragma once

#include "engine/scene/Component.h"

class Animator;
class BerryCount;
class Image;
class Label;
class SuperButton;

/// Offers a revive after a crash, for berries or a video, until its countdown runs out.
class ContinuePanel final : public Component {
public:
    static inline Ref<ContinuePanel> instance;

    static void Describe(Schema<ContinuePanel>& schema);

    /// Pays with berries when `bought`, else with a video.
    void Continue(bool bought);
    void DontContinue();
    void StopTimer();
    void ContinueAdFinished(bool successful);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;

    int Price() const;
    void RestartCountdown();
    /// Written as the panel opens too, so that its first frame shows this offer's time and not the last one's.
    void ShowCountdown(float secondsLeft);
    void OfferBerries();
    void Confirmation();
    void AbandonPurchase();
    void ContinueSuccessful();
    Sequence WaitForPurchase();
    Sequence WaitForConfirmation();

    Ref<SuperButton> continueEnabledButton;
    float continuePanelDuration = 5.0f;  ///< Game seconds.
    Ref<Label> countdownText;
    Ref<Image> countdownFill;
    Ref<Label> buyButtonText;
    Ref<Object> buyButton;
    Ref<Animator> gemAnimator;
    Ref<BerryCount> berryCount;

    float countdownStartTime = 0.0f;
    bool countdownFinished = false;  ///< Halted or over.
    float remainingTime = 0.0f;
    int timesRevived = 0;
    int cost = 0;
    int rvRespawnsAllowed = -1;  ///< -1 sets no limit.
    int rvRespawns = 0;
    std::optional<SequenceHandle> confirmation;  ///< Set from the purchase press until the next offer.
    std::optional<SequenceHandle> buyContinue;
};
