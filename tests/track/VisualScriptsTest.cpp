/*
 * Builds small objects from text descriptions, advances the engine by steps or seconds, and checks
 * what the visual components did to transforms, materials, meshes, trails and cameras. The
 * VisualScripts fixture opens the shipped content and places a main camera before each test body
 * runs, so tests can name shipped templates and have a viewer to be seen by. The last test runs on
 * plain EngineTest instead and defines its own model and controller. Expected angles and offsets
 * rest on 60 steps making one second.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "support/EngineTest.h"
#include "track/world/EventHooks.h"
#include "track/world/LowEndDevice.h"
#include "track/world/QualitySwitches.h"
#include "track/world/Rotator.h"
#include "track/world/Spawners.h"

namespace {

class VisualScripts : public EngineTest {
protected:
    VisualScripts() {
        OpenShippedContent();
        // Other tests depend on this position: an object at z -50 lies behind the camera, and the
        // billboard turns towards it.
        camera = Make("{tag: MainCamera, pos: [0, 1, -10], Camera: {}}");
    }

    static float Yaw(Ref<Object> object) { return object->Euler().y; }
    // Reads whichever material the renderer holds at that moment, so a component that gives its
    // renderer a material of its own is seen here too.
    static Vec2 Offset(Ref<Object> object) { return object->Get<Renderer>()->SharedMaterial()->TextureOffset(); }

    Ref<Object> camera;
};

// Sixty steps at 90 degrees a second give a yaw of 90 for the plain and the late rotator alike,
// while the object behind the camera stays at 0.
TEST_F(VisualScripts, RotatorsSpinSteadilyAndOnlyInSight) {
    const std::string spin = "speed: 90, vector: [0, 1, 0]";
    const Ref<Object> plain = Make("Rotator: {" + spin + "}"), late = Make("LateRotator: {" + spin + "}");
    const Ref<Object> hidden =
        Make("{pos: [0, 0, -50], MeshRenderer: {mesh: quad}, Rotator: {renderer: ., " + spin + "}}");
    // No Rotator values are given, so the 30 degrees expected after 60 steps come from its
    // defaults.
    const Ref<Object> placed = Make("{pos: [2, 0, 4], Rotator: {}, children: [{name: Art}]}");
    const Ref<Object> gated = Make(
        "{MeshRenderer: {mesh: quad}, RotatorEnabler: {rotator: .}, Rotator: {renderer: ., inactiveWhenOffscreen: "
        "true}}");
    // Doubled braces come out of fmt as single ones, which leaves the speed as the one value
    // filled in. With useGlobalRot both objects show one rotation: the speeds are 90 and 10, yet
    // both end near 90, the pace of the first one made.
    const auto shared = [&](int speed) {
        return Make(
            fmt::format("{{MeshRenderer: {{mesh: quad}}, Rotator: {{renderer: ., useGlobalRot: true, vector: [0, 1, "
                        "0], speed: {}}}}}",
                        speed));
    };
    const Ref<Object> first = shared(90), second = shared(10);
    // RotatorEnabler has the rotator switched off by the time Make returns; it is on again once
    // the object has spent some steps in front of the camera.
    EXPECT_FALSE(gated->Get<Rotator>()->Enabled());
    Step(60);
    EXPECT_NEAR(Yaw(plain), 90, 0.1);
    EXPECT_NEAR(Yaw(late), 90, 0.1);
    EXPECT_NEAR(Yaw(hidden), 0, 0.1);
    EXPECT_NEAR(Yaw(placed), 30, 0.1);
    // One step turns 1.5 degrees, so a tolerance of 2 lets the shared angle be a step out, but the
    // two objects must agree exactly.
    EXPECT_NEAR(Yaw(first), 90, 2);
    EXPECT_EQ(Yaw(second), Yaw(first));
    EXPECT_TRUE(gated->Get<Rotator>()->Enabled());
}

TEST_F(VisualScripts, SlowDevicesGoWithout) {
    const Ref<Object> swapper = Make(R"(
        MeshRenderer: {mesh: quad}
        LowEndSwapMaterial: {renderer: ., materials: [{materials: [glass], qualityLevels: [3]}, {materials: [unlit], qualityLevels: [1]}]})");
    const auto material = [&] { return swapper->Get<Renderer>()->SharedMaterial()->name; };
    EXPECT_EQ(material(), "lit");
    // Neither set lists level 2: the set for level 1 is applied and the one for level 3 is not.
    LowEndSwapMaterial::SwapMaterialsAndroid(2);
    EXPECT_EQ(material(), "unlit");

    // The level is set first, so both objects find 2 from the moment they are made. A plain
    // QualityDestroyer strips the components, itself included, and leaves the object; with
    // qualityLevelToRemove at 2 the object itself goes and its Ref turns false.
    LowEndDevice::currentQualityLevel = 2;
    const Ref<Object> kept = Make("{QualityDestroyer: {}, Rotator: {}}");
    const Ref<Object> dropped = Make("QualityDestroyer: {qualityLevelToRemove: 2}");
    Step();
    EXPECT_TRUE(kept->Components().empty());
    EXPECT_FALSE(dropped);
}

TEST_F(VisualScripts, ConstrainWhereThingsAreAndFace) {
    const Ref<Object> level = Make("{pos: [0, 2, 0], StayAtStartingHeight: {}}");
    const Ref<Object> railed = Make("{pos: [1, 0, 0], StayOnStartingAxis: {}}");
    const Ref<Object> sign = Make("{pos: [10, 1, -10], CameraFacingBillboard: {targets: [.]}}");
    const Ref<Object> group = Make(R"(
        AnimationActiveCheck: {visibilityTransform: ./Key, offTargets: [./Closed], onTargets: [./Open]}
        children: [{name: Key}, {name: Closed}, {name: Open}, {name: Hat, pos: [0, 1, 0], ParentOnSpawn: {newParent: ../Key}}])");
    level->Move({3, 3, 3});
    railed->Move({3, 3, 3});
    Step();
    // Move takes the first object to (3, 5, 3) and the second to (4, 3, 3). The step then restores
    // height 2 for one, and x and y for the other, whose z stays free.
    EXPECT_EQ(level->Position(), Vec3(3, 2, 3));
    EXPECT_EQ(railed->Position(), Vec3(1, 0, 3));
    // The camera shares the sign's height and z and lies 10 units towards negative x, which is a
    // yaw of 270.
    EXPECT_NEAR(Yaw(sign), 270, 0.1);
    // Hat was made as a sibling of Key, so finding it under this path shows that it was moved.
    EXPECT_TRUE(group->FindChild("Key/Hat"));
    EXPECT_TRUE(group->FindChild("Closed")->Active() && !group->FindChild("Open")->Active());

    const Ref<Object> shadow = Make("{rot: [20, 0, 0], Shadow: {}}");
    // Only the yaw is replaced; the pitch of 20 has to survive. The comparison allows for rounding
    // in the angles.
    CallByName(*shadow, "SetAngle", {45});
    EXPECT_LT(glm::distance(shadow->Euler(), Vec3(20, 45, 0)), 0.01f);
}

TEST_F(VisualScripts, DebrisSpinsNoFasterForBeingReused) {
    const Ref<Object> piece = Make("{RigidBody: {}, Debris: {rb: ., velocity: 2, rotVelocity: 1}}");
    // No step runs inside the loop, so the velocities read are those left by switching the piece
    // on again. A spin added to the previous one could creep past 2 over ten uses, which is why
    // the limits are checked after each.
    for (int use = 0; use < 10; ++use) {
        piece->SetActive(false);
        piece->SetActive(true);
        EXPECT_GE(piece->Get<RigidBody>()->velocity.z, 1);
        EXPECT_LE(std::abs(piece->Get<RigidBody>()->angularVelocity.x), 2);
    }
}

TEST_F(VisualScripts, MoveTextures) {
    const std::string quad = "MeshRenderer: {mesh: quad}\n";
    const Ref<Object> steady = Make(quad + "ScrollingUVs: {speed: [1.25, -1.25]}");
    const Ref<Object> multi = Make(quad + "ScrollingUVsMulti: {speed: [0, 1.5]}");
    const Ref<Object> curved = Make(quad + "ScrollingUVsAnimCurve: {xAxis: true, animCurveX: 0.4, yOffsetSpeed: 0.5}");
    const Ref<Object> eye = Make(quad +
                                 "EyeAnimator: {renderer: ., eyeBoneTransform: ./Bone, movementMultiplier: 2}\n"
                                 "children: [{name: Bone, pos: [0.1, 0.2, 0]}]");
    Step(60);
    // After one second 1.25 wraps to 0.25, -1.25 to -0.25 and 1.5 to 0.5. The curve value 0.4 is
    // used as it is, and the bone at (0.1, 0.2) is doubled with y flipped. The first pair spells
    // out its type because the list's element type is deduced from it.
    for (const auto& [object, offset] :
         {std::pair{steady, Vec2(0.25f, -0.25f)}, {multi, {0, 0.5f}}, {curved, {0.4f, 0.5f}}, {eye, {0.2f, -0.4f}}}) {
        // The fastest scroll moves 1.5 / 60 = 0.025 in a step, so 0.04 forgives one step but not
        // two.
        EXPECT_LT(glm::distance(Offset(object), offset), 0.04f) << Offset(object).x << " " << Offset(object).y;
    }
    // A fresh quad still has no offset, so the scrolling did not leak into the material that new
    // objects start with.
    EXPECT_EQ(Offset(Make(quad)), Vec2(0));

    const Ref<Object> crowd = Make(quad + "CrowdUVModifier: {horizTiles: 100, vertTiles: 100}");
    const auto firstUv = [](Ref<Object> object) { return object->Get<MeshRenderer>()->mesh->Data().vertices[0].uv; };
    // Both objects were made from the same quad mesh; editing it in place would have given them
    // equal coordinates.
    EXPECT_NE(firstUv(crowd), firstUv(steady));

    Make("SetMaterialValues: {materials: [{material: lit, parameter: _Gloss, type: Float, floatValue: 4}]}");
    // Unlike the scrolling components, this one changes the loaded material itself, so the value
    // is read back from the resource.
    EXPECT_EQ(Resources::Load<Material>("lit")->GetFloat("_Gloss"), 4);
}

TEST_F(VisualScripts, TrailsStartAtTheirObject) {
    const Ref<Object> comet =
        Make("{pos: [100, 0, 0], TrailRenderer: {time: 5}, AddExtraLineRendererSegments: {numExtraPositions: 3}}");
    Step();
    EXPECT_GE(comet->Get<TrailRenderer>()->PositionCount(), 3);
    // A single trail point left at the origin would pull the minimum x down to 0.
    EXPECT_GT(comet->Get<TrailRenderer>()->WorldBounds().min.x, 90);
}

TEST_F(VisualScripts, SetUpTheirCamera) {
    const Ref<Camera> lens = Make<Camera>(R"(
        Camera: {}
        CustomLayerClipping: {layerDistances: {Coins: 80}}
        CameraDepthTextureControl: {depthTextureMode: Depth}
        PostEffect_Grayscale_Masked: {enabled: false, grayscaleMaterial: greyscale})");
    EXPECT_EQ(At(lens->layerCullDistances, Layer::Coins), 80);
    EXPECT_EQ(lens->depthTextureMode, DepthTextureMode::Depth);
    // The effect is disabled, yet a call by name reaches it. A fade of 0.25 puts a material on the
    // camera that is not the loaded greyscale one, and a fade of 0 takes it off again.
    CallByName(*lens->Owner(), "FadeEffect", {0.25});
    EXPECT_EQ(lens->postEffect->GetFloat("_EffectFade"), 0.25f);
    EXPECT_NE(lens->postEffect, Resources::Load<Material>("greyscale"));
    CallByName(*lens->Owner(), "FadeEffect", {0});
    EXPECT_FALSE(lens->postEffect);
}

TEST_F(VisualScripts, SpawnOnceAndKeepSomeOfAGroup) {
    // With a single entry in randomChoicesToSpawn the result is certain: that child exists at
    // once, and the delayed one joins it after a second as child 1, with the host's layer.
    const Ref<Object> host = Make(R"(
        layer: Coins
        NestedTemplate: {randomChoicesToSpawn: [SpeedPadArt]}
        SpawnObjectOnCreate: {objectTemplate: SpeedPadArt, parent: ., delay: 1, useParentLayer: true})");
    const Ref<Object> group = Make(R"(
        GroupSpawn: {children: [./A, ./B, ./C, ./D], objectsToSpawn: 2}
        children: [{name: A}, {name: B}, {name: C}, {name: D}, {name: Marker, WaypointLocator: {}},
                   {name: Tile, OkitTile: {attachedObj: ../Preview}}, {name: Preview}, {name: Node, OKitPickupNode: {}}])");
    EXPECT_EQ(host->ChildCount(), 1);
    Pass(1.1f);
    EXPECT_EQ(host->Child(1)->layer, Layer::Coins);
    // The delayed spawn has already happened, so asking again gives nothing.
    EXPECT_FALSE(host->Get<SpawnObjectOnCreate>()->Spawn());
    // Eight children shrink to two: GroupSpawn keeps two of A to D, and Marker, Tile, Preview and
    // Node all go.
    EXPECT_EQ(group->ChildCount(), 2);
}

TEST_F(VisualScripts, ClipsPlayParticlesByName) {
    const Ref<PlayParticleEffect> player = Make<PlayParticleEffect>(R"(
        PlayParticleEffect: {targets: [./Dust, ./Sparks], bluePrinttargets: [./Gold]}
        children:
          - {repeat: [Dust, Sparks, Gold], name: $item, ParticleSystem: {playOnEnable: false, burst: 2}})");
    const auto particles = [&](int child) {
        return player->Owner()->Child(child)->Get<ParticleSystem>()->ParticleCount();
    };
    player->PlayEffect("Sparks");
    Step();
    // One sum tells the two systems apart: Sparks alone gives 0 + 10 * 2 = 20, Dust alone would
    // give 2 and both together 22.
    EXPECT_EQ(particles(0) + 10 * particles(1), 20);
    player->StopAllEffectsImmediately();
    EXPECT_EQ(particles(1), 0);
    player->UseBluePrintTargets();
    player->PlayAll();
    Step();
    // Dust and Sparks are gone after the switch, so index 0 now means Gold.
    EXPECT_EQ(player->Owner()->ChildCount(), 1);
    EXPECT_EQ(particles(0), 2);
}

using RigScripts = EngineTest;

TEST_F(RigScripts, FidgetRestartAndDriveBlendShapes) {
    Define(R"(
        model ball: {params: {size: 1}, shapes: [{sphere: $size}], morphs: {big: {size: 2}}}
        controller pet: {triggers: [Yawn], states: {Idle: {to: {Yawning: Yawn}}, Yawning: ~}})");
    // Equal minTime and maxTime pin the fidget to one second, so the checks at 0.9 and 1.1 seconds
    // fall on either side of it.
    const Ref<Animator> pet = Make<Animator>(R"(
        Animator: {controller: pet}
        PlayFidgetAnim: {triggers: [Yawn], minTime: 1, maxTime: 1}
        AnimationControl: {anim: .}
        SkinnedMeshRenderer: {mesh: ball}
        BlendShapeFromTranslation_Auto: {effectors: [{referenceObject: ./Dial, axis: Y, meshRenderer: ., scaleMultiplier: 100}]}
        children:
          - {name: Dial, pos: [0.2, 0.4, 0]}
          - name: Twin
            SkinnedMeshRenderer: {mesh: ball}
            BlendShapeFromTranslation: {effectors: [{referenceObject: ../Dial, axis: X, meshRenderer: ., scaleMultiplier: 100}]})");
    Pass(0.9f);
    EXPECT_TRUE(pet->IsInState("Idle"));
    // The weight is the Dial's coordinate on the chosen axis times 100: 0.4 on Y gives 40 here,
    // and 0.2 on X gives 20 for the twin.
    EXPECT_FLOAT_EQ(pet->Get<SkinnedMeshRenderer>()->BlendShapeWeight(0), 40);
    EXPECT_FLOAT_EQ(pet->Owner()->FindChild("Twin")->Get<SkinnedMeshRenderer>()->BlendShapeWeight(0), 20);
    Pass(0.2f);
    EXPECT_TRUE(pet->IsInState("Yawning"));
    // Yawning has no transition out, so Idle can only come back by being played directly.
    pet->Get<AnimationControl>()->PlayAnimationNormalised("Idle");
    Step();
    EXPECT_TRUE(pet->IsInState("Idle"));
}

}  // namespace
