#include <fstream>

#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/platform/Device.h"
#include "engine/platform/Store.h"
#include "foundation/boot/InitialMenuEnable.h"
#include "foundation/boot/LoadManager.h"
#include "foundation/core/Global.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "support/BundleFixture.h"
#include "support/GameTest.h"
#include "ui/framework/PanelManager.h"

using testing::HasSubstr, testing::IsEmpty, testing::Not;
using enum OTAManager::BundleTypes;
namespace fs = std::filesystem;

class StartUpTest : public GameTest {
protected:
    int FramesUntil(const std::function<bool()>& condition) {
        constexpr int limit = 600;
        int frames = 0;
        for (; !condition() && frames < limit; ++frames) {
            Step();
        }
        return frames;
    }

    int LinesWith(std::string_view text) const {
        return static_cast<int>(std::ranges::count_if(
            logLines, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    /// Has the game use a copy of the shipped content, and returns the place of a bundle that is left out.
    fs::path ContentWithout(const std::string& bundle) {
        options.content = TemporaryFolder();
        fs::copy(fs::canonical("/proc/self/exe").parent_path() / "data", options.content, fs::copy_options::recursive);
        const fs::path file = options.content / "Android" / bundle;
        fs::remove(file);
        return file;
    }

    /// The texts that the loading bar rests at for a tenth of a second or more, with each bundle pass held up.
    std::vector<std::string> BarStops() {
        Play("until scene == Splash");
        OTAManager& bundles = *OTAManager::instance;
        bundles.Type()->Load(&bundles, Value::Map{{"initialDelay", 4}}, {});
        FramesUntil([] { return PanelManager::Instance->IsScreenEnabled(PanelID::Loading); });
        constexpr int restingFrames = 6;
        std::vector<std::string> stops;
        std::string last;
        for (int same = 0; Scenes::ActiveName() == "Splash"; Step()) {
            const std::string shown = Read("text.Bar/Amount").Text();
            same = shown == last ? same + 1 : 0;
            last = shown;
            if (same == restingFrames) {
                stops.push_back(shown);
            }
        }
        return stops;
    }

    void ExpectFailureNotice(const std::string& detail) {
        Play("until active.LoadFailureNotice == 1 within 10\n wait 0.1");
        EXPECT_THAT(Read("text.Notice/Window/Message").Text(), HasSubstr(detail));
        EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
        Play("press LoadFailureNotice.Quit\n expect quitting == 1");
    }
};

TEST_F(StartUpTest, ANewPlayerIsPacedThroughEveryStageToTheRunScene) {
    Play("store IS_CONSENT_GIVEN 1\n until scene == Splash");
    // 26 waits, each of which may overrun by a frame.
    const int splashFrames = FramesUntil([] { return PanelManager::Instance->IsScreenEnabled(PanelID::Loading); });
    EXPECT_GE(splashFrames, 26 * 6 - 1);
    EXPECT_LE(splashFrames, 26 * 7);

    Step(29);
    EXPECT_EQ(Read("text.Bar/Amount").Text(), "07.50");
    FramesUntil([this] { return LinesWith("Loading GameData") > 0; });
    EXPECT_EQ(Read("text.Bar/Amount").Text(), "30.25");
    EXPECT_EQ(FramesUntil([] { return GameDataManager::instance->dataLoaded; }), 91);

    Play("until scene == Game_Endless within 5\n expect errors == 0");
    EXPECT_TRUE(OTAManager::hasDownloadedOTA);
    EXPECT_TRUE(OTAManager::IsBundleLoaded(jungle));
    EXPECT_FALSE(OTAManager::IsBundleLoaded(city));
}

TEST_F(StartUpTest, AReturningPlayersRemainingBundlesLoadBehindTheMenu) {
    Play("include veteran.inc\n until scene == MainMenu");
    EXPECT_FALSE(OTAManager::hasDownloadedOTA);
    Play("until panel.MainMenu == 1\n wait 1\n expect errors == 0");
    EXPECT_TRUE(OTAManager::hasDownloadedOTA);
}

TEST_F(StartUpTest, ANewPlayersBarWaitsAtEachCapForTheBundles) {
    Play("store IS_CONSENT_GIVEN 1");
    EXPECT_THAT(BarStops(), testing::ElementsAre("30.00", "80.00"));
}

TEST_F(StartUpTest, AReturningPlayersBarGoesFromTheDataStraightToTheMenu) {
    Play("include veteran.inc");
    EXPECT_THAT(BarStops(), testing::ElementsAre("30.00"));
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

TEST_F(StartUpTest, AMissingStartUpBundleIsNamed) {
    ContentWithout("fx");
    Play("include veteran.inc");
    ExpectFailureNotice("Android/fx");
    EXPECT_FALSE(GameDataManager::instance->dataLoaded);
}

TEST_F(StartUpTest, ADamagedAreaBundleIsNamed) {
    std::ofstream(ContentWithout("jungle")) << "not a bundle";
    Play("store IS_CONSENT_GIVEN 1");
    ExpectFailureNotice("Android/jungle");
}

TEST_F(StartUpTest, ABrokenTableIsNamedAndNoProgressIsOverwritten) {
    options.keepGoing = true;
    Play("store IS_CONSENT_GIVEN 1\n store Coins 70\n until scene == Splash");
    UseTables({{"Level_Data", "head\nRun\thard\t0\t0\t1\t9\tScene\tKits\t0"}});
    ExpectFailureNotice("Level_Data, line 2");
    Play("focus off\n expect store.Coins == 70");
}

TEST_F(StartUpTest, ProgressIsSavedOnLosingFocusEvenWithAnEmptyWallet) {
    Play("include hub.inc\n expect coins == 0\n expect gems == 0\n expect berries == 0");
    PlayerPrefsManager::SetInt(PlayerPrefInts::HighScore, 1234);
    Play("focus off\n expect store.HighScore == 1234");
}

TEST_F(StartUpTest, ACostumeThatDoesNotExistIsNotWorn) {
    Play("store DravikCostume -1\n store ZennaCostume 99\n store TobbetCostume 1\n include hub.inc");
    EXPECT_THAT(Global::costumes, testing::ElementsAre(0, 0, 1, 0));
}

using SceneChangeTest = StartUpTest;

TEST_F(SceneChangeTest, AnotherAreaIsSwappedInBeforeItsRunAndARestartLoadsNothing) {
    Play("store LevelReached 2\n store CurrentLevel 2\n include hub.inc");
    // The hub keeps its own area loaded; this is the state that a run in another area leaves behind.
    OTAManager::instance->UnloadAssetBundleGameplay(city);
    OTAManager::instance->EnsureBundleIsLoaded(jungle);
    LoadManager::loadedEnvironment = jungle;
    LoadManager::environmentToLoad = city;
    LoadManager::LoadScene("Game_Endless");
    Play("wait 0.45\n expect panel.LoadingWithTips == 1");
    EXPECT_TRUE(OTAManager::IsBundleLoaded(jungle));

    FramesUntil([] { return !Scenes::PendingName().empty(); });
    EXPECT_FALSE(OTAManager::IsBundleLoaded(jungle));
    EXPECT_TRUE(OTAManager::IsBundleLoaded(city));
    Play("until scene == Game_Endless\n wait 0.2");

    const int bundleLoads = LinesWith("asset bundle");
    const Ref<PanelManager> before = PanelManager::Instance;
    Time::SetScale(0);
    LoadManager::LoadScene("Game_Endless");
    Play("wait 0.7");
    EXPECT_FALSE(before);
    EXPECT_EQ(LinesWith("asset bundle"), bundleLoads);
}

TEST_F(SceneChangeTest, TheMusicStopsAtOnce) {
    Play("include hub.inc\n until playing.Music_Splash == 1 within 5");
    LoadManager::LoadScene("Game_Endless");
    Play("expect playing.Music_Splash == 0");
}

TEST_F(SceneChangeTest, TheIntroPanPlaysOnlyOnTheFirstVisitToTheMenu) {
    const auto panning = [] { return Object::FindFirst<InitialMenuEnable>()->Get<Animator>()->IsInState("Descend"); };
    Play("include veteran.inc\n until scene == MainMenu\n wait 0.3");
    EXPECT_TRUE(panning());
    LoadManager::LoadScene("Game_Endless");
    Play("until scene == Game_Endless\n wait 0.1");
    LoadManager::LoadScene("MainMenu");
    Play("until scene == MainMenu\n wait 0.3");
    EXPECT_FALSE(panning());
}

TEST_F(SceneChangeTest, ASmallDeviceEmptiesItsPoolsAndStillLeavesTheRun) {
    Play("include run.inc");
    Device::facts.memoryMegabytes = 1000;
    Time::SetScale(0);
    LoadManager::LoadScene("MainMenu");
    Play("until scene == MainMenu");
    EXPECT_EQ(LinesWith("Deleting objects to save memory"), 1);
}

TEST_F(SceneChangeTest, TheMenuIsReachedFromTheRunSceneThatOpenedAsTheMenu) {
    Play("store IS_CONSENT_GIVEN 1\n until scene == Game_Endless\n wait 0.2");
    ASSERT_TRUE(LoadManager::menuLoaded);
    LoadManager::LoadScene("MainMenu");
    Play("until scene == MainMenu within 1");
}

TEST_F(SceneChangeTest, AskingForTheMenuInTheMenuLeavesNoTipsUp) {
    Play("include hub.inc");
    const Ref<PanelManager> before = PanelManager::Instance;
    LoadManager::LoadScene("MainMenu");
    Play("until panel.LoadingWithTips == 0 within 2\n expect active.LoadingOverlay/Veil == 0");
    EXPECT_TRUE(before);
}

TEST_F(SceneChangeTest, TheLoadingScreenFadesInOverTheOldSceneAndOutOverTheNew) {
    const auto cover = [] {
        const Ref<Object> veil = Object::Find("LoadingOverlay/Veil");
        return veil ? veil->Get<CanvasGroup>()->alpha : 0.0f;
    };
    Play("include run.inc");
    LoadManager::LoadScene("MainMenu");
    Play("wait 0.2");
    EXPECT_NEAR(cover(), 0.5f, 0.1f);
    Play("until scene == MainMenu\n wait 0.25");
    EXPECT_NEAR(cover(), 0.5f, 0.1f);
    Play("wait 0.4");
    EXPECT_EQ(cover(), 0);

    // The hub's own overlay covers the way out of it.
    LoadManager::LoadScene("Game_Endless");
    Play("wait 0.2");
    EXPECT_NEAR(cover(), 0.5f, 0.1f);
}

TEST_F(SceneChangeTest, WithEverythingLoadedOnlyTheBundleWorkIsSkipped) {
    Play("include hub.inc");
    LoadManager::debugLoadedAll = true;
    LoadManager::loadedEnvironment = snow;
    LoadManager::LoadScene("Game_Endless");
    Play("until scene == Game_Endless within 1");
    EXPECT_EQ(LinesWith("Unloading snowBundle"), 0);
    EXPECT_FALSE(LoadManager::debugLoadedAll);
}
