#pragma once

#include <functional>

#include "engine/scene/Component.h"

class Label;
class Slider;

/// Loads the bundles, the data and the first real scene behind a bar that moves at a steady pace.
class UILoadingScreen final : public Component {
public:
    static void Describe(Schema<UILoadingScreen>& schema);

    /// Real times, for the timing lines of the log.
    static inline float loadStartTime = 0, sceneLoadStartTime = 0, abStartTime = 0;

private:
    void OnEnable() override;
    Sequence LoadAssets();
    Sequence LoadStartBundles();
    Sequence LoadGameData();
    Sequence LoadRemainingBundles();
    Sequence LoadNextScene();
    /// Moves the bar towards `cap` until `done`, then puts it there.
    Sequence AdvanceUntil(float cap, std::function<bool()> done);
    void SetLoadedAmount(float percent);

    static inline bool abTimeLogged = false;

    Ref<Slider> loadBar;
    Ref<Label> loadAmount;
    float loadedAmount = 0;
};
