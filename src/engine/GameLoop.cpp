/*
 * Runs a frame as a fixed sequence: time and loading first, then input, fixed steps, frame
 * updates, animation, late updates, layout and drawing, and at the end destruction, sound and the
 * store. Later stages use what earlier ones settled, so the order matters. Quitting takes
 * everything down in an order of its own.
 */
#include "engine/GameLoop.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Bundle.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Pointers.h"
#include "engine/canvas/ScreenLabels.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/platform/Native.h"
#include "engine/platform/Store.h"
#include "engine/platform/Web.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"

void GameLoop::Frame(float realSeconds, const std::function<void()>& draw) {
    Time::BeginFrame(realSeconds);
    Bundle::UpdateRequests();
    Web::Update();
    Scenes::Update();
    Lifecycle::RunStarts();

    Input::BeginFrame();
    Pointers::Update();
    Native::DeliverMessages();
    ScreenLabels::BeginFrame();

    while (Time::NextFixedStep()) {
        Lifecycle::RunFixedStep();
        Physics::Step(Time::FixedStep());
        Scheduler::RunFixedStep();
    }

    Lifecycle::RunFrame();
    Scheduler::RunFrame();
    // Starts run again after each stage whose code may have created components, so that the next
    // stage finds them started.
    Lifecycle::RunStarts();
    Animator::UpdateAll();
    Lifecycle::RunStarts();

    Lifecycle::RunLateFrame();
    Lifecycle::RunStarts();

    ScreenLabels::Publish();
    Canvas::LayOutAll();
    Renderer::UpdateVisibility();
    if (draw) {
        draw();
    }

    Scheduler::RunEndOfFrame();
    Lifecycle::RunDestruction();
    Audio::Update();
    Store::Commit();
}

void GameLoop::SetFocused(bool focused) {
    Lifecycle::SendFocus(focused);
}

void GameLoop::SetPaused(bool paused) {
    Lifecycle::SendPause(paused);
}

void GameLoop::Quit() {
    Lifecycle::SendQuit();
    Lifecycle::ClearScene(Lifecycle::Survivors::None);
    Scheduler::Clear();
    // Closes after the scene is cleared, so that what components write while they are destroyed
    // can still be kept.
    Store::Close();
    Bundle::UnloadAll();
}
