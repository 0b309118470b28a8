/*
 * Starts real runs, moves the runner onto a made track and furnishes it. StartRun and RestartRun
 * wait for the Running state before MoveToBareLanes builds the floor and a grid of linked
 * waypoints; StartChallenge stays on the level's own track. NodeAhead walks the nodes from the
 * runner's previousNode, and the Place methods put templates on the node it finds. Waiting goes
 * through SecondsUntil, which steps the game.
 */
#include "support/RunTest.h"

#include "foundation/bundles/OTAManager.h"
#include "foundation/core/Global.h"
#include "foundation/data/ChallengesStats.h"
#include "foundation/data/LevelsCSV.h"
#include "hazards/obstacles/Obstacle.h"
#include "hazards/pickups/Pickup.h"
#include "track/lanegraph/Waypoint.h"

namespace {

constexpr int rowCount = 260;
constexpr int startRow = 12;

using Row = std::array<Ref<Waypoint>, 3>;  // From the left.

// Links run both ways, so a search can go along a lane or across a row. The first row gets an
// empty `behind`, which leaves its backward links null.
Row MakeRow(Ref<Object> parent, Vec3 centre, const Row& behind) {
    Row row;
    for (int i = 0; i < Count(row); ++i) {
        const Ref<Object> object = Object::Create("Node", parent);
        object->SetPosition(centre + Axis::right * Global::laneWidth * static_cast<float>(i - 1));
        row[i] = object->Add<Waypoint>();
        row[i]->pos = object->Position();
        if ((row[i]->nodeBackward = behind[i])) {
            behind[i]->nodeForward = row[i];
        }
        if (i > 0) {
            row[i]->nodeLeft = row[i - 1];
            row[i - 1]->nodeRight = row[i];
        }
    }
    return row;
}

}  // namespace

void RunTest::StartRun(CharacterType character, int perkLevel) {
    // Indexed by character, so the order has to follow CharacterType.
    const std::string_view levelKeys[] = {"DravikLvl", "ZennaLvl", "TobbetLvl", "IlvaneLvl"};
    Play(fmt::format("store {} {}\ninclude hub.inc", At(levelKeys, character), perkLevel));
    Global::startingCharacter = character;
    Play("press UIMenuScreen.StartLevel 0\nuntil runner.state == Running");
    MoveToBareLanes();
}

void RunTest::RestartRun() {
    Scenes::Load(Global::sceneNameGame);
    Play("wait 0.1\nuntil runner.state == Running");
    MoveToBareLanes();
}

void RunTest::StartChallenge(int row) {
    ChallengesStat& challenge = At(ChallengesStats::stats, row);
    Global::ChallengeMode = true;
    Global::CurrentChallengeInfo = &challenge;
    Global::CurrentLevelInfo = LevelsCSV::GetLevelInfo(challenge.PathKitSet).value();
    Scenes::Load(Global::sceneNameGame);
    Step(3);
}

void RunTest::MoveToBareLanes() {
    // The box is 1 high with its centre 0.5 down, so its top is exactly at floorHeight. It reaches
    // from z -1500 to 1500, past both ends of the rows.
    Make(fmt::format("{{layer: Ground, pos: [0, {}, 0], BoxCollider: {{size: [12, 1, 3000], center: [0, -0.5, 0]}}}}",
                     floorHeight));
    const Ref<Object> nodes = Object::Create("Nodes", Object::Create("BareKit"));
    Row row;
    for (int i = 0; i < rowCount; ++i) {
        // Row 12 lands on z 0, the first on -60 and the last on 5 * 247 = 1235.
        row = MakeRow(nodes, {0, floorHeight, rowSpacing * static_cast<float>(i - startRow)}, row);
        if (i == startRow) {
            Runner().previousNode = row[1];
        }
    }
    // This has to follow the loop, because row 13 sets the forward link of row 12.
    Runner().nextNode = Runner().previousNode->nodeForward;
    Runner().Revive();
    Runner().SetInvincible(0, InvincibilityState::NotInvincible);
    Pass(1);
}

// Rows are compared by z: with the runner at 2 and a distance of 40, the row at 45 is the first at
// or past 42. The distance has to stay within the rows laid.
Ref<Waypoint> RunTest::NodeAhead(float distance, Lane lane) {
    Ref<Waypoint> node = Runner().previousNode;
    while (node->pos.z < Runner().groundPos.z + distance) {
        node = node->nodeForward;
    }
    const std::vector<Ref<Waypoint>> row = node->Row();
    return *std::ranges::find_if(row, [lane](Ref<Waypoint> each) { return each->LaneInRow() == lane; });
}

Ref<Object> RunTest::Place(std::string_view name, float distance, Lane lane, float height) {
    return Instantiate(OTAManager::LoadAsset<Object>(name, OTAManager::BundleTypes::gameplay),
                       NodeAhead(distance, lane)->pos + Axis::up * height, Quat());
}

Ref<Obstacle> RunTest::PlaceObstacle(std::string_view name, float distance, Lane lane) {
    const Ref<Obstacle> obstacle = Place(name, distance, lane)->Get<Obstacle>();
    obstacle->InitialiseFromManager(NodeAhead(distance, lane), -1);
    return obstacle;
}

Ref<Pickup> RunTest::PlacePickup(std::string_view name, float distance, Lane lane) {
    return Place(name, distance, lane, 1)->Get<Pickup>();
}

float RunTest::SecondsUntil(const std::function<bool()>& condition, float limit) {
    const double start = Time::PreciseRealNow();
    // A timeout is a non-fatal failure, so the caller still gets the time spent.
    EXPECT_TRUE(Game().StepUntil(condition, limit)) << "still waiting after " << limit << " s";
    return static_cast<float>(Time::PreciseRealNow() - start);
}

void RunTest::RunTo(float z) {
    SecondsUntil([z] { return Runner().groundPos.z >= z; });
}

int RunTest::TimesPlayed(std::string_view sound) {
    return Read(fmt::format("sounds.{}", sound)).As<int>();
}
