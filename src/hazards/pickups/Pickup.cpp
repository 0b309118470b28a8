/*
 * Takes a pickup from being laid to being taken. Enabling arms and counts it; the runner's touch,
 * a finished magnet pull or the instant flag then leads to OnCollected, which pays the reward,
 * emits effects and switches the object off, at once or after a short pop. Switching off runs
 * OnDisable, which pools or destroys the object unless it is a minigame coin. The collectable flag
 * lets one enabling pay out once, and stays false while a thrown pickup is in the air. The static
 * registry holds the enabled pickups, so that taking one can clear others.
 */
#include "hazards/pickups/Pickup.h"

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "foundation/core/Global.h"
#include "foundation/core/SavedAnimCurve.h"
#include "frontend/settings/CurrencyBar.h"
#include "progression/economy/Inventory.h"
#include "progression/missions/MissionManager.h"
#include "runner/camera/ChaseCam.h"
#include "runner/character/Character.h"
#include "runner/character/CharacterAnim.h"
#include "runner/run/GameLogic.h"
#include "services/analytics/AnalyticsManager.h"
#include "track/pools/ObstacleManager.h"
#include "track/world/FXMaster.h"
#include "track/world/LowEndDevice.h"
#include "track/world/MotionScripts.h"
#include "ui/feedback/Haptics.h"
#include "ui/hud/UICollectLerpManager.h"

namespace {

using enum PickupType;

bool IsPerk(PickupType type) {
    return type == PickupType::Boomerang || type == Geometry || type == Nunchaku || type == AnimalRide;
}

bool IsBooster(PickupType type) {
    return type == Shield || type == Magnet || type == DoubleCoins;
}

bool IsCurrency(PickupType type) {
    return type == Coin || type == Gem;
}

void Achieve(Achievements achievement, int amount) {
    MissionManager::instance->AddObjectiveProgress(achievement, amount, PanelID::HUD, false);
}

// The counter comes in by reference, so the four perks can share one tally while each booster
// keeps its own.
void ReportPowerUp(Achievements achievement, MileStone milestone, int& counter) {
    Achieve(achievement, 1);
    MissionManager::instance->AddObjectiveProgress(milestone, 1);
    ++counter;
    Haptics::Play(Haptics::Kind::Success);
}

// Empty when no ground lies within reach straight below; the callers treat that as no shadow, not
// landed, or free to rotate.
std::optional<RayHit> GroundUnder(const Object& object, float reach) {
    return Physics::Raycast(object.Position(), Axis::down, reach, Global::groundLayerMask);
}

}  // namespace

void Pickup::Describe(Schema<Pickup>& schema) {
    schema.Field("pickupType", &Pickup::pickupType)
        .Field("value", &Pickup::value)
        .Field("renderer", &Pickup::renderer)
        .Field("faceCamera", &Pickup::faceCamera)
        .Field("instantPickup", &Pickup::instantPickup)
        .Field("bounceZForce", &Pickup::bounceZForce)
        .Field("bounceYForce", &Pickup::bounceYForce)
        .Field("bounceGravity", &Pickup::bounceGravity)
        .Field("bounceRaycastDist", &Pickup::bounceRaycastDist)
        .Field("magnetSpeed", &Pickup::magnetSpeed)
        .Field("lerpCutoff", &Pickup::lerpCutoff)
        .Field("shadow", &Pickup::shadow)
        .Field("shadowMaxDist", &Pickup::shadowMaxDist)
        .Field("maxTimeBetweenCoinPickupsForAudioPitch", &Pickup::maxTimeBetweenCoinPickupsForAudioPitch)
        .SoundField("pickupSound", &Pickup::pickupSound)
        .SoundField("pickupSoundDouble", &Pickup::pickupSoundDouble)
        .Field("coinMeshTransform", &Pickup::coinMeshTransform)
        .Field("popSpeed", &Pickup::popSpeed)
        .Field("popFrames", &Pickup::popFrames)
        .Field("popsOnCollect", &Pickup::popsOnCollect)
        .Field("fxTypes", &Pickup::fxTypes)
        .Field("givesCharacterFresnel", &Pickup::givesCharacterFresnel)
        .Field("fresnelColour", &Pickup::fresnelColour)
        .Field("speedMultiplier", &Pickup::speedMultiplier)
        .Field("speedDuration", &Pickup::speedDuration)
        .Field("onPickupFoVPulse", &Pickup::onPickupFoVPulse)
        .Field("objectiveToProgress", &Pickup::objectiveToProgress)
        .Field("minigameCoin", &Pickup::minigameCoin)
        .Field("minigameColliderScale", &Pickup::minigameColliderScale);
    schema.Method("PlayBounceSpawn", &Pickup::PlayBounceSpawn).Method("MinigameReset", &Pickup::MinigameReset);
}

REGISTER_TYPE(Pickup);

// Without this call the index stays at -1, and OnDisable destroys the object instead of pooling
// it.
void Pickup::Initialise(int newPickupIndex, bool newIsInPickupPool) {
    pickupIndex = newPickupIndex;
    isInPickupPool = newIsInPickupPool;
}

void Pickup::OnCreate() {
    // Kept so that FaceCamera can replace the heading alone and leave the laid pitch and roll.
    eulers = Owner()->Euler();
    // The time is stamped when a booster is created, whether or not the runner ever takes it.
    if (IsBooster(pickupType) && ObstacleManager::instance) {
        ObstacleManager::instance->lastPickupCollectTime = Time::Now();
    }
    if (minigameCoin) {
        const Ref<BoxCollider> box = Get<BoxCollider>();
        // Done at creation and not on enabling, since each MinigameReset would otherwise enlarge
        // the box again.
        box->SetSize(box->Size() * minigameColliderScale);
    }
}

void Pickup::OnEnable() {
    if (coinMeshTransform) {
        coinMeshTransform->SetLocalPosition({});
    }
    if (shadow) {
        // Whoever lays a pickup puts it in its place after switching it on.
        After(NextFrame(), [this] { PlaceShadow(); });
    }
    if (faceCamera) {
        Start(FaceCamera());
    }
    initialLocalPos = Owner()->LocalPosition();
    pickups.Add(this);

    // A perk laid while the runner has one is switched off before it is counted as shown. It is
    // already registered by then, and OnDisable takes it out again.
    if (IsPerk(pickupType) && Character::HasAnyPerk()) {
        Owner()->SetActive(false);
        return;
    }
    CountShown();
    // Arms the pickup again after reuse, because OnCollected leaves the flag false. It must come
    // before the instant collection below, which would otherwise be refused.
    collectable = true;
    if (instantPickup) {
        OnCollected();
    }
}

void Pickup::OnDisable() {
    pickups.Remove(this);
    // A minigame coin stays where it is, switched off, so that MinigameReset can bring it back.
    if (minigameCoin) {
        return;
    }
    if (pickupIndex < 0) {
        Owner()->Destroy();
    } else if (ObstacleManager::instance) {
        ObstacleManager::instance->AddToPool(pickupIndex, Owner(), isInPickupPool, false);
    }
}

void Pickup::PlaceShadow() {
    constexpr int lowestQualityWithShadows = 1;
    constexpr float lift = 0.03f;
    // A higher level means lower quality here: levels up to 1 keep the shadow, and from 2 on it is
    // destroyed rather than hidden.
    if (LowEndDevice::currentQualityLevel > lowestQualityWithShadows) {
        shadow->Destroy();
        return;
    }
    const auto ground = GroundUnder(*Owner(), shadowMaxDist);
    shadow->SetActive(ground.has_value());
    if (ground) {
        shadow->SetPosition(ground->point + Axis::up * lift);
    }
}

Sequence Pickup::FaceCamera() {
    while (true) {
        // Read anew each frame, so the pickup keeps turning with the camera.
        eulers.y = ChaseCam::instance->currentEulers.y;
        Owner()->SetEuler(eulers);
        co_await NextFrame();
    }
}

void Pickup::CountShown() const {
    switch (pickupType) {
        case Coin: ++(value > 1 ? AnalyticsManager::coinBagsShown : AnalyticsManager::softCurrencyShown); break;
        case Gem: ++AnalyticsManager::hardCurrencyShown; break;
        case VehiclePart: ++AnalyticsManager::vehiclePartsShown; break;
        case Shield: ++AnalyticsManager::shieldShown; break;
        case Magnet: ++AnalyticsManager::magnetsShown; break;
        case DoubleCoins: ++AnalyticsManager::doubleCoinsShown; break;
        // Perks share one counter; kinds without a counter add 0.
        default: AnalyticsManager::characterPerkShown += IsPerk(pickupType) ? 1 : 0; break;
    }
}

void Pickup::OnCollected() {
    // The runner's touch and the end of a magnet pull can both arrive for one pickup; the first
    // clears the flag and the second stops here.
    if (!std::exchange(collectable, false)) {
        return;
    }
    // A touch can come in the middle of a pull, which would otherwise go on setting the position
    // while Pop moves the object.
    pull.Stop();
    if (onPickupFoVPulse) {
        ChaseCam::instance->PopFOV(onPickupFoVPulse);
    }
    GiveReward();
    EmitCollectEffects();

    if (pickupType == VehiclePart || !popsOnCollect) {
        Owner()->SetActive(false);
    } else {
        Start(Pop());
    }
    // The collected pickup is still registered unless it was switched off above, and it matches
    // its own rule, so this call switches it off along with the others. Coins and gems skip the
    // call and play their pop to the end.
    if (!IsCurrency(pickupType) && pickupType != VehiclePart && pickupType != Score && pickupType != Ring) {
        ClearPickups(pickupType);
    }
    if (givesCharacterFresnel) {
        Character::playerInstance->ActivateFresnel(fresnelColour);
    }
}

void Pickup::GiveReward() {
    Character& runner = *Character::playerInstance;
    switch (pickupType) {
        case Coin: GiveCoins(); break;
        case Ring: GiveRing(); break;
        case Gem:
            Inventory::AddGemsInGame(value);
            ++AnalyticsManager::hardCurrencyCollected;
            // The bar may be absent during a run; the gems are already in the inventory by then.
            if (CurrencyBar::instance) {
                CurrencyBar::instance->GemUpdate();
            }
            Audio::Play("Pickup_GreenGem_Get");
            break;
        case VehiclePart:
            runner.PickUpVehiclePart();
            Audio::Play("Pickup_VehiclePart_Get");
            Achieve(Achievements::CollectVehicle, 1);
            ++AnalyticsManager::vehiclePartsCollected;
            Haptics::Play(Haptics::Kind::Success);
            break;
        case PickupType::Boomerang:
            runner.PickUpBoomerang();
            ReportPowerUp(Achievements::DravikAbility, MileStone::PickupDravik,
                          AnalyticsManager::characterPerkCollected);
            break;
        case Nunchaku:
            runner.ActivateNunchaku();
            ReportPowerUp(Achievements::ZennaAbility, MileStone::PickupZenna, AnalyticsManager::characterPerkCollected);
            break;
        case AnimalRide:
            runner.GetAnimalPickup();
            ReportPowerUp(Achievements::TobbelAbility, MileStone::PickupTobbel,
                          AnalyticsManager::characterPerkCollected);
            break;
        case Geometry:
            runner.ActivateGeometry();
            ReportPowerUp(Achievements::IlvaneAbility, MileStone::PickupIlvane,
                          AnalyticsManager::characterPerkCollected);
            break;
        case Shield:
            runner.AddShield();
            ReportPowerUp(Achievements::CollectBoosters, MileStone::PickupShield, AnalyticsManager::shieldCollected);
            break;
        case Magnet:
            runner.AddMagnet();
            ReportPowerUp(Achievements::CollectBoosters, MileStone::PickupMagnet, AnalyticsManager::magnetsCollected);
            break;
        case DoubleCoins:
            runner.AddDoubleCoins();
            ReportPowerUp(Achievements::CollectBoosters, MileStone::PickupDoubleCoin,
                          AnalyticsManager::doubleCoinsCollected);
            break;
        // Here value is the amount of progress, not a sum of money.
        case Objective: MissionManager::instance->AddObjectiveProgress(objectiveToProgress, value); break;
        case SpeedBoost: runner.GetSpeedPickup(speedMultiplier, speedDuration); break;
        case Score:
            UICollectLerpManager::instance->GetScoreIncrease(
                runner.scoring->CalculateScoreBonus(value, ScoreTypes::ScorePickup), Owner());
            break;
        // These kinds pay nothing here, but OnCollected still emits their effects and clears other
        // pickups.
        case Health:
        case Boost: break;
    }
}

// What coins and rings have in common. Gives the amount paid.
int Pickup::PayCoins() const {
    // A value of 5 pays 10 while double coins run. The inventory, the mission progress and the
    // flying coins all use the doubled amount.
    const int amount = Character::hasDoubleCoins ? value * 2 : value;
    Inventory::AddCoinsInGame(amount);
    MissionManager::instance->AddObjectiveProgress(MileStone::CollectCurrency, amount);
    UICollectLerpManager::instance->CollectCoin(amount, false);
    return amount;
}

void Pickup::GiveCoins() {
    // The analytics counters go up by one for each pickup, whatever its value, and tell bags from
    // single coins by the same test as CountShown.
    if (value > 1) {
        ++AnalyticsManager::coinBagsCollected;
        Haptics::Play(Haptics::Kind::MediumImpact);
    } else {
        ++AnalyticsManager::softCurrencyCollected;
    }
    const int amount = PayCoins();
    // PayCoins has already reported the milestone. The daily objective and the achievement below
    // are added for coins only, so rings do not advance them.
    MissionManager::instance->AddObjectiveProgress(DailyObjective::CollectCurrency, amount);
    Achieve(Achievements::CollectCoins, amount);
    if (CurrencyBar::instance) {
        CurrencyBar::instance->OnCoinReachedText(1);
    }
    PlayCoinSound();
}

void Pickup::GiveRing() {
    Character& runner = *Character::playerInstance;
    // A ring speeds the runner up with the same two fields as a SpeedBoost pickup, on top of
    // paying its coins.
    runner.GetSpeedPickup(speedMultiplier, speedDuration);
    PayCoins();
    Audio::Play("Pickup_Coin_Large");
    runner.anim->PassThroughRing();
    runner.AwardAction(ScoreTypes::RingPassedThrough, Owner());
}

// Coins taken in quick succession climb a scale.
void Pickup::PlayCoinSound() const {
    const std::string& sound = Character::hasDoubleCoins ? pickupSoundDouble : pickupSound;
    // The last time is shared by all coins. With the default gap of 1.3, coins at 10.0 and 11.0
    // stay in one series, and the next at 12.5 starts it over because 1.5 has passed.
    if (Time::Now() - lastCoinPickupTime > maxTimeBetweenCoinPickupsForAudioPitch) {
        Audio::RestartSeries(sound);
    }
    Audio::Play(sound);
    // Stamped after the comparison; stamped before it, the gap would come out as zero and the
    // series would never restart.
    lastCoinPickupTime = Time::Now();
}

void Pickup::EmitCollectEffects() const {
    const Character& runner = *Character::playerInstance;
    const bool climbing = GameLogic::instance->currentGameMode == MinigameType::CliffCimb;
    // In a cliff climb the effects hang on a separate transform of the runner, and both position
    // and rotation are taken from it.
    const Ref<Object> source = climbing ? runner.climbCoinCollectFXTransform : runner.Owner();
    for (const FxTypes kind : fxTypes) {
        const Ref<Object> effect = FXMaster::instance->EmitFX(kind, source->Position(), source, source->Rotation());
        // Emitting may yield no effect. The height holder is optional, but the follow component is
        // used unchecked, so an effect listed for a climb must carry one.
        if (effect && climbing) {
            if (const Ref<StayAtStartingHeight> holder = effect->Get<StayAtStartingHeight>()) {
                holder->disableUntilNextEnable = true;
            }
            effect->Get<FxTransformFollow>()->rotationOffset.x = -90;
        }
    }
}

Sequence Pickup::Pop() {
    float yOffset = 0;
    for (int frame = 0; frame < popFrames; ++frame) {
        // The offset is itself the step of each frame, so the rise gathers speed. With the
        // defaults and frames of 0.02, the steps run 0.2, 0.4 and so on to 1.2, which adds up to
        // 4.2 over six frames.
        yOffset += popSpeed * Time::Delta();
        Owner()->Move(Axis::up * yOffset);
        co_await NextFrame();
    }
    Owner()->SetActive(false);
}

// A perk clears perks, a booster clears boosters, and any other kind clears everything but coins
// and gems. Taking a magnet, for example, removes shields and double coins but leaves a boomerang
// lying.
void Pickup::ClearPickups(PickupType pickedUp) {
    const auto isCleared = [pickedUp](PickupType type) {
        if (IsPerk(pickedUp)) {
            return IsPerk(type);
        }
        return IsBooster(pickedUp) ? IsBooster(type) : !IsCurrency(type);
    };
    // Switching a pickup off makes OnDisable remove it from this registry during the walk; going
    // backwards keeps the entries still to be visited in place.
    pickups.ForEachReversed([&isCleared](Pickup& pickup) {
        if (isCleared(pickup.pickupType)) {
            pickup.Owner()->SetActive(false);
        }
    });
}

void Pickup::MagnetCollect() {
    // A pickup already being pulled keeps its first pull, and one in the air after BounceSpawn is
    // ignored.
    if (collectable && !pull) {
        pull = Start(PullToRunner());
    }
}

Sequence Pickup::PullToRunner() {
    // Kept in a member and not in a local, so that OnWorldShifted can move it while the pull is
    // under way.
    pullStart = Owner()->Position();
    // The target is the runner's current position, so the pickup closes in on a moving runner.
    // With the defaults the cutoff of 0.9 is reached after 0.45, and the pickup then counts as
    // collected without a touch.
    for (float progress = 0; progress < lerpCutoff; progress += Time::Delta() * magnetSpeed) {
        Owner()->SetPosition(Lerp(pullStart, Character::playerInstance->Owner()->Position(), progress));
        co_await NextFrame();
    }
    OnCollected();
}

Sequence Pickup::BounceSpawn() {
    constexpr float shadowLift = 0.01f;
    constexpr float longestFlight = 5;  // One thrown into a pit never lands.
    const auto placeShadow = [this](const std::optional<RayHit>& ground) {
        if (shadow) {
            const Vec3 position = Owner()->Position();
            shadow->SetActive(ground.has_value());
            // The height of 0 used when there is no ground goes unseen, as the shadow has just
            // been hidden.
            shadow->SetPosition({position.x, (ground ? ground->point.y : 0) + shadowLift, position.z});
        }
    };

    // Takes back what OnEnable set, so neither a touch nor a magnet can take the pickup before it
    // lands.
    collectable = false;
    float bounceYVelocity = bounceYForce;
    for (float elapsed = 0; elapsed < longestFlight; elapsed += Time::Delta()) {
        const auto ground = GroundUnder(*Owner(), bounceRaycastDist);
        // The ground is often still within reach just after the throw; asking for a velocity that
        // no longer rises keeps the pickup from landing at once.
        if (ground && bounceYVelocity <= 0) {
            // It comes to rest at the ray's length above the ground, not on the surface itself.
            Owner()->SetPosition(ground->point + Axis::up * bounceRaycastDist);
            placeShadow(ground);
            collectable = true;
            co_return;
        }
        placeShadow(ground);
        co_await NextFrame();
        // Gravity acts before the move. A throw of 5 with gravity 20 and frames of 0.02 loses 0.4
        // each frame, so it turns downward on the 13th.
        bounceYVelocity -= Time::Delta() * bounceGravity;
        Owner()->Move(Vec3(0, bounceYVelocity, bounceZForce) * Time::Delta());
    }
    Owner()->SetActive(false);
}

void Pickup::RotateForCliffClimb(Vec3 newUp) {
    constexpr float delay = 0.25f;
    constexpr float reach = 10;
    if (Owner()->ActiveInScene()) {
        After(Seconds(delay), [this, newUp] {
            // A pickup with ground within 10 below it keeps its rotation; for others the whole
            // rotation is replaced, heading included.
            if (!GroundUnder(*Owner(), reach)) {
                Owner()->SetRotation(FromToRotation(Axis::up, newUp));
            }
        });
    }
}

void Pickup::MinigameReset() {
    if (renderer) {
        renderer->SetEnabled(true);
    }
    // The place must be restored before the object is switched on, because OnEnable saves the
    // current position. The other way round, the height left by Pop would become the new starting
    // place.
    if (initialLocalPos) {
        Owner()->SetLocalPosition(*initialLocalPos);
    }
    Owner()->SetActive(true);
}

REGISTER_TYPE(MagnetTrigger);

void MagnetTrigger::OnTriggerEnter(Collider& other) {
    // Both the component and the tag are needed, so a pickup without the tag is not drawn in.
    if (const Ref<Pickup> pickup = other.Get<Pickup>(); pickup && other.HasTag(Global::pickupTag)) {
        pickup->MagnetCollect();
    }
}
