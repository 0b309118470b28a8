#pragma once

#include "engine/scene/Component.h"

class Button;

/// Holds time still while it is on. In a challenge it offers a retry for a video.
class PausePanel final : public Component {
public:
    static void Describe(Schema<PausePanel>& schema);

    void Retry();

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void RetryRVComplete(bool success);

    Ref<Object> quitButton;
    Ref<Button> retryRVButton;
    Ref<Object> retryRVAvailableContainer;
    Ref<Object> retryRVUnavailableContainer;
};

/// Lets a button pause a run that is still alive.
class PauseButton final : public Component {
public:
    static void Describe(Schema<PauseButton>& schema);

    static bool RunnerIsAlive();

    void Pause();
};

/// Covers the opening of a run, then hands over to the HUD.
class Pregame final : public Component {
public:
    static void Describe(Schema<Pregame>& schema);

private:
    void OnEnable() override;

    Sequence HandOver();

    float duration = 2.0f;  ///< Game seconds.

    bool handedOver = false;
};
