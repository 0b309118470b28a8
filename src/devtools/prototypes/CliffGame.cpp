/*
 * Runs the climber as a machine of three modes: climbing, hanging on a vine and flying. Each frame
 * reads the controls, eases the column and the camera, advances a running jump and then moves the
 * climber as its mode asks. Trigger volumes start a climb or a jump off the face, a grabbed vine
 * starts the hang, and the end of the hang starts a flight. Jumps lift a separate object,
 * waterFallJumper, by a curve, so their height stays apart from the climber's own movement.
 */
#include "devtools/prototypes/CliffGame.h"

#include <array>

#include "devtools/prototypes/ClimbTransition.h"
#include "devtools/prototypes/OrvinsKitManager.h"
#include "devtools/prototypes/Vine.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "runner/input/PointerHandler.h"

namespace {

// The order must match the enum's: middle, left, right. MP_Left lies at +3, so a swipe to the
// right raises x.
constexpr std::array columnX{0.0f, 3.0f, -3.0f};  ///< Local x of each column, by `MovementPath`.
constexpr float jumpSeconds = 2;
constexpr float flyingPoseSeconds = 0.25f;
constexpr float climbingPoseSeconds = 0.4f;
constexpr float speedReturnRate = 3;  ///< Share of the gap to the cruising speed closed a second.
constexpr float closeEnough = 1e-5f;

// Poses are optional: an empty reference is passed over.
void Show(const Ref<Object>& pose, bool shown) {
    if (pose) {
        pose->SetActive(shown);
    }
}

}  // namespace

void CliffGame::Describe(Schema<CliffGame>& schema) {
    schema.Field("CliffSplash", &CliffGame::CliffSplash)
        .Field("Character", &CliffGame::Character)
        .Field("ClimbLeft", &CliffGame::ClimbLeft)
        .Field("ClimbRight", &CliffGame::ClimbRight)
        .Field("MidairLeft", &CliffGame::MidairLeft)
        .Field("MidairRight", &CliffGame::MidairRight)
        .Field("VineLeft", &CliffGame::VineLeft)
        .Field("lightsplashPrefab", &CliffGame::lightsplashPrefab)
        .Field("climbSplashTime", &CliffGame::climbSplashTime)
        .Field("DustGen", &CliffGame::DustGen)
        .Field("laneChangeSpeed", &CliffGame::laneChangeSpeed)
        .Field("climbMoveSpeed", &CliffGame::climbMoveSpeed)
        .Field("midairFowardSpeed", &CliffGame::midairFowardSpeed)
        .Field("speedscalar", &CliffGame::speedscalar)
        .Field("theCamera", &CliffGame::theCamera)
        .Field("gotoFOV", &CliffGame::gotoFOV)
        .Field("forwardCamPos", &CliffGame::forwardCamPos)
        .Field("downwardCamPos", &CliffGame::downwardCamPos)
        .Field("fovChangespeed", &CliffGame::fovChangespeed)
        .Field("cameraSpeedChange", &CliffGame::cameraSpeedChange)
        .Field("VineMoveToSpeed", &CliffGame::VineMoveToSpeed)
        .Field("HowLongOnVineTime", &CliffGame::HowLongOnVineTime)
        .Field("CliffVineJump", &CliffGame::CliffVineJump)
        .Field("waterFallJumper", &CliffGame::waterFallJumper)
        .Field("VineToVineJump", &CliffGame::VineToVineJump)
        .Method("Engage_Midair_VineJump", &CliffGame::Engage_Midair_VineJump)
        .Method("Engage_Midair_CliffJump", &CliffGame::Engage_Midair_CliffJump)
        .Method("Trigger_CliffJump", &CliffGame::Trigger_CliffJump)
        .Method("Trigger_VineJump", &CliffGame::Trigger_VineJump)
        .Method("SpeedReturn", &CliffGame::SpeedReturn)
        .Method("SpeedBoost", &CliffGame::SpeedBoost)
        .Method("VINE_TravelToVine", &CliffGame::VINE_TravelToVine);
}
REGISTER_TYPE(CliffGame);

// Frames are paced at 60 a second already. The scene waits, frozen, for the kit manager to start it.
void CliffGame::OnStart() {
    // Without a kit manager in the scene nothing holds the game, and it runs from the first frame.
    if (OrvinsKitManager::instance) {
        OrvinsKitManager::instance->HoldUntilStarted();
    }
}

void CliffGame::OnFrame() {
    const float t = Time::Delta();
    Controls();
    MoveToColumn(t);
    MoveCamera(t);
    // Jumps advance before the mode runs, so one started by the end of a hang first moves in the
    // next frame.
    UpdateJump(t, CliffVineJumpTimer, waterFallJumping, CliffVineJump);
    UpdateJump(t, VineToVineJumpTimer, VineToVineJumping, VineToVineJump);
    switch (myGameplyType) {
        case GameplayType::GT_Midair: Fly(t); break;
        case GameplayType::GT_Climb: Climb(t); break;
        case GameplayType::GT_Vines: HangOnVine(t); break;
    }
}

// The arrow keys count only in a frame in which the pointer handler has a gesture as well.
void CliffGame::Controls() {
    if (!PointerHandler::instance || OrvinsKitManager::Holding()) {
        return;
    }
    const GestureTypes gesture = PointerHandler::instance->GetCurrentInput();
    if (gesture == GestureTypes::None) {
        return;
    }
    currentGesture = gesture;
    // Each swipe moves one column at most, and at the outer column it changes nothing. From
    // MP_Right (-3) a right swipe leads to the middle (0), and the next one to MP_Left (+3).
    if (Input::KeyPressed(Key::Right) || gesture == GestureTypes::SwipeRight) {
        if (myMovementPath == MovementPath::MP_Middle) {
            ChangePath(MovementPath::MP_Left);
        } else if (myMovementPath == MovementPath::MP_Right) {
            ChangePath(MovementPath::MP_Middle);
        }
    }
    if (Input::KeyPressed(Key::Left) || gesture == GestureTypes::SwipeLeft) {
        if (myMovementPath == MovementPath::MP_Middle) {
            ChangePath(MovementPath::MP_Right);
        } else if (myMovementPath == MovementPath::MP_Left) {
            ChangePath(MovementPath::MP_Middle);
        }
    }
    // Gestures other than the two swipes are consumed here as well, so nothing that asks the
    // handler later finds them.
    PointerHandler::instance->ConsumeInput();
}

void CliffGame::ChangePath(MovementPath path) {
    myMovementPath = path;
    laneChangeX = At(columnX, static_cast<int>(path));
}

void CliffGame::MoveToColumn(float t) {
    Vec3 position = Character->LocalPosition();
    // Closes a share of the gap each frame, so the move starts fast and slows down. At 60 frames a
    // second and speed 10 the share is a sixth: from 0 towards 3, the first step is 0.5.
    position.x = Lerp(position.x, laneChangeX, t * laneChangeSpeed);
    Character->SetLocalPosition(position);
}

void CliffGame::MoveCamera(float t) {
    if (theCamera) {
        const Ref<Object> pose = myGameplyType == GameplayType::GT_Climb ? downwardCamPos : forwardCamPos;
        const Ref<Object> camera = theCamera->Owner();
        // Clamped so that a long frame lands on the pose instead of overshooting it.
        const float share = Clamp01(t * cameraSpeedChange);
        camera->SetLocalPosition(Lerp(camera->LocalPosition(), pose->LocalPosition(), share));
        camera->SetLocalRotation(Slerp(camera->LocalRotation(), pose->LocalRotation(), share));
        theCamera->fieldOfView = Lerp(theCamera->fieldOfView, static_cast<float>(gotoFOV), t * fovChangespeed);
    }
}

void CliffGame::UpdateJump(float t, float& timer, bool& jumping, const Curve& curve) {
    if (!jumping) {
        return;
    }
    timer += t;
    // The end puts back the exact starting position, whatever height the curve ends at.
    if (timer >= jumpSeconds) {
        waterFallJumper->SetLocalPosition(originalPos);
        jumping = false;
    } else {
        // The height is added to the stored start, not to the current position, so it doesn't
        // build up from frame to frame.
        waterFallJumper->SetLocalPosition(originalPos + Vec3(0, curve.Evaluate(timer), 0));
    }
}

void CliffGame::Fly(float t) {
    SpeedReturn();
    Character->Move(Axis::forward * (t * alteredSpeed));
    Alternate(t, flyingPoseSeconds, MidairLeft, MidairRight);
}

void CliffGame::SpeedReturn() {
    // Closes about 5% of the gap a frame at 60 frames a second: after a boost from 10 to 15, the
    // first step gives 14.75. It reads the frame time itself because it is also registered as a
    // method without arguments.
    alteredSpeed = Lerp(alteredSpeed, midairFowardSpeed, speedReturnRate * Time::Delta());
}

void CliffGame::Climb(float t) {
    Alternate(t, climbingPoseSeconds, ClimbLeft, ClimbRight);
    Character->Move(Character->Up() * (t * climbMoveSpeed));
    timeUntillightSplash -= t;
    // The timer starts at zero, so the first climbing frame already makes a splash at each point.
    if (timeUntillightSplash <= 0) {
        for (const Ref<Object>& point : DustGen) {
            Instantiate(lightsplashPrefab, point->Position(), Quat());
        }
        timeUntillightSplash = climbSplashTime;
    }
}

void CliffGame::HangOnVine(float t) {
    // Set anew each frame, so the climber follows the swinging vine. This comes after MoveToColumn
    // and overrides the column's x. The vine is set by now, because HaveGrabbedVine stores it as
    // it enters this mode.
    Character->SetPosition(MyCurrentVine->AttachPoint->Position());
    HowLongOnVineTimer -= t;
    if (HowLongOnVineTimer < 0) {
        Engage_Midair_VineJump();
    }
}

void CliffGame::Alternate(float t, float interval, Ref<Object> whenLeft, Ref<Object> whenRight) {
    // Flying and climbing share this timer and the side, so a change of mode carries over what is
    // left of the interval.
    alternateTimer -= t;
    if (alternateTimer <= 0) {
        alternateTimer = interval;
        left = !left;
        Show(whenLeft, left);
        Show(whenRight, !left);
    }
}

void CliffGame::OnTriggerEnter(Collider& other) {
    if (other.HasTag("OrvinCoin")) {
        // The coin is the raft scene's; whatever on it answers to the call takes the pickup.
        CallByName(*other.Owner(), "PickedUp");
        return;
    }
    if (!other.HasTag("WaterTransition")) {
        return;
    }
    const Ref<ClimbTransition> transition = other.Owner()->Get<ClimbTransition>();
    if (!transition) {
        return;
    }
    using enum ClimbTransition::GameplayChange;
    // The mode is compared so that touching another volume of the same kind doesn't restart the
    // climb or the jump. GC_Vine matches neither case and does nothing here.
    if (transition->myGameplayChange == GC_Climg && myGameplyType != GameplayType::GT_Climb) {
        BeginClimbing(*transition);
    }
    if (transition->myGameplayChange == GC_Midair && myGameplyType != GameplayType::GT_Midair) {
        Engage_Midair_CliffJump();
    }
}

void CliffGame::BeginClimbing(const ClimbTransition& transition) {
    Show(MidairLeft, false);
    Show(MidairRight, false);
    Show(VineLeft, false);
    Show(ClimbLeft, true);
    myGameplyType = GameplayType::GT_Climb;
    // Clearing the flags skips the reset at the end of UpdateJump, so the jumper is put back to
    // zero by hand below. Otherwise a jump cut short would leave its height on the climb.
    waterFallJumping = VineToVineJumping = false;
    HowLongOnVineTimer = HowLongOnVineTime;
    waterFallJumper->SetLocalPosition(Vec3(0));
    VineToVineJumpTimer = 0;
    if (CliffSplash) {
        Instantiate(CliffSplash, Character->Position(), Quat());
    }
    if (const Ref<CimbingKitsMan> kits = transition.myCliffMan) {
        kits->Begin();
    }
}

void CliffGame::HaveGrabbedVine(Ref<Vine> theVine) {
    Log::Info("vine attached");
    // A second grab during a hang is ignored: it neither restarts the hold time nor swaps the
    // vine.
    if (myGameplyType == GameplayType::GT_Vines) {
        return;
    }
    waterFallJumping = VineToVineJumping = false;
    myGameplyType = GameplayType::GT_Vines;
    MyCurrentVine = theVine;
    theVine->PlayerAttached();
    Show(MidairLeft, false);
    Show(MidairRight, false);
    Show(VineLeft, true);
    HowLongOnVineTimer = HowLongOnVineTime;
    // The jump that led here may have been cut short in the air. At zero, the next jump takes a
    // clean starting position.
    waterFallJumper->SetLocalPosition(Vec3(0));
}

void CliffGame::StartFlying() {
    Show(ClimbLeft, false);
    Show(ClimbRight, false);
    Show(MidairLeft, true);
    Show(VineLeft, false);
    myGameplyType = GameplayType::GT_Midair;
}

// The vine keeps swinging on its own: nothing lets go of it.
void CliffGame::Engage_Midair_VineJump() {
    HowLongOnVineTimer = HowLongOnVineTime;
    // The boost multiplies the current speed, 10 to 15 by default, and Fly then eases it back to
    // cruising speed.
    SpeedBoost(speedscalar);
    Trigger_VineJump();
    StartFlying();
}

void CliffGame::Engage_Midair_CliffJump() {
    HowLongOnVineTimer = HowLongOnVineTime;
    Trigger_CliffJump();
    StartFlying();
}

void CliffGame::Trigger_CliffJump() {
    // A repeated call in mid-jump must not store the lifted position as the start, or the jumper
    // would come to rest in the air.
    if (!waterFallJumping) {
        originalPos = waterFallJumper->LocalPosition();
        waterFallJumping = true;
        CliffVineJumpTimer = VineToVineJumpTimer = 0;
    }
}

void CliffGame::Trigger_VineJump() {
    if (!VineToVineJumping) {
        originalPos = waterFallJumper->LocalPosition();
        VineToVineJumping = true;
        VineToVineJumpTimer = 0;
    }
}

void CliffGame::VINE_TravelToVine() {
    // A current vine must be set before this call. It changes the position alone, not the mode,
    // and takes a step of at most VineMoveToSpeed units a second.
    const Vec3 target = MyCurrentVine->AttachPoint->Position();
    if (glm::distance(Character->Position(), target) >= closeEnough) {
        Character->SetPosition(MoveTowards(Character->Position(), target, VineMoveToSpeed * Time::Delta()));
    }
}
