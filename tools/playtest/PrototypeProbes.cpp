// What the set-piece test scenes show of themselves.
#include "devtools/prototypes/Hyena.h"
#include "devtools/prototypes/StampedeGameMock.h"
#include "engine/Engine.h"
#include "playtest/Playtest.h"

namespace {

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

}  // namespace

PLAYTEST_EXTENSION(PrototypeProbes) {
    Playtest::AddProbe("mock.", MockRunner);
    Playtest::AddProbe("hyenas", [](auto&, auto) { return Count(Object::FindAll<Hyena>()); });
}
