/*
 * Gives a test an engine of its own: it gathers the log, bakes YAML into bundles or scene objects
 * and runs frames. Logged errors and baking problems go into one list, which must be empty when
 * the test ends. Define and Make share one source library, so what an earlier call added is there
 * for later ones.
 */
#include "support/EngineTest.h"

#include "bake/Bakery.h"
#include "bake/Files.h"
#include "bake/Templates.h"
#include "bake/Yaml.h"
#include "engine/GameLoop.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/TreeBuilder.h"

namespace fs = std::filesystem;

EngineTest::EngineTest() {
    Log::Written().Subscribe(this, [this](LogKind kind, std::string_view text) {
        logLines.emplace_back(text);
        if (kind >= LogKind::Error) {
            errors.emplace_back(text);
        }
    });
}

EngineTest::~EngineTest() {
    // Checked here so that errors logged up to the very end count, even those from code that no
    // expectation looked at.
    EXPECT_THAT(errors, testing::IsEmpty());
    Log::Written().Unsubscribe(this);
    for (const fs::path& folder : temporaryFolders) {
        std::error_code ignored;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not end the program from within a destructor.
        fs::remove_all(folder, ignored);
    }
}

void EngineTest::Define(const std::string& yaml) {
    library.AddFile("test", "test.yaml", yaml);
    Bakery bakery(library);
    // The library may also hold the shipped sources, and without this limit they would all be
    // baked as well.
    bakery.only = "test";
    bakery.Bake();
    errors.insert(errors.end(), bakery.problems.begin(), bakery.problems.end());

    std::vector<Bundle::Document> documents;
    for (BakedAsset& product : bakery.products) {
        documents.push_back({product.type, product.name, std::move(product.document)});
    }
    const Ref<Bundle> bundle = Bundle::FromDocuments("test", std::move(documents));
    // The baked bundle becomes the resources only if none are open yet, so shipped content opened
    // earlier stays in use.
    if (Resources::StreamingFolder().empty()) {
        Resources::Use(bundle, bundle);
    }
}

void EngineTest::OpenShippedContent() {
    Resources::Open(Folders::Content());
    const BundlePlan plan = BundlePlan::Read(ProjectFolder() / "content");
    for (const std::string& bundle : plan.shared) {
        Bundle::Open(Folders::Content() / plan.FileOf(bundle));
    }
}

void EngineTest::ReadShippedSources() {
    library.AddFolder(ProjectFolder() / "content");
}

Ref<Object> EngineTest::Make(const std::string& yaml, Ref<Object> parent) {
    BakeContext context(library, "test");
    const Value document = ExpandTree(ParseYaml(yaml, "test.yaml"), context);
    errors.insert(errors.end(), context.problems.begin(), context.problems.end());
    for (BakedAsset& product : context.products) {
        Bundle::FromDocuments("generated", {{product.type, product.name, std::move(product.document)}});
    }

    TreeBuilder builder;
    Object& object = TreeBuilder::Plant(builder.Build(document), parent.Get());
    // Fields are filled once the object is in the scene but before the lifecycle refresh, so that
    // components do not start with empty fields.
    builder.LoadFields(Resources::Main().Get());
    Lifecycle::Refresh(std::array{&object});
    return object;
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        GameLoop::Frame();
    }
}

void EngineTest::Pass(float realSeconds) {
    // Rounded to the nearest frame: with frames of 0.02 seconds, 0.5 gives 25, even if the
    // division comes out slightly below that.
    Step(RoundToInt(realSeconds / GameLoop::frameSeconds));
}

fs::path EngineTest::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "wildtrail-test-XXXXXX";
    // mkdtemp creates the folder and writes its final name into the buffer, which is why the
    // pattern cannot be constant.
    return temporaryFolders.emplace_back(mkdtemp(pattern.data()));
}
