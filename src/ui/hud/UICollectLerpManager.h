#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

class Label;
class SavedAnimCurve;
class UILocLabelBase;

/// Flies awarded points and seconds from where they were won to the HUD, in real time.
class UICollectLerpManager final : public Component {
public:
    static inline Ref<UICollectLerpManager> instance;

    static void Describe(Schema<UICollectLerpManager>& schema);

    /// The points count when they arrive.
    void GetScoreIncrease(int value, Ref<Object> target);
    /// `value` is minus the seconds taken off the clock, and counts at once.
    void GetTimeIncrease(int value, Ref<Object> target);
    void ShowNearMiss(Ref<Object> target);
    void CollectCoin(int value, bool isFromExplodingBigCoin);
    /// Credits at once all points that are still on their way.
    void OnGamePaused();

private:
    struct FlyingText {
        Ref<Object> object;
        Ref<Label> label;
        Ref<Object> icon;
        int pendingScore = 0;
        SequenceHandle flight{};
    };

    struct NearMissText {
        Ref<Object> object;
        Ref<UILocLabelBase> label;
    };

    void OnCreate() override;

    FlyingText& NextText(const std::string& shown);
    static void Settle(FlyingText& text);
    void Launch(FlyingText& text, Ref<Object> target, float speed);
    Sequence Fly(int index, Vec2 position, float speed);

    Ref<Object> textEndTransform;
    Ref<Object> parentTransform;
    Ref<Object> textPrefab;
    Ref<Object> nearMissPrefab;
    float coinSpeed = 175.0f;  ///< Of a time text, in canvas units a second like the others.
    float textSpeed = 175.0f;
    float textHoverSpeed = 30.0f;
    float textHoverTime = 1.0f;
    float randomTextHorizontalVelocity = 100.0f;
    float randomTextVerticalVelocity = 100.0f;
    float arrivalDistance = 7.5f;
    int textPoolSize = 20;
    Ref<SavedAnimCurve> textScaleCurve;
    Ref<SavedAnimCurve> textHoverCurve;  ///< Upward speed, by seconds of hovering.

    std::vector<FlyingText> textPool;
    std::vector<NearMissText> nearMissPool;
    int currentTextIndex = 0;
    int currentNearMissIndex = 0;
};
