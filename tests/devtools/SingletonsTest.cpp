/*
 * Checks how each singleton base finds, makes, keeps or refuses its instance, using small classes
 * stamped out by two macros. The fixture defines an empty scene and the templates and settings
 * that some of these classes need, and leaves them out for the two classes whose lookup must fail.
 * Tests create copies or ask for the instance, then step a frame before checking what a removal or
 * scene change has left.
 */
#include "devtools/singletons/Singletons.h"
#include "support/EngineTest.h"

// One small component for each base, counting the creation hooks it gets.

#define COUNTED_SINGLETON(Class, Base)          \
    class Class final : public Base<Class> {    \
    public:                                     \
        static void Describe(Schema<Class>&) {} \
        int creations = 0;                      \
                                                \
    private:                                    \
        void OnCreation() override {            \
            ++creations;                        \
        }                                       \
    };                                          \
    REGISTER_TYPE(Class)

COUNTED_SINGLETON(FoundOne, SingletonMono);
COUNTED_SINGLETON(KeptOne, SingletonMonoPersistent);
COUNTED_SINGLETON(MadeOne, PersistentSelfGeneratingSingleton);
COUNTED_SINGLETON(CopiedOne, SingletonMonoPrefab);
COUNTED_SINGLETON(ClaimedOne, CustomSingleton);
COUNTED_SINGLETON(UnmadeOne, SingletonMonoPrefab);

// The speed field is described in the schema so that the definition text can fill it; its default
// of 0 lets a test tell a loaded value from an untouched one.
#define SETTINGS_SINGLETON(Class)                                           \
    class Class final : public Asset, public SingletonMonoResource<Class> { \
    public:                                                                 \
        static void Describe(Schema<Class>& schema) {                       \
            schema.Field("speed", &Class::speed);                           \
        }                                                                   \
        float speed = 0;                                                    \
    };                                                                      \
    REGISTER_TYPE(Class)

SETTINGS_SINGLETON(LoadedSettings);
SETTINGS_SINGLETON(MissingSettings);

namespace {

class Singletons : public EngineTest {
protected:
    // The fixture is built anew for each test. UnmadeOne and MissingSettings have no entry here,
    // and the error tests depend on that.
    Singletons() {
        Define(R"(
            scene Elsewhere: {index: 0, children: []}
            template CopiedOne: {CopiedOne: {}}
            template ClaimedOne: {ClaimedOne: {}}
            LoadedSettings LoadedSettings: {speed: 3})");
    }
};

TEST_F(Singletons, ASecondCopyRemovesItselfOnlyWhereTheInstanceOutlivesItsScene) {
    const Ref<KeptOne> kept = Make<KeptOne>("{KeptOne: {}}");
    const Ref<KeptOne> keptAgain = Make<KeptOne>("{KeptOne: {}}");
    const Ref<ClaimedOne> claimed = Make<ClaimedOne>("{ClaimedOne: {}}");
    const Ref<ClaimedOne> claimedAgain = Make<ClaimedOne>("{ClaimedOne: {}}");
    const Ref<FoundOne> found = Make<FoundOne>("{FoundOne: {}}");
    const Ref<FoundOne> foundAgain = Make<FoundOne>("{FoundOne: {}}");
    // Surplus copies are looked for after a frame has passed, not straight after they are made.
    Step();
    EXPECT_FALSE(keptAgain);
    EXPECT_FALSE(claimedAgain);
    EXPECT_TRUE(foundAgain);
    EXPECT_EQ(KeptOne::Instance(), kept);
    EXPECT_EQ(ClaimedOne::Instance(), claimed);
    EXPECT_EQ(FoundOne::Instance(), found);
    // One creation hook for each of the three surviving instances.
    EXPECT_EQ(kept->creations + claimed->creations + found->creations, 3);

    // The new scene is empty, so whatever still exists after the step has outlived its own scene.
    Scenes::Load("Elsewhere");
    Step();
    EXPECT_TRUE(KeptOne::InstanceExists());
    EXPECT_TRUE(ClaimedOne::InstanceExists());
    EXPECT_FALSE(FoundOne::InstanceExists());
    // Asking a found singleton for its instance yields null when there is none, and makes nothing.
    EXPECT_FALSE(FoundOne::Instance());
}

TEST_F(Singletons, AMissingInstanceIsMadeOnceAndMadeAgainAfterItGoes) {
    // Must come before the first Instance call, which would create the object.
    EXPECT_FALSE(MadeOne::InstanceExists());
    const Ref<MadeOne> made = MadeOne::Instance();
    EXPECT_EQ(MadeOne::Instance(), made);
    EXPECT_EQ(Count(Object::FindAll<MadeOne>()), 1);
    EXPECT_EQ(made->Owner()->name, "MadeOne");
    // Asking twice above ran the creation hook a single time.
    EXPECT_EQ(made->creations, 1);

    const Ref<CopiedOne> copied = CopiedOne::Instance();
    const Ref<ClaimedOne> claimed = ClaimedOne::Instance();
    EXPECT_EQ(copied->creations + claimed->creations, 2);
    Scenes::Load("Elsewhere");
    Step();
    EXPECT_EQ(CopiedOne::Instance(), copied);

    // Destruction takes effect by the end of the step, so existence is checked after it.
    copied->Owner()->Destroy();
    Step();
    // Checked before Instance is called again, since that call makes a new copy from the template.
    EXPECT_FALSE(CopiedOne::InstanceExists());
    EXPECT_NE(CopiedOne::Instance(), copied);
    EXPECT_TRUE(CopiedOne::InstanceExists());
}

TEST_F(Singletons, AnInstanceWithoutATemplateIsAnError) {
    EXPECT_THROW(UnmadeOne::Instance(), Error);
    // The failed call must leave nothing registered as the instance.
    EXPECT_FALSE(UnmadeOne::InstanceExists());
}

TEST_F(Singletons, SettingsAreTheResourceItselfAndMissingOnesAreAnError) {
    const Ref<LoadedSettings> settings = LoadedSettings::Instance();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->speed, 3);
    EXPECT_EQ(LoadedSettings::Instance(), settings);
    // Both routes lead to the same object, so a change made through one would be seen through the
    // other.
    EXPECT_EQ(Resources::Load<LoadedSettings>("LoadedSettings"), settings);
    EXPECT_THROW(MissingSettings::Instance(), Error);
}

}  // namespace
