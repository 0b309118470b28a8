/*
 * Checks that an error raised in a callback, a bound method or a sequence is reported once, with
 * the place it came from. A table gives the name to break, an action that makes it run and the
 * expected place. For each row the fixture builds a small world from text, runs the action, and
 * compares the collected errors with a single expected message. The tree is then destroyed, so
 * that the next row starts with throwers of its own.
 */
#include "engine/GameLoop.h"
#include "engine/WorldShift.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/PointerListener.h"
#include "engine/platform/Input.h"
#include "engine/scene/Lifecycle.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

/// Raises an error in the one callback, method or sequence named by `breaks`, the first time that it runs.
class Thrower final : public Component, public PointerListener {
public:
    static void Describe(Schema<Thrower>& schema) {
        // These entries let the world text set the two fields, and let a bound event or CallByName
        // reach Poke by its name.
        schema.Field("breaks", &Thrower::breaks).Field("onPoke", &Thrower::onPoke).Method("Poke", &Thrower::Poke);
    }

    void Poke() { Break("Poke"); }
    bool TakesDrags() const override { return true; }

    std::string breaks;
    BoundEvent onPoke;

private:
    void Break(std::string_view call) {
        if (call == breaks) {
            // Clearing comes before the throw because nothing after a throw would run. Without it
            // OnFrame would raise again in each later frame, and the teardown at the end of a case
            // could raise too, while the test accepts exactly one error.
            breaks.clear();
            throw Error("broken");
        }
    }

    /// Raises before its first wait, in a sequence that it waits for, and after that.
    Sequence Wander() {
        // This runs inside the Start call in OnStart, before any wait. The report for it therefore
        // speaks of a sequence started in OnStart and gives no sequence name.
        Break("Wander at once");
        // An error in Linger also ends Wander, which waits here, yet it is reported once and under
        // Linger's name.
        co_await Linger();
        co_await NextFrame();
        Break("Wander");
    }
    Sequence Linger() {
        co_await NextFrame();
        Break("Linger");
    }

    void OnCreate() override { Break("OnCreate"); }
    void OnEnable() override { Break("OnEnable"); }
    void OnStart() override {
        // The sequence starts before OnStart's own Break, so the error at its head and the error
        // of OnStart are separate cases that both arise in this callback.
        Start(Wander());
        Break("OnStart");
    }
    void OnFixedStep() override { Break("OnFixedStep"); }
    void OnFrame() override { Break("OnFrame"); }
    void OnLateFrame() override { Break("OnLateFrame"); }
    void OnDisable() override { Break("OnDisable"); }
    void OnDestroy() override { Break("OnDestroy"); }
    void OnApplicationFocus(bool) override { Break("OnApplicationFocus"); }
    void OnApplicationPause(bool) override { Break("OnApplicationPause"); }
    void OnApplicationQuit() override { Break("OnApplicationQuit"); }
    void OnTriggerEnter(Collider&) override { Break("OnTriggerEnter"); }
    void OnTriggerExit(Collider&) override { Break("OnTriggerExit"); }
    void OnWorldShifted(Vec3) override { Break("OnWorldShifted"); }
    void OnPointerEnter(const PointerEvent&) override { Break("OnPointerEnter"); }
    void OnPointerExit(const PointerEvent&) override { Break("OnPointerExit"); }
    void OnPointerDown(const PointerEvent&) override { Break("OnPointerDown"); }
    void OnPointerUp(const PointerEvent&) override { Break("OnPointerUp"); }
    void OnPointerClick(const PointerEvent&) override { Break("OnPointerClick"); }
    void OnDragBegin(const PointerEvent&) override { Break("OnDragBegin"); }
    void OnDrag(const PointerEvent&) override { Break("OnDrag"); }
    void OnDragEnd(const PointerEvent&) override { Break("OnDragEnd"); }
    void OnWheel(float) override { Break("OnWheel"); }
};
REGISTER_TYPE(Thrower);

class ErrorReportTest : public EngineTest {
protected:
    /// A thrower in the world, with a trigger beside it and a bell that pokes it, and a thrower on a canvas. Only one
    /// of the two breaks, so that each error has one source.
    void Build(const std::string& breaks, bool onCanvas) {
        const auto thrower = [&](bool broken) { return "Thrower: {breaks: '" + (broken ? breaks : "") + "'}"; };
        // The names here make up the paths in the expected messages: "Store/Row 3" for the thrower
        // in the world and "Store/Screen/Pad" for the one on the canvas. The bell's thrower is a
        // third one, with nothing to break, and its onPoke finds Row 3 by a relative path.
        // Renaming an object means changing the table as well.
        root = Make(R"(
            name: Store
            children:
              - {name: Row 3, BoxCollider: {isTrigger: true}, )" +
                    thrower(!onCanvas) + R"(}
              - {name: Visitor, pos: [0, 0, 5], BoxCollider: {isTrigger: true}}
              - {name: Screen, Canvas: {}, children: [{name: Pad, Rect: {size: 100}, )" +
                    thrower(onCanvas) + R"(}]}
              - {name: Bell, Thrower: {onPoke: [../Row 3 Thrower.Poke]}})");
    }

    /// Presses the pad and lets go `distance` pixels to its right.
    void Drag(float distance) {
        const Vec2 pad = root->FindDescendant("Screen")->Get<Canvas>()->WorldToScreen(Vec3());
        Input::FeedPress(0, pad);
        // A frame runs after each piece of input, so that press, move and release are seen one
        // after another and not merged into one frame.
        Step();
        Input::FeedMove(0, pad + Vec2(distance, 0));
        Step();
        Input::FeedRelease(0, pad + Vec2(distance, 0));
        Step(2);
    }

    Ref<Object> Named(std::string_view path) const { return root->FindChild(path); }

    Ref<Object> root;
};

TEST_F(ErrorReportTest, NamesTheCallbackMethodOrSequenceThatAnErrorEnded) {
    // Row 3 is at the origin, so moving the visitor there from 5 units away makes the two triggers
    // overlap. The frames that follow give the physics time to notice.
    const auto visit = [this] {
        Named("Visitor")->SetPosition({});
        Step(3);
    };
    // With no distance the move is empty and the gesture counts as a click. The pointer callbacks
    // from enter to exit are all expected from this one gesture, and the wheel case uses it before
    // it scrolls.
    const auto tap = [this] { Drag(0); };
    // The pad is 100 wide, so 300 pixels is meant to be far more than a shaky tap.
    const auto drag = [this] { Drag(300); };
    // An empty action means that Build alone raises the error, as for OnCreate and OnEnable, which
    // run while the objects are made. The sequence rows step more frames the further the error
    // lies behind waits: Linger has one wait before its error, and Wander has Linger's wait and
    // then its own.
    const struct {
        std::string breaks;
        std::function<void()> happening;
        std::string where;
    } cases[] = {
        {"OnCreate", [] {}, "Thrower.OnCreate on Store/Row 3"},
        {"OnEnable", [] {}, "Thrower.OnEnable on Store/Row 3"},
        {"OnStart", [this] { Step(); }, "Thrower.OnStart on Store/Row 3"},
        {"OnFixedStep", [this] { Step(3); }, "Thrower.OnFixedStep on Store/Row 3"},
        {"OnFrame", [this] { Step(); }, "Thrower.OnFrame on Store/Row 3"},
        {"OnLateFrame", [this] { Step(); }, "Thrower.OnLateFrame on Store/Row 3"},
        {"OnDisable", [this] { root->SetActive(false); }, "Thrower.OnDisable on Store/Row 3"},
        {"OnDestroy", [this] { root->Destroy(), Step(); }, "Thrower.OnDestroy on Store/Row 3"},
        {"OnDestroy", [this] { Named("Row 3")->Get<Thrower>()->DestroyComponent(), Step(); },
         "Thrower.OnDestroy on Store/Row 3"},
        {"OnApplicationFocus", [] { GameLoop::SetFocused(false); }, "Thrower.OnApplicationFocus on Store/Row 3"},
        {"OnApplicationPause", [] { GameLoop::SetPaused(true); }, "Thrower.OnApplicationPause on Store/Row 3"},
        {"OnApplicationQuit", [] { Lifecycle::SendQuit(); }, "Thrower.OnApplicationQuit on Store/Row 3"},
        {"OnTriggerEnter", visit, "Thrower.OnTriggerEnter on Store/Row 3"},
        {"OnTriggerExit",
         [&] {
             // The visitor has to enter before it can leave. Entering raises nothing here, because
             // this case breaks OnTriggerExit alone.
             visit(), Named("Visitor")->SetPosition({0, 0, 5}), Step(3);
         },
         "Thrower.OnTriggerExit on Store/Row 3"},
        {"OnWorldShifted",
         [] {
             ShiftWorld({0, 0, -1024});
         },
         "Thrower.OnWorldShifted on Store/Row 3"},
        {"Poke", [this] { Named("Bell")->Get<Thrower>()->onPoke.Raise(); }, "Thrower.Poke on Store/Row 3"},
        {"Poke", [this] { CallByName(*Named("Row 3"), "Poke"); }, "Thrower.Poke on Store/Row 3"},
        {"OnPointerEnter", tap, "Thrower.OnPointerEnter on Store/Screen/Pad"},
        {"OnPointerDown", tap, "Thrower.OnPointerDown on Store/Screen/Pad"},
        {"OnPointerUp", tap, "Thrower.OnPointerUp on Store/Screen/Pad"},
        {"OnPointerClick", tap, "Thrower.OnPointerClick on Store/Screen/Pad"},
        {"OnPointerExit", tap, "Thrower.OnPointerExit on Store/Screen/Pad"},
        {"OnDragBegin", drag, "Thrower.OnDragBegin on Store/Screen/Pad"},
        {"OnDrag", drag, "Thrower.OnDrag on Store/Screen/Pad"},
        {"OnDragEnd", drag, "Thrower.OnDragEnd on Store/Screen/Pad"},
        {"OnWheel", [&] { tap(), Input::FeedScroll(1), Step(); }, "Thrower.OnWheel on Store/Screen/Pad"},
        {"Wander at once", [this] { Step(); }, "a sequence started in Thrower::OnStart, of Thrower on Store/Row 3"},
        {"Linger", [this] { Step(3); },
         "the sequence Thrower::Linger, started in Thrower::OnStart, of Thrower on Store/Row 3"},
        {"Wander", [this] { Step(4); },
         "the sequence Thrower::Wander, started in Thrower::OnStart, of Thrower on Store/Row 3"},
    };
    for (const auto& [breaks, happening, where] : cases) {
        // The expected place also picks the thrower that breaks: "Thrower.OnDrag on
        // Store/Screen/Pad" ends with Pad, so the one on the canvas gets the name, and a place
        // that ends with "Row 3" picks the one in the world.
        Build(breaks, where.ends_with("Pad"));
        happening();
        EXPECT_THAT(TakeErrors(), ElementsAre("broken (in " + where + ")")) << breaks;
        // The case that destroys the whole tree leaves this reference false, so there is nothing
        // left to destroy. The case that destroys just the component still has its root and is
        // torn down here.
        if (root) {
            root->DestroyNow();
        }
    }
}

}  // namespace
