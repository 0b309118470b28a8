/*
 * Covers the developer's menu, first on small hand-made objects and then inside the running
 * shipped game. The small tests check the order in which kits are to be played and the trail drawn
 * for swipes. The larger ones drive the game with scripts: they swap in a scene bundle with one
 * more scene, read the on-screen figures, and follow a whole run to compare the kits passed with
 * the list the menu builds.
 */
#include "bake/Bakery.h"
#include "bake/Files.h"
#include "devtools/debug/DebugMenu.h"
#include "devtools/debug/DeveloperBuild.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/render/LineRenderer.h"
#include "foundation/boot/LoadManager.h"
#include "foundation/bundles/OTAManager.h"
#include "foundation/core/Global.h"
#include "runner/character/Character.h"
#include "support/GameTest.h"
#include "track/kits/PathKit.h"
#include "track/kits/PathKitSet.h"
#include "track/pools/OKit.h"

using testing::ElementsAre, testing::IsEmpty;

namespace {

using DebugMenuTools = EngineTest;

TEST_F(DebugMenuTools, PlaysEachKitWithEachLayoutButThoseOfOtherRunners) {
    // A layout's index counts from 1 in the order given here, and -1 stands for a kit without
    // layouts. Zenna skips TobbelChase (1) and so gets 2 and 3, then -1 for Bare; Tobbel skips
    // ZennaDash (2) and gets 1 and 3.
    const Ref<Object> kits = Make(R"(
        children:
          - {name: Laid, PathKit: {okits: [{kit: ^TobbelChase}, {kit: ^ZennaDash}, {kit: ^Plain}]}}
          - {name: Bare, PathKit: {}}
          - {name: TobbelChase, OKit: {}}
          - {name: ZennaDash, OKit: {}}
          - {name: Plain, OKit: {}})");
    const Ref<PathKitSet> set = Make<PathKitSet>("{PathKitSet: {}}");
    for (const std::string name : {"Laid", "Bare"}) {
        const Ref<Object> kit = kits->FindChild(name);
        // The set is filled by hand with path, object and component, since the kits live in this
        // scene and not in a bundle.
        set->genericKits.push_back({.kit = {name, kit, kit->Get<PathKit>()}});
    }
    const struct {
        CharacterType runner;
        std::vector<int> layouts;
    } cases[] = {{CharacterType::Zenna, {2, 3, -1}}, {CharacterType::Tobbel, {1, 3, -1}}};
    for (const auto& [runner, layouts] : cases) {
        std::vector<int> laid;
        std::vector<std::string> order;
        int step = 0;
        for (const ExplicitKit& entry : DebugMenu::AllKitsInOrder(*set, runner)) {
            laid.push_back(entry.okitIndex);
            order.push_back(entry.kit.path);
            // Each entry names the one after it, which chains the kits into a fixed sequence. With
            // three entries the indices are 1, 2 and 3, the last being one past the end.
            EXPECT_THAT(entry.nextKitIndices, ElementsAre(++step));
        }
        EXPECT_EQ(laid, layouts) << EnumName(runner);
        EXPECT_THAT(order, ElementsAre("Laid", "Laid", "Bare"));
    }
}

TEST_F(DebugMenuTools, TracesSwipesOnTheCanvasOnlyWhileTheInformationShows) {
    const Ref<DebugMenu> menu = Make<DebugMenu>(R"(
        children:
          - {name: Canvas, Rect: {}, Canvas: {}}
          - {name: Info, active: false}
          - {name: Trail, LineRenderer: {}}
          - {name: Menu, DebugMenu: {debugInfo: ../Info, debugLine: ../Trail, uiCanvas: ../Canvas}})");
    const Ref<LineRenderer> trail = Object::FindFirst<LineRenderer>();
    const Canvas& canvas = *Object::FindFirst<Canvas>();
    // The menu switches its own object off at the start; the calls below reach it directly.
    EXPECT_FALSE(menu->Owner()->Active());

    // While the information is hidden the call leaves no points, so nothing old appears when it is
    // shown later.
    menu->DrawLine({40, 50, 0}, {10, 20, 0}, true);
    EXPECT_THAT(trail->points, IsEmpty());
    menu->ToggleDebugInfo();
    EXPECT_TRUE(menu->ShowsInfo());
    // With true a new trail begins from the second point and goes on to the first, hence (10, 20)
    // before (40, 50). With false only the first point is added.
    menu->DrawLine({40, 50, 0}, {10, 20, 0}, true);
    menu->DrawLine({70, 90, 0}, {70, 90, 0}, false);
    EXPECT_THAT(trail->points, ElementsAre(canvas.ScreenToWorld({10, 20}), canvas.ScreenToWorld({40, 50}),
                                           canvas.ScreenToWorld({70, 90})));
    // A new swipe drops the three old points, and it starts with two even when both are the same
    // place.
    menu->DrawLine({5, 5, 0}, {5, 5, 0}, true);
    EXPECT_EQ(trail->points.size(), 2);
}

class DebugMenuInTheGame : public GameTest {
protected:
    /// A stand-in for a set-piece test scene, added to the shipped scenes: a canvas with the screens of a change.
    void AddTestScene(const std::string& name) {
        SourceLibrary library;
        // The whole content folder is loaded because the scene uses templates from it, though only
        // the added part is baked.
        library.AddFolder(ProjectFolder() / "content");
        library.AddFile("test", "test.yaml",
                        fmt::format(R"(
scene {}:
  index: 9
  children:
    - {{use: LoadingOverlay}}
    - name: Canvas
      layer: UI
      Rect: {{}}
      Canvas: {{}}
      PanelManager: {{FallbackReturnToPanel: MainMenu}}
      children: [{{use: LoadingWithTipsPanel}}])",
                                    name));
        Bakery bakery(library);
        bakery.only = "test";
        bakery.Bake();
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_THAT(bakery.problems, IsEmpty());
        const Ref<Bundle> shipped = Resources::SceneBundle();
        // The new bundle replaces the old one entirely, so the scene order and every scene listed
        // in it are copied over before the baked products are added.
        const Value order = shipped->ReadDocument("Scene Order");
        std::vector<Bundle::Document> documents{{"List", "Scene Order", order}};
        for (const std::string& scene : order.As<std::vector<std::string>>()) {
            documents.push_back({"Scene", scene, shipped->ReadDocument(scene)});
        }
        // The documents are moved out, so the bakery's products are spent after this loop.
        for (BakedAsset& product : bakery.products) {
            documents.push_back({product.type, product.name, std::move(product.document)});
        }
        // The main bundle stays as it is; only the scenes are exchanged.
        Resources::Use(Resources::Main(), Bundle::FromDocuments("scenes", std::move(documents)));
    }
};

// The test scene's own way back asks for the menu, which must then load. Whatever is called "DataManager" goes first,
// even if it was meant to outlive scenes; the bundle manager, which runs the change, is not it.
TEST_F(DebugMenuInTheGame, OpensATestSceneFromTheMenuOrARunAndComesBack) {
    Play("include run.inc");
    AddTestScene("StandInPrototype");
    // The order matters: the first round leaves from the run and ends in the menu, which is where
    // the second one has to start.
    for (const std::string_view from : {"Game_Endless", "MainMenu"}) {
        // Made anew in each round, because the change of scene is expected to destroy it.
        Object::Create("DataManager")->KeepAcrossScenes();
        Play(fmt::format("expect scene == {}\n prototype StandInPrototype\n until scene == StandInPrototype within 3",
                         from));
        EXPECT_FALSE(LoadManager::menuLoaded);
        EXPECT_FALSE(Object::Find("DataManager"));
        LoadManager::LoadScene(Global::sceneNameMenu);
        Play("until scene == MainMenu within 3\n until panel.MainMenu == 1\n expect panel.LoadingWithTips == 0");
        EXPECT_TRUE(LoadManager::menuLoaded);
    }
}

TEST_F(DebugMenuInTheGame, ADevelopersBuildKeepsTheMenuOnAndShowsItsReadings) {
    // Set before the game opens, and put back at the end because the flag is static and outlives
    // the test.
    DeveloperBuild::keepsDeveloperTools = true;
    Play(
        "include hub.inc\n tap DebugMenuButton\n wait 0.5\n expect active.DebugMenuPanel == 1\n expect "
        "active.DebugMenu == 1");
    const Ref<Object> board = Object::Find("ScreenLabels");
    ASSERT_TRUE(board);
    ASSERT_EQ(board->ChildCount(), 1);
    // The readings share one label, a line for each: frame rate, screen size and quality level.
    EXPECT_THAT(board->Child(0)->Get<Label>()->Text(),
                testing::MatchesRegex("fps: 5[89]\n540 x 960\nQuality level: 0"));
    Play("press DebugMenu.ToggleDebugMenu\n wait 0.5\n expect active.DebugMenuPanel == 0");
    // Closing the menu also hides the readings.
    EXPECT_FALSE(board->Child(0)->Active());
    DeveloperBuild::keepsDeveloperTools = false;
}

// The shipped endless level, run through with a runner that cannot crash. A kit composed of others shows its parts as
// it passes them, so every step must be passed in order, with those parts between them.
TEST_F(DebugMenuInTheGame, PlaysEveryKitWithEveryLayoutToTheEnd) {
    Play("include hub.inc");
    // The expected steps come from the same list the menu plays, so this test checks the playing
    // of the list and not how it is made up.
    PathKitSet& endless =
        *OTAManager::LoadAsset<PathKitSet>("OkitSets/LEVEL_Game_Endless", OTAManager::BundleTypes::gameplay);
    std::vector<std::string> steps;
    for (const ExplicitKit& step : DebugMenu::AllKitsInOrder(endless, Global::startingCharacter)) {
        const PathKit& laid = *step.kit.kit;
        // The index counts from 1, so 2 names okits[1]; zero or less means that the kit is laid
        // without a layout.
        steps.push_back(step.kit.path + "/" +
                        (step.okitIndex > 0 ? At(laid.okits, step.okitIndex - 1).kit->Owner()->name : "bare"));
    }

    Play("debug PlayAllKitsInSequence\n until scene == Game_Endless within 5\n until runner.state == Running");
    EXPECT_FALSE(LoadManager::debugLoadedAll);
    // Set once the runner is running, as the instance belongs to the scene that has just been
    // loaded.
    Character::playerInstance->godMode = true;
    std::vector<std::string> passed;
    const bool ended = Game().StepUntil(
        [&] {
            // Cuts the text at its second slash, so "A/b/c" becomes "A/b" and the part within the
            // kit is dropped. With fewer slashes the whole text stays.
            const std::string where = Read("runner.kit").ToString();
            const std::string kitAndLayout = where.substr(0, where.find('/', where.find('/') + 1));
            // The same kit is read for many frames in a row and is noted once.
            if (passed.empty() || passed.back() != kitAndLayout) {
                passed.push_back(kitAndLayout);
            }
            return Read("panel.EOR").Int() == 1;
        },
        3600);
    ASSERT_TRUE(ended);
    EXPECT_EQ(passed.front(), "StartKit/bare");
    EXPECT_EQ(passed.back(), "DeadEndKit/bare");
    auto next = passed.begin();
    for (const std::string& step : steps) {
        // Each search goes on from the last match, which enforces the order while letting other
        // entries lie between. The match itself is not stepped over, so two equal steps in a row
        // share one entry, just as they were noted once above.
        next = std::find(next, passed.end(), step);
        ASSERT_NE(next, passed.end()) << step << " was not passed in its turn";
    }
    // The slash in the prefix keeps a kit whose name merely begins the same way from being
    // counted.
    const auto layouts = [&](std::string_view kit) {
        return std::ranges::count_if(steps, [&](const std::string& step) { return step.starts_with(kit); });
    };
    EXPECT_EQ(layouts("ZennaKit/"), 0) << "another runner's";
    EXPECT_GE(layouts("MeadowKit/"), 2);
}

}  // namespace
