/*
 * Draws the shipped content and judges the result by draw calls, by one pixel or by a whole
 * picture. The fixture opens that content before a test body runs and closes the graphics
 * afterwards. Two tests share a red square that fills a tiny picture and swap materials on it, so
 * that one centre pixel or one draw call is enough to judge by. The last test builds a fuller
 * scene and compares a capture taken after each new feature with the capture before it.
 */
#include "engine/GameLoop.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderGlobals.h"
#include "support/EngineTest.h"

namespace {

class ShippedLookTest : public EngineTest {
protected:
    ShippedLookTest() { OpenShippedContent(); }
    ~ShippedLookTest() override { Graphics::Close(); }

    /// A red square that fills a tiny picture.
    Ref<MeshRenderer> FillThePicture() {
        Screen::SetPictureSize({8, 8});
        camera = Make<Camera>("Camera: {}");
        return Make<MeshRenderer>("{pos: [0, 0, 1], scale: 4, MeshRenderer: {mesh: quad_upright, tint: '#ff0000'}}");
    }

    Ref<Camera> camera;
};

TEST_F(ShippedLookTest, EveryMaterialsShaderCompiles) {
    const Ref<MeshRenderer> square = FillThePicture();
    for (const Ref<Bundle> bundle : {Resources::Main(), Bundle::Open(Folders::Content() / "Android/menu")}) {
        for (const std::string& name : bundle->NamesOfType("Material")) {
            // The same square is reused, so each material gets a frame in which it is the one
            // thing to draw.
            square->SetSharedMaterial(bundle->Load<Material>(name));
            Graphics::Draw();
            EXPECT_EQ(Graphics::LastFrame().drawCalls, 1) << name;
        }
    }
}

TEST_F(ShippedLookTest, TheGreyscalePassGreysOnlyWhatIsMarked) {
    const Ref<MeshRenderer> square = FillThePicture();
    camera->postEffect = Resources::Load<Material>("greyscale");
    // The second case has the marked material but no fade, and the third has full fade but an
    // unmarked material, so neither condition alone may turn the pixel grey.
    const struct {
        const char* material;
        float fade;
        bool grey;
    } cases[] = {{"lit_grey", 1, true}, {"lit_grey", 0, false}, {"lit", 1, false}};
    for (const auto& [material, fade, grey] : cases) {
        square->SetSharedMaterial(Resources::Load<Material>(material));
        camera->postEffect->SetFloat("_EffectFade", fade);
        const PackedColour pixel = Graphics::Capture().At(4, 4);
        // A black pixel would also have equal green and red, so this proves first that the square
        // was drawn.
        EXPECT_GT(pixel.r, 40);
        EXPECT_EQ(pixel.g == pixel.r, grey) << material << " at " << fade;
    }
}

// It leaves test-image.png beside the programs, for a person to look at.
TEST_F(ShippedLookTest, TheTestImageShowsEachFeature) {
    Make(R"(children:
  - {pos: [0, 3, -4], rot: [14, 0, 0], Camera: {}}
  - {SkyRenderer: {mesh: jungle_sky}, Atmosphere: {fog: "#b4ebcf"}}
  - {repeat: 12, pos: ["=$i*0.5-1", 0, "=$i*5+1"], rot: [0, 180, 0], SkinnedMeshRenderer: {mesh: dravik_trailblazer}})");
    const std::function<void()> features[] = {
        [] {
            Object::Find("head")->SetLocalEuler({0, 0, 25});
        },
        [] { ShaderGlobals::SetFloat("_FarFogDist", 60); },
        [] {
            ShaderGlobals::SetKeyword("HR_CW_Enabled", true);
            ShaderGlobals::SetFloat("HR_CW_VerticalStrength", 3);
        },
        [this] { Make("{rot: [40, -60, 0], Light: {}}"); },
        [this] { Make("{pos: [1, 1, 2], ParticleSystem: {material: fx_star, burst: 30, radius: 1, size: 0.3}}"); },
        [this] {
            Make(R"(
Canvas: {}
children:
  - Rect: {size: [460, 130], anchor: bottom, at: [0, 100]}
    Image: {picture: ui_window}
    children: [{Rect: {fill: 20}, Label: {text: "English Русский 日本語", size: 34, outline: 0.1}}])");
        }};
    Snapshot before = Graphics::Capture();
    // The features add up, since none is undone: feature 2 is compared with a scene that already
    // holds features 0 and 1. Their order therefore decides what each comparison sees.
    for (int i = 0; i < Count(features); ++i) {
        features[i]();
        GameLoop::Frame(1e-6f);  // Long enough to emit, and too short for the clouds to move.
        const Snapshot after = Graphics::Capture();
        EXPECT_TRUE(after.pixels != before.pixels) << "feature " << i;
        before = after;
    }
    before.SavePng(Folders::Program() / "test-image.png");
}

}  // namespace
