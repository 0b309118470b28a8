#pragma once

#include "engine/scene/Component.h"

/// Loads all tables and progress once, and saves progress when the game loses focus or quits.
class GameDataManager final : public Component {
public:
    /// Starts the paced load, for the loading screen.
    void Init();
    /// Loads everything now, unless it is loaded already.
    void CheckIfLoaded();

    static inline Ref<GameDataManager> instance;

    bool dataLoaded = false;
    bool abTestInit = false;  ///< The A/B-test group has arrived.

private:
    void OnCreate() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override { SaveProgress(); }
    Sequence LoadPaced();
    void SaveProgress() const;

    float finishedSteps = 0;
};
