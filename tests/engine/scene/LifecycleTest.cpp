/*
 * Pins down the order in which objects and components are created, enabled, started, stepped,
 * disabled and destroyed, also when a callback changes the scene around it. A witness component
 * writes a line to one shared list for each callback, and may then run a reaction registered under
 * that same line. The tests register reactions, build objects from text, step frames and compare
 * the list with the exact order expected. Others cover stale references, error reports, copies of
 * templates and changes of parent.
 */
#include "engine/GameLoop.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// All witnesses write here, so the list shows the order across objects and not just within one.
std::vector<std::string> calls;
/// What a witness does when a callback comes, by "name callback".
std::map<std::string, std::function<void(Component&)>> reactions;

class Witness final : public Component {
public:
    static void Describe(Schema<Witness>& schema) {
        schema.Field("name", &Witness::name)
            .Field("others", &Witness::others)
            .Field("onPoke", &Witness::onPoke)
            .Method("Note", &Witness::Note);
    }

    void Note(const std::string& what) {
        // The line is written before the reaction is looked up, so a call is on record even if its
        // reaction throws or destroys the witness. For a witness named "a", OnEnable writes "a
        // enable" and then runs the reaction stored under "a enable".
        calls.push_back(name + " " + what);
        if (const auto reaction = reactions.find(calls.back()); reaction != reactions.end()) {
            reaction->second(*this);
        }
    }

    std::string name;
    std::vector<Ref<Object>> others;
    BoundEvent onPoke;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
REGISTER_TYPE(Witness);

std::vector<std::string> TakeCalls() {
    // The list is emptied as it is handed over, so the next check sees only calls made since.
    return std::exchange(calls, {});
}

using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, AnObjectThatLeavesDuringActivationSparesItsLaterComponents) {
    const std::string pair = "{Witness: {name: a}, Witness 2: {name: b}}";
    reactions["a enable"] = [](Component& a) { a.Owner()->SetActive(false); };
    Make(pair);
    Step();
    // The object goes inactive inside a's enable, so a is disabled at once. The later component b
    // is still created but gets no enable, and so no disable either.
    EXPECT_THAT(TakeCalls(), ElementsAre("a create", "a enable", "a disable", "b create"));

    reactions["a enable"] = [](Component& a) { a.Owner()->Destroy(); };
    Make(pair);
    Step();
    // Destroy does not act at once, unlike SetActive: b is created before a is disabled. Component
    // b was not enabled, so it goes straight from create to destroy.
    EXPECT_THAT(TakeCalls(), ElementsAre("a create", "a enable", "b create", "a disable", "a destroy", "b destroy"));
}

TEST_F(LifecycleTest, DisableCallbacksMayRearrangeTheSubtreeThatIsGoing) {
    const Ref<Object> parent = Make("children: [{Witness: {name: a}}, {Witness: {name: b}}, {Witness: {name: c}}]");
    const Ref<Object> b = parent->Child(1), c = parent->Child(2);
    // This runs in the middle of the parent's destruction and changes the very list of children
    // being taken down: b escapes to the top of the scene and c is destroyed early.
    reactions["a disable"] = [&](Component&) {
        b->SetParent({});
        c->DestroyNow();
    };
    TakeCalls();
    parent->DestroyNow();
    // Both calls of c come from inside a's disable, so they stand before a's destroy and are not
    // repeated when the parent's teardown goes on. Nothing is heard from b, which had already
    // left.
    EXPECT_THAT(TakeCalls(), ElementsAre("a disable", "c disable", "c destroy", "a destroy"));
    EXPECT_TRUE(b->ActiveInScene());
    EXPECT_FALSE(c);
}

TEST_F(LifecycleTest, ADestroyedTargetIsAbsentEvenWhenItsSlotIsReused) {
    // Being static, it can be used by the lambda at the end of the test without a capture.
    static Ref<Witness> instance;
    instance = Make<Witness>("Witness: {}");
    instance->Owner()->SetActive(false);
    instance->Owner()->Destroy();
    // Destroy takes effect during the next step, so until then the reference still holds.
    EXPECT_TRUE(instance);
    Step();
    // The new witness may take the place of the old one in storage. The old reference must not
    // come to life again by pointing at it.
    Make("Witness: {}");
    EXPECT_FALSE(instance);
    EXPECT_THAT([] { instance->Note("boo"); }, testing::ThrowsMessage<Error>(HasSubstr("Witness")));
}

TEST_F(LifecycleTest, StartWaitsWhileInactiveAndWhatItSpawnsStartsInTheSameFrame) {
    const Ref<Object> sleeper = Make("Witness: {name: sleeper}");
    sleeper->SetActive(false);
    reactions["a start"] = [this](Component&) { Make("Witness: {name: spawned}"); };
    Make("{Witness: {name: a}, Witness 2: {name: b}}");
    TakeCalls();
    Step();
    // The spawned object is created and enabled inside a's start, but its own start waits until b
    // has started. All starts come before the first frame call, so the newcomer still takes part
    // in this frame. The sleeper is absent because it is inactive.
    EXPECT_THAT(TakeCalls(), ElementsAre("a start", "spawned create", "spawned enable", "b start", "spawned start",
                                         "a frame", "b frame", "spawned frame"));
    sleeper->SetActive(true);
    Step();
    EXPECT_THAT(TakeCalls(), testing::Contains("sleeper start").Times(1));
}

TEST_F(LifecycleTest, ASceneIsTornDownWhollyBeforeTheNextIsCreated) {
    Define(R"(
scene One: {index: 0, children: [{name: Keeper, Witness: {name: k}}, {Witness: {name: a}}, {Witness: {name: b}}]}
scene Two: {index: 1, children: [{Witness: {name: c}}, {Witness: {name: d}}]})");
    Scenes::Load(0);
    Step();
    Object::Find("/Keeper")->KeepAcrossScenes();
    const auto request = Scenes::LoadAsync("Two");
    // With activation held back, loading stops at 0.9 and scene One stays active, however many
    // frames pass.
    request->allowActivation = false;
    Step(10);
    EXPECT_EQ(request->progress, 0.9f);
    EXPECT_EQ(Scenes::ActiveName(), "One");

    TakeCalls();
    request->allowActivation = true;
    Step();
    // The whole change happens in one step: the old scene is disabled, then destroyed, and only
    // then is the new one created. The kept witness k gets neither disable nor destroy and simply
    // has its frame, ahead of the newcomers.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("a disable", "b disable", "a destroy", "b destroy", "c create", "c enable", "d create",
                            "d enable", "c start", "d start", "k frame", "c frame", "d frame"));
    GameLoop::Quit();
    EXPECT_THAT(TakeCalls(), testing::Contains("k disable"));
}

TEST_F(LifecycleTest, AnErrorEndsOnlyItsOwnCallbackAndSaysWhereItCameFrom) {
    reactions["a frame"] = [](Component&) { throw Error("broken"); };
    reactions["a poked"] = [](Component&) { throw Error("no poking"); };
    // The bound call names its target as ".", the object itself, and passes "poked" to Note, which
    // makes the line "a poked" and so finds the second reaction.
    const Ref<Object> row = Make(R"(
        name: Store
        children: [{name: Row 3, Witness: {name: a, onPoke: [. Witness.Note poked]}, Witness 2: {name: b}}])")
                                ->FindChild("Row 3");
    Step(2);
    row->Get<Witness>()->onPoke.Raise();
    // Component b sits on the same object after a, so its two frames show that a's error did not
    // stop the rest. Component a raises in both frames too, as an error does not switch it off.
    EXPECT_THAT(TakeCalls(), testing::Contains("b frame").Times(2));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("broken (in Witness.OnFrame on Store/Row 3)", "broken (in Witness.OnFrame on Store/Row 3)",
                            "no poking (in Witness.Note on Store/Row 3)"));
}

TEST_F(LifecycleTest, ACopyRefersToItselfAndStillToWhatIsOutside) {
    Define(R"(
template Other: {}
template Thing:
  Witness: {others: [^Inner, Other], onPoke: [^Inner Witness.Note poked]}
  children: [{name: Inner, active: false, Witness: {name: inner}}])");
    const Ref<Witness> original = Resources::Load<Witness>("Some/Folder/Thing");
    // Loading a template gives an object to copy from, and none of its callbacks run.
    EXPECT_THAT(TakeCalls(), IsEmpty());
    const Ref<Witness> copy = Instantiate(original);
    EXPECT_EQ(copy->Owner()->name, "Thing");
    // The reference to Inner lies within the template, so the copy points at its own child. Other
    // lies outside, so the copy still points at the same object as the original does.
    EXPECT_THAT(copy->others, ElementsAre(copy->Owner()->Child(0), Resources::Load<Object>("Other")));

    // Only the copy's child gets this name, so the line that the event writes next shows which of
    // the two was called.
    copy->others[0]->Get<Witness>()->name = "copied";
    copy->onPoke.Raise();
    EXPECT_EQ(calls.back(), "copied poked");
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldOrTheLocalPlacement) {
    const Ref<Object> parent = Make("{pos: [1, 0, 0], rot: [0, 90, 0], scale: 2}");
    const Ref<Object> stays = Make("pos: [0, 0, 1]"), follows = Make("pos: [0, 0, 1]");
    stays->SetParent(parent);
    follows->SetParent(parent, Keep::Local);
    EXPECT_LT(glm::distance(stays->Position(), Vec3(0, 0, 1)), 1e-5f);
    EXPECT_LT(glm::distance(stays->WorldScale(), Vec3(1)), 1e-5f);
    // The local place (0, 0, 1) is scaled by 2 to (0, 0, 2), turned by 90 degrees about Y to (2,
    // 0, 0), and moved by the parent's 1 to (3, 0, 0).
    EXPECT_LT(glm::distance(follows->Position(), Vec3(3, 0, 0)), 1e-5f);
    // By now `stays` is a child of `parent`, so this would close a loop and is refused.
    EXPECT_THROW(parent->SetParent(stays), Error);
}

}  // namespace
