/*
 * Tries out components of the foundation in scenes made for the purpose. The first group plays
 * short scripts to reach the hub or a run, adds a component from text, and looks at its effect on
 * fades, active objects and spawned art. The second group defines a small table of texts and a few
 * pictures, sets the device's language to French, and checks which text or picture is chosen and
 * what happens when one is absent.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Picture.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Device.h"
#include "engine/scene/BoundEvent.h"
#include "foundation/boot/LoadManager.h"
#include "foundation/bundles/OTAShaderFix.h"
#include "foundation/localisation/LocManager.h"
#include "support/GameTest.h"

// The foundation's components that no shipped scene holds.

using testing::ElementsAre, testing::HasSubstr, testing::StartsWith;
using SpareSceneParts = GameTest;

TEST_F(SpareSceneParts, AFaderCoversASceneChangeAndThenGoes) {
    Play("include hub.inc");
    const auto overlay = Make<CanvasGroup>("children: [{name: Veil, CanvasGroup: {}, LoadingFader: {cg: .}}]");
    Play("wait 0.2");
    // The veil is about half opaque 0.2 seconds after it was made, so it is still fading in when
    // the load is asked for below.
    EXPECT_NEAR(overlay->alpha, 0.5f, 0.1f);

    LoadManager::LoadScene("Game_Endless");
    Play("until scene == Game_Endless\n wait 0.25");
    // The veil has outlived the scene change and is passing half again, this time on its way out.
    // Once it has faded it removes itself, which the last check sees as a false reference.
    EXPECT_NEAR(overlay->alpha, 0.5f, 0.1f);
    Play("wait 0.4");
    EXPECT_FALSE(overlay);
}

TEST_F(SpareSceneParts, MenuOnlyThingsGoOffInTheRunScene) {
    // Builds a new object in whichever scene is current, so the same text can be tried in the hub
    // and in the run. The pair tells whether the prop is active and whether the collider is
    // enabled.
    const auto staysOn = [this] {
        const Ref<Object> root = Make(R"(
            BoxCollider: {}
            DisableInGameScene: {toDisableObject: ./Prop, toDisableCollider: .}
            children: [{name: Prop}])");
        return std::pair(root->Child(0)->Active(), root->Get<Collider>()->Enabled());
    };
    Play("include hub.inc");
    EXPECT_EQ(staysOn(), std::pair(true, true));
    Play("press UIMenuScreen.StartLevel\n until scene == Game_Endless");
    EXPECT_EQ(staysOn(), std::pair(false, false));
}

TEST_F(SpareSceneParts, AnOverrideTakesTheArtOfTheTracksArea) {
    Play("include run.inc");
    const Ref<Object> holder = Make(R"(
        EnvironmentArtOverride:
          spawnPos: [0, -50, 0]
          overrides:
            - {area: Snow, artObjs: [{bundle: characters, path: Zenna_1}]}
            - {area: Jungle, artObjs: [{bundle: characters, path: Costumes/Dravik_2}]})");
    Step();
    ASSERT_EQ(holder->ChildCount(), 1);
    // One child means that only the override for the matching area was used, here Jungle. The
    // child is named after the last part of the path, without "Costumes/".
    EXPECT_EQ(holder->Child(0)->name, "Dravik_2");
    EXPECT_EQ(holder->Child(0)->LocalPosition(), Vec3(0, -50, 0));

    // Lines from the spawning above are dropped, so a match must come from the reload.
    logLines.clear();
    OTAShaderFix::ReloadShaders(*holder);
    EXPECT_THAT(logLines, testing::Contains(StartsWith("Reloaded shader ")));
}

class SpareLocalisedParts : public EngineTest {
protected:
    /// Texts 2 and 3, an address and a picture's name, exist in French only.
    SpareLocalisedParts() {
        const auto line = [](std::string_view french) {
            // A raw string keeps each \t and \n as two characters, which become real tabs and line
            // ends when the quoted text is read. Five tabs after the key put the French text in
            // the sixth column and leave the other languages' columns empty.
            return fmt::format(R"(Key\t\t\t\t\t{}\t\t\t\t\t\t\t\t\n)", french);
        };
        // Doubled braces come out as single ones, since fmt takes a single pair as a place to
        // fill.
        std::string sources = fmt::format("TextAsset Loc_Strings: {{text: \"{}{}{}\"}}\n", line("French"),
                                          line("https://example.com/fr"), line("logo_French"));
        // There is no French badge, which is what makes the fallback to English happen.
        for (const char* name : {"logo_English", "logo_French", "badge_English"}) {
            sources += fmt::format("picture {}: {{size: 4, svg: <circle r=\"2\"/>}}\n", name);
        }
        Define(sources);
        // This is set before a test makes its LocManager, so that the manager starts in French.
        Device::facts.language = "fr";
    }
};

TEST_F(SpareLocalisedParts, LogosFallBackToEnglish) {
    const Ref<Object> root = Make(R"(
        LocManager: {}
        LocLogoManager: {imageFileNamePrefixes: [logo_, badge_]}
        LocLogoImages: {images: [{imageToSwitch: ./Logo}, {imageToSwitch: ./Badge, imageIndex: 1}]}
        children: [{name: Logo, Rect: {}, Image: {}}, {name: Badge, active: false, Rect: {}, Image: {}}])");
    // The first image gives no index and gets the first prefix, "logo_", while imageIndex 1 picks
    // "badge_". The language's name completes the picture's name.
    EXPECT_EQ(root->Child(0)->Get<Image>()->picture->name, "logo_French");
    EXPECT_EQ(root->Child(1)->Get<Image>()->picture->name, "badge_English");
    // The badge was made inactive, so setting its picture also has to show it.
    EXPECT_TRUE(root->Child(1)->Active());
}

TEST_F(SpareLocalisedParts, AnAddressAndAPictureFollowTheLanguage) {
    std::vector<std::string> opened;
    // Addresses are collected here and not opened on the machine that runs the test.
    Device::facts.openUrl = [&opened](const std::string& url) { opened.push_back(url); };
    const Ref<Object> root = Make(R"(
        LocManager: {}
        Rect: {}
        Image: {}
        LocalisedURLOpener: {isTranslated: true, csvLineNo: OK, fallbackUrlToOpen: "https://example.com"}
        LocalisedImageSwitch: {isTranslated: true, csvLineNo: "Yes"})");
    Step();
    CallByName(*root, "OpenURL");
    EXPECT_EQ(root->Get<Image>()->overridePicture->name, "logo_French");

    // The German column is empty, so the opener turns to its fallback address and the image drops
    // its override.
    LocManager::instance->SetLanguage(LocLanguages::German);
    CallByName(*root, "OpenURL");
    EXPECT_FALSE(root->Get<Image>()->overridePicture);
    EXPECT_THAT(opened, ElementsAre("https://example.com/fr", "https://example.com"));
}

TEST_F(SpareLocalisedParts, ALabelHolderWithoutALabelIsAnError) {
    Make("{name: Bare, UILabelBase: {}}");
    // The message names the object, so its name in the text above must match.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Could not find Text component attached to 'Bare'")));
}
