/*
 * Runs coroutines in steps across frames. Scheduler::Start wraps a sequence in a Routine and runs
 * it to its first wait; awaiting a Wait stores it in the Routine, and a later pass resumes the
 * innermost coroutine when that wait is due. A nested sequence shares its caller's Routine and
 * hands control and errors back to the caller when it finishes. Stopping only marks a Routine as
 * ended, and the end of a pass frees it.
 */
#include "engine/scene/Sequence.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scheduler.h"

/// A started sequence, with the sequences nested in it and what the innermost one waits for.
class Routine final : public Entity {
public:
    Routine(Component& component, Sequence sequence, const char* startedIn)
        : owner(component),
          deactivations(component.owner->deactivations),
          root(std::move(sequence)),
          startedIn(startedIn) {
        // Waits reach the routine through this pointer, so a Routine must keep its address; the
        // list holds it by `unique_ptr`, and growing the list does not move it.
        root.coroutine.promise().routine = this;
        innermost = root.coroutine;
    }

    // The count is compared, not the active state, so an object that was switched off and on again
    // between two passes still loses its sequences.
    bool Alive() const { return !ended && owner && owner->owner->deactivations == deactivations; }
    bool BelongsTo(const Component& component) const { return owner.Get() == &component; }
    // Sets a flag because the coroutine may be the one that is calling, and an executing coroutine
    // must not be destroyed.
    void Stop() { ended = true; }

    void Suspend(Sequence::Coroutine waiting, Wait newWait) {
        innermost = waiting;
        waitingIn = waiting.promise().function;
        wait = std::move(newWait);
        waitPass = pass;
        waitFrame = Time::Frame();
        // Time waits turn from a duration into a deadline: 0.5 seconds begun at 12.0 becomes 12.5.
        // Frame waits keep their count and are measured from `waitFrame`.
        if (wait.kind == Wait::Kind::GameTime) {
            wait.amount += Time::PreciseNow();
        } else if (wait.kind == Wait::Kind::RealTime) {
            wait.amount += Time::PreciseRealNow();
        }
    }

    /// `phase` is `Frame`, `FixedStep` or `EndOfFrame`.
    void ResumeIfDue(Wait::Kind phase) {
        // A condition is tested here outside the coroutine, so what it throws cannot reach the
        // sequence's own handlers; it ends the routine instead.
        try {
            if (Alive() && waitPass != pass && IsDue(phase)) {
                Resume();
            }
        } catch (const std::exception& error) {
            ended = true;
            ReportRaised(error, Whereabouts());
        }
    }

    void Resume() {
        // When a nested sequence finishes, its caller continues within this same call. `innermost`
        // is not reset then; the next wait sets it.
        innermost.resume();
        if (root.coroutine.done()) {
            ended = true;
            // An error that left the root sequence was stored in its promise, and `await_resume`
            // throws it again here to be reported.
            Guarded([this] { root.await_resume(); }, [this] { return Whereabouts(); });
        }
    }

    /// Counts the scheduler's passes. A wait that begins during a pass never ends in it.
    static inline uint64_t pass = 0;

private:
    /// "the sequence Glint::Flash, started in Glint::OnEnable, of Glint on Hub/Runner".
    std::string Whereabouts() const {
        const std::string component = owner ? owner->Whereabouts({}) : "a destroyed component";
        const std::string started = FunctionName(startedIn);
        return waitingIn
                   ? fmt::format("the sequence {}, started in {}, of {}", FunctionName(waitingIn), started, component)
                   : fmt::format("a sequence started in {}, of {}", started, component);
    }

    /// "Glint::Flash" of "Sequence Glint::Flash(float)".
    static std::string FunctionName(std::string_view signature) {
        constexpr std::string_view anonymous = "(anonymous namespace)::";
        std::string name(signature);
        // Removed before the cut at the first parenthesis, which would otherwise be the one in
        // this prefix: "Sequence (anonymous namespace)::Flash(float)" becomes "Flash".
        for (size_t found; (found = name.find(anonymous)) != std::string::npos;) {
            name.erase(found, anonymous.size());
        }
        // Without a parenthesis `find` gives `npos`, and the minimum keeps the whole name. Without
        // a space, `rfind` plus one wraps to 0, which also keeps it.
        name.resize(std::min(name.find('('), name.size()));
        return name.substr(name.rfind(' ') + 1);
    }

    bool IsDue(Wait::Kind phase) const {
        constexpr double rounding = 1e-6;
        const int64_t framesWaited = Time::Frame() - waitFrame;
        // The fixed step and end of frame passes resume just the waits of their own kind; counts,
        // times and conditions are tested in the frame pass.
        if (phase != Wait::Kind::Frame) {
            return wait.kind == phase;
        }
        switch (wait.kind) {
            case Wait::Kind::Frame: return static_cast<double>(framesWaited) >= wait.amount;
            // A wait of 0 seconds still lasts until a later frame. The tolerance keeps a clock
            // that sums to 12.4999999 from missing a deadline of 12.5 by a frame.
            case Wait::Kind::GameTime: return framesWaited > 0 && Time::PreciseNow() + rounding >= wait.amount;
            case Wait::Kind::RealTime: return framesWaited > 0 && Time::PreciseRealNow() + rounding >= wait.amount;
            case Wait::Kind::Condition: return wait.condition();
            default: return false;
        }
    }

    Ref<Component> owner;
    uint32_t deactivations;  ///< The object's count at the start; any later one ends the sequence.
    Sequence root;
    std::coroutine_handle<> innermost;
    Wait wait;
    uint64_t waitPass = 0;
    int64_t waitFrame = 0;
    bool ended = false;
    const char* startedIn;
    const char* waitingIn = nullptr;  ///< The function that waits now; none before the first wait.
};

namespace {

std::vector<std::unique_ptr<Routine>> routines;

void RunPass(Wait::Kind phase) {
    ++Routine::pass;
    // Goes by index because a resumed sequence may start another, which can reallocate the list.
    // The newcomer is visited in this pass too, but its first wait carries the current pass number
    // and is skipped.
    for (size_t i = 0; i < routines.size(); ++i) {
        routines[i]->ResumeIfDue(phase);
    }
    // Only here is no coroutine executing, so only here may one be freed.
    std::erase_if(routines, [](const std::unique_ptr<Routine>& routine) { return !routine->Alive(); });
}

}  // namespace

SequenceHandle Scheduler::Start(Component& owner, Sequence sequence, const char* startedIn) {
    const Ref<Object> object = owner.Owner();
    // The rejected sequence is destroyed without running any of its body, since it is created
    // suspended, and the empty handle counts as not running.
    if (!object || !object->ActiveInScene()) {
        Log::Warning("A sequence was not started because '{}' is inactive", object ? object->Path() : "its object");
        return {};
    }
    Routine& routine = *routines.emplace_back(std::make_unique<Routine>(owner, std::move(sequence), startedIn));
    SequenceHandle handle;
    handle.routine = routine;
    // Runs the body up to its first wait before the caller gets the handle back. A sequence that
    // never waits has already ended by then.
    routine.Resume();
    return handle;
}

void Scheduler::StopAll(const Component& owner) {
    for (const std::unique_ptr<Routine>& routine : routines) {
        if (routine->BelongsTo(owner)) {
            routine->Stop();
        }
    }
}

// Destroys the coroutines at once, unlike StopAll, so it must not be called from within a running
// sequence.
void Scheduler::Clear() {
    routines.clear();
}

void Scheduler::RunFixedStep() {
    RunPass(Wait::Kind::FixedStep);
}

void Scheduler::RunFrame() {
    RunPass(Wait::Kind::Frame);
}

void Scheduler::RunEndOfFrame() {
    RunPass(Wait::Kind::EndOfFrame);
}

// A moved-from sequence holds no coroutine. Destroying a suspended one also destroys the nested
// sequences that live in its frame.
Sequence::~Sequence() {
    if (coroutine) {
        coroutine.destroy();
    }
}

// Passes the routine down so that a wait at any depth finds it. Returning the coroutine starts it
// immediately, with no frame in between.
Sequence::Coroutine Sequence::await_suspend(Coroutine caller) const {
    coroutine.promise().routine = caller.promise().routine;
    coroutine.promise().caller = caller;
    return coroutine;
}

// Throws the nested sequence's error inside the one that awaited it, which may catch it there.
void Sequence::await_resume() const {
    if (coroutine.promise().error) {
        std::rethrow_exception(coroutine.promise().error);
    }
}

void Wait::await_suspend(Sequence::Coroutine waiting) {
    waiting.promise().routine->Suspend(waiting, *this);
}

Wait NextFrame() {
    return Frames(1);
}

Wait Frames(int count) {
    return {Wait::Kind::Frame, static_cast<double>(count)};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

Wait NextFixedStep() {
    return {Wait::Kind::FixedStep};
}

Wait Seconds(float gameSeconds) {
    return {Wait::Kind::GameTime, gameSeconds};
}

Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}

Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

void SequenceHandle::Stop() const {
    if (routine) {
        routine->Stop();
    }
}

bool SequenceHandle::Running() const {
    return routine && routine->Alive();
}

// The condition owns a copy of the handle, so the original may go away during the wait. Unlike
// awaiting a Sequence directly, this does not pass on an error; the wait just ends.
Wait SequenceHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.Running(); });
}
