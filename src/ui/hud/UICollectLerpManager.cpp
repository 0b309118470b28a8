/*
 * Flies score and time numbers from a spot in the world to the HUD, and shows near-miss texts, all
 * from pools built once. A score travels with its text: `GetScoreIncrease` takes one through
 * `NextText`, `Launch` places it and `Fly` moves it, then hands the points to `ScoreText`.
 * Whenever a flight is cut short, `Settle` adds the points to the runner's score directly. Points
 * are zeroed as they are handed on, so each lot counts once.
 */
#include "ui/hud/UICollectLerpManager.h"

#include "engine/Engine.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Rect.h"
#include "engine/render/Camera.h"
#include "foundation/core/SavedAnimCurve.h"
#include "foundation/localisation/UILocLabelBase.h"
#include "frontend/settings/CurrencyBar.h"
#include "progression/missions/ChallengeRules.h"
#include "progression/missions/MissionManager.h"
#include "runner/camera/ChaseCam.h"
#include "runner/character/Character.h"
#include "ui/framework/CanvasAccessor.h"
#include "ui/hud/HUDObjectives.h"
#include "ui/hud/ScoreText.h"

void UICollectLerpManager::Describe(Schema<UICollectLerpManager>& schema) {
    schema.Field("textEndTransform", &UICollectLerpManager::textEndTransform)
        .Field("parentTransform", &UICollectLerpManager::parentTransform)
        .Field("textPrefab", &UICollectLerpManager::textPrefab)
        .Field("nearMissPrefab", &UICollectLerpManager::nearMissPrefab)
        .Field("coinSpeed", &UICollectLerpManager::coinSpeed)
        .Field("textSpeed", &UICollectLerpManager::textSpeed)
        .Field("textHoverSpeed", &UICollectLerpManager::textHoverSpeed)
        .Field("textHoverTime", &UICollectLerpManager::textHoverTime)
        .Field("randomTextHorizontalVelocity", &UICollectLerpManager::randomTextHorizontalVelocity)
        .Field("randomTextVerticalVelocity", &UICollectLerpManager::randomTextVerticalVelocity)
        .Field("arrivalDistance", &UICollectLerpManager::arrivalDistance)
        .Field("textPoolSize", &UICollectLerpManager::textPoolSize)
        .Field("textScaleCurve", &UICollectLerpManager::textScaleCurve)
        .Field("textHoverCurve", &UICollectLerpManager::textHoverCurve);
}
REGISTER_TYPE(UICollectLerpManager);

void UICollectLerpManager::OnCreate() {
    instance = this;
    const auto makeHidden = [this](Ref<Object> original) {
        const Ref<Object> copy = Instantiate(original, parentTransform);
        copy->SetActive(false);
        return copy;
    };
    // Both pools get the same size, which must be above 0 because the indices wrap by taking the
    // remainder.
    for (int i = 0; i < textPoolSize; ++i) {
        const Ref<Object> text = makeHidden(textPrefab);
        textPool.push_back(
            {text, text->GetInChildren<Label>(Search::All), text->GetInChildren<Image>(Search::All)->Owner()});
        textPool.back().icon->SetActive(false);

        const Ref<Object> nearMiss = makeHidden(nearMissPrefab);
        nearMissPool.push_back({nearMiss, nearMiss->GetInChildren<UILocLabelBase>(Search::All)});
    }
}

void UICollectLerpManager::GetScoreIncrease(int value, Ref<Object> target) {
    FlyingText& text = NextText(fmt::format("+{}", value));
    // Set after `NextText`, which has just settled whatever this text still carried. Until the
    // text lands, these points are not yet in the runner's score.
    text.pendingScore = value;
    Launch(text, target, textSpeed);
}

void UICollectLerpManager::GetTimeIncrease(int value, Ref<Object> target) {
    // The value is expected to be negative: -5 is turned to 5 and reads "-5s".
    FlyingText& text = NextText(fmt::format("-{}s", -value));
    // The time counts at once, not on arrival, so this text carries no pending score and its
    // flight is only for show.
    MissionManager::instance->UpdateChallengeMission(static_cast<float>(value));
    HUDObjectives::instance->PulseObjective();
    // Must come after `NextText`, which switches the icon off.
    text.icon->SetActive(ChallengeRules::CurrentType() == ChallengeType::TimeTrial);
    Launch(text, target, coinSpeed);
}

void UICollectLerpManager::ShowNearMiss(Ref<Object> /*target*/) {
    currentNearMissIndex = (currentNearMissIndex + 1) % Count(nearMissPool);
    const NearMissText& text = nearMissPool[currentNearMissIndex];
    text.label->SetCSVLineNo(LocIDs::Combo_Near_Miss);
    text.object->SetActive(true);
}

void UICollectLerpManager::CollectCoin(int /*value*/, bool /*isFromExplodingBigCoin*/) {
    if (CurrencyBar::instance) {
        CurrencyBar::instance->OnCoinReachedText(1);
    }
}

void UICollectLerpManager::OnGamePaused() {
    // Flights run on real time and would go on moving during the pause, so they are ended here and
    // their points added at once.
    for (FlyingText& text : textPool) {
        Settle(text);
    }
    // Points that have arrived may still be waiting for the label's pulse.
    if (ScoreText::instance) {
        ScoreText::instance->AddToScore();
    }
    for (const NearMissText& text : nearMissPool) {
        text.object->SetActive(false);
    }
}

UICollectLerpManager::FlyingText& UICollectLerpManager::NextText(const std::string& shown) {
    // The texts are used in a ring: with a pool of 3, index 2 is followed by 0. The one taken is
    // the oldest, and if it is still flying, settling it saves its points before the label is
    // overwritten.
    currentTextIndex = (currentTextIndex + 1) % Count(textPool);
    FlyingText& text = textPool[currentTextIndex];
    Settle(text);
    text.label->SetText(shown);
    return text;
}

// Puts a text back to rest from any state. Calling it again is harmless to the score, as the
// points are cleared when they are added.
void UICollectLerpManager::Settle(FlyingText& text) {
    text.flight.Stop();
    text.object->SetActive(false);
    text.icon->SetActive(false);
    if (text.pendingScore != 0) {
        Character::AddToScore(std::exchange(text.pendingScore, 0));
    }
}

void UICollectLerpManager::Launch(FlyingText& text, Ref<Object> target, float speed) {
    // With the HUD off there is nowhere to fly, so the points are added without a flight.
    if (!Owner()->ActiveInScene()) {
        Settle(text);
        return;
    }
    // The target goes from world to viewport, then to a point in the canvas's area, and from there
    // to the canvas's world position. A target in the middle of the view (0.5, 0.5) starts at the
    // middle of the canvas.
    const Vec2 onScreen = ChaseCam::instance->cam->WorldToViewport(target->Position());
    const Ref<Rect> canvas = CanvasAccessor::instance;
    const Vec2 start = canvas->Owner()->ToWorld(Vec3(canvas->LocalArea().At(onScreen), 0));
    // Relies on `currentTextIndex` still naming the text that `NextText` returned, so no other
    // text may be taken in between.
    text.flight = Start(Fly(currentTextIndex, start, speed));
}

Sequence UICollectLerpManager::Fly(int index, Vec2 position, float speed) {
    // Each frame the velocity moves a tenth of the way to the wanted one: from 0 towards 100 it
    // goes to 10, then 19. This bends the path into a curve.
    constexpr float steering = 0.1f;
    const Ref<Object> object = textPool[index].object;
    const Vec2 end = textEndTransform->Position();
    Vec2 velocity;
    velocity.x = Random::Float(0.5f, 1) * randomTextHorizontalVelocity;
    // About half of the texts set off to the left, which keeps numbers launched together apart.
    velocity.x *= Random::Float() > 0.5f ? -1.0f : 1.0f;
    velocity.y = Random::Float(0, randomTextVerticalVelocity);

    // While the world's clock stands still (a perk's close-up), the camera swings round to face the runner and
    // a hovering number would sit on their face; there is nothing to point at, so it flies off at once.
    const float hoverTime = Time::Scale() == 0 ? 0.0f : textHoverTime;
    object->SetActive(true);
    // Squared lengths are compared, which spares a square root: an arrival distance of 5 ends the
    // flight at 25 or less. A text that starts within that distance lands at once, without a frame
    // of flight.
    for (float age = 0; SqrLength(end - position) > arrivalDistance * arrivalDistance;) {
        age += Time::RealDelta();
        position += velocity * Time::RealDelta();
        const bool hovering = age < hoverTime;
        velocity = Lerp(velocity, Normalised(end - position) * (hovering ? textHoverSpeed : speed), steering);
        if (hovering) {
            // During the hover the curve alone sets the vertical speed, while the sideways speed
            // is still steered towards the end point.
            velocity.y = textHoverCurve->Evaluate(age);
        }
        // The path is flat; depth is taken from this manager's own object.
        object->SetPosition(Vec3(position, Owner()->Position().z));
        object->SetLocalScale(Vec3(textScaleCurve->Evaluate(age)));
        co_await NextFrame();
    }

    FlyingText& text = textPool[index];
    // On arrival the points go to the score label, which adds them on its pulse. They are cleared
    // here so that `Settle` below doesn't add them too; without a label they stay, and `Settle`
    // adds them.
    if (text.pendingScore != 0 && ScoreText::instance) {
        ScoreText::instance->PopScore(std::exchange(text.pendingScore, 0));
    }
    Settle(text);
}
