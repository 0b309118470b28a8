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

SequenceHandle Component::Start(Sequence sequence) {
    return Scheduler::Start(*this, std::move(sequence));
}

SequenceHandle Component::After(Wait wait, std::function<void()> action) {
    return Start(WaitThen(std::move(wait), std::move(action)));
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

void Component::OnFixedStep() {
    usesPhase[fixedPhase] = false;
}

void Component::OnFrame() {
    usesPhase[framePhase] = false;
}

void Component::OnLateFrame() {
    usesPhase[latePhase] = false;
}
