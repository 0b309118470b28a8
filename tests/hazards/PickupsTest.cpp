/*
 * Places pickups ahead of a runner and checks what collecting them does to coins, sounds, boosters
 * and speed. Most cases start a run, then either let the runner or its magnet reach a pickup or
 * call its collection directly, and read the totals held by the inventory and the runner. Those
 * totals build up within a case, so counts are compared with a value taken beforehand.
 */
#include <set>

#include "engine/canvas/Slider.h"
#include "engine/physics/Collider.h"
#include "foundation/core/SavedAnimCurve.h"
#include "hazards/obstacles/Obstacle.h"
#include "hazards/pickups/Pickup.h"
#include "hazards/vehicles/VehicleManager.h"
#include "progression/economy/Inventory.h"
#include "progression/missions/MissionManager.h"
#include "support/RunTest.h"

namespace {

class Pickups : public RunTest {
protected:
    // Covers both a pickup that is gone and one that exists but has stopped.
    static bool IsLive(Ref<Pickup> pickup) { return pickup && pickup->IsRunning(); }
};

TEST_F(Pickups, AMagnetClearsOtherBoostersAndPullsEachCoinOnce) {
    StartRun();
    const Ref<Pickup> shield = PlacePickup("ShieldPickup", 200);
    // At 200 units these are out of the runner's reach for the whole wait, so a missing one was
    // cleared and not collected.
    const std::array kept{PlacePickup("Coin", 200), PlacePickup("Gem", 200), PlacePickup("BoomerangPickup", 200)};
    PlacePickup("MagnetPickup", 5);
    SecondsUntil([] { return Character::hasMagnet; }, 1);
    EXPECT_FALSE(IsLive(shield));
    EXPECT_TRUE(std::ranges::all_of(kept, IsLive));

    for (const int worth : {1, 2}) {
        const int before = Inventory::coinsThisRound;
        // The runner is in the centre lane, so a coin on the left can come only by the magnet.
        PlacePickup("Coin", 4, Lane::Left);
        EXPECT_LE(SecondsUntil([&] { return Inventory::coinsThisRound > before; }), 0.45);
        // Half a second more gives a second, mistaken payment time to show.
        Pass(0.5f);
        EXPECT_EQ(Inventory::coinsThisRound, before + worth);
        // Doubling starts after the first pass, so the second coin is worth 2.
        Runner().AddDoubleCoins();
    }
}

TEST_F(Pickups, CoinsInQuickSuccessionClimbTheScaleAndAPauseStartsItAgain) {
    StartRun();
    std::vector<int> notes;
    // A gap of 1 second climbs a note and 1.5 starts again, giving 0, 1, 2, 0, 1.
    for (const float gap : {0.0f, 1.0f, 1.0f, 1.5f, 1.0f}) {
        Pass(gap);
        PlacePickup("Coin", 50)->OnCollected();
        notes.push_back(Audio::LastVariation("SFX_Pickup_Coin"));
    }
    EXPECT_THAT(notes, testing::ElementsAre(0, 1, 2, 0, 1));
}

TEST_F(Pickups, ASetPieceCoinKeepsItsSizeWhenItsKitIsReused) {
    const Ref<Object> coin = Make("{BoxCollider: {size: 1}, Pickup: {pickupType: Coin, minigameCoin: true}}");
    coin->SetActive(false);
    coin->SetActive(true);
    // The collider is doubled from 1 to 2 once; doubling at each activation would give 4.
    EXPECT_EQ(coin->Get<BoxCollider>()->Size(), Vec3(2));
}

TEST_F(Pickups, ASpawnerHonoursTheMissionAndElseAvoidsASecondBooster) {
    StartRun();
    Runner().AddShield();
    const auto kindsSpawned = [] {
        std::set<PickupType> kinds;
        // The choice may vary and a spawner may yield nothing, so the kinds from 30 tries are
        // gathered.
        for (int i = 0; i < 30; ++i) {
            if (const Ref<Pickup> pickup = Place("BoosterSpawner", 200)->GetInChildren<Pickup>()) {
                kinds.insert(pickup->pickupType);
            }
        }
        return kinds;
    };
    MissionManager::instance->forcedPickup.reset();
    EXPECT_THAT(kindsSpawned(), testing::ElementsAre(PickupType::VehiclePart));
    MissionManager::instance->forcedPickup = PickupType::Magnet;
    EXPECT_THAT(kindsSpawned(), testing::ElementsAre(PickupType::Magnet));
}

TEST_F(Pickups, TheFifthPartStartsACarThatSmashesItsWayToTheNearestMarker) {
    StartRun();
    const float startZ = Runner().artContainer->Position().z, endZ = startZ + 200;
    Make("{VehicleEndTrigger: {}}")->SetPosition({0, 0, endZ});
    // The further marker must be ignored.
    Make("{VehicleEndTrigger: {}}")->SetPosition({0, 0, endZ + 150});
    for (int part = 1; part <= 5; ++part) {
        EXPECT_FALSE(Runner().isInPowerup);
        PlacePickup("VehiclePart", 50)->OnCollected();
    }
    ASSERT_TRUE(Runner().isInPowerup);
    EXPECT_EQ(Runner().vehiclePartsCollected, 0);

    PlaceObstacle("Wall", 30);
    SecondsUntil([&] { return Runner().artContainer->Position().z >= startZ + 100; });
    // 100 of the 200 units are covered, so the gauge is half empty.
    EXPECT_NEAR(Object::Find("VehicleTimer/Slide/Gauge/Left")->Get<Slider>()->GetValue(), 0.5, 0.01);
    SecondsUntil([] { return !Runner().isInPowerup; });
    EXPECT_NEAR(Runner().artContainer->Position().z, endZ + 0.3, 0.35);
    EXPECT_GT(Inventory::coinsThisRound, 0);
    EXPECT_NEAR(SecondsUntil([] { return !Character::IsInvincible(); }), 2, 0.05);
}

TEST_F(Pickups, ASpeedPadsEffectIsSeamlessAndFiniteWhateverItsCurve) {
    StartRun();
    SavedAnimCurve intro, afterwards;
    intro.curve = Curve::Linear(0, 1, 0.5f, 2);
    afterwards.curve = Curve::Linear(0, 1, 1, 1);
    Runner().TouchSpeedPad(intro, afterwards);
    Pass(0.25f);
    const float onPad = Runner().lastFrameSpeed;
    Runner().LeaveSpeedPad();
    Step();
    // The curve rises from 1 to 2 in half a second, so it stands at 1.5 after 0.25. Speed here is
    // the distance of one frame.
    EXPECT_NEAR(onPad, 16 * step * 1.5, 0.02);
    EXPECT_NEAR(Runner().lastFrameSpeed, onPad, 0.02);
    // The second curve is flat, so it has no range to divide by; a NaN would fail this equality.
    EXPECT_EQ(Runner().pad.currentSpeedPadNormalizedSpeedChange, 0);
    EXPECT_FALSE(Audio::IsPlaying(Runner().vehicleManager->GetAudio(VehicleSounds::Running)));
}

}  // namespace
