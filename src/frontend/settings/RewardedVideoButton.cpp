/*
 * Asks at intervals whether a rewarded video is ready and shows the answer on the button and its
 * optional extras.
 */
#include "frontend/settings/RewardedVideoButton.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Button.h"
#include "services/publishing/PublishingServicesController.h"
#include "ui/framework/UINotifier.h"

void RewardedVideoButton::Describe(Schema<RewardedVideoButton>& schema) {
    schema.Field("checkFrequency", &RewardedVideoButton::checkFrequency)
        .Field("inactiveAnim", &RewardedVideoButton::inactiveAnim)
        .Field("toDisable", &RewardedVideoButton::toDisable);
}
REGISTER_TYPE(RewardedVideoButton);

void RewardedVideoButton::Poll() {
    const bool ready = PublishingServicesController::RvReady();
    // Every poll restarts the wait, including the one made on enabling.
    lastCheck = Time::RealNow();
    Get<Button>()->SetInteractable(ready);
    if (inactiveAnim) {
        inactiveAnim->SetBool("Inactive", !ready);
    }
    if (toDisable) {
        toDisable->SetActive(ready);
    }
}

void RewardedVideoButton::OnFrame() {
    if (Time::RealNow() - lastCheck > checkFrequency) {
        Poll();
        // Only timed polls refresh the notifiers; enabling the button does not.
        UINotifier::UpdateNotifiers();
    }
}
