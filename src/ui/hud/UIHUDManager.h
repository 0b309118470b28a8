#pragma once

#include "engine/scene/Component.h"

/// Chooses between the HUD of an ordinary run and that of a challenge.
class UIHUDManager final : public Component {
public:
    static inline Ref<UIHUDManager> instance;

    static void Describe(Schema<UIHUDManager>& schema);

    /// Celebrates a beaten high score, once each time the HUD comes on.
    void EnableHighScore();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    Ref<Object> topContainer;
    Ref<Object> missionTracking;
    Ref<Object> challengeContent;
    Ref<Object> highscorePopUp;
    Ref<Object> challengeOverlay;

    bool highScoreEnabled = false;
};
