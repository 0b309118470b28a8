/*
 * Builds small waypoint graphs by hand and checks the searches on them: along the spline between
 * nodes, forward and up, across a row and for start nodes. Node and Pair set both directions of a
 * link, because the searches go either way.
 */
#include "support/EngineTest.h"
#include "track/lanegraph/Waypoint.h"
#include "track/lanegraph/WaypointMaster.h"

namespace {

class LaneGraph : public EngineTest {
protected:
    Ref<Waypoint> Node(Vec3 position, Ref<Waypoint> behind = {}) {
        const Ref<Waypoint> node = Object::Create("Node", root)->Add<Waypoint>();
        node->Owner()->SetPosition(position);
        node->pos = position;
        node->nodeBackward = behind;
        if (behind) {
            behind->nodeForward = node;
        }
        return node;
    }

    static void Pair(Ref<Waypoint> left, Ref<Waypoint> right) {
        left->nodeRight = right;
        right->nodeLeft = left;
    }

    Ref<Object> root = Object::Create("Root");
};

TEST_F(LaneGraph, SearchesForTheFirstPointFarEnoughAhead) {
    const Ref<Waypoint> from = Node({0, 0, 0});
    const Ref<Waypoint> end = Node({0, 0, 10}, from);
    // From `from` to `end` is 10, sampled every 0.05, so going forwards z is ten times the lerp.
    // For a distance of 3, 1.5 cubed is 3.375 and enough, while 1.5 squared is 2.25 and the search
    // goes on to 2. With no point ahead, the position stays at the starting lerp: 0.3 gives z 3,
    // and 1.01 marks the end as passed.
    const struct {
        const char* name;
        SplinePosition found;
        float lerp, z;
    } cases[] = {
        // 1 cubed and 1 squared both fall short of 2; 1.5 does not.
        {"flat", from->NextSplinePos({}, Axis::forward, 0, 2), 0.15f, 1.5f},
        {"the flat measure is cubic", from->NextSplinePos({}, Axis::forward, 0, 3), 0.15f, 1.5f},
        {"the spatial one is squared", from->NextSplinePos({}, Axis::forward, 0, 3, true), 0.2f, 2},
        {"a point behind never counts", from->NextSplinePos({0, 0, 5}, Axis::forward, 0, 0.1f), 0.55f, 5.5f},
        {"no direction", from->NextSplinePos({}, Axis::up, 0.3f, 1), 1.01f, 3},
        {"far past the end", from->NextSplinePos({0, 0, 20}, Axis::forward, 1.6f, 1), 1.6f, 16},
        {"backwards", from->PreviousSplinePos({0, 0, 10}, Axis::back, 0, 2), 0.15f, 8.5f},
        {"two points", Waypoint::NextSplinePos({}, {0, 0, 20}, {}, Axis::forward, 0, 2), 0.1f, 2},
    };
    for (const auto& [name, found, lerp, z] : cases) {
        EXPECT_NEAR(found.lerpValue, lerp, 1e-4) << name;
        EXPECT_NEAR(found.position.z, z, 1e-3) << name;
    }
    EXPECT_GE(end->NextSplinePos(end->pos, Axis::forward, 0, 0.1f).lerpValue, 1.5f);
}

TEST_F(LaneGraph, LooksAheadAlongTheLaneAndOneLevelUp) {
    const Ref<Waypoint> first = Node({}), second = Node({0, 0, 5}, first), third = Node({0, 0, 10}, second);
    third->nodeUp = Node({0, 3, 10});
    int distance = -1;
    EXPECT_TRUE(first->IsWaypointJustAhead(first, 0, false, distance));
    EXPECT_FALSE(first->IsWaypointJustAhead(third, 1, false, distance));
    EXPECT_FALSE(first->IsWaypointJustAhead(third->nodeUp, 7, false, distance));
    EXPECT_FALSE(first->IsWaypointJustAhead({}, 7, true, distance));
    EXPECT_TRUE(first->IsWaypointJustAhead(third->nodeUp, 7, true, distance));
    // `third` is two steps on, and the step up to the next level is not counted.
    EXPECT_EQ(distance, 2);
    // A third step would leave the graph.
    EXPECT_FALSE(first->GetNodeInDirection(WaypointDirection::Forward, 3));

    using enum WaypointDirection;
    std::vector path{Forward, Left, Up};
    Waypoint::ReverseWaypointDirections(path);
    // Going back means the opposite of each direction, last one first.
    EXPECT_EQ(path, (std::vector{Down, Right, Backward}));
}

TEST_F(LaneGraph, HandsOutTheCentreOfARowThatStartsOnEitherEdge) {
    const Ref<Waypoint> behind = Node({2.5f, 0, -5});
    const Ref<Waypoint> left = Node({-2.5f, 0, 0}), centre = Node({}), right = Node({2.5f, 0, 0}, behind);
    Pair(left, centre);
    Pair(centre, right);
    for (const Ref<Waypoint> edge : {left, right}) {
        const Ref<WaypointMaster> master = root->Add<WaypointMaster>();
        master->ForceAwake(edge->Row(), true);
        EXPECT_EQ(master->GetStartNode(), centre);
        EXPECT_EQ(master->GetStartNode(), left);
        // The right lane begins a row earlier, so its start node is the one behind.
        EXPECT_EQ(master->GetStartNode(), behind);
        // The point is about 1.1 from `behind` and 4 from `right`.
        EXPECT_EQ(master->GetNearestNode({2, 0, -4}), behind);
    }
}

TEST_F(LaneGraph, GivesUpOnARowThatLoops) {
    const Ref<Waypoint> a = Node({}), b = Node({});
    Pair(a, b);
    Pair(b, a);
    // Each node is the other's left and right neighbour, so the walk has no edge to find and stops
    // at its cap of 1000 nodes with an error.
    EXPECT_EQ(a->Row().size(), 1000u);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Endless Loop Detected in Node"));
}

}  // namespace
