#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "bake/Bakery.h"
#include "engine/Engine.h"
#include "engine/GameLoop.h"

// The engine's own cost for a busy frame, without drawing, and for opening the baked bundles.

namespace {

size_t allocations = 0;

/// Circles its starting point, so that there are transforms to refresh and contacts to report.
class Wanderer final : public Component {
    void OnStart() override { home = Owner()->Position(); }
    void OnFixedStep() override {
        const float angle = Time::Now() * 3 + home.x;
        Owner()->SetPosition(home + Vec3(std::cos(angle), 0, std::sin(angle)));
    }

    Vec3 home;
};
REGISTER_TYPE(Wanderer);

// 2,000 objects: 200 animated ones of three each, 500 triggers of which 50 move, and 900 plain ones.
constexpr auto busyScene = R"(
clip sway: {length: 1, loop: true, tracks: {Arm: {rot.x: {wave: 30}}, Leg: {pos.y: {0: 0, 0.5: 1}}}}
scene Busy:
  index: 0
  children:
    - {repeat: 200, Animator: {controller: sway}, children: [{name: Arm}, {name: Leg}]}
    - {repeat: 450, pos: [=$i % 10 * 2, 0, =floor($i / 10) * 2], BoxCollider: {isTrigger: true}}
    - {repeat: 50, pos: [=$i % 10 * 2, 0, =$i * 1.7], BoxCollider: {isTrigger: true}, Wanderer: {}}
    - {repeat: 900, pos: [0, 0, $i]}
)";

void LoadBusyScene() {
    SourceLibrary library;
    library.AddFile("scenes", "busy.yaml", busyScene);
    Bakery bakery(library);
    bakery.Bake();
    if (!bakery.problems.empty()) {
        throw Error(bakery.problems.front());
    }
    bakery.Open("scenes");
    Time::SetFixedStep(GameLoop::frameSeconds);
    Scenes::Load(0);
    for (int settling = 0; settling < 600; ++settling) {
        GameLoop::Frame();
    }
}

void BusyFrame(benchmark::State& state) {
    LoadBusyScene();
    const size_t before = allocations;
    for ([[maybe_unused]] auto iteration : state) {
        GameLoop::Frame();
    }
    const auto made = static_cast<double>(allocations - before);
    state.counters["allocations"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond);

/// Every baked bundle opened and checked, as the game does before it uses one.
void OpenEveryBundle(benchmark::State& state) {
    std::vector<std::string> paths;
    for (const auto& file : std::filesystem::recursive_directory_iterator(CONTENT)) {
        if (file.is_regular_file()) {
            paths.push_back(file.path());
        }
    }
    for ([[maybe_unused]] auto iteration : state) {
        for (const std::string& path : paths) {
            Bundle::Open(path);
        }
        Bundle::UnloadAll();
    }
}
BENCHMARK(OpenEveryBundle)->Unit(benchmark::kMillisecond);

}  // namespace

void* operator new(size_t size) {
    ++allocations;
    return std::malloc(size);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

BENCHMARK_MAIN();
