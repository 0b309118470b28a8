/*
 * Checks how the builder chooses, joins, fills and recycles the kits of a running track. A typical
 * test opens the hub, changes the loaded templates and only then starts the run, since the track
 * is built from them. Some tests let the runner cover the ground; others call EnterNextKit in a
 * loop, which advances the builder without any frames. Chain and After follow the filled exits
 * from the current kit, and PassSetPieces groups the kits it passes into set pieces.
 */
#include <set>

#include "foundation/boot/LoadManager.h"
#include "foundation/core/Global.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "hazards/pickups/Pickup.h"
#include "support/TrackTest.h"
#include "track/pools/OKit.h"
#include "track/pools/ObstacleManager.h"

namespace {

using enum MinigameType;

class TrackBuilder : public TrackTest {
protected:
    /// The active kits, from the one last entered.
    static std::vector<Ref<PathKit>> Chain() {
        std::vector<Ref<PathKit>> kits;
        for (Ref<PathKit> kit = Builder().currentPathKit; kit && kit->IsRunning(); kit = After(*kit)) {
            kits.push_back(kit);
        }
        return kits;
    }

    static Ref<PathKit> After(const PathKit& kit) {
        // Exits can be empty, as on a fork before a side is taken, so the first filled slot is the
        // way on; none gives null.
        const auto next = std::ranges::find_if(kit.nextKits, [](Ref<PathKit> slot) { return bool(slot); });
        return next == kit.nextKits.end() ? nullptr : *next;
    }

    /// Moves the track on by a kit without running it. No frame may pass afterwards: the runner is left behind.
    static PathKit& EnterNextKit() {
        PathKit& kit = *After(*Builder().currentPathKit);
        // Entering makes this the current kit and has the builder lay more, so repeated calls walk
        // on.
        kit.OnPlayerEntered();
        return kit;
    }

    struct SetPiece {
        MinigameType type;
        int normalKitsBefore;
        int kits;
        Difficulty difficulty;
    };

    /// Passes through that many set pieces, marking each as seen at its entrance as playing it would.
    static std::vector<SetPiece> PassSetPieces(size_t count) {
        std::vector<SetPiece> pieces;
        // Runs on past the last wanted piece until an ordinary kit follows, so that piece's kit
        // count is complete. The track has to begin with an ordinary kit.
        for (int normalKits = 0; pieces.size() < count || normalKits == 0;) {
            const PathKit& kit = EnterNextKit();
            if (kit.gameMode == FrenzyRush) {
                ++normalKits;
            } else if (normalKits > 0) {
                // The entrance: after five ordinary kits this stores 5 and restarts the count at
                // 0, which sends the piece's later kits to the last branch.
                pieces.push_back({kit.gameMode, std::exchange(normalKits, 0), 1, kit.difficultySpawnedAt});
                using enum PlayerPrefInts;
                PlayerPrefsManager::SetInt(
                    At(std::array{HasSeenStampede, HasSeenWallFall, HasSeenCliffClimb}, ToInt(kit.gameMode) - 1), 1);
            } else {
                ++pieces.back().kits;
            }
        }
        return pieces;
    }

    static std::function<void(LevelInfo&)> Level(int frequency, Difficulty difficulty = Difficulty::Hard) {
        // Captured by value, because the function is called after Level has returned.
        return [=](LevelInfo& level) {
            level.minigameFrequency.assign(5, frequency);
            level.difficultyProgression = {difficulty};
        };
    }
};

TEST_F(TrackBuilder, BuildsAheadAndRecyclesTwoBehind) {
    OpenHub();
    UseOnlyKits({"MeadowKit"});
    StartRun();
    // Nobody steers here, so a crash would end the run.
    Runner().godMode = true;
    EXPECT_EQ(Runner().previousNode->pos, Vec3(0, 0, 10));

    const std::vector<Ref<PathKit>> kits = Chain();
    RunTo(kits[1]->Owner()->Position().z + 10);
    EXPECT_EQ(Chain().size(), 5u);
    EXPECT_TRUE(Object::Find("BackdropArt"));
    // Entering the third kit recycles the first, two behind, together with the backdrop.
    RunTo(kits[2]->Owner()->Position().z + 10);
    EXPECT_FALSE(Object::Find("BackdropArt"));
    EXPECT_FALSE(kits[0]->IsRunning());

    // Obstacles short of this belong to the first two kits. The second is still laid while the
    // runner is in the third, and goes when it enters the fourth.
    const float recycledUpTo = kits[2]->Owner()->Position().z;
    const auto leftBehind = [&] {
        return std::ranges::count_if(Obstacle::obstacles, [&](Ref<Obstacle> obstacle) {
            return obstacle->Owner()->Position().z < recycledUpTo;
        });
    };
    EXPECT_GT(leftBehind(), 0);
    RunTo(kits[3]->Owner()->Position().z + 10);
    EXPECT_EQ(leftBehind(), 0);
}

TEST_F(TrackBuilder, IntroducesTheSetPiecesInOrderAndSpacesThem) {
    OpenHub();
    UseOnlyKits({"MeadowKit", "RuinsKit"});
    StartRun(Level(5));
    const std::vector<SetPiece> pieces = PassSetPieces(20);
    const std::array firstThree{DownhillRafting, CliffCimb, StampedeEscape};
    for (size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pieces[i].normalKitsBefore, 5);
        // A first showing is Easy even though the level asks for Hard.
        EXPECT_EQ(pieces[i].difficulty, i < 3 ? Difficulty::Easy : Difficulty::Hard);
        EXPECT_TRUE(i >= 3 || pieces[i].type == firstThree[i]);
        EXPECT_TRUE(i == 0 || pieces[i].type != pieces[i - 1].type);
        // The conditional covers the whole argument: an escape has three kits, the other two types
        // four or five.
        EXPECT_TRUE(pieces[i].type == StampedeEscape ? pieces[i].kits == 3
                                                     : pieces[i].kits == 4 || pieces[i].kits == 5);
    }
}

TEST_F(TrackBuilder, GivesANewlyMadeEntranceABodyEvenAtTheHighestDifficulty) {
    OpenHub();
    UseOnlyKits({"MeadowKit", "RuinsKit"});
    EndlessSet().forceMinigameType = CliffCimb;
    // Climbs are short and follow closely, so one entrance is still in use when the next is due.
    StartRun(Level(1, Difficulty::Unwinnable));
    for (const SetPiece& piece : PassSetPieces(4)) {
        EXPECT_GE(piece.kits, 4);
    }
    const auto isEntrance = [](Ref<PathKit> kit) { return kit->Owner()->name == "ClimbEntranceKit"; };
    EXPECT_GT(std::ranges::count_if(Object::FindAll<PathKit>(Search::All), isEntrance), 1);
}

TEST_F(TrackBuilder, LeavesTheExitEmptyWhenNoKitCanBeDrawn) {
    OpenHub();
    UseOnlyKits({"MeadowKit"});
    EndlessSet().genericKits.front().guaranteeSpawn = true;
    StartRun();
    // The track stops short of the usual five kits.
    EXPECT_EQ(Chain().size(), 2u);
}

TEST_F(TrackBuilder, FollowsAPerkWithThatCharactersKits) {
    OpenHub();
    UseOnlyKits({"MeadowKit", "RuinsKit", "DravikEntranceKit", "DravikKit", "ZennaEntranceKit", "ZennaKit"});
    StartRun(Level(0, Difficulty::Easy));
    std::string names;
    for (int kit = 0; kit < 60; ++kit) {
        names += EnterNextKit().Owner()->name + " ";
    }
    EXPECT_THAT(names, testing::HasSubstr("DravikEntranceKit DravikKit "));
    // Removing the proper pairs leaves what must not occur: a DravikKit without its entrance, or
    // anything of Zenna's. An entrance cut off by the sixtieth kit is still allowed.
    names = ReplaceAll(names, "DravikEntranceKit DravikKit ", "");
    EXPECT_THAT(names, testing::Not(testing::ContainsRegex("DravikKit|Zenna")));
}

TEST_F(TrackBuilder, LaysTheTrackBeyondAForkOnceASideIsTaken) {
    OpenHub();
    UseOnlyKits({"ForkKit"});
    KitTemplate("ForkKit").okits.clear();
    StartRun();
    // Without a swipe the runner takes exit 1; the swipe left takes exit 0.
    for (const int exit : {1, 0}) {
        // Nothing is laid beyond a fork yet, so the chain ends at it.
        const Ref<PathKit> fork = Chain().back();
        RunTo(fork->Owner()->Position().z);
        if (exit == 0) {
            Play("swipe left");
        }
        EXPECT_FALSE(After(*fork));
        RunTo(fork->Owner()->Position().z + 50);
        EXPECT_TRUE(At(fork->nextKits, exit));
        EXPECT_FALSE(At(fork->nextKits, 1 - exit));
    }
}

TEST_F(TrackBuilder, ComposesAKitWithOwnNodesAndAChildOnAnAddedExit) {
    StartOnEmptyTrack();
    KitTemplate("RuinsKit").childPathKits = {{{"ForkKit"}, 0}, {{"CanyonKit"}, 1}};
    PathKitWithPath reference{"RuinsKit"};
    reference.Load();
    PathKit& composed = *Builder().InstantiateKit(reference);
    ASSERT_EQ(composed.endPoints.size(), 2u);
    EXPECT_EQ(composed.spawnedChildKits[0]->endPointParentIndices, (std::vector{0, 1}));
    EXPECT_TRUE(composed.endPoints[1].loadedFromPoint);

    Chain().back()->ConnectKit(composed, 0);
    int nodes = 0;
    for (Ref<Waypoint> node = composed.startWaypoint; node; node = node->nodeForward, ++nodes) {
        EXPECT_EQ(node->pos, node->RealPosition());
        // Joined kits bring start nodes of their own, and only the first of the whole path may
        // keep the mark.
        EXPECT_EQ(node->isPathKitStartNode, nodes == 0);
    }
    EXPECT_EQ(nodes, 24 + 48 + 24);
}

TEST_F(TrackBuilder, ShowsANewPlayerTheCampWithoutChangingTheKitSet) {
    Play("store IS_CONSENT_GIVEN 1\nuntil scene == Game_Endless\nwait 1");
    EXPECT_TRUE(Object::Find("CampArt"));
    // The camp replaces the backdrop for this run only; the shared set still names the backdrop.
    EXPECT_EQ(EndlessSet().preBufferKits.front().path, "BackdropArt");
    EXPECT_EQ(After(*Builder().currentPathKit), Builder().tutorialKit);
}

// As a level table's row with an empty kit-set cell reads.
TEST_F(TrackBuilder, RunsTheEndlessKitsForALevelThatNamesNoKitSet) {
    OpenHub();
    StartRun([](LevelInfo& level) { level.levelTemplateName.clear(); });
    EXPECT_EQ(Builder().pathKitSet->genericKits.size(), EndlessSet().genericKits.size());
    EXPECT_EQ(Builder().pathKitSet->stampedeEscapeKits.size(), EndlessSet().stampedeEscapeKits.size());
}

TEST_F(TrackBuilder, RunsInTheMenusAreaAfterAChallengeElsewhere) {
    OpenHub();
    LoadManager::environmentToLoad = OTAManager::BundleTypes::desert;
    StartRun();
    EXPECT_EQ(Builder().currentArea, KitArea::Jungle);
}

TEST_F(TrackBuilder, NeverRepeatsALayoutWhileAnotherWillDo) {
    StartOnEmptyTrack();
    PathKit& kit = KitTemplate("RuinsKit");
    const Ref<OKit> first = kit.okits[0].kit, second = kit.okits[1].kit, zennas = kit.okits[2].kit;
    zennas->characterExclusivity = KitCharacterExclusivity::Zenna;
    const auto choose = [&](std::vector<OKitWithDifficulty> okits, Difficulty difficulty) {
        kit.okits = std::move(okits);
        // The sorted lists are derived from `okits` and have to follow each change before a
        // choice.
        kit.UpdateSortedOkits();
        return ObstacleManager::instance->ChooseNewKit(kit, difficulty);
    };
    using enum Difficulty;
    // The Hard layout is for Zenna alone, so the choice falls back to the Easy one.
    EXPECT_EQ(choose({{first, {Easy}}, {zennas, {Hard}}}, Hard), first);
    EXPECT_EQ(choose({{first, {Easy}}}, Easy), first);
    // With nothing at Easy, an easier layout will do.
    EXPECT_EQ(choose({{first, {VeryEasy}}}, Easy), first);
    // At VeryEasy nothing is chosen, even when a layout matches.
    EXPECT_FALSE(choose({{first, {VeryEasy}}}, VeryEasy));
    // `first` was chosen last, so the turns begin with `second`.
    for (const Ref<OKit> expected : {second, first, second}) {
        EXPECT_EQ(choose({{first, {Easy}}, {second, {Easy}}}, Easy), expected);
    }
}

TEST_F(TrackBuilder, PoolsEachObjectOnceAndShedsWhatHasWaitedTooLong) {
    StartOnEmptyTrack();
    ObstacleManager& manager = *ObstacleManager::instance;
    const Ref<Obstacle> wall = Put("Wall", 10, 1);
    const int kind = wall->obstacleType;
    EXPECT_EQ(manager.PooledCount(kind, false), 2);
    wall->Owner()->SetActive(false);
    manager.AddToPool(kind, wall->Owner(), false, false);
    Step(2);
    // One more than before, not two: switching the wall off and handing it over must not pool it
    // twice.
    EXPECT_EQ(manager.PooledCount(kind, false), 3);
    // About 118 s is still within the waiting limit, and 126 s is beyond it.
    Pass(118);
    EXPECT_TRUE(wall);
    Pass(8);
    EXPECT_EQ(manager.PooledCount(kind, false), 0);
    EXPECT_FALSE(wall);
}

TEST_F(TrackBuilder, TurnsACoinIntoAGemAtTheSetInterval) {
    StartOnEmptyTrack();
    const ObstacleManager& scenes = *ObstacleManager::instance;
    const Ref<OKit> coins = Object::Create("Coins")->Add<OKit>();
    coins->pickups.assign(45, {0, {0, 30, 0}});
    PathKit& kit = *Chain().back();
    kit.okits = {{coins, {}}};

    // Each manager draws where its first gem goes when it is made.
    std::set<size_t> firstGems;
    for (int run = 0; run < 6; ++run) {
        const Ref<Object> holder = Object::Create("Gems");
        // Inactive while its fields are filled, so that it does not wake with the defaults.
        holder->SetActive(false);
        ObstacleManager& manager = *holder->Add<ObstacleManager>();
        manager.Type()->Copy(&manager, &scenes);
        manager.Type()->Load(&manager, Value::Map{{"gemCoinReplaceFrequency", 10}, {"endlessModePoolStartingSize", 0}},
                             {});
        holder->SetActive(true);
        manager.Initialise();
        manager.LayObstacles(kit.startWaypoint, 0, false);
        Step(50);

        std::string laid;
        for (const Ref<Pickup> pickup : kit.Owner()->GetAllInChildren<Pickup>()) {
            laid += pickup->pickupType == PickupType::Gem ? 'G' : 'c';
            pickup->Owner()->Destroy();
        }
        // A gem comes at every tenth place. If the first is at index 9, 36 of the 45 places
        // remain, enough for three full groups of ten and six more; that is why three are
        // required.
        EXPECT_THAT(laid, testing::MatchesRegex("c{0,9}(Gc{9}){3,}(Gc{0,9})?"));
        firstGems.insert(laid.find('G'));
        holder->Destroy();
        Step();
    }
    EXPECT_GE(firstGems.size(), 3u);
}

TEST_F(TrackBuilder, EndsTheRunWhereAFixedTrackEnds) {
    OpenHub();
    PathKitSet& set = *OTAManager::LoadAsset<PathKitSet>("AllKits", OTAManager::BundleTypes::gameplay);
    set.useExplicitOrder = true;
    set.explicitKits = {{{"ForkKit"}, 0, {1}}};
    KitTemplate("ForkKit").okits.clear();
    // Has to come after the changes to the set and before StartRun builds the track.
    Global::DebugKitSet = set;
    StartRun();
    Play("until panel.EOR == 1\nexpect timeScale == 0\nexpect runner.z > 340");
}

TEST_F(TrackBuilder, LeavesNothingBehindOnAReusedKit) {
    Play("store CurrentCharacter 3\nstore CharactersUnlocked 3");
    OpenHub();
    UseOnlyKits({"MeadowKit"});
    std::vector<OKitWithDifficulty>& okits = KitTemplate("MeadowKit").okits;
    okits = KitTemplate("IlvaneEntranceKit").okits;
    std::erase_if(okits.front().kit->pickups, [](const OKitPickup& pickup) { return pickup.item == 0; });
    okits = {okits.front(), okits.front()};
    // Moved 20 to the side, past the lanes, so that the runner leaves it uncollected.
    okits.front().kit->pickups.front().position.x += 20;
    StartRun(Level(0, Difficulty::Easy));
    Runner().godMode = true;
    // Two legs, because RunTo allows only 60 s for each.
    RunTo(900);
    RunTo(1800);
    const size_t laid = okits.front().kit->okitItems.size() + okits.front().kit->pickups.size();
    for (const Ref<PathKit> kit : Chain()) {
        const size_t ownChildren = KitTemplate("MeadowKit").Owner()->Children().size() + 1;  // Its art is added.
        // Anything left from an earlier use would come on top of one layout and exceed this.
        EXPECT_LE(kit->Owner()->Children().size(), ownChildren + laid);
    }
}

}  // namespace
