/*
 * Takes one armoured animal through two hits, its death and its reuse, and checks that the
 * animator's state and the armour object keep up.
 */
#include "engine/animation/Animator.h"
#include "support/TrackTest.h"

using AnimalArt = TrackTest;

TEST_F(AnimalArt, ABuffaloLosesItsArmourStaysDownOnceBeatenAndComesBackArmoured) {
    StartOnEmptyTrack();
    const Ref<Obstacle> buffalo = Put("Buffalo", 8, 1);
    const Ref<Animator> body = buffalo->spawnedArt->Get<Animator>();
    const Ref<Object> armour = buffalo->spawnedArt->FindDescendant("Plates");
    const auto hit = [&] { buffalo->HitEnemy(Runner().Owner(), LaneState::Default, true, AttackType::Down); };
    EXPECT_TRUE(armour->Active());

    hit();
    EXPECT_TRUE(Eventually([&] { return body->IsInState("Reeling"); }, 0.2f));
    EXPECT_TRUE(Eventually([&] { return !armour->Active() && body->IsInState("Winding Up"); }, 1.5f));

    hit();
    // An attack ordered after the second hit must not bring it back up.
    buffalo->Attack();
    Play("wait 0.2");
    EXPECT_TRUE(body->IsInState("Dead"));

    // Switching the art off and on must reset the armour's place as well as its visibility.
    buffalo->spawnedArt->SetActive(false);
    buffalo->spawnedArt->SetActive(true);
    Play("wait 0.05");
    EXPECT_TRUE(armour->Active() && body->IsInState("Waiting"));
    EXPECT_EQ(armour->LocalPosition(), Vec3());
}
