// What the raft test scene shows of its rider, for scripts.
#include "devtools/prototypes/RaftBob.h"
#include "engine/Engine.h"
#include "playtest/Playtest.h"

namespace {

// Registers one probe under "raft.", so "mode" becomes "raft.mode". The inner lambda holds its own
// copy of `read` because it runs long after this call has returned, and it finds the rider at each
// read, so `read` never sees a missing one.
void AddRaftProbe(std::string_view name, std::function<Value(const RaftBob&)> read) {
    Playtest::AddProbe(fmt::format("raft.{}", name), [read](auto&, auto) {
        const Ref<RaftBob> rider = Object::FindFirst<RaftBob>();
        return rider ? read(*rider) : Value("none");
    });
}

}  // namespace

PLAYTEST_EXTENSION(RaftProbes) {
    AddRaftProbe("x", [](const RaftBob& rider) { return rider.RaftPosition().x; });
    AddRaftProbe("y", [](const RaftBob& rider) { return rider.RaftPosition().y; });
    AddRaftProbe("z", [](const RaftBob& rider) { return rider.RaftPosition().z; });
    AddRaftProbe("mode", [](const RaftBob& rider) { return EnumName(rider.Mode()); });
}
