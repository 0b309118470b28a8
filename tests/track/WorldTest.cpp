/*
 * Runs the track with controlled frame times, positions and game modes, and checks how the world
 * around the runner responds. World tests start an empty track and act through its singletons,
 * such as LowEndDevice, ChaseCam and SkyboxCamera; Effects tests need no track and build their own
 * FXMaster. Much of the state read back is global, including shader values, the quality level and
 * the distance run, so the order of the calls within a test matters.
 */
#include "engine/GameLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShaderGlobals.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "runner/camera/ChaseCam.h"
#include "runner/run/GameLogic.h"
#include "support/TrackTest.h"
#include "track/world/ArtLock.h"
#include "track/world/FXMaster.h"
#include "track/world/FogMaster.h"
#include "track/world/LowEndDevice.h"
#include "track/world/Rotator.h"
#include "track/world/SkyboxCamera.h"

namespace {

using World = TrackTest;
using Effects = EngineTest;

// Drives the loop directly with frames of 0.04 seconds, 25 a second. The count is rounded because
// the float division may land just beside a whole number: 0.2 seconds is 5 frames.
void SlowFrames(float seconds) {
    constexpr float slowFrame = 0.04f;
    for (int frame = 0; frame < RoundToInt(seconds / slowFrame); ++frame) {
        GameLoop::Frame(slowFrame);
    }
}

// The saved level, which lags behind LowEndDevice::currentQualityLevel.
int StoredQuality() {
    return PlayerPrefsManager::GetInt(PlayerPrefInts::LowEndDevice);
}

TEST_F(World, StepsTheQualityDownWhileFramesStaySlow) {
    StartOnEmptyTrack();
    const Ref<Rotator> rotator = Object::Create("Spinner")->Add<Rotator>();
    // Two slow spells of 4.9 seconds with one ordinary step between them leave the level alone,
    // though together they far exceed five seconds: the step starts the count afresh. Another 0.2
    // seconds brings the second spell to 5.1 and the level drops.
    SlowFrames(4.9f);
    Step();
    SlowFrames(4.9f);
    EXPECT_EQ(LowEndDevice::currentQualityLevel, 0);

    SlowFrames(0.2f);
    EXPECT_EQ(LowEndDevice::currentQualityLevel, 1);
    EXPECT_FLOAT_EQ(Graphics::RenderScale(), 0.75f);
    // The change of resolution is reported through the error log, so the message is expected and
    // taken out here.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Changing screen res to 0.75x"));
    EXPECT_TRUE(rotator->Enabled());

    SlowFrames(5.4f);
    EXPECT_EQ(LowEndDevice::currentQualityLevel, 2);
    EXPECT_FALSE(rotator->Enabled());
    // A lowered level is not saved at once: 29 seconds later the stored value is still 0, and by
    // 31 seconds it is 2.
    Pass(29);
    EXPECT_EQ(StoredQuality(), 0);
    Pass(2);
    EXPECT_EQ(StoredQuality(), 2);

    // The check is started again by hand before the last drop. Level 3 halves the scale from 0.75
    // to 0.375 and ends the checking, and the stored value is still 2 because no time has passed
    // since.
    LowEndDevice::instance->StartFramerateCheck();
    SlowFrames(5.4f);
    EXPECT_EQ(LowEndDevice::currentQualityLevel, 3);
    EXPECT_FLOAT_EQ(Graphics::RenderScale(), 0.375f);
    EXPECT_FALSE(LowEndDevice::instance->isCheckingFrameRate);
    EXPECT_EQ(StoredQuality(), 2);
}

TEST_F(World, DressesTheRunForItsAreaAndMode) {
    StartOnEmptyTrack();
    const Ref<Object> art = Make(R"(
        children:
          - {name: Here, AreaToggle: {area: Jungle}}
          - {name: Elsewhere, AreaToggle: {area: Snow}}
          - {name: Unlocked, ArtLock: {obj: ./Art}, children: [{name: Art}]}
          - name: Climbing
            ArtLock: {obj: ./Art, lockGameMode: true, gameModeLocks: [false, false, false, true]}
            children: [{name: Art}])");
    Step();
    // FindChild has to reach inactive children as well, since most of these are expected to be
    // hidden.
    const auto shown = [&](std::string_view path) { return art->FindChild(path)->Active(); };
    EXPECT_TRUE(shown("Here"));
    EXPECT_FALSE(shown("Elsewhere") || shown("Unlocked/Art") || shown("Climbing/Art"));
    EXPECT_TRUE(Object::Find("JungleSky"));
    EXPECT_FALSE(Object::Find("SnowSky"));

    // The mode is written straight into the field, so UpdateLocks is called to make the locks look
    // at it again. Only the fourth flag in gameModeLocks is true, and it is the one that answers
    // to this mode.
    GameLogic::instance->currentGameMode = MinigameType::CliffCimb;
    ArtLock::UpdateLocks();
    EXPECT_TRUE(shown("Climbing/Art"));

    // Jungle is overridden twice and the later entry counts. Its 40 for FrenzyRush beats the base
    // 10, while StampedeEscape keeps its base 20 because the 30 stands in the earlier entry.
    const Ref<FogMaster> fog = Make<FogMaster>(R"(
        FogMaster:
          areas: [{area: StampedeEscape, farFogDistance: 20, groundCullDistance: 9000}, {area: FrenzyRush, farFogDistance: 10}]
          overrides:
            - {area: Jungle, overrideAreas: [{area: StampedeEscape, farFogDistance: 30}]}
            - {area: Jungle, overrideAreas: [{area: FrenzyRush, farFogDistance: 40}]})");
    Step();
    EXPECT_EQ(ShaderGlobals::GetFloat("_FarFogDist"), 40);
    fog->ChangeMinigame(MinigameType::StampedeEscape);
    EXPECT_EQ(ShaderGlobals::GetFloat("_FarFogDist"), 20);
    EXPECT_EQ(ChaseCam::instance->cam->farClip, 9000);
}

TEST_F(World, SceneryReactsToThePassingRunner) {
    StartOnEmptyTrack();
    // One trigger volume carries all the reactions, so a single pass of the runner sets them off
    // together. It is 16 deep and centred on the node, reaching 8 units either way along the
    // track.
    const Ref<Object> scenery = Make(R"(
        layer: Trigger
        BoxCollider: {isTrigger: true, size: [8, 8, 16]}
        LightingZone: {transitionTime: 0.2, rimPower: 3}
        AmbientZone: {footstepZone: true, groundType: Metal}
        SkyboxHeightChangeTrigger: {lerpDuration: 0.2, desiredHeight: 10}
        SwapMaterialTrigger: {requiredAction: Sliding, renderers: [./Sign], materials: [glass]}
        ToggleActiveIfCharacterIsIn: {enabled: false, objectToToggle: ./Lamp, toggleCurve: speed_pad, defaultActive: false}
        ParticlesOnContact: {particles: ./Dust}
        ObjectTrigger: {objectsToAttach: [./Leaves], attachTime: 0.6}
        children:
          - {name: Sign, MeshRenderer: {mesh: quad}}
          - {name: Lamp, active: false}
          - {name: Leaves, active: false}
          - {name: Dust, ParticleSystem: {playOnEnable: false, burst: 3}}
          - {name: One, BoxCollider: {isTrigger: true}, AnimTrigger: {}}
          - {name: Many, BoxCollider: {isTrigger: true}, MultiAnimTrigger: {animators: [~]}})");
    const Vec3 middle = NodeAhead(5)->pos;
    scenery->SetPosition(middle);
    // Held before the run, because the leaves are attached to the runner on contact and could not
    // be found under the scenery then.
    const Ref<Object> leaves = scenery->FindChild("Leaves");
    const Ref<Renderer> sign = scenery->FindChild("Sign")->Get<Renderer>();

    // Two units short of the middle is 6 units inside the volume, far enough for the short
    // transitions to be over.
    RunTo(middle.z - 2);
    EXPECT_EQ(Runner().masterMaterial->GetFloat("_RimPower"), 3);
    EXPECT_EQ(Character::currentGroundType, FootSurfaceTypes::Metal);
    EXPECT_NEAR(SkyboxCamera::instance->Owner()->LocalPosition().y, 10, 1);
    EXPECT_TRUE(scenery->FindChild("Lamp")->Active());
    EXPECT_EQ(scenery->GetInChildren<ParticleSystem>()->ParticleCount(), 3);
    EXPECT_TRUE(leaves->Active() && leaves->IsWithin(*Runner().Owner()));
    // The runner is inside but not sliding, so the sign keeps its material.
    EXPECT_EQ(sign->SharedMaterial()->name, "lit");

    // The runner is now 7 units past the far edge. The slide still swaps the sign, and the wait
    // covers the 0.2 seconds in which the lighting returns to its usual 0.9.
    RunTo(middle.z + 15);
    Play("swipe down\nwait 0.2");
    EXPECT_FLOAT_EQ(Runner().masterMaterial->GetFloat("_RimPower"), 0.9f);
    EXPECT_FALSE(scenery->FindChild("Lamp")->Active() || leaves->Active());
    // After attachTime the leaves are handed back to their old parent, hidden, rather than
    // destroyed.
    EXPECT_EQ(leaves->Parent(), scenery);
    EXPECT_FALSE(scenery->FindChild("One") || scenery->FindChild("Many"));
    EXPECT_EQ(sign->SharedMaterial()->name, "glass");
    // Switching the scenery off undoes the material swap.
    scenery->SetActive(false);
    EXPECT_EQ(sign->SharedMaterial()->name, "lit");
}

TEST_F(World, HooksReachTheCameraTheSkyAndTheEffects) {
    StartOnEmptyTrack();
    Pass(3);
    // Waits two seconds for an earlier shake to die down, then acts and reports whether the camera
    // moves sideways by more than 0.01 within 0.3 seconds.
    const auto shakes = [this](const std::function<void()>& act) {
        Pass(2);
        const float steadyX = ChaseCam::instance->cam->Owner()->Position().x;
        act();
        return Eventually([&] { return std::abs(ChaseCam::instance->cam->Owner()->Position().x - steadyX) > 0.01f; },
                          0.3f);
    };
    const Ref<Object> hooks = Make(R"(
        pos: [7, 0, 0]
        ScreenshakeOnAnimEvent: {}
        PlayFXFromAnimEvent: {fx: SignImpact}
        ScaleIfInGameScene: {newScale: 2})");
    // The control case: with no action the camera must hold its x, or the three results below
    // would mean nothing.
    EXPECT_FALSE(shakes([] {}));
    EXPECT_TRUE(shakes([&] { CallByName(*hooks, "Shake", {4}); }));
    EXPECT_TRUE(shakes([&] { Make("ShakeWhenEnabled: {}"); }));
    EXPECT_TRUE(shakes([&] { Make("ScreenshakeWhenEnabled: {magnitude: 4}"); }));
    EXPECT_EQ(hooks->LocalScale(), Vec3(2));
    CallByName(*hooks, "Play");
    EXPECT_EQ(Object::Find("SignImpactFx")->Position().x, 7);

    // The sky camera takes over the rotation and field of view of the object that carries the
    // trigger.
    Make("{rot: [0, 90, 0], Camera: {fieldOfView: 33}, SkyboxTrigger: {}}");
    EXPECT_NEAR(SkyboxCamera::instance->Owner()->Euler().y, 90, 0.01);
    EXPECT_EQ(SkyboxCamera::instance->Get<Camera>()->fieldOfView, 33);
}

TEST_F(Effects, ComeFromARingAndFollowTheirSource) {
    Define("template Puff: {}");
    const Ref<FXMaster> master = Make<FXMaster>(R"(
        FXMaster:
          pools:
            - {fXType: SmokePuff, effectTemplate: Puff, poolSize: 3, parentsToSource: true}
            - {fXType: Jump, effectTemplate: Puff, poolSize: 1, enabled: false})");
    Step();
    // Nothing is emitted from a pool that is switched off, nor for a type that has no pool.
    EXPECT_FALSE(master->EmitFX(FxTypes::Jump, {}));
    EXPECT_FALSE(master->EmitFX(FxTypes::Stun, {}));

    const Ref<Object> source = Object::Create("Source");
    // The ring advances before it hands out a slot, so the first effect uses slot 1, then 2, then
    // wraps to 0. The effects remain children of the master even with parentsToSource set, which
    // is why they can be compared by index.
    for (const int slot : {1, 2, 0}) {
        EXPECT_EQ(master->EmitFX(FxTypes::SmokePuff, {}, source), master->Owner()->Child(slot));
    }
    // The fourth effect reuses slot 1, which was following the source. Emitted without one it has
    // to stay put, while slot 2 still follows.
    const Ref<Object> loose = master->EmitFX(FxTypes::SmokePuff, {1, 0, 0});
    source->SetPosition({0, 0, 7});
    Step();
    EXPECT_EQ(loose, master->Owner()->Child(1));
    EXPECT_EQ(loose->Position(), Vec3(1, 0, 0));
    EXPECT_EQ(master->Owner()->Child(2)->Position(), source->Position());
}

TEST_F(Effects, WashHoldsThenFadesWithTheDistanceRun) {
    Make(R"(FXMaster: {areaWashColours: [{area: City, washColours: [[0, 0, 0], [1, 1, 1]]}]})");
    // Red alone is enough, since both colours are greys.
    const auto washAt = [this](float distance) {
        Character::distanceRun = distance;
        Step(2);
        return ShaderGlobals::GetColour("_ColorDodge").r;
    };
    int fades = 0;
    for (float start = 0; start < 20000; start += 1000) {
        const float from = washAt(start);
        EXPECT_EQ(washAt(start + 200), from);
        // Each stretch of 1000 holds its colour for the first 200 and fades over the other 800, so
        // 600 is the midpoint: from 0 to 1 it reads 0.5. The two readings are taken in this order,
        // so the distance only grows.
        const float halfway = washAt(start + 600), to = washAt(start + 1000);
        EXPECT_FLOAT_EQ(halfway, (from + to) / 2);
        fades += from != to;
    }
    // Neighbouring stretches may share a colour, so only some of the twenty must show a real fade.
    EXPECT_GT(fades, 0);
}

}  // namespace
