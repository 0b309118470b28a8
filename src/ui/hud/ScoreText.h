#pragma once

#include "engine/scene/Component.h"

class Animator;
class Label;

/// The score label. Points that fly to it count when it pulses.
class ScoreText final : public Component {
public:
    static inline Ref<ScoreText> instance;

    static void Describe(Schema<ScoreText>& schema);

    void PopScore(int points);
    /// Raised by the pulse clip.
    void AddToScore();

private:
    void OnCreate() override;
    void OnEnable() override;

    Sequence FollowScore();

    Ref<Animator> anim;
    Ref<Label> text;
    int currentScore = -1;
    int highScore = 0;
    int nextToAdd = 0;
};
