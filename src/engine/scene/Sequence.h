#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <source_location>
#include <utility>

#include "engine/core/Ref.h"

class Component;
class Routine;

/// Timed behaviour as a coroutine: `Component::Start` runs one, and `co_await` nests one inside another.
/// It outlives its caller, so it takes its arguments by value and is never a capturing lambda.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Coroutine finished) const noexcept { return finished.promise().caller; }
    };

    struct promise_type {
        Sequence get_return_object() { return Sequence(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }

        /// Notes which function waits, to name it if the wait ends in an error.
        template <class Awaited>
        Awaited&& await_transform(Awaited&& awaited, std::source_location at = std::source_location::current()) {
            function = at.function_name();
            return std::forward<Awaited>(awaited);
        }

        Routine* routine = nullptr;
        const char* function = "";
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Sequence(Sequence&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    ~Sequence();

    bool await_ready() const { return false; }
    Coroutine await_suspend(Coroutine caller) const;
    void await_resume() const;

private:
    friend class Routine;

    explicit Sequence(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

/// What a sequence can wait for; made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { Frame, EndOfFrame, FixedStep, GameTime, RealTime, Condition };

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(Sequence::Coroutine waiting);
    void await_resume() const {}

    Kind kind = Kind::Frame;
    double amount = 0;  ///< Frames or seconds.
    std::function<bool()> condition = {};
};

Wait NextFrame();
Wait Frames(int count);
Wait EndOfFrame();
Wait NextFixedStep();
Wait Seconds(float gameSeconds);
Wait RealSeconds(float seconds);
/// Tested at once, and then every frame.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

/// A started sequence. It tests true while the sequence runs, and can be awaited.
class SequenceHandle {
public:
    SequenceHandle() = default;

    /// Harmless when it has ended. A sequence that stops itself runs on to its next wait.
    void Stop() const;
    bool Running() const;
    explicit operator bool() const { return Running(); }
    Wait operator co_await() const;

private:
    friend class Scheduler;

    Ref<Routine> routine;
};
