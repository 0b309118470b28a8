/*
 * Builds small controllers from inline text, drives an Animator through them and compares its
 * state, pose, events and baked errors with values worked out by hand. Build puts the controller
 * on a root that also carries a Puppet and two arms, so clips have something to write to, call and
 * pose. Time moves by Update, which takes exact seconds, or by Step and Pass, which run the
 * fixture's frames.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Something for clips to write to and to call.
class Puppet final : public Component {
public:
    // Controller text reaches just the names given here; Puppet.size and the event Vanish are
    // absent, and the bake test counts on that.
    static void Describe(Schema<Puppet>& schema) {
        schema.Field("colour", &Puppet::colour).Method("Note", &Puppet::Note).Method("Hide", &Puppet::Hide);
    }

    void Note(const std::string& text) { notes.push_back(text); }
    void Hide() { Owner()->SetActive(false); }

    Color colour;
    std::vector<std::string> notes;

private:
    void OnStart() override { Note("start"); }
};
REGISTER_TYPE(Puppet);

class AnimatorTest : public EngineTest {
protected:
    void Build(const std::string& controller, const std::string& others = "") {
        Define("controller tested: " + controller + "\n" + others);
        root = Make(R"({Animator: {controller: tested}, Puppet: {},
                        children: [{name: arm_l, pos: [1, 2, 3]}, {name: arm_r}]})");
        animator = root->Get<Animator>();
        puppet = root->Get<Puppet>();
        arm = root->FindChild("arm_l");
    }

    Ref<Object> root, arm;
    Ref<Animator> animator;
    Ref<Puppet> puppet;
};

TEST_F(AnimatorTest, TheLastPlayOfAFrameWinsEvenOverTheDefaultState) {
    Build("{states: {Startup: {events: {0: Hide}}, On: {length: 1}, Off: {length: 1}}}");
    // Play waits for the next update, so Startup is still current after all three calls. The empty
    // name leaves the request for On standing, which begins at 0.5 of its second and reaches 0.75.
    animator->Play("Off");
    animator->Play("On", 0.5f);
    animator->Play("");
    EXPECT_TRUE(animator->IsInState("Startup"));
    animator->Update(0.25f);
    EXPECT_TRUE(animator->IsInState("On"));
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.75f);
}

TEST_F(AnimatorTest, TriggersLatchUntilConsumedAndDeactivationResetsEverything) {
    Build(R"({triggers: [Go, Hit], bools: [Open], floats: {Mood: 0.5}, any: {Hurt: Hit},
              states: {Wait: {to: {Ready: Open & Mood > 0.7}}, Ready: {to: {Gone: Go}}, Gone: {to: {Wait: Go}}, Hurt: {length: 1}}})");
    animator->SetTrigger("Go");
    animator->SetTrigger("Unknown");
    animator->SetBool("Open", true);
    Step(2);
    EXPECT_EQ(animator->StateName(), "Wait");
    animator->SetFloat("Mood", 1);
    // Mood now passes 0.7, and the Go kept since the start leads on from Ready to Gone. Leaving
    // Ready spends it, or Gone would pass on to Wait.
    Step(5);
    EXPECT_EQ(animator->StateName(), "Gone");

    for (int hit = 0; hit < 2; ++hit) {
        animator->SetTrigger("Hit");
        animator->Update(0.4f);
        EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.4f) << "a trigger restarts its state";
    }

    // Disabling the component keeps its state; deactivating the object resets state and parameters
    // and drops the Hit set meanwhile, which would otherwise lead to Hurt.
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_EQ(animator->StateName(), "Hurt");
    root->SetActive(false);
    animator->SetTrigger("Hit");
    root->SetActive(true);
    Step();
    EXPECT_EQ(animator->StateName(), "Wait");
    EXPECT_EQ(animator->GetFloat("Mood"), 0.5f);
}

TEST_F(AnimatorTest, EventsFireOnceOnFirstAndLastFramesAndInEmptyClips) {
    Build(R"({states: {Empty: {events: {0: Note empty}, then: Once},
                       Once: {length: 1, events: {0: Note first, end: Note last}, then: Loop},
                       Loop: {length: 1, loop: true, events: {0: Note lap, end: Note lapped}}}})");
    // Steps of 0 are enough to pass through Empty, which has no length. The step of 5 overshoots
    // Once by four seconds, yet no extra laps follow; the three halves then carry Loop across one
    // lap's end.
    for (const float seconds : {0.0f, 0.0f, 0.0f, 5.0f, 0.5f, 0.5f, 0.5f}) {
        animator->Update(seconds);
    }
    EXPECT_THAT(puppet->notes, ElementsAre("start", "empty", "first", "last", "lap", "lapped", "lap"));
}

TEST_F(AnimatorTest, AnEventMaySwitchItsOwnObjectOff) {
    Build(
        "{states: {Off: {tracks: {.: {Puppet.colour.a: {0: 1, 0.1: 0}}}, events: {end: [Hide, Note late]}, then: "
        "Next}, Next: ~}}");
    // The last key, at 0.1, ends the clip. Its alpha of 0 is written before the end events run,
    // Hide keeps "late" from being noted, and reactivation starts again in Off instead of Next.
    Pass(0.2f);
    EXPECT_FALSE(root->Active());
    EXPECT_EQ(puppet->colour, Color::White().WithAlpha(0));
    EXPECT_THAT(puppet->notes, ElementsAre("start"));
    root->SetActive(true);
    EXPECT_EQ(animator->StateName(), "Off");
}

TEST_F(AnimatorTest, FadesBlendsAndHandsBackWhatItNoLongerDrives) {
    Build(R"({floats: [Height], fade: 1, triggers: [Drop],
              states: {Up: {blend: Height, clips: {0: ~, 2: {tracks: {arm_l: {move.y: 8}}}}, to: {Rest: Drop}}, Rest: ~}})");
    animator->SetFloat("Height", 1);
    // Height 1 is halfway between the empty clip at 0 and the one at 2, so half of 8 is added to
    // the rest height: 2 + 4 = 6.
    animator->Update(0);
    EXPECT_EQ(arm->LocalPosition(), Vec3(1, 6, 3));
    arm->SetLocalPosition({});
    animator->Update(0);
    EXPECT_EQ(arm->LocalPosition(), Vec3(1, 6, 3)) << "rewritten every frame";

    animator->SetTrigger("Drop");
    // A quarter of the one-second fade leaves three quarters of the 4: 2 + 3 = 5.
    animator->Update(0.25f);
    EXPECT_EQ(arm->LocalPosition(), Vec3(1, 5, 3));
    animator->Update(1);
    EXPECT_EQ(arm->LocalPosition(), Vec3(1, 2, 3));
    arm->SetLocalPosition({});
    animator->Update(1);
    EXPECT_EQ(arm->LocalPosition(), Vec3());
}

TEST_F(AnimatorTest, OnlyTheUnscaledClockRunsAtTimeScaleZero) {
    Build("{states: {Idle: {length: 1}}}");
    Time::SetScale(0);
    Step(6);
    EXPECT_EQ(animator->NormalizedTime(), 0);
    animator->clock = AnimClock::Unscaled;
    // Six frames of a sixtieth make 0.1 s, doubled to 0.2.
    animator->speed = 2;
    Step(6);
    EXPECT_NEAR(animator->NormalizedTime(), 0.2f, 1e-4f);
}

TEST_F(AnimatorTest, ACycleMirrorsItsFirstHalfAndASwapRestoresThePose) {
    Build("{states: {Walk: {length: 1, loop: true, cycle: true, keys: {0: {arm_l: [30, 10, 0]}}}}}",
          "clip still: {length: 1}");
    animator->Update(0.5f);
    EXPECT_LT(Angle(root->FindChild("arm_r")->LocalRotation(), FromEuler({30, -10, 0})), 0.1f);
    // Halfway through the lap the left arm was at rest, there being no key of the right arm to
    // mirror, so at 0.75 it has half of its first key.
    animator->Update(0.25f);
    EXPECT_LT(Angle(arm->LocalRotation(), FromEuler({15, 5, 0})), 0.1f) << "on its way back to the first key";

    animator->SetController(Resources::Load<AnimatorController>("still"));
    EXPECT_EQ(animator->StateName(), "still");
    EXPECT_LT(Angle(arm->LocalRotation(), Quat()), 0.1f);
}

TEST_F(AnimatorTest, RootMotionAddsUpAcrossLapsInWorldSpace) {
    Build("{states: {Walk: {loop: true, ease: linear, tracks: {.: {motion: {0: 0, 1: [0, 0, 2]}}}}}}");
    root->SetEuler({0, 90, 0});
    Vec3 total;
    animator->onRootMotion = [&](Vec3 move, Quat) { total += move; };
    animator->Update(0.75f);
    // This crosses the lap's end: 0.25 before it and 0.5 after add 0.5 + 1 to the first 1.5. The
    // root's quarter turn makes the clip's z world x, and with a handler set the root itself stays
    // put.
    animator->Update(0.75f);
    EXPECT_LT(glm::distance(total, Vec3(3, 0, 0)), 1e-4f);
    EXPECT_EQ(root->Position(), Vec3());
}

TEST_F(AnimatorTest, TheBakeNamesWhatIsWrong) {
    const struct {
        std::string state, message;
    } cases[] = {
        {"{then: Nowhere}", "unknown animator state 'Nowhere'"},
        {"{to: {Only: not Armed}}", "unknown animator parameter 'Armed'"},
        {"{tracks: {.: {scale: {0.5 wobbly: 1}}}}", "perhaps an ease"},
        {"{length: 1, events: {2: Hide}}", "after the clip's end"},
        {"{tracks: {leg: {rot: 0}}}", "'rot' of 'leg'"},
        {"{tracks: {.: {Puppet.size: 0}}}", "'Puppet.size'"},
        {"{events: {0: Vanish}}", "event 'Vanish'"},
    };
    std::string sources;
    for (int i = 0; i < Count(cases); ++i) {
        sources += fmt::format("controller c{}: {{states: {{Only: {}}}}}\n", i, cases[i].state);
    }
    Define(sources);
    // Some faults may be reported as the text is defined, others when Check holds the controller
    // against its object; one list takes both.
    std::vector<std::string> problems = TakeErrors();
    animator = Make<Animator>("{Animator: {}, Puppet: {}}");
    for (int i = 0; i < Count(cases); ++i) {
        animator->SetController(Resources::Load<AnimatorController>(fmt::format("c{}", i)));
        Guarded([&] { animator->Check(); });
        std::ranges::copy(TakeErrors(), std::back_inserter(problems));
        EXPECT_THAT(problems, testing::Contains(HasSubstr(cases[i].message)));
    }
}

}  // namespace
