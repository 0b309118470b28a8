/*
 * Drives the rider of a raft test scene through three modes held in myGameplyType: downhill,
 * forward and the waterfall drop. OnFrame steers, moves the raft and then lets camera, field of
 * view, ground check and looks follow. Trigger volumes arrive in OnTriggerEnter, whose Enter
 * methods set direction, speed, field of view and bob for the new mode; a drop also ends by
 * itself, through UpdateWaterDrop. OnStart needs OrvinsKitManager::instance, which freezes the
 * scene and later supplies the time scale to ease towards. RaftColliderRelay hands its own
 * triggers to the rider.
 */
#include "devtools/prototypes/RaftBob.h"

#include <cmath>

#include "devtools/prototypes/CharacterTilt.h"
#include "devtools/prototypes/Coins.h"
#include "devtools/prototypes/OrvinsKitManager.h"
#include "devtools/prototypes/WaterTransition.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "runner/input/PointerHandler.h"

using GameplayType = RaftBob::GameplayType;
using MovementPath = RaftBob::MovementPath;

namespace {

constexpr float laneX = 3;
constexpr float boostedScale = 1.5f;
// The extra speed fades rather than stops: a boost of 1.5 is down to about 1.18 after one second.
constexpr float boostDecayRate = 1;
constexpr float timeScaleRate = 1;
constexpr float slideSeconds = 0.45f;
constexpr float frameSwapSeconds = 0.35f;
// Speeds up the swap clock during a drop, so frames of 0.35 seconds change about every 0.12.
constexpr float overJumpTickRate = 3;
constexpr float dropTimerRate = 0.5f;  ///< So a drop lasts twice `HowLongWaterDrop`.
constexpr float groundedTiltSpeed = 5, airborneTiltSpeed = 10;

/// A little of the way there each frame, by `rate` a second.
float Ease(float from, float to, float rate) {
    // At a rate of 6 and 60 frames a second this covers a tenth of the gap: from 0 towards 3 it
    // gives 0.3, then 0.57. The step shrinks with the gap, so there is no fixed arrival time.
    return Lerp(from, to, Time::Delta() * rate);
}

// For objects that a scene may leave unset; a null reference is passed over.
void Show(const Ref<Object>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

/// Shows the first of two frames unless it is showing already, and the second otherwise.
void SwapFrames(const Ref<Object>& first, const Ref<Object>& second) {
    // Decided by the first frame alone, so exactly one of two different objects is active
    // afterwards, even if both were hidden before.
    const bool showFirst = !first->Active();
    first->SetActive(showFirst);
    second->SetActive(!showFirst);
}

float TargetTimeScale() {
    return OrvinsKitManager::instance->time_goto_scale;
}

}  // namespace

void RaftBob::Describe(Schema<RaftBob>& schema) {
    schema.Field("theCamera", &RaftBob::theCamera)
        .Field("cameraHolder", &RaftBob::cameraHolder)
        .Field("forwardCamPos", &RaftBob::forwardCamPos)
        .Field("downwardCamPos", &RaftBob::downwardCamPos)
        .Field("waterJumpCamPos", &RaftBob::waterJumpCamPos)
        .Field("cameraRotChangespeed", &RaftBob::cameraRotChangespeed)
        .Field("doesCameraFallow", &RaftBob::doesCameraFallow)
        .Field("inverted", &RaftBob::inverted)
        .Field("forwardFOV", &RaftBob::forwardFOV)
        .Field("downwardFOV", &RaftBob::downwardFOV)
        .Field("midairFOV", &RaftBob::midairFOV)
        .Field("overWaterFOV", &RaftBob::overWaterFOV)
        .Field("fovChangespeed", &RaftBob::fovChangespeed)
        .Field("gotoFOV", &RaftBob::gotoFOV)
        .Field("bigSplash", &RaftBob::bigSplash)
        .Field("lightSplash", &RaftBob::lightSplash)
        .Field("forwardsplashtime", &RaftBob::forwardsplashtime)
        .Field("downwardsplashtime", &RaftBob::downwardsplashtime)
        .Field("Main", &RaftBob::Main)
        .Field("forwardSpeed", &RaftBob::forwardSpeed)
        .Field("downwardSpeed", &RaftBob::downwardSpeed)
        .Field("changeSpeed", &RaftBob::changeSpeed)
        .Field("worldForward", &RaftBob::worldForward)
        .Field("worldDownward", &RaftBob::worldDownward)
        .Field("worldWaterJumping", &RaftBob::worldWaterJumping)
        .Field("movementSpeed", &RaftBob::movementSpeed)
        .Field("theRaft", &RaftBob::theRaft)
        .Field("laneChangeSpeed", &RaftBob::laneChangeSpeed)
        .Field("theRaftHolder", &RaftBob::theRaftHolder)
        .Field("theRaftRigger", &RaftBob::theRaftRigger)
        .Field("theActualRaft", &RaftBob::theActualRaft)
        .Field("myCurve", &RaftBob::myCurve)
        .Field("fowardcurveSpeed", &RaftBob::fowardcurveSpeed)
        .Field("downwardcurveSpeed", &RaftBob::downwardcurveSpeed)
        .Field("RotBlendholder", &RaftBob::RotBlendholder)
        .Field("DownGuy", &RaftBob::DownGuy)
        .Field("StraightGuy", &RaftBob::StraightGuy)
        .Field("SlideGuy", &RaftBob::SlideGuy)
        .Field("RotBlendSpeed", &RaftBob::RotBlendSpeed)
        .Field("guyRafting", &RaftBob::guyRafting)
        .Field("guyFlying", &RaftBob::guyFlying)
        .Field("OverJumping1", &RaftBob::OverJumping1)
        .Field("OverJumping2", &RaftBob::OverJumping2)
        .Field("Falling1", &RaftBob::Falling1)
        .Field("Falling2", &RaftBob::Falling2)
        .Field("useTickerThing", &RaftBob::useTickerThing)
        .Field("HowLongWaterDrop", &RaftBob::HowLongWaterDrop)
        .Field("WaterDropSlowTime", &RaftBob::WaterDropSlowTime)
        .Field("waterfalljumpCurve", &RaftBob::waterfalljumpCurve)
        .Field("waterFallJumper", &RaftBob::waterFallJumper)
        .Field("waterfallAnimCurveLength", &RaftBob::waterfallAnimCurveLength)
        .Field("splashImmediately", &RaftBob::splashImmediately)
        .Field("GroundDetector", &RaftBob::GroundDetector)
        .Field("distanceToCheck", &RaftBob::distanceToCheck)
        .Field("LayerToCheckAgainst", &RaftBob::LayerToCheckAgainst)
        .Field("GroundedMoveSpeed", &RaftBob::GroundedMoveSpeed)
        .Field("myTilt", &RaftBob::myTilt)
        .Method("ChangePath", &RaftBob::ChangePath)
        .Method("StartSlide", &RaftBob::StartSlide)
        .Method("EndSlide", &RaftBob::EndSlide)
        .Method("Trigger_RaftWaterfallJump", &RaftBob::Trigger_RaftWaterfallJump);
}
REGISTER_TYPE(RaftBob);

void RaftBob::OnStart() {
    // The scene waits, frozen, for the kit manager to start it. Frames are paced at 60 a second already.
    OrvinsKitManager::instance->HoldUntilStarted();
    // The ride begins downhill, so the raft has a direction before it meets any transition volume.
    myCurrentforward = worldDownward->Forward();
    WaterDropTimer = HowLongWaterDrop;
}

Vec3 RaftBob::RaftPosition() const {
    return theRaft->Position();
}

// The order matters: the raft moves before the camera, the field of view and the ground check follow it.
void RaftBob::OnFrame() {
    Controls();
    UpdatePath();
    ForwardMove();
    UpdateForwardNature();
    UpdateCameraPos();
    UpdateFOV();
    ShootOutWateR();
    CheckForSolidGroundAndReturn();
    boosterDecreas();
    RotationBlend();
    RotationBlend();
    EaseTimeScale();
    // Comes after the ground check, so when a slide ends here, guyRafting returns with the next
    // frame that finds ground.
    if (amSliding) {
        UpdateSlide();
    }
    if (waterFallJumping) {
        UpdatE_RaftWaterfallJump();
    }
    if (myGameplyType == GameplayType::GT_ForwardWaterFallJump) {
        UpdateWaterDrop();
    }
    Bob();
}

// ---- Steering

void RaftBob::Controls() {
    // Returns without consuming anything, so the swipe made by the start key is left for the kit
    // manager to drop.
    if (OrvinsKitManager::Holding()) {
        return;
    }
    PointerHandler& pointer = *PointerHandler::instance;
    currentGesture = pointer.GetCurrentInput();
    // The key tests below are reached only in a frame that also carries a gesture.
    if (currentGesture == GestureTypes::None) {
        return;
    }
    const bool left = Input::KeyPressed(Key::Left) || currentGesture == GestureTypes::SwipeLeft;
    const bool right = Input::KeyPressed(Key::Right) || currentGesture == GestureTypes::SwipeRight;
    // Inverted steering swaps the two sides and offers no slide.
    if (inverted) {
        if (right) {
            MoveLeft();
        }
        if (left) {
            MoveRight();
        }
    } else {
        const bool down = Input::KeyPressed(Key::Down) || currentGesture == GestureTypes::SwipeDown;
        // Sliding belongs to the downhill mode; elsewhere a swipe down is consumed without effect.
        if (myGameplyType == GameplayType::GT_Down && down) {
            StartSlide();
        }
        if (left) {
            MoveLeft();
        }
        if (right) {
            MoveRight();
        }
    }
    // Consumed even if it moved nothing, so that one swipe does not count again in the next frame.
    pointer.ConsumeInput();
}

// Goes one lane at a time: from the right to the middle, then to the left, where a further call
// does nothing.
void RaftBob::MoveLeft() {
    if (myMovementPath == MovementPath::MP_Middle) {
        ChangePath(MovementPath::MP_Left);
    } else if (myMovementPath == MovementPath::MP_Right) {
        ChangePath(MovementPath::MP_Middle);
    }
}

void RaftBob::MoveRight() {
    if (myMovementPath == MovementPath::MP_Left) {
        ChangePath(MovementPath::MP_Middle);
    } else if (myMovementPath == MovementPath::MP_Middle) {
        ChangePath(MovementPath::MP_Right);
    }
}

// Only sets the target. UpdatePath does the moving, so a change halfway across simply bends the
// raft towards the new lane.
void RaftBob::ChangePath(MovementPath movementPath) {
    myMovementPath = movementPath;
    switch (movementPath) {
        case MovementPath::MP_Middle: laneChangeX = 0; break;
        // Left is the positive side of the raft's local x, so the lanes lie at 3, 0 and -3.
        case MovementPath::MP_Left: laneChangeX = laneX; break;
        case MovementPath::MP_Right: laneChangeX = -laneX; break;
    }
}

void RaftBob::StartSlide() {
    amSliding = true;
    // A second swipe during a slide starts the time afresh instead of adding to it.
    slideLength = slideSeconds;
    SlideGuy->SetActive(true);
    guyRafting->SetActive(false);
}

void RaftBob::EndSlide() {
    amSliding = false;
    // guyRafting is not shown here, because whether it may appear depends on the ground, which
    // CheckForSolidGroundAndReturn knows. EnterWaterfallDrop calls this as well, to cut a slide
    // short.
    SlideGuy->SetActive(false);
    DownGuy->SetActive(true);
}

void RaftBob::UpdateSlide() {
    // Multiplied by the target scale, so a stopped game halts the slide at once, while Time::Scale
    // is still easing down.
    slideLength -= Time::Delta() * TargetTimeScale();
    if (slideLength < 0) {
        EndSlide();
    }
}

// ---- Motion

void RaftBob::UpdatePath() {
    Vec3 raft = theRaft->LocalPosition();
    raft.x = Ease(raft.x, laneChangeX, laneChangeSpeed);
    theRaft->SetLocalPosition(raft);
    if (doesCameraFallow) {
        Vec3 holder = cameraHolder->LocalPosition();
        // The holder eases at twice the raft's rate and so arrives ahead of it. Inverted steering
        // mirrors its side too.
        holder.x = Ease(holder.x, inverted ? -laneChangeX : laneChangeX, 2 * laneChangeSpeed);
        cameraHolder->SetLocalPosition(holder);
    }
}

void RaftBob::ForwardMove() {
    // Carries Main along the course, while lane changes move theRaft in its own local x, so the
    // two do not disturb each other. A speed of 10 under a fresh boost of 1.5 gives 15 units a
    // second.
    Main->SetLocalPosition(Main->LocalPosition() +
                           myCurrentforward * Time::Delta() * movementSpeed * movementboostscaler);
}

void RaftBob::UpdateForwardNature() {
    // The course changes at once with the mode, but the rigger turns into it gradually.
    const Vec3 forward = Lerp(theRaftRigger->Forward(), myCurrentforward, Time::Delta() * changeSpeed);
    theRaftRigger->SetRotation(LookRotation(forward));
}

void RaftBob::boosterDecreas() {
    movementboostscaler = Ease(movementboostscaler, 1, boostDecayRate);
}

void RaftBob::EaseTimeScale() {
    // Eased by game time, so a scale of 0 stays 0 until the kit manager sets it outright.
    Time::SetScale(Ease(Time::Scale(), TargetTimeScale(), timeScaleRate));
}

// ---- Camera

void RaftBob::UpdateCameraPos() {
    const Object& target = *(myGameplyType == GameplayType::GT_ForwardWaterFallJump ? waterJumpCamPos
                             : myGameplyType == GameplayType::GT_Forward            ? forwardCamPos
                                                                                    : downwardCamPos);
    const Ref<Object> camera = theCamera->Owner();
    camera->SetLocalPosition(
        Lerp(camera->LocalPosition(), target.LocalPosition(), Time::Delta() * cameraRotChangespeed));
    // The share is limited to 1, so a very long frame takes the camera no further than the target.
    camera->SetLocalRotation(
        Slerp(camera->LocalRotation(), target.LocalRotation(), Clamp01(Time::Delta() * cameraRotChangespeed)));
}

void RaftBob::UpdateFOV() {
    // Being airborne overrides gotoFOV without changing it, so the mode's own view returns on
    // landing. The ground check runs later in the frame, so this uses the previous frame's answer.
    const auto wanted = static_cast<float>(IsOnGround ? gotoFOV : midairFOV);
    theCamera->fieldOfView = Ease(theCamera->fieldOfView, wanted, static_cast<float>(fovChangespeed));
}

// ---- Water and ground

void RaftBob::ShootOutWateR() {
    timeUntillightSplash -= Time::Delta();
    if (timeUntillightSplash < 0) {
        Instantiate(lightSplash, theRaft->Position(), Quat());
        // The interval is chosen at each splash, so a change of mode takes effect after the one
        // already counting down.
        timeUntillightSplash = myGameplyType == GameplayType::GT_Down ? downwardsplashtime : forwardsplashtime;
    }
}

void RaftBob::BigSplash() {
    Instantiate(bigSplash, theRaft->Position(), Quat());
}

bool RaftBob::CheckForSolidGroundAndReturn() {
    const std::optional<RayHit> hit = Physics::Raycast(GroundDetector->Position(), -GroundDetector->Up(),
                                                       distanceToCheck, LayerToCheckAgainst, Triggers::Ignore);
    // The ray reaches distanceToCheck below the detector and ignores triggers, so the river's
    // volumes do not count as ground.
    IsOnGround = hit.has_value();
    if (hit) {
        groundHitPoint = hit->point;
        MoveTowardGRounded();
        // StartSlide hid guyRafting; without this test it would reappear beside SlideGuy in the
        // same frame.
        if (!amSliding) {
            guyRafting->SetActive(true);
        }
    } else {
        guyRafting->SetActive(false);
    }
    guyFlying->SetActive(!IsOnGround);
    myTilt->speed = IsOnGround ? groundedTiltSpeed : airborneTiltSpeed;
    return IsOnGround;
}

void RaftBob::MoveTowardGRounded() {
    Vec3 position = Owner()->LocalPosition();
    // Only the height follows the ground, and gradually, so a step in the river bed does not jolt
    // the rider.
    position.y = Ease(position.y, groundHitPoint.y, GroundedMoveSpeed);
    Owner()->SetLocalPosition(position);
}

// ---- The rider's looks

void RaftBob::RotationBlend() {
    const float blend = Time::Delta() * RotBlendSpeed;
    // A waterfall drop matches neither branch, so the holder keeps its rotation until the next
    // mode.
    if (myGameplyType == GameplayType::GT_Down) {
        RotBlendholder->SetLocalRotation(Slerp(RotBlendholder->LocalRotation(), DownGuy->LocalRotation(), blend));
    } else if (myGameplyType == GameplayType::GT_Forward) {
        // tickerbool follows the mode and is off downhill; useTickerThing is the setting that
        // allows the swapping at all.
        if (tickerbool && useTickerThing) {
            ticker -= Time::Delta();
            if (ticker < 0) {
                ticker = frameSwapSeconds;
                SwapFrames(Falling1, Falling2);
            }
        }
        RotBlendholder->SetLocalRotation(Slerp(RotBlendholder->LocalRotation(), StraightGuy->LocalRotation(), blend));
    }
}

void RaftBob::Bob() {
    // As the raft has always bobbed: the clock wraps at the curve's number of keys, whatever their times.
    const float phase = std::fmod(Time::Now(), static_cast<float>(myCurve.keys.size()));
    Vec3 holder = theRaftHolder->LocalPosition();
    // With three keys, a clock of 7.5 wraps to 1.5, and a curveSpeed of 2 reads the curve at 3.
    holder.y = myCurve.Evaluate(phase * curveSpeed);
    theRaftHolder->SetLocalPosition(holder);
}

// ---- The waterfall

void RaftBob::Trigger_RaftWaterfallJump() {
    // A restart in mid-jump would store the raised position as jumperStart, and the jumper would
    // then come to rest too high.
    if (waterFallJumping) {
        return;
    }
    canSplash = splashImmediately;
    jumperStart = waterFallJumper->LocalPosition();
    waterFallJumping = true;
    waterfallJumpTimer = 0;
}

void RaftBob::UpdatE_RaftWaterfallJump() {
    // Reading the flag also clears it, so a jump makes at most one splash here, in its first
    // update.
    if (std::exchange(canSplash, false)) {
        BigSplash();
    }
    waterfallJumpTimer += Time::Delta();
    waterFallJumper->SetLocalPosition(jumperStart + Vec3(0, waterfalljumpCurve.Evaluate(waterfallJumpTimer), 0));
    if (waterfallJumpTimer >= waterfallAnimCurveLength) {
        // Put back exactly, whatever the curve's last value was, so repeated jumps do not add up
        // to an offset.
        waterFallJumper->SetLocalPosition(jumperStart);
        waterFallJumping = false;
        curveSpeed = downwardcurveSpeed;
    }
}

void RaftBob::UpdateWaterDrop() {
    WaterDropTimer -= dropTimerRate * Time::Delta();
    if (WaterDropTimer < 0) {
        EnterForwardRide();
        // Makes RotationBlend swap in a falling frame at its next tick, instead of first using up
        // what the drop left on the clock.
        ticker = 0;
        return;
    }
    ticker -= overJumpTickRate * Time::Delta();
    if (ticker < 0) {
        ticker = frameSwapSeconds;
        SwapFrames(OverJumping1, OverJumping2);
    }
}

// ---- Volumes on the river

void RaftBob::OnTriggerEnter(Collider& other) {
    if (other.HasTag("OrvinCoin")) {
        if (const Ref<Coins> coin = other.Get<Coins>()) {
            coin->isPickedUp = true;
        }
    } else if (other.HasTag("WaterTransition")) {
        const WaterTransition& transition = *other.Get<WaterTransition>();
        // A volume marked both waterfalljump and downward counts as a waterfall; one with neither
        // leads to the forward ride.
        if (transition.waterfalljump) {
            EnterWaterfallDrop();
        } else if (transition.downward) {
            EnterDownhill(transition.myraft);
        } else {
            EnterForwardRide();
        }
    } else if (other.HasTag("Booster")) {
        // Set rather than added, so a second booster renews the 1.5 and does not stack.
        movementboostscaler = boostedScale;
    } else if (other.HasTag("EnemyKiller")) {
        OrvinsKitManager::instance->GoBackToMenu();
    } else if (other.HasTag("DriftTrigger")) {
        // Lasts until the next change of mode writes gotoFOV again.
        gotoFOV = overWaterFOV;
    }
}

void RaftBob::EnterWaterfallDrop() {
    // Touching another such volume during a drop must not restart its timer, splash and slow
    // motion. The other two Enter methods guard themselves in the same way.
    if (myGameplyType == GameplayType::GT_ForwardWaterFallJump) {
        return;
    }
    myGameplyType = GameplayType::GT_ForwardWaterFallJump;
    Falling1->SetActive(false);
    Falling2->SetActive(false);
    // The last drop left the timer below zero, so without this a second drop would end in its
    // first update.
    WaterDropTimer = HowLongWaterDrop;
    myCurrentforward = worldWaterJumping->Forward();
    movementSpeed = forwardSpeed;
    BigSplash();
    gotoFOV = forwardFOV;
    curveSpeed = fowardcurveSpeed;
    tickerbool = true;
    // Sets the slow motion outright; EaseTimeScale then leads back to the normal pace. The value
    // must be above 0, because that easing cannot leave 0.
    Time::SetScale(WaterDropSlowTime);
    Trigger_RaftWaterfallJump();
    // Stays hidden through the forward ride as well, until EnterDownhill shows it again.
    theActualRaft->SetActive(false);
    EndSlide();
}

void RaftBob::EnterForwardRide() {
    if (myGameplyType == GameplayType::GT_Forward) {
        return;
    }
    myGameplyType = GameplayType::GT_Forward;
    myCurrentforward = worldForward->Forward();
    movementSpeed = forwardSpeed;
    BigSplash();
    gotoFOV = forwardFOV;
    curveSpeed = fowardcurveSpeed;
    tickerbool = true;
    // Needed when the ride follows a drop, whose last swap left one of these two showing.
    Show(OverJumping1, false);
    Show(OverJumping2, false);
}

void RaftBob::EnterDownhill(Ref<Object> pickedUpRaft) {
    if (myGameplyType == GameplayType::GT_Down) {
        return;
    }
    myGameplyType = GameplayType::GT_Down;
    myCurrentforward = worldDownward->Forward();
    movementSpeed = downwardSpeed;
    gotoFOV = downwardFOV;
    // The bob rests while the jump plays; UpdatE_RaftWaterfallJump sets downwardcurveSpeed when it
    // ends.
    curveSpeed = 0;
    tickerbool = false;
    Trigger_RaftWaterfallJump();
    // A rider set up without OverJumping1 skips this whole exchange, and both rafts stay as they
    // are.
    if (OverJumping1) {
        OverJumping1->SetActive(false);
        Show(OverJumping2, false);
        theActualRaft->SetActive(true);
        // The raft lying on the river vanishes as the rider's own appears, so it looks picked up.
        // A volume may come without one.
        Show(pickedUpRaft, false);
    }
}

void RaftColliderRelay::Describe(Schema<RaftColliderRelay>& schema) {
    schema.Field("rider", &RaftColliderRelay::rider);
}
REGISTER_TYPE(RaftColliderRelay);

void RaftColliderRelay::OnTriggerEnter(Collider& other) {
    // Lets a collider on another object serve the rider, who treats the contact as his own. The
    // rider must be set.
    rider->OnTriggerEnter(other);
}
