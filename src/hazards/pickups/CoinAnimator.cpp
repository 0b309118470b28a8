/*
 * Keeps each enabled coin's split or merged art in step with the double-coins flag.
 */
#include "hazards/pickups/CoinAnimator.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "runner/character/Character.h"

REGISTER_TYPE(CoinAnimator);

void CoinAnimator::SetHasDoubleCoins() {
    for (const Ref<CoinAnimator> coin : instances) {
        coin->MatchDoubleCoins();
    }
}

void CoinAnimator::OnEnable() {
    instances.Add(this);
    split = false;
    After(Frames(2), [this] { MatchDoubleCoins(); });
}

void CoinAnimator::MatchDoubleCoins() {
    // Triggering only on a difference keeps a coin already split from being split again.
    if (split != Character::hasDoubleCoins) {
        split = Character::hasDoubleCoins;
        Get<Animator>()->SetTrigger(split ? "Split" : "Merge");
    }
}
