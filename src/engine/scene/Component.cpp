#include "engine/scene/Component.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TypeInfo.h"

namespace {

Sequence WaitThen(Wait wait, std::function<void()> action) {
    co_await wait;
    action();
}

}  // namespace

void Component::SetEnabled(bool value) {
    if (enabled != value) {
        enabled = value;
        // Before its creation the switch is only a field; creating it is the activation's business.
        if (created) {
            Lifecycle::Refresh(*this);
        }
    }
}

void Component::DestroyComponent() {
    Lifecycle::Doom(*this);
}

SequenceHandle Component::Start(Sequence sequence, std::source_location from) {
    return Scheduler::Start(*this, std::move(sequence), from.function_name());
}

SequenceHandle Component::After(Wait wait, std::function<void()> action, std::source_location from) {
    return Start(WaitThen(std::move(wait), std::move(action)), from);
}

void Component::StopAllSequences() {
    Scheduler::StopAll(*this);
}

const TypeInfo* Component::Type() const {
    if (!type) {
        type = TypeInfo::Find(typeid(*this));
    }
    return type;
}

std::string Component::Whereabouts(std::string_view call) const {
    // Reached while an error is being reported, so it tests what may already be gone instead of raising.
    const Ref<Object> object(owner);
    const std::string path = object ? object->Path().substr(1) : "a destroyed object";
    const std::string className = Type() ? Type()->name : TypeInfo::NameOf(typeid(*this));
    return call.empty() ? fmt::format("{} on {}", className, path) : fmt::format("{}.{} on {}", className, call, path);
}

void Component::OnFixedStep() {
    usesPhase[fixedPhase] = false;
}

void Component::OnFrame() {
    usesPhase[framePhase] = false;
}

void Component::OnLateFrame() {
    usesPhase[latePhase] = false;
}
