/*
 * Steps the physics by hand and compares what it reports: trigger contacts as an ordered list of
 * strings, queries as distances and hit points. Recorders on the objects write to one shared list,
 * and `StepContacts` runs a step, hands the list over and leaves it empty. A test therefore takes
 * or drops the contacts of one step before it looks at the next.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shared by the recorders, so its order is the order of the calls across objects.
std::vector<std::string> contacts;

class ContactRecorder final : public Component {
public:
    // The entry is written before `onEnter` runs, so whatever the callback sets off is listed
    // after it.
    void OnTriggerEnter(Collider& other) override {
        contacts.push_back(Owner()->name + "+" + other.Owner()->name);
        if (onEnter) {
            onEnter(other);
        }
    }
    void OnTriggerExit(Collider& other) override { contacts.push_back(Owner()->name + "-" + other.Owner()->name); }

    // May be empty. A test sets it to change the world from inside a contact callback.
    std::function<void(Collider&)> onEnter;
};

class PhysicsTest : public EngineTest {
protected:
    // The box is one unit wide, so two of these on the x axis overlap while their centres are less
    // than 1 apart.
    Ref<Object> MakeTrigger(const std::string& name, float x) {
        const Ref<Object> object = Make(fmt::format("{{pos: [{}, 0, 0], BoxCollider: {{isTrigger: true}}}}", x));
        object->name = name;
        object->Add<ContactRecorder>();
        return object;
    }

    static std::vector<std::string> StepContacts() {
        Physics::Step(Time::FixedStep());
        return std::exchange(contacts, {});
    }

    static std::vector<float> Distances(const std::vector<RayHit>& hits) {
        std::vector<float> distances;
        std::ranges::transform(hits, std::back_inserter(distances), &RayHit::distance);
        return distances;
    }
};

auto Near(float value) {
    return testing::FloatNear(value, 1e-3f);
}

TEST_F(PhysicsTest, TriggersReportEntryAndExitOnceToBothSides) {
    const Ref<Object> a = MakeTrigger("a", 0);
    const Ref<Object> b = MakeTrigger("b", 5);
    // Contacts reach b's recorder even though it is disabled. The recorder on a's child stays
    // silent, because only the collider's own object is told.
    b->Get<ContactRecorder>()->SetEnabled(false);
    Object::Create("child", a)->Add<ContactRecorder>();
    EXPECT_THAT(StepContacts(), IsEmpty());

    // The centres are 0.9 apart and the half widths add up to 1, so the boxes overlap by 0.1.
    b->SetPosition({0.9f, 0, 0});
    EXPECT_THAT(StepContacts(), ElementsAre("a+b", "b+a"));
    // Both move by the same amount, so the overlap lasts, and a lasting contact is not reported
    // again.
    a->Move({0.1f, 0, 0});
    b->Move({0.1f, 0, 0});
    EXPECT_THAT(StepContacts(), IsEmpty());
    // The centres stay 0.9 apart while the half widths now add up to 0.5 + 0.1 = 0.6, so the
    // contact ends without a move.
    b->Get<BoxCollider>()->SetSize(Vec3(0.2f));
    EXPECT_THAT(StepContacts(), ElementsAre("a-b", "b-a"));
}

TEST_F(PhysicsTest, SwitchingOffRaisesNoExitAndSwitchingOnEntersAgain) {
    MakeTrigger("a", 0);
    const Ref<Object> b = MakeTrigger("b", 0.5f);
    StepContacts();
    // Going inactive forgets the pair without an exit, which is why coming back counts as a new
    // entry.
    b->SetActive(false);
    EXPECT_THAT(StepContacts(), IsEmpty());
    b->SetActive(true);
    EXPECT_THAT(StepContacts(), ElementsAre("a+b", "b+a"));

    // A pool takes it back and hands it out again between two steps.
    b->SetActive(false);
    b->SetActive(true);
    EXPECT_THAT(StepContacts(), ElementsAre("a+b", "b+a"));
}

TEST_F(PhysicsTest, AHandlerThatSwitchesAColliderOffDropsItsQueuedContacts) {
    const Ref<Object> runner = MakeTrigger("runner", 0);
    MakeTrigger("first", -0.8f);
    const Ref<Object> second = MakeTrigger("second", 0.8f);
    // The runner touches both neighbours in one step. Its first contact destroys the second
    // neighbour while that contact is still queued, then steps again from inside the callback.
    // Neither may report the lost neighbour or repeat the first pair.
    runner->Get<ContactRecorder>()->onEnter = [&](Collider&) {
        second->DestroyNow();
        Physics::Step(Time::FixedStep());
    };
    EXPECT_THAT(StepContacts(), ElementsAre("runner+first", "first+runner"));
}

TEST_F(PhysicsTest, ContactsFollowTheShapeAndAMovingParent) {
    MakeTrigger("a", 0);
    // The box's corner is at 0.5, 0.5 and the ball's centre at 0.95, 0.95, so they are 0.45 *
    // 1.414 = 0.64 apart, more than the radius. At 0.8 the gap is 0.42 and they touch. The ball
    // has no recorder, so one entry is expected.
    const Ref<Object> kit = Make("{pos: [0.95, 0, 0.95], children: [{name: ball, SphereCollider: {radius: 0.5}}]}");
    EXPECT_THAT(StepContacts(), IsEmpty()) << "only the bounds overlap";
    kit->SetPosition({0.8f, 0, 0.8f});
    EXPECT_THAT(StepContacts(), ElementsAre("a+ball"));
}

TEST_F(PhysicsTest, RaysHitEachShapeFromOutsideOnly) {
    Define("model slab: {shapes: [{box: 1}]}");
    // `top` is the height at which a ray straight down the middle meets the shape. The box turned
    // by 45 degrees has it at 0.5 / cos 45 = 0.7071.
    const struct {
        std::string object;
        float top;
    } cases[] = {
        {"BoxCollider: {size: [4, 1, 4], center: [0, 1, 0]}", 1.5f},
        {"rot: [0, 0, 45], BoxCollider: {size: [2, 1, 2], center: [0, 0, 0]}", 0.7071f},
        {"scale: 2, SphereCollider: {radius: 1}", 2},
        {"CapsuleCollider: {height: 3}", 1.5f},
        {"rot: [180, 0, 0], CapsuleCollider: {height: 3}", 1.5f},
        {"scale: [1, 4, 1], MeshCollider: {mesh: slab}", 2},
    };
    for (const auto& [text, top] : cases) {
        SCOPED_TRACE(text);
        const Ref<Object> object = Make("{pos: [0, 0, 5000], " + text + "}");
        // The direction is three units long, and the hit point must come out right all the same.
        const std::optional<RayHit> hit = Physics::Raycast({0, 10, 5000}, Axis::down * 3.0f);
        ASSERT_TRUE(hit);
        EXPECT_THAT(hit->point.y, Near(top));
        EXPECT_GT(hit->normal.y, 0.7f);
        // The surface is 10 - top away, so this reach ends 0.1 short of it.
        EXPECT_FALSE(Physics::Raycast({0, 10, 5000}, Axis::down, 9.9f - top));
        // This ray starts 0.1 below the surface, inside the shape, and must not hit the far side
        // from within.
        EXPECT_FALSE(Physics::Raycast({0, top - 0.1f, 5000}, Axis::down));
        object->DestroyNow();
    }
}

TEST_F(PhysicsTest, QueriesFilterSortAndSeeWhatHasJustMoved) {
    const Ref<Object> far = Make("{pos: [0, 0, 9], layer: Obstacle, BoxCollider: {}}");
    Make("{pos: [0, 0, 3], layer: Obstacle, BoxCollider: {isTrigger: true}}");
    Make("{pos: [0, 0, 6], layer: Pickup, BoxCollider: {}}");
    // The near faces lie half a unit before the centres at 3, 6 and 9. The farthest box was made
    // first, so the order comes from sorting.
    EXPECT_THAT(Distances(Physics::RaycastAll({}, Axis::forward)), ElementsAre(2.5f, 5.5f, 8.5f));
    EXPECT_THAT(Distances(Physics::RaycastAll({}, Axis::forward, 20, Layer::Obstacle, Triggers::Ignore)),
                ElementsAre(8.5f));

    // The box now spans x from 0.7 to 1.7, clear of the ray. No step follows the move, so the
    // query itself has to take it in.
    far->SetPosition({1.2f, 0, 2});
    EXPECT_THAT(Distances(Physics::RaycastAll({}, Axis::forward, 20, Layer::Obstacle)), ElementsAre(2.5f));
    // The size is given as half extents. The moved box's face at 1.5 is met after 0.5 and the
    // trigger's at 2.5 after 1.5, while the one at 5.5 would need 4.5, beyond the reach of 4.
    EXPECT_THAT(Distances(Physics::BoxCastAll({}, Vec3(1), Axis::forward, 4)), ElementsAre(Near(0.5f), Near(1.5f)));
    // A ray without a direction finds nothing.
    EXPECT_THAT(Physics::RaycastAll({}, {}), IsEmpty());
}

TEST_F(PhysicsTest, AWideSweepFindsSmallThingsAlongEveryAxis) {
    const Vec3 farOut(0, -30, 3412.665f);
    for (const Vec3& along : {Axis::forward, Axis::up, Axis::left}) {
        const Ref<Object> things = Make(R"(
children:
  - {repeat: 10, pos: [=$i * 0.7, =$i * 0.3, 0], rot: [=$i * -90, 0, 0], BoxCollider: {size: [1.5, 2.2, 1]}}
  - {repeat: 10, pos: [=$i * -0.7, 1, =$i * 0.3], SphereCollider: {}})");
        things->SetPosition(farOut);
        // The slab is 14 to each side across its path but only 14 - 13.9 = 0.1 along it, and it
        // starts 45 units before the things.
        const Vec3 slab = Vec3(14) - glm::abs(along) * 13.9f;
        EXPECT_EQ(Physics::BoxCastAll(farOut - along * 45.0f, slab, along, 100).size(), 20u);
        things->DestroyNow();
    }
}

TEST_F(PhysicsTest, DebrisComesToRestOnTheGround) {
    // The box is one unit high and centred at -0.5, which puts the ground's surface at y 0.
    Make("{layer: Ground, BoxCollider: {size: [100, 1, 100], center: [0, -0.5, 0]}}");
    const Ref<RigidBody> chip = Make<RigidBody>("{pos: [0, 2, 0], RigidBody: {velocity: [3, 4, 0]}}");
    Pass(5);
    EXPECT_NEAR(chip->Owner()->Position().y, 0.1f, 0.02f);
    EXPECT_GT(chip->Owner()->Position().x, 3);
    EXPECT_LT(glm::length(chip->velocity), 0.3f);
}

}  // namespace
