/*
 * Draws small scenes into a picture of 64 by 64 pixels and checks colours, draw calls and memory;
 * visibility, skinning, particles and trails are checked from the engine's state without a
 * picture. Most tests build objects from the shared fixtures, adjust the camera and call
 * `Graphics::Capture`, which opens the graphics if need be and returns the frame. Overlays go
 * through `shown`, a draw list submitted whenever a frame is collected. The graphics and the
 * `collecting` event are shared by the process, so the fixture unsubscribes and closes them when a
 * test ends.
 */
#include <cstring>
#include <optional>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "support/EngineTest.h"

namespace {

// The fragment shader returns colour already multiplied by its alpha, so blending adds it
// unchanged to what lies behind, scaled by one minus alpha. In `pair` the second box has a
// material slot of its own, and in `arm` the box hangs on the elbow, one unit above that bone.
constexpr const char* fixtures = R"(
Shader flat:
  vertex: "out vec4 colour; void main() { colour = Colour(); gl_Position = Project(Position()); }"
  fragment: "in vec4 colour; void main() { Result = vec4(colour.rgb * colour.a, colour.a); }"
Material lit: {shader: flat}
Material clear: {like: lit, blend: Alpha}
model cube: {occlusion: 0, shapes: [{box: 1}]}
model pair: {occlusion: 0, shapes: [{box: 1}, {box: 1, pos: [1.5, 0, 0], slot: 1}]}
model arm:
  bones: {shoulder: [0, 0, 0], elbow: [0, 1, 0, shoulder]}
  shapes: [{box: 0.2, pos: [0, 2, 0], bone: elbow}]
)";

// Adds one sign for each notice, so a missing, doubled or misplaced one shows in the string.
class Watcher final : public Component {
public:
    std::string notices;

private:
    void OnBecameVisible() override { notices += "+"; }
    void OnBecameInvisible() override { notices += "-"; }
};

class RenderTest : public EngineTest {
protected:
    RenderTest() {
        Define(fixtures);
        Screen::SetPictureSize({64, 64});
        camera = Make<Camera>("Camera: {}");
    }
    ~RenderTest() override {
        // The handler holds `this` and submits a member, so it must not outlive the fixture.
        Graphics::collecting.Unsubscribe(this);
        Graphics::Close();
    }

    Ref<MeshRenderer> Cube(Vec3 position, Color tint = {}) {
        const Ref<MeshRenderer> cube = Make<MeshRenderer>("MeshRenderer: {mesh: cube}");
        cube->Owner()->SetPosition(position);
        cube->tint = tint;
        return cube;
    }

    /// The pixel that shows a point of the world.
    PackedColour Seen(const Snapshot& picture, Vec3 point) const {
        const IVec2 pixel(camera->WorldToScreen(point));
        // Screen points count up from the bottom and the picture's rows down from the top. In a
        // picture 64 high, a point at y 10 is in row 53.
        return picture.At(pixel.x, picture.size.y - 1 - pixel.y);
    }

    /// A camera drawing the target's picture in green, and the target laid over the whole screen, or the clip of it.
    Ref<Camera> ShowTarget(RenderTarget& target, std::optional<Bounds> clip = {}) {
        const Ref<Camera> portrait = Make<Camera>("Camera: {background: '#00ff00'}");
        portrait->target = target;
        // An overlay of 2 by 2 puts the screen's edges at -1 and 1, so the corners below cover all
        // of it.
        shown.overlaySize = {2, 2};
        const Vertex corners[] = {{{-1, -1, 0}}, {{-1, 1, 0}}, {{1, 1, 0}}, {{1, -1, 0}}};
        shown.AddQuads({.texture = target, .clip = clip}, corners);
        // The list is submitted afresh for each frame, so a later change to `shown` appears in the
        // next capture.
        Graphics::collecting.Subscribe(this, [this] { Graphics::Submit(shown); });
        return portrait;
    }

    // Culling takes the bend from these globals as well, so it counts even when nothing is drawn.
    static void BendDown(float strength) {
        ShaderGlobals::SetKeyword("HR_CW_Enabled", true);
        ShaderGlobals::SetFloat("HR_CW_VerticalStrength", strength);
    }

    static constexpr Color red{1, 0, 0}, green{0, 1, 0};
    Ref<Camera> camera;
    DrawList shown;  ///< What `ShowTarget` lays over the screen.
};

TEST_F(RenderTest, ScreenPointsAndRaysLeadBackToTheWorld) {
    camera->Owner()->SetPosition({3, 4, -5});
    camera->Owner()->SetEuler({20, 30, 0});
    // The view fills only a band of the screen, so the conversions have to allow for its offset
    // and size.
    camera->viewport = {0, 0.55f, 1, 0.4f};
    const Vec3 point(6, 1, 4);
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vec3 onScreen = camera->WorldToScreen(point);
        EXPECT_LT(glm::distance(camera->ScreenToWorld(onScreen), point), 1e-4f);
        const Ray ray = camera->ScreenToRay(onScreen);
        // The cross product is as long as the point's distance from the ray when the direction has
        // length one, so this says that the ray passes through the point.
        EXPECT_LT(glm::length(glm::cross(point - ray.origin, ray.direction)), 1e-3f);
    }
}

TEST_F(RenderTest, VisibilityFollowsViewLayersAndBendWithoutGraphics) {
    // Made inactive so that the watcher is in place before the first notice.
    const Ref<MeshRenderer> cube = Make<MeshRenderer>("{active: false, pos: [0, 0, 100], MeshRenderer: {mesh: cube}}");
    const Ref<Watcher> watcher = cube->Owner()->Add<Watcher>();
    cube->Owner()->SetActive(true);
    // Each change builds on the ones before it and must flip the visibility, the first from the
    // cube's hidden start. Eight flips give eight notices in turn.
    const std::pair<std::function<void()>, bool> changes[] = {
        {[] {}, true},
        {[&] { camera->layerCullDistances[0] = 90; }, false},
        {[&] { camera->layerCullDistances[0] = 0; }, true},
        {[&] {
             // This high up the cube is out of view, until the next entry bends the world down and
             // brings it back in.
             cube->Owner()->SetPosition({0, 80, 100});
         },
         false},
        {[] { BendDown(8); }, true},
        {[&] { camera->layers = Layer::UI; }, false},
        {[&] { camera->layers = LayerMask::All(); }, true},
        {[&] { cube->Owner()->SetActive(false); }, false},
    };
    for (const auto& [change, visible] : changes) {
        change();
        Step(2);
        EXPECT_EQ(cube->IsVisible(), visible) << watcher->notices;
    }
    EXPECT_EQ(watcher->notices, "+-+-+-+-");
    EXPECT_FALSE(Graphics::IsOpen());
}

TEST_F(RenderTest, OwnMaterialLeavesTheSharedOneAlone) {
    const Ref<MeshRenderer> changed = Cube({}), other = Cube({});
    changed->OwnMaterial()->SetColour("_Color", red);
    // The second call must return the same copy, or the red just set would be lost.
    EXPECT_EQ(changed->OwnMaterial()->GetColour(), red);
    EXPECT_EQ(other->SharedMaterial()->GetColour(), Color::White());
}

TEST_F(RenderTest, RepeatsShareACallAndNearerHidesFarther) {
    Cube({0, 0, 4}, red);
    Cube({0, 0, 8}, green);
    // A negative scale mirrors the cube and reverses the winding of its triangles, and it must
    // still show its outside.
    Cube({2, 0, 6}, green)->Owner()->SetLocalScale({-1, 1, 1});
    Cube({0, 0, -8});
    const Snapshot picture = Graphics::Capture();
    EXPECT_EQ(Seen(picture, {0, 0, 4}), PackedColour(red));
    EXPECT_EQ(Seen(picture, {2, 0, 6}), PackedColour(green));
    // The two plain cubes share one call and the mirrored one takes the other. The cube behind the
    // camera is left out, so 3 cubes of 12 triangles make 36.
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 2);
    EXPECT_EQ(Graphics::LastFrame().triangles, 36);
}

TEST_F(RenderTest, PartsThatFollowEachOtherInAMeshShareACall) {
    // Each copy of the pair is one call whatever its material, and no copy draws another's parts twice.
    const struct {
        const char* material;
        int copies, calls;
    } cases[] = {{"lit", 1, 1}, {"clear", 1, 1}, {"lit", 2, 2}, {"clear", 2, 2}};
    for (const auto& [material, copies, calls] : cases) {
        std::vector<Ref<MeshRenderer>> pairs;
        for (int i = 0; i < copies; ++i) {
            pairs.push_back(Make<MeshRenderer>("MeshRenderer: {mesh: pair, materials: [" + std::string(material) +
                                               ", " + material + "]}"));
            pairs.back()->Owner()->SetPosition({0, 0, 4.0f + 4.0f * static_cast<float>(i)});
            pairs.back()->tint = green;
        }
        const Snapshot picture = Graphics::Capture();
        // This is the second box of the nearest pair, so the shared call must reach past the first
        // part.
        EXPECT_EQ(Seen(picture, {1.5f, 0, 4}), PackedColour(green)) << material << " " << copies;
        EXPECT_EQ(Graphics::LastFrame().drawCalls, calls) << material << " " << copies;
        EXPECT_EQ(Graphics::LastFrame().triangles, 24 * copies) << material << " " << copies;
        for (const Ref<MeshRenderer> pair : pairs) {
            pair->Owner()->Destroy();
        }
        // The step lets the destruction take effect, so that the next case counts only its own
        // pairs.
        Step(1);
    }
}

TEST_F(RenderTest, BlendedThingsAreDrawnBackToFront) {
    // The nearer cube is made first, so the right mix depends on sorting by distance. Half red
    // over full green leaves 255 * 0.5, about 128, in both channels.
    for (const Ref<MeshRenderer> cube : {Cube({0, 0, 4}, red.WithAlpha(0.5f)), Cube({0, 0, 8}, green)}) {
        cube->SetSharedMaterial(Resources::Load<Material>("clear"));
    }
    const PackedColour mixed = Seen(Graphics::Capture(), {0, 0, 4});
    EXPECT_NEAR(mixed.r, 128, 2);
    EXPECT_NEAR(mixed.g, 128, 2);
}

TEST_F(RenderTest, TheShaderBendsTheWorldAsCullingExpects) {
    BendDown(10);
    Cube({0, 0, 30}, red)->Owner()->SetLocalScale({4, 4, 1});
    const Snapshot picture = Graphics::Capture();
    // `Seen` projects a point without the bend. At this strength and distance the shader lowers
    // the cube by about 9, so it shows at y -9, and the place where it stands shows the
    // background.
    EXPECT_EQ(Seen(picture, {0, -9, 30}), PackedColour(red));
    EXPECT_EQ(Seen(picture, {0, 0, 30}), PackedColour(Color::Black()));
}

TEST_F(RenderTest, AClippedListShowsARenderTargetAtAnyRenderScale) {
    RenderTarget target({8, 8});
    // With the screen's edges at -1 and 1, this clip is its upper right quarter.
    ShowTarget(target, Bounds{{0, 0, 0}, {1, 1, 0}});
    camera->background = red;
    for (const float scale : {1.0f, 0.5f}) {
        Graphics::SetRenderScale(scale);
        const Snapshot picture = Graphics::Capture();
        // The three pixels meet at the screen's middle: the first is just inside the clip, the
        // others one pixel to the left of it and one below. At half scale the clip has to shrink
        // with the drawing and still end on the same edges.
        EXPECT_EQ(picture.At(32, 31), PackedColour(green));
        EXPECT_EQ(picture.At(31, 31), PackedColour(red));
        EXPECT_EQ(picture.At(32, 32), PackedColour(red));
    }
}

TEST_F(RenderTest, ATargetKeepsItsPictureWhileItsCameraIsOffAndIsDrawnAfreshWhenItIsBack) {
    RenderTarget target({8, 8});
    const Ref<Camera> portrait = ShowTarget(target);
    const auto centre = [] { return Graphics::Capture().At(32, 32); };
    EXPECT_EQ(centre(), PackedColour(green));
    portrait->SetEnabled(false);
    // The new background must stay unseen while the camera is off. Were the target still being
    // painted, it would turn blue.
    portrait->background = Color(0, 0, 1);
    // Two captures show that the picture is kept over several frames and not merely for the first.
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_EQ(centre(), PackedColour(green));
    }
    portrait->SetEnabled(true);
    EXPECT_EQ(centre(), PackedColour(Color(0, 0, 1)));
}

TEST_F(RenderTest, ATargetPaintedAfreshBorrowsTheScenesSmoothBuffersWhereThatCostsLessThanItsOwn) {
    // The scene's buffers are 64 by 64 pixels. To cover 96 by 24 they grow by 32 * 64 = 2048
    // pixels, fewer than the 2304 of the target itself, so sharing is cheaper. To cover 256 by 8
    // they would grow by 192 * 64 = 12288 against 2048.
    const struct {
        IVec2 size;
        Vec4 viewport;
        ClearMode clear;
        bool sceneShown;
        bool ownBuffers;
    } cases[] = {
        {{24, 24}, {0, 0, 1, 1}, ClearMode::Colour, true, false},    // smaller than the scene
        {{64, 64}, {0, 0, 1, 1}, ClearMode::Colour, true, false},    // as large
        {{96, 24}, {0, 0, 1, 1}, ClearMode::Colour, true, false},    // the scene's grow to take it in
        {{96, 24}, {0, 0, 1, 1}, ClearMode::Colour, false, false},   // and are kept while a screen hides it
        {{256, 8}, {0, 0, 1, 1}, ClearMode::Colour, true, true},     // they would grow by more than its own
        {{24, 24}, {0, 0, 0.5f, 1}, ClearMode::Colour, true, true},  // the other half keeps what it showed
        {{24, 24}, {0, 0, 1, 1}, ClearMode::Depth, true, true},      // drawn over its last picture
    };
    for (const auto& [smoothing, samples] :
         {std::pair(Graphics::Smoothing::Samples, 4), {Graphics::Smoothing::Filter, 1}}) {
        Graphics::OpenOffscreen();
        Graphics::SetEdgeSmoothing(smoothing);
        camera->SetEnabled(true);
        // The last round's handler would otherwise submit its overlay into the measurement of the
        // scene alone.
        Graphics::collecting.Unsubscribe(this);
        Graphics::Capture();
        // What the scene holds without a target. The checks below look at what is held beyond
        // this.
        const size_t sceneAlone = Graphics::PictureBytes();
        for (const auto& [size, viewport, clear, sceneShown, ownBuffers] : cases) {
            SCOPED_TRACE(fmt::format("{} a pixel, {}x{}, {}{}", samples, size.x, size.y,
                                     clear == ClearMode::Colour ? "cleared" : "drawn over",
                                     sceneShown ? "" : ", no scene"));
            camera->SetEnabled(sceneShown);
            // `ShowTarget` subscribes anew for each case, and the old quads show a target that is
            // gone, so both are cleared away first.
            Graphics::collecting.Unsubscribe(this);
            shown.Clear();
            RenderTarget target(size);
            const Ref<Camera> portrait = ShowTarget(target);
            portrait->viewport = viewport;
            portrait->clear = clear;
            const Snapshot picture = Graphics::Capture();
            // A camera that clears only depth does not paint its background, so the green is not
            // expected there. The pixel is in the left half, which the half-width viewport covers
            // too.
            if (clear == ClearMode::Colour) {
                EXPECT_EQ(picture.At(8, 32), PackedColour(green));
            }
            // Its picture, and its samples of colour and of depth.
            const size_t pixels = static_cast<size_t>(size.x) * size.y, itsOwn = pixels * 4 * (1 + 2 * samples);
            const size_t held = Graphics::PictureBytes() - sceneAlone;
            // With 4 samples a target of 24 by 24 needs 576 * 4 * (1 + 2 * 4) = 20736 bytes for
            // its picture and buffers of its own. Holding less than that means that the buffers
            // were borrowed.
            EXPECT_EQ(held >= itsOwn, ownBuffers) << held << " bytes";
            portrait->SetEnabled(false);
            // One more frame without the camera lets the borrowed or own buffers go, and only the
            // picture's 4 bytes a pixel may remain.
            Graphics::Capture();
            EXPECT_EQ(Graphics::PictureBytes() - sceneAlone, pixels * 4) << "once its camera has stopped";
        }
    }
}

TEST_F(RenderTest, EdgesAreSmoothedBySamplesOrByTheFilterAndFlatColourStaysAsItIs) {
    // A red square turned a little, so that its sides cross rows and columns of pixels. The screen's right half
    // shows the scene, and its left the middle of a target's picture of the same, pixel for pixel.
    const Ref<MeshRenderer> square = Cube({0, 0, 6}, red);
    square->Owner()->SetEuler({0, 0, 20});
    square->Owner()->SetLocalScale({4, 4, 0.1f});
    camera->background = Color::Black();
    RenderTarget target({64, 64});
    ShowTarget(target)->background = Color::Black();
    shown.Clear();
    // The texture's middle half, 32 of its 64 columns, is laid over 32 columns of the screen, so
    // no scaling blurs the target's edges.
    const Vertex corners[] = {{{-1, -1, 0}, {}, {0.25f, 0}},
                              {{-1, 1, 0}, {}, {0.25f, 1}},
                              {{0, 1, 0}, {}, {0.75f, 1}},
                              {{0, -1, 0}, {}, {0.75f, 0}}};
    // Drawn opaque, so the scene underneath does not show through on the left.
    shown.AddQuads({.texture = target, .blend = Blend::Opaque}, corners);

    for (const Graphics::Smoothing smoothing : {Graphics::Smoothing::Samples, Graphics::Smoothing::Filter}) {
        SCOPED_TRACE(smoothing == Graphics::Smoothing::Samples ? "samples" : "filter");
        Graphics::OpenOffscreen();
        Graphics::SetEdgeSmoothing(smoothing);
        const Snapshot picture = Graphics::Capture();
        for (const int half : {0, 32}) {
            SCOPED_TRACE(half == 0 ? "target" : "scene");
            // Compared exactly: smoothing may change pixels along an edge but not those inside the
            // square or out in the background.
            EXPECT_EQ(picture.At(half + 8, 32), PackedColour(red));
            EXPECT_EQ(picture.At(half + 1, 1), PackedColour(Color::Black()));
            int between = 0;
            for (int y = 0; y < 64; ++y) {
                for (int x = half; x < half + 32; ++x) {
                    const PackedColour pixel = picture.At(x, y);
                    // Counts the pixels that are neither pure red nor pure black, which are those
                    // blended along the sides.
                    between += pixel != PackedColour(red) && pixel != PackedColour(Color::Black());
                }
            }
            EXPECT_GT(between, 20) << "pixels part red along the sides";
        }
    }
}

TEST_F(RenderTest, ATextureWithoutPixelsIsTransparentAllOverAndShowsWhatIsWrittenIntoIt) {
    camera->background = red;
    Texture texture;
    texture.Reset({512, 512}, Texture::Format::Rgba);  // more rows than are sent at once
    std::vector<uint8_t> block;
    for (int pixel = 0; pixel < 8 * 8; ++pixel) {
        block.insert(block.end(), {0, 255, 0, 255});
    }
    // The texture is shown at an eighth of its size, so this block of 8 by 8 fills exactly one
    // pixel of the screen. Its rows start at v 0, the bottom edge.
    texture.Write({504, 0}, {8, 8}, block);
    const auto corner = [](float u, float v) { return Vertex{.position = {u * 2 - 1, v * 2 - 1, 0}, .uv = {u, v}}; };
    const Vertex corners[] = {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
    shown.overlaySize = {2, 2};
    shown.AddQuads({.texture = texture}, corners);
    Graphics::collecting.Subscribe(this, [this] { Graphics::Submit(shown); });
    const Snapshot picture = Graphics::Capture();
    EXPECT_EQ(picture.At(63, 63), PackedColour(green));  // the block, at the bottom right
    // Nothing was written here, so the red background must show through unchanged.
    for (const IVec2& pixel : {IVec2(0, 0), IVec2(32, 32), IVec2(0, 63), IVec2(60, 0)}) {
        EXPECT_EQ(picture.At(pixel.x, pixel.y), PackedColour(red)) << pixel.x << ", " << pixel.y;
    }
}

TEST_F(RenderTest, ADrawnMeshIsKeptOnlyOnTheCardUntilItsVerticesAreReadAgain) {
    const Ref<Mesh> cube = Cube({0, 0, 4}, red)->mesh;
    // A copy, not a reference, so that it stays as it was while the mesh gives up its own data and
    // fetches it back.
    const MeshData authored = cube->Data();
    // Calling this reads the mesh and so brings its data back into memory. The byte counts below
    // depend on whether it has been called since the last drawing.
    const auto unchanged = [&] {
        const MeshData& now = cube->Data();
        return now.indices == authored.indices &&
               std::ranges::equal(now.vertices, authored.vertices, [](const Vertex& a, const Vertex& b) {
                   // Compared byte by byte, so the trip to the card and back may not round a
                   // single value.
                   return std::memcmp(&a, &b, sizeof(Vertex)) == 0;
               });
    };
    // What is allocated, not what is in use: a copy that is emptied but not freed still holds its memory.
    const auto allocated = [](const MeshData& data) {
        return data.vertices.capacity() * sizeof(Vertex) + data.indices.capacity() * sizeof(uint32_t);
    };
    const size_t inMemory = Mesh::HeldBytes();
    const size_t itsOwn = allocated(cube->Data());
    // Makes sure that the mesh is in memory to begin with, or the differences below would prove
    // nothing.
    ASSERT_GE(itsOwn, std::span(authored.vertices).size_bytes() + std::span(authored.indices).size_bytes());

    const Snapshot first = Graphics::Capture();
    EXPECT_EQ(Mesh::HeldBytes(), inMemory - itsOwn) << "once drawn";
    EXPECT_TRUE(unchanged()) << "read back from the card";
    EXPECT_EQ(Mesh::HeldBytes(), inMemory) << "once read";

    // A new device takes it from memory, and it is fetched again before that device goes.
    Graphics::Close();
    Graphics::Capture();
    EXPECT_EQ(Mesh::HeldBytes(), inMemory - itsOwn) << "drawn by a new device";
    Graphics::Close();
    EXPECT_EQ(Mesh::HeldBytes(), inMemory) << "once the device has gone";
    EXPECT_TRUE(unchanged()) << "fetched before the device went";
    // The mesh has been given up and fetched twice by now and must still draw the very same
    // picture.
    EXPECT_EQ(Graphics::Capture().pixels, first.pixels);
}

TEST_F(RenderTest, BonesMoveTheSkinWhetherBakedOrMadeAtCreation) {
    for (const char* rig : {"generate: {rig: arm}", "SkinnedMeshRenderer: {mesh: arm}"}) {
        const Ref<SkinnedMeshRenderer> arm = Make<SkinnedMeshRenderer>(rig);
        ASSERT_EQ(arm->Owner()->ChildCount(), 1);
        // The box is one unit above the elbow, which is at y 1. The quarter turn about x swings it
        // forward to 0, 1, 1, and its corners are at most 0.1 * 1.73 = 0.17 from its centre,
        // within the 0.2 allowed.
        arm->Owner()->FindChild("shoulder/elbow")->SetLocalEuler({90, 0, 0});
        // `Deform` fills a buffer that the caller has already made as long as the mesh's vertex
        // list.
        std::vector<Vertex> vertices(arm->mesh->Data().vertices.size());
        arm->Deform(vertices);
        EXPECT_LT(glm::distance(vertices.front().position, Vec3(0, 1, 1)), 0.2f);
    }
}

TEST_F(RenderTest, ParticlesEmitAsAuthoredAndLeaveTheGamesDiceAlone) {
    // The looping burst comes at 0, 0.25 and 0.5 seconds, so 0.6 seconds give 3 * 5 = 15. A rate
    // of 10 over 0.55 seconds gives 5 whole particles, and none are added in the time left after
    // that.
    const struct {
        const char* settings;
        float seconds;
        int count;
    } cases[] = {
        {"burst: 5", 0.1f, 5},
        {"burst: 5, delay: 0.5", 0.4f, 0},
        {"burst: 5, loop: true, duration: 0.25", 0.6f, 15},
        {"burst: 5, duration: 0", 0.1f, 5},
        {"rate: 10, duration: 0.55", 0.9f, 5},
        {"rate: 1000, maxParticles: 7", 0.5f, 7},
        {"burst: 5, lifetime: 0.2", 0.3f, 0},
        {"burst: 5, emitting: false", 0.1f, 0},
    };
    Random::Seed(7);
    for (const auto& [settings, seconds, count] : cases) {
        // Doubled braces stand for single ones in the format, so the settings end up inside one
        // pair.
        const Ref<ParticleSystem> system = Make<ParticleSystem>(fmt::format("ParticleSystem: {{{}}}", settings));
        Pass(seconds);
        EXPECT_EQ(system->ParticleCount(), count) << settings;
    }
    // The game's first number after the seed is still the one a fresh stream gives, so the
    // emitters drew none from it.
    EXPECT_EQ(Random::Float(), RandomStream(7).Float());
}

TEST_F(RenderTest, APooledEffectRestartsAndSwitchesItselfOff) {
    const auto effect = Make<ParticleSystem>("ParticleSystem: {burst: 3, duration: 0.1, whenDone: Deactivate}");
    Pass(0.8f);
    // Stands for a trip through a pool. Without a restart the effect would be 1.6 seconds old at
    // the count below, instead of 0.8, and its particles would be gone.
    effect->Owner()->SetActive(false);
    effect->Owner()->SetActive(true);
    Pass(0.8f);
    EXPECT_EQ(effect->ParticleCount(), 3);
    // At 1.2 seconds after the restart the last particle has died, and the effect switches its
    // object off.
    Pass(0.4f);
    EXPECT_FALSE(effect->Owner()->Active());
}

TEST_F(RenderTest, ATrailKeepsOnlyItsLastMoments) {
    const Ref<TrailRenderer> trail = Make<TrailRenderer>("TrailRenderer: {time: 0.5, width: 0}");
    for (int frame = 0; frame < 120; ++frame) {
        // The object moves one unit a frame, so the trail's length counts the frames it remembers.
        // Half a second at 60 frames a second keeps about 30 of the 120 units, and a width of 0
        // adds nothing to the bounds.
        trail->Owner()->Move(Axis::forward);
        Step();
    }
    EXPECT_NEAR(trail->WorldBounds().Size().z, 30, 1);
}

}  // namespace
