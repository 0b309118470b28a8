/*
 * Bakes small YAML sources in memory and checks the reported problems, the expanded objects and
 * the reuse of cached results. Gadget gives the YAML a component with an enum, a number, a
 * reference, an event and a sound to get right or wrong, and the "slow" baker counts its own
 * calls. ProblemsOf builds a new library and bakery for each source, so the cases do not affect
 * each other.
 */
#include "bake/Bakery.h"
#include "bake/Files.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

class Gadget final : public Component {
public:
    NESTED_ENUM(Mood, Calm, Wild);

    // The strings are the keys that the YAML uses. SoundField has the plain string looked up among
    // the sound events, and Method lets onUse name SetMood with an argument, which is checked as a
    // Mood.
    static void Describe(Schema<Gadget>& schema) {
        schema.Field("mood", &Gadget::mood)
            .Field("size", &Gadget::size)
            .Field("other", &Gadget::other)
            .Field("onUse", &Gadget::onUse)
            .SoundField("sound", &Gadget::sound)
            .Method("SetMood", &Gadget::SetMood);
    }

    void SetMood(Mood value) { mood = value; }

    Mood mood = Mood::Calm;
    float size = 0;
    Ref<Object> other;
    BoundEvent onUse;
    std::string sound;
};
REGISTER_TYPE(Gadget);

int slowBakes = 0;

void BakeSlowly(const Source& source, BakeContext& context) {
    ++slowBakes;
    // Find is how the bake comes to depend on a part: a change to a part that is not looked up
    // here leaves the cached result valid.
    context.Emit("TextAsset", source.name, context.Find("part", source.body).body);
}
REGISTER_CACHED_BAKER("slow", BakeSlowly, "tests/tools");

class BakeTest : public EngineTest {
protected:
    std::vector<std::string> ProblemsOf(const std::string& yaml) {
        SourceLibrary library;
        library.AddFile("resources", "a.yaml", yaml);
        // Reed sits in another bundle: a.yaml can include it with `use`, but a reference to it as
        // an asset is a problem.
        library.AddFile("marsh", "b.yaml", "template Reed: {}");
        Bakery bakery(library);
        bakery.Bake();
        bakery.Check({"Android", {}, {"marsh"}});
        TakeErrors();
        // The checks of the game's own tables find nothing of theirs here.
        std::erase_if(bakery.problems, [](const std::string& problem) { return !problem.starts_with("a.yaml"); });
        return bakery.problems;
    }
};

TEST_F(BakeTest, NamesTheLineAndReasonOfBrokenContent) {
    const struct {
        std::string secondLine, reason;
    } cases[] = {
        {"  Gizmo: {}", "unknown component 'Gizmo'"},
        {"  Gadget: {sise: 1}", "no such field (Gadget.sise)"},
        {"  Gadget: {mood: Sleepy}", "Mood has no member 'Sleepy'"},
        {"  Gadget: {size: big}", "expected a number, found 'big'"},
        {"  Gadget: {other: Nothing}", "no Object asset named 'Nothing'"},
        {"  Gadget: {other: Reed}", "no Object asset named 'Reed'"},
        {"  Gadget: {other: ^Lost}", "'^Lost' leads to no Object"},
        {"  Gadget: {onUse: Gadget.Explode}", "no method 'Explode'"},
        {"  Gadget: {onUse: Gadget.SetMood Sleepy}", "Mood has no member 'Sleepy'"},
        {"  Gadget: {sound: Honk}", "no SoundEvent named 'Honk'"},
        {"  Gadget: {size: =2 +}", "a value is missing"},
        {"  position: 1", "no key 'position'"},
        {"  use: Ghost", "no part or template named 'Ghost'"},
        {"  use: A", "includes itself"},
        {"  set: {Ghost: {active: false}}", "no object 'Ghost'"},
        {"  children: [{use: Reed, with: {height: 1}}]", "no parameter 'height'"},
        {"  generate: {magic: 1}", "unknown generator 'magic'"},
        {"TextAsset A: {}", "two assets named 'A'"},
        {"widget B: {}", "unknown kind 'widget'"},
        {"controller b: {states: {Idle: {then: Nowhere}}}", "Nowhere"},
        {"template B: {Animator: {controller: c}}\nclip c: {events: {0: Sneeze}}", "Sneeze"},
    };
    for (const auto& [secondLine, reason] : cases) {
        EXPECT_THAT(ProblemsOf("template A:\n" + secondLine),
                    testing::Contains(AllOf(StartsWith("a.yaml:2: "), HasSubstr(reason))))
            << secondLine;
    }
    // Valid values in the same fields must report nothing.
    EXPECT_THAT(ProblemsOf("template A:\n  Gadget: {mood: Wild, onUse: Gadget.SetMood Calm}"), testing::IsEmpty());
}

TEST_F(BakeTest, ExpandsIncludesWithParametersOverridesAndRepeats) {
    Define(R"(
part Box:
  params: {size: 1, mood: ~}
  slot: Inside
  Gadget: {size: =$size * 2, mood: $mood}
  children: [{name: Inside}, {name: Lid, if: =$size > 1, Gadget: {size: 9}}])");
    const Ref<Object> shelf = Make(R"(
children:
  - {repeat: [1, 3], name: "Box${i}", use: Box, with: {size: $item}, children: [{name: Toy}]}
  - {use: Box, with: {size: 2}, Gadget: {mood: Wild}, set: {Lid: {Gadget: {size: 4}}}})");
    // The including object's children go into the part's slot.
    EXPECT_TRUE(shelf->FindChild("Box0/Inside/Toy"));
    EXPECT_FALSE(shelf->FindChild("Box0/Lid"));
    std::vector<float> sizes;
    for (const Ref<Gadget> gadget : shelf->GetAllInChildren<Gadget>()) {
        sizes.push_back(gadget->size);
    }
    // The boxes get sizes 1, 3 and 2, which double to 2, 6 and 4. The first has no Lid, as 1 > 1
    // is false; the second's keeps 9 and the third's is set to 4. Parents come before their
    // children.
    EXPECT_THAT(sizes, ElementsAre(2, 6, 9, 4, 4));
    EXPECT_EQ(shelf->FindChild("Box")->Get<Gadget>()->mood, Gadget::Mood::Wild);
}

TEST_F(BakeTest, RedoesASlowAssetOnlyWhenWhatItReadChanges) {
    const fs::path cache = TemporaryFolder();
    const auto bake = [&](std::string_view used, std::string_view unused) {
        SourceLibrary library;
        library.AddFile("resources", "a.yaml", fmt::format("slow s: A\npart A: {}\npart B: {}", used, unused));
        Bakery bakery(library, cache);
        bakery.Bake();
        return bakery.products.at(0).document.ToString();
    };
    EXPECT_EQ(bake("one", "x"), "one");
    EXPECT_EQ(bake("one", "y"), "one");
    // Only part B changed, which the baker does not look up, so the second result came from the
    // cache. The counter is shared by the whole process and is not reset.
    EXPECT_EQ(slowBakes, 1);
    EXPECT_EQ(bake("two", "y"), "two");
}

}  // namespace
