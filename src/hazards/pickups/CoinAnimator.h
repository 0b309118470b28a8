#pragma once

#include "engine/core/Registry.h"
#include "engine/scene/Component.h"

/// Splits a coin's art in two while double coins run.
class CoinAnimator final : public Component {
public:
    static inline Registry<CoinAnimator> instances;

    static void SetHasDoubleCoins();

private:
    void OnEnable() override;
    void OnDisable() override { instances.Remove(this); }
    void MatchDoubleCoins();

    bool split = false;
};
