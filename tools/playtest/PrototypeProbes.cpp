// What the set-piece test scenes show of themselves.
#include "devtools/prototypes/Hyena.h"
#include "devtools/prototypes/RaftBob.h"
#include "devtools/prototypes/StampedeGameMock.h"
#include "engine/Engine.h"
#include "playtest/Playtest.h"

namespace {

// The runner is looked up afresh at each read, so a scene without one gives "none" whatever the
// detail, and a misspelt detail raises the error only once a runner exists.
Value MockRunner(const Playtest&, std::string_view detail) {
    const Ref<StampedeGameMock> runner = Object::FindFirst<StampedeGameMock>();
    if (!runner) {
        return "none";
    }
    if (detail == "lane") {
        return EnumName(runner->Path());
    }
    if (detail == "sliding") {
        return int{runner->IsSliding()};
    }
    throw UsageError("the test runner has no '{}'", detail);
}

Value RaftRider(const Playtest&, std::string_view detail) {
    const Ref<RaftBob> rider = Object::FindFirst<RaftBob>();
    if (!rider) {
        return "none";
    }
    const Vec3 raft = rider->RaftPosition();
    if (detail == "x" || detail == "y" || detail == "z") {
        // The letters x, y and z follow one another, so "x" gives index 0 and "z" gives 'z' - 'x'
        // = 2.
        return raft[detail[0] - 'x'];
    }
    if (detail == "mode") {
        return EnumName(rider->Mode());
    }
    throw UsageError("the raft has no '{}'", detail);
}

}  // namespace

PLAYTEST_EXTENSION(PrototypeProbes) {
    Playtest::AddProbe("mock.", MockRunner);
    Playtest::AddProbe("raft.", RaftRider);
    // Without hyenas this reads 0, not "none" as the probes above do without their object.
    Playtest::AddProbe("hyenas", [](auto&, auto) { return Count(Object::FindAll<Hyena>()); });
}
