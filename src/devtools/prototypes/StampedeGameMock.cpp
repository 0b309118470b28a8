/*
 * Drives a test runner through a fixed chain of steps in each frame, all on the frame time that
 * StampedeScalar scales. Gestures only set state: a lane's target x, or the slide flag and its
 * timer. The following steps then ease the runner and camera towards that lane and count the slide
 * down. Poses and colliders switch together when a slide starts or ends, and touching a deadly
 * trigger goes back to the menu through OrvinsKitManager.
 */
#include "devtools/prototypes/StampedeGameMock.h"

#include "devtools/prototypes/OrvinsKitManager.h"
#include "devtools/prototypes/StampedeScalar.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "foundation/core/Global.h"
#include "runner/input/PointerHandler.h"

namespace {

constexpr float poseSeconds = 0.5f;
constexpr float slideSeconds = 0.75f;
/// The camera catches up a little faster than the runner changes lane.
constexpr float cameraLag = 0.8f;

float LaneX(StampedeGameMock::MovementPath path) {
    constexpr float laneWidth = 3;
    switch (path) {
        case StampedeGameMock::MovementPath::MP_Left: return laneWidth;
        case StampedeGameMock::MovementPath::MP_Right: return -laneWidth;
        default: return 0;
    }
}

// Covers a fraction of the remaining distance, so movement starts fast and eases out. At 60 frames
// a second and laneChangeSpeed 10 the fraction is about 0.167: from 0 towards 3, the first frame
// moves 0.5 and the next about 0.42.
void MoveLocalXTowards(Object& object, float x, float fraction) {
    Vec3 position = object.LocalPosition();
    position.x = Lerp(position.x, x, fraction);
    object.SetLocalPosition(position);
}

}  // namespace

void StampedeGameMock::Describe(Schema<StampedeGameMock>& schema) {
    schema.Field("ManHolder", &StampedeGameMock::ManHolder)
        .Field("Man_Left", &StampedeGameMock::Man_Left)
        .Field("Man_Right", &StampedeGameMock::Man_Right)
        .Field("Man_Sliding", &StampedeGameMock::Man_Sliding)
        .Field("CharacterHolder", &StampedeGameMock::CharacterHolder)
        .Field("CameraHolder", &StampedeGameMock::CameraHolder)
        .Field("cameraCarrier", &StampedeGameMock::cameraCarrier)
        .Field("timeRunAlternate", &StampedeGameMock::timeRunAlternate)
        .Field("myCurve", &StampedeGameMock::myCurve)
        .Field("curveSpeed", &StampedeGameMock::curveSpeed)
        .Field("tiltAngle", &StampedeGameMock::tiltAngle)
        .Field("laneChangeSpeed", &StampedeGameMock::laneChangeSpeed)
        .Field("forwardMoveSpeed", &StampedeGameMock::forwardMoveSpeed)
        .Field("normalCol", &StampedeGameMock::normalCol)
        .Field("slideCol", &StampedeGameMock::slideCol)
        .Method("ChangePath", &StampedeGameMock::ChangePath)
        .Method("StartSlide", &StampedeGameMock::StartSlide);
}
REGISTER_TYPE(StampedeGameMock);

REGISTER_TYPE(StampedeCollider);

void StampedeGameMock::OnStart() {
    // Frames are always paced at 60 a second, so there is no frame rate to ask for.
    OrvinsKitManager::instance->HoldUntilStarted();
    // Kept from the start because FollowLane turns the carrier itself; measuring from its current
    // direction would add the tilt again in each frame.
    cameracarrierORigForward = cameraCarrier->Forward();
}

// A gesture is read after FollowLane, so a new lane starts to pull in the next frame, whereas a
// new slide already loses this frame's time.
void StampedeGameMock::OnFrame() {
    const float dt = StampedeScalar::Delta();
    Bob(dt);
    RunForward(dt);
    FollowLane(dt);
    TakeGesture();
    Slide(dt);
}

void StampedeGameMock::Bob(float dt) {
    Vec3 position = ManHolder->LocalPosition();
    position.y = StampedeScalar::Wobble(myCurve, curveSpeed);
    ManHolder->SetLocalPosition(position);

    // The timer also runs during a slide, which outlasts it, so the poses swap in the first frame
    // after the slide.
    timeRunAlternate -= dt;
    if (!amSliding && timeRunAlternate < 0) {
        timeRunAlternate = poseSeconds;
        // The right pose gets the opposite of the left one's state, so one of them shows even if
        // both began active.
        const bool leftShown = Man_Left->Active();
        Man_Left->SetActive(!leftShown);
        Man_Right->SetActive(leftShown);
    }
}

void StampedeGameMock::RunForward(float dt) {
    Owner()->Move(Owner()->Forward() * forwardMoveSpeed * dt);
}

void StampedeGameMock::FollowLane(float dt) {
    // Clamping keeps a long frame from overshooting the lane.
    MoveLocalXTowards(*CharacterHolder, laneChangeX, Clamp01(dt * laneChangeSpeed));
    MoveLocalXTowards(*CameraHolder, laneChangeX, Clamp01(dt * laneChangeSpeed / cameraLag));

    // The tilt is an offset to the direction, not an angle: 0.2 added to (0, 0, -1) turns the view
    // by about 11 degrees.
    Vec3 target = cameracarrierORigForward;
    if (myMovementPath == MovementPath::MP_Left) {
        target.x += tiltAngle;
    } else if (myMovementPath == MovementPath::MP_Right) {
        target.x -= tiltAngle;
    }
    const Vec3 forward = Lerp(cameraCarrier->Forward(), target, Clamp01(dt * laneChangeSpeed));
    cameraCarrier->SetRotation(LookRotation(forward));
}

// The arrow keys count only in a frame that also brings a gesture.
void StampedeGameMock::TakeGesture() {
    if (OrvinsKitManager::Holding()) {
        return;
    }
    PointerHandler& pointer = *PointerHandler::instance;
    const GestureTypes gesture = pointer.GetCurrentInput();
    if (gesture == GestureTypes::None) {
        return;
    }
    currentGesture = gesture;
    // Keys and swipes share each branch and left is tested first, so the left key wins over a
    // right swipe. Lanes change one step at a time: from the right lane, left leads to the middle.
    if (Input::KeyPressed(Key::Left) || gesture == GestureTypes::SwipeLeft) {
        if (myMovementPath == MovementPath::MP_Middle) {
            ChangePath(MovementPath::MP_Left);
        } else if (myMovementPath == MovementPath::MP_Right) {
            ChangePath(MovementPath::MP_Middle);
        }
    } else if (Input::KeyPressed(Key::Right) || gesture == GestureTypes::SwipeRight) {
        if (myMovementPath == MovementPath::MP_Middle) {
            ChangePath(MovementPath::MP_Right);
        } else if (myMovementPath == MovementPath::MP_Left) {
            ChangePath(MovementPath::MP_Middle);
        }
    } else if (Input::KeyPressed(Key::Down) || gesture == GestureTypes::SwipeDown) {
        StartSlide();
    }
    // Reached for every gesture, even one that changes nothing, such as a left swipe in the left
    // lane.
    pointer.ConsumeInput();
}

void StampedeGameMock::Slide(float dt) {
    if (!amSliding) {
        return;
    }
    slideLength -= dt;
    if (slideLength < 0) {
        EndSlide();
    }
}

void StampedeGameMock::ChangePath(MovementPath path) {
    myMovementPath = path;
    laneChangeX = LaneX(path);
}

// Calling this during a slide sets the timer back to the full 0.75 seconds.
void StampedeGameMock::StartSlide() {
    amSliding = true;
    slideLength = slideSeconds;
    Man_Sliding->SetActive(true);
    Man_Left->SetActive(false);
    Man_Right->SetActive(false);
    slideCol->SetEnabled(true);
    normalCol->SetEnabled(false);
}

// Only the left pose is shown again; the right one stays hidden until Bob next swaps them.
void StampedeGameMock::EndSlide() {
    amSliding = false;
    Man_Left->SetActive(true);
    Man_Sliding->SetActive(false);
    slideCol->SetEnabled(false);
    normalCol->SetEnabled(true);
}

void StampedeGameMock::OnTriggerEnter(Collider& other) {
    if (other.HasTag("EnemyKiller")) {
        OrvinsKitManager::instance->GoBackToMenu();
    }
}

void StampedeCollider::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Global::obstacleTag)) {
        OrvinsKitManager::instance->GoBackToMenu();
    }
}
