/*
 * Tests shields, magnets and the runners' perks in a live run, from pickup to expiry. TakePerk
 * goes through the close-up that opens a perk and returns once time runs again, so durations
 * measured after it leave the close-up out. Measurements made on every frame are hung on
 * Game().bots as functions that refer to a test's local variables, and are cleared once the
 * measuring is over. PerkLevels repeats the duration checks for several levels of each runner.
 */
#include <map>

#include "engine/audio/SoundEvent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/BoundEvent.h"
#include "hazards/obstacles/Obstacle.h"
#include "hazards/pickups/BoostPad.h"
#include "hazards/pickups/Pickup.h"
#include "progression/economy/Inventory.h"
#include "progression/items/CharacterCostume.h"
#include "progression/items/CostumeItem.h"
#include "runner/camera/ChaseCam.h"
#include "runner/character/Boomerang.h"
#include "runner/character/NunchakuKillBox.h"
#include "runner/input/PointerHandler.h"
#include "runner/run/GameLogic.h"
#include "support/RunTest.h"

namespace {

class Abilities : public RunTest {
protected:
    // Places a perk 5 units ahead and waits out its intro. Time must stand still and the runner
    // with it while the camera swings more than 5 units away, and time must run again at the end.
    void TakePerk() {
        Place("PerkSpawner", 5, Lane::Centre, 1);
        SecondsUntil([] { return Runner().isPlayingPerkIntro; }, 1);
        const float z = Runner().groundPos.z;
        const Vec3 eye = ChaseCam::instance->CurrentCameraPosition();
        // Frames go on while the time scale is 0, so this wait ends although the game's time
        // stands still.
        Pass(0.6f);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_EQ(Runner().groundPos.z, z);
        EXPECT_GT(glm::distance(ChaseCam::instance->CurrentCameraPosition(), eye), 5);
        SecondsUntil([] { return !Runner().isPlayingPerkIntro; }, 2);
        EXPECT_EQ(Time::Scale(), 1);
    }

    /// A perk holds all music. Unlike a loop, a sting shows when it is let go: it comes to its end.
    static constexpr std::string_view sting = "Music_Gameplay_EndSting";
    static void PlaySting() {
        // A perk holds sounds by their category, so the sting has to count as music. It must be
        // started before the perk is taken.
        Resources::Load<SoundEvent>(sting)->category = "Music";
        Audio::Play(sting);
    }
    // Call this after the perk has ended. Still playing means that the sting was held and not
    // stopped; coming to its end within 6 s means that it was let go.
    void ExpectMusicToGoOn() {
        EXPECT_TRUE(Audio::IsPlaying(sting));
        SecondsUntil([] { return !Audio::IsPlaying(sting); }, 6);
    }

    static bool Visible() { return Runner().costumeCont->currentCostume->mesh->Active(); }
    // An enemy whose object is already gone counts as dead, so the reference is tested before the
    // state is read.
    static bool IsDead(Ref<Obstacle> enemy) { return !enemy || enemy->state == Obstacle::ObstacleState::Dead; }
};

TEST_F(Abilities, AShieldTicksDownAndExpiresQuietly) {
    StartRun();
    Runner().AddShield();
    // The shield lasts 10 s: 7 s without a sound and 3 s of ticking.
    EXPECT_NEAR(SecondsUntil([this] { return TimesPlayed("Powerup_Tickdown") > 0; }), 7, 0.05);
    EXPECT_NEAR(SecondsUntil([] { return !Character::hasShield; }), 3, 0.05);
    // Running out is not breaking: two frames later there is no slow motion and no invincibility.
    Step(2);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Character::IsInvincible());
}

TEST_F(Abilities, ABrokenShieldSlowsTimeBlinksAndRestoresTheStep) {
    StartRun();
    Runner().AddShield();
    PlaceObstacle("Wall", 5);
    SecondsUntil([] { return Time::Scale() < 0.5f; }, 1);
    SecondsUntil([] { return Time::Scale() == 1; }, 1);
    // Slow motion may shorten the physics step, and normal speed must bring back the exact value.
    EXPECT_EQ(Time::FixedStep(), step);

    // First reach the start of a hidden phase, so that the next two waits measure whole phases:
    // 0.1 s hidden, then 0.3 s visible.
    SecondsUntil(Visible);
    SecondsUntil([] { return !Visible(); });
    EXPECT_NEAR(SecondsUntil(Visible), 0.1, 0.03);
    EXPECT_NEAR(SecondsUntil([] { return !Visible(); }), 0.3, 0.03);
    SecondsUntil([] { return !Character::IsInvincible(); });
    // Whatever phase the blinking was in when the invincibility ran out, the runner must be left
    // visible.
    EXPECT_TRUE(Visible());
}

TEST_F(Abilities, BoostersLoseNoTimeToATransition) {
    StartRun();
    Runner().AddShield();
    Runner().AddMagnet();
    Pass(4);
    // The magnet has used 4 of its 10 s and stops counting here. The shield taken a second into
    // the transition starts with its full time.
    Runner().OnMinigameTransitionStarted(MinigameType::FrenzyRush);
    Pass(1);
    Runner().AddShield();
    SecondsUntil([] { return !Character::transitioning; });
    // After the transition the magnet has 10 - 4 = 6 s left, and the shield its whole 10 s, which
    // is 4 s more than the magnet.
    EXPECT_NEAR(SecondsUntil([] { return !Character::hasMagnet; }), 6, 0.05);
    EXPECT_NEAR(SecondsUntil([] { return !Character::hasShield; }), 4, 0.05);
}

TEST_F(Abilities, APerkCloseUpSwingsRoundWithoutAJolt) {
    StartRun();
    Vec3 eye = ChaseCam::instance->CurrentCameraPosition(), velocity{};
    float worst = 0;
    // On each frame this takes the camera's movement since the last one and compares it with the
    // movement before. As velocity starts at zero, the first movement counts as a change in full.
    Game().bots["watch"] = [&] {
        const Vec3 moved = ChaseCam::instance->CurrentCameraPosition() -
                           std::exchange(eye, ChaseCam::instance->CurrentCameraPosition());
        worst = std::max(worst, glm::length(moved - std::exchange(velocity, moved)));
    };
    TakePerk();
    Game().bots.clear();
    // The largest change comes as time stops and the runner with it, from 0.27 units a frame to nothing.
    EXPECT_LT(worst, 0.3) << "the largest change of velocity, in units a frame";
}

TEST_F(Abilities, TheBoomerangFliesAtOnceAndAgainTwoSecondsAfterEachCatch) {
    StartRun();
    TakePerk();
    Step();
    const auto is = [](Boomerang::BoomerangState state) {
        return [state] { return Boomerang::instance->currentState == state; };
    };
    ASSERT_TRUE(is(Boomerang::BoomerangState::Flying)());
    // The target lies 45 units ahead; the 0.6 allows for the runner's way since the throw.
    EXPECT_NEAR(Boomerang::instance->targetPos.z - Runner().groundPos.z, 45, 0.6);
    SecondsUntil(is(Boomerang::BoomerangState::Idle), 2);
    EXPECT_NEAR(SecondsUntil(is(Boomerang::BoomerangState::Flying)), 2, 0.05);
    // The end of an animated throw sends it out again without the wait.
    SecondsUntil(is(Boomerang::BoomerangState::Idle), 2);
    // Called by name, as an animation event would do it, and checked without a frame in between,
    // so the throw has to happen inside the call.
    CallByName(*Make("{BoomerangAnimReceiver: {}}"), "OnReturnedToHand");
    EXPECT_TRUE(is(Boomerang::BoomerangState::Flying)());
    SecondsUntil([] { return !Character::hasBoomerang; }, 7);
}

/// A perk at a perk level, with what the shipped runners' lists give it there.
struct PerkAtLevel {
    CharacterType character;
    int level;
    float seconds;  ///< The boomerang's lifetime, the kicks' invincibility, the ride, the boost lanes.
    // Used for Zenna alone; the other runners leave it at 0.
    int kicks = 0;
};

// GoogleTest finds this by its name and uses it to show the parameter in a failure, in place of
// raw bytes.
void PrintTo(const PerkAtLevel& perk, std::ostream* out) {
    *out << EnumName(perk.character) << " at level " << perk.level;
}

// Runs one perk at one level. The helpers watch each frame while the perk lasts and judge the
// totals afterwards.
class PerkLevels : public Abilities, public testing::WithParamInterface<PerkAtLevel> {
protected:
    // Follows the boomerang's state from frame to frame and counts the changes: into Flying is a
    // throw, from Returning to Idle a catch. The perk must last its lifetime, each wait in the
    // hand 2 s, and the path must curve without straying.
    void ThrowsAndCatches(float lifetime) {
        using enum Boomerang::BoomerangState;
        int throws = 0, catches = 0;
        float farthest = 0, swing = 0, caughtAt = 0;
        std::vector<float> waits;  // From a catch to the next throw.
        Boomerang::BoomerangState last = Idle;
        Game().bots["boomerang"] = [&] {
            const Ref<Boomerang> boomerang = Boomerang::instance;
            // There may be no boomerang on some frames of the perk, and those are passed over.
            if (!boomerang) {
                return;
            }
            const Boomerang::BoomerangState now = boomerang->currentState;
            if (last != Flying && now == Flying) {
                ++throws;
                // The first throw follows no catch, so it has no wait to record.
                if (catches > 0) {
                    waits.push_back(Time::Now() - caughtAt);
                }
            }
            if (last == Returning && now == Idle) {
                ++catches;
                caughtAt = Time::Now();
            }
            last = now;
            farthest = std::max(farthest, glm::distance(boomerang->Owner()->Position(), Runner().groundPos));
            if (now == Flying) {
                swing = std::max(swing, boomerang->Owner()->Position().x - Runner().groundPos.x);
            }
        };
        EXPECT_NEAR(SecondsUntil([] { return !Character::hasBoomerang; }, lifetime + 1), lifetime, 0.05);
        // The function refers to local variables of this method, so it has to go before they do.
        Game().bots.clear();
        // Out, back and 2 s in the hand take under 3.5 s.
        EXPECT_GE(catches, FloorToInt(lifetime / 3.5f));
        // The end of the perk may cut off the last throw, so the catches may be one behind.
        EXPECT_GE(catches, throws - 1) << throws << " throws";
        for (const float wait : waits) {
            EXPECT_NEAR(wait, 2, 0.05);
        }
        EXPECT_LT(farthest, 50) << "it strays from the runner";
        EXPECT_GT(swing, 2) << "it flies straight out instead of curving";
    }

    // Records where each kill box started and the farthest it got, then compares the number of
    // blows and the length of each flight with what the level gives.
    void Kicks(float invincible, int kicks) {
        std::map<const Object*, std::pair<float, float>> blows;  // Where each started and how far it got.
        Game().bots["kicks"] = [&] {
            for (const Ref<NunchakuKillBox> box : Object::FindAll<NunchakuKillBox>()) {
                const float z = box->Owner()->Position().z;
                // The first sight of a box stores its place as both start and end. Later frames
                // find that entry, keep the start and only push the end forward, so a box counts
                // once however long it is seen.
                auto& [from, to] = blows.try_emplace(&*box->Owner(), z, z).first->second;
                to = std::max(to, z);
            }
        };
        EXPECT_NEAR(SecondsUntil([] { return !Character::IsInvincible(); }, invincible + 1), invincible, 0.05);
        // The watch goes on until the perk itself is over, so that a blow still on its way when
        // the invincibility ends is measured to its end.
        SecondsUntil([] { return !Character::hasNunchaku; }, 2);
        Game().bots.clear();
        EXPECT_EQ(Count(blows), kicks);
        // To within a frame of its flight, 1.2 units: a blow is first seen when it has set off.
        for (const auto& [box, run] : blows) {
            EXPECT_NEAR(run.second - run.first, 38, 1.2) << box->name;
        }
    }
};

TEST_P(PerkLevels, LastAsLongAndReachAsFarAsTheLevelGives) {
    const auto [character, level, seconds, kicks] = GetParam();
    StartRun(character, level);
    TakePerk();
    // The same number of seconds means a different thing for each runner: throws, invincibility,
    // the ride or the boost lanes.
    switch (character) {
        case CharacterType::Dravik: ThrowsAndCatches(seconds); break;
        case CharacterType::Zenna: Kicks(seconds, kicks); break;
        case CharacterType::Tobbel:
            EXPECT_NEAR(SecondsUntil([] { return !Character::ridingAnimal; }, seconds + 1), seconds, 0.05);
            break;
        case CharacterType::Ilvane:
            EXPECT_NEAR(SecondsUntil([] { return !Character::hasGeometry; }, seconds + 1), seconds, 0.05);
            break;
    }
}

// The kicks last 0.7 s for the last blow and 1 s for each kick.
INSTANTIATE_TEST_SUITE_P(
    Abilities, PerkLevels,
    testing::Values(PerkAtLevel{CharacterType::Dravik, 1, 9}, PerkAtLevel{CharacterType::Dravik, 2, 10},
                    PerkAtLevel{CharacterType::Dravik, 5, 13}, PerkAtLevel{CharacterType::Dravik, 10, 18},
                    PerkAtLevel{CharacterType::Zenna, 1, 5.7f, 5}, PerkAtLevel{CharacterType::Zenna, 2, 6.7f, 6},
                    PerkAtLevel{CharacterType::Zenna, 5, 9.7f, 9}, PerkAtLevel{CharacterType::Zenna, 10, 13.7f, 13},
                    PerkAtLevel{CharacterType::Tobbel, 1, 7}, PerkAtLevel{CharacterType::Tobbel, 2, 8},
                    PerkAtLevel{CharacterType::Tobbel, 5, 11}, PerkAtLevel{CharacterType::Tobbel, 10, 16},
                    PerkAtLevel{CharacterType::Ilvane, 1, 10}, PerkAtLevel{CharacterType::Ilvane, 2, 11},
                    PerkAtLevel{CharacterType::Ilvane, 5, 14}, PerkAtLevel{CharacterType::Ilvane, 10, 20}));

TEST_F(Abilities, ABoomerangKillPaysExtraFromLevelNineAndOnlyOnce) {
    StartRun();
    TakePerk();
    const auto payFor = [](int level) {
        // The level is set directly on the running character, so both levels are tried within one
        // perk.
        Runner().currentLevel = level;
        const Ref<Obstacle> enemy = PlaceObstacle("Hyena", 60);
        const int before = Inventory::coinsThisRound;
        Boomerang::instance->OnTriggerEnter(*enemy->Get<Collider>());
        // The second touch must pay nothing. If it did, level nine would come out 20 ahead of
        // level eight and not 10.
        Boomerang::instance->OnTriggerEnter(*enemy->Get<Collider>());
        return Inventory::coinsThisRound - before;
    };
    EXPECT_EQ(payFor(9), payFor(8) + 10);
}

TEST_F(Abilities, ZennaKicksTheLaneClearEvenAboveTheTopLevel) {
    // The top level is 10, so 11 tests that a stored level beyond the tables still gives a working
    // perk.
    StartRun(CharacterType::Zenna, 11);
    TakePerk();
    // Both stand within the 38 units that a blow flies, one behind the other, so the enemy must
    // not stop the blow before the wall.
    const Ref<Obstacle> enemy = PlaceObstacle("Hyena", 25);
    const Ref<Obstacle> wall = PlaceObstacle("Wall", 35);
    Pass(1.2f);
    EXPECT_TRUE(IsDead(enemy));
    // The wall may have been destroyed or just switched off; either counts as cleared.
    EXPECT_FALSE(wall && wall->Owner()->Active());
    SecondsUntil([] { return !Character::hasNunchaku; }, 14);
    // Jumping has to work again once the perk is over.
    Play("swipe up");
    EXPECT_GT(Height(), 0);
}

TEST_F(Abilities, ARiderIsFasterAndTallerAndKeepsToTheGround) {
    StartRun(CharacterType::Tobbel);
    // Taken before mounting, as the measure for the ride and for the return to normal after it.
    const float height = Runner().charactersCollider->Size().y;
    TakePerk();
    // Neither swipe may do anything on the mount: the rider stays at height 0 and does not slide.
    Play("swipe up\nwait 0.1\nswipe down");
    EXPECT_EQ(Height(), 0);
    EXPECT_FALSE(Runner().isSliding);
    // The normal speed of 16 units a second, raised by a tenth and taken for one step.
    EXPECT_NEAR(Runner().lastFrameSpeed, 16 * step * 1.1, 1e-3);
    EXPECT_FLOAT_EQ(Runner().charactersCollider->Size().y, height * 2.5f);

    SecondsUntil([] { return !Character::ridingAnimal; });
    EXPECT_FLOAT_EQ(Runner().charactersCollider->Size().y, height);
    bool blinked = false;
    // Falling off is followed by 2 s of invincibility. Visibility is noted on every check, so one
    // hidden frame is enough to prove the blinking.
    EXPECT_NEAR(SecondsUntil([&] {
                    blinked |= !Visible();
                    return !Character::IsInvincible();
                }),
                2, 0.05);
    EXPECT_TRUE(blinked);
}

TEST_F(Abilities, TheRideShowsTheLookOfTheHighestLevelItHasReached) {
    // A stored level above the top rides as the top does.
    StartRun(CharacterType::Tobbel, 11);
    // The stored 11 has been brought down to 10, and the first case below rides with that value
    // untouched.
    EXPECT_EQ(Runner().currentLevel, 10);
    const std::array<std::string_view, 3> looks{"RideLook0", "RideLook1", "RideLook2"};
    // The looks change at levels 4 and 7: 3 still shows the first, 4 and 6 the second, 7 and 10
    // the third. Level 0 falls back to the first. The order jumps about, so that a look left over
    // from the ride before would show.
    const struct {
        int level;
        std::string_view look;
    } cases[] = {{10, "RideLook2"}, {1, "RideLook0"}, {3, "RideLook0"}, {4, "RideLook1"},
                 {6, "RideLook1"},  {7, "RideLook2"}, {0, "RideLook0"}};
    for (const auto& [level, look] : cases) {
        // Writing the level here would hide whether the run itself had limited the stored one.
        if (level != 10) {
            Runner().currentLevel = level;
        }
        TakePerk();
        // The mount is looked for under the runner's art, where it hangs during the ride.
        const Ref<Obstacle> mount = Runner().artContainer->GetInChildren<Obstacle>();
        ASSERT_TRUE(mount && mount->mounted) << level;
        for (const std::string_view each : looks) {
            const Ref<Object> shown = mount->Owner()->FindChild(each);
            ASSERT_TRUE(shown) << each;
            EXPECT_EQ(shown->ActiveInScene(), each == look) << "at level " << level << ", " << each;
        }
        Runner().FallOffAnimal();
        // Outlasts the 2 s of invincibility after a fall, so the next perk is taken in a normal
        // state.
        Pass(2.5f);
    }
}

TEST_F(Abilities, ARideCutShortLeavesNothingBehind) {
    StartRun(CharacterType::Tobbel);
    PlaySting();
    TakePerk();
    // The power-up cuts the ride short. Both ride loops must stop at once, and the held music must
    // be let go.
    Runner().PickupPowerupItem();
    EXPECT_FALSE(Audio::IsPlaying("Pickup_AnimalRide_Running_Lp"));
    EXPECT_FALSE(Audio::IsPlaying("Pickup_AnimalRide_Active_Lp"));
    ExpectMusicToGoOn();

    Runner().EndPowerupItem(0);
    Pass(0.5f);
    TakePerk();
    // Set by hand, so that the restart comes in the middle of both a ride and a transition.
    Character::transitioning = true;
    RestartRun();
    EXPECT_FALSE(Character::transitioning);
    EXPECT_TRUE(Audio::IsPlaying("Music_Gameplay"));
    // A jump shows that the rider's bar on jumping is gone too.
    Play("swipe up");
    EXPECT_GT(Height(), 0);
}

TEST_F(Abilities, BoostLanesCarryIlvaneAtABoundedSpeedAndGoWithHerPerk) {
    StartRun(CharacterType::Ilvane);
    const Ref<Object> ramp = Place("GeometryRamp", 20);
    // A boost lane stays hidden until Ilvane's perk is on.
    EXPECT_FALSE(ramp->Active());
    PlaySting();
    TakePerk();
    ASSERT_TRUE(ramp->Active());

    SecondsUntil([] { return Character::isGeometryBoosting; }, 2);
    float apex = 0;
    // Measures the boost while checking two things on the way: the highest point, and that the
    // speed never passes 16 * 1.5 = 24 units a second.
    const float boosted = SecondsUntil([&] {
        apex = std::max(apex, Height());
        EXPECT_LE(Runner().currentSpeed, 16 * 1.5);
        return !Character::isGeometryBoosting;
    });
    EXPECT_NEAR(apex, 4, 0.2);
    // The boost must carry the runner at least 28 units past the start of the lane.
    EXPECT_GT(Runner().groundPos.z, ramp->Position().z + 28);
    // A coin every half second of the ride.
    EXPECT_NEAR(Inventory::coinsThisRound, boosted / 0.5f, 1) << boosted;
    // The boost must not leave the controls locked behind it.
    EXPECT_FALSE(PointerHandler::instance->IsLocked());

    // As when a pool hands out a lane that has been ridden.
    BoostPad::boostPads.Remove(ramp->Get<BoostPad>());
    // The lane is now off the list of boost pads and marked as part of a path kit, then switched
    // off and on. Ending the perk has to hide it all the same.
    ramp->Get<Obstacle>()->isPartOfPathKit = true;
    ramp->SetActive(false);
    ramp->SetActive(true);
    Runner().EndPerks();
    EXPECT_FALSE(ramp->Active());
    ExpectMusicToGoOn();
}

}  // namespace
