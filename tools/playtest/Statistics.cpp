/*
 * Gathers the cost of each frame and reports it as JSON, along with the memory and the scene
 * objects of the moment. Frames are added one by one: every time is kept, since percentiles need
 * them all, while loads and drawing keep only counts or maxima. The memory figures come from
 * Linux's /proc and are read when asked for, so a reset does not affect them.
 */
#include "playtest/Statistics.h"

#include <unistd.h>

#include <fstream>
#include <numeric>
#include <string>

#include "engine/core/Value.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Component.h"

namespace {

// Counts the given objects and, by recursion, all their descendants.
int CountObjects(std::span<Object* const> objects) {
    int count = Count(objects);
    for (const Object* object : objects) {
        count += CountObjects(object->ChildView());
    }
    return count;
}

double Rounded(double number) {
    return std::round(number * 1000) / 1000;
}

}  // namespace

void Statistics::AddFrame(float milliseconds, bool drawn, bool loadedScene) {
    frameMilliseconds.push_back(milliseconds);
    if (loadedScene) {
        ++sceneLoads;
        slowestSceneLoad = std::max(slowestSceneLoad, milliseconds);
    }
    // The renderer's figures are those of the last frame it drew, so they are read only when this
    // frame was drawn.
    if (drawn) {
        mostDrawCalls = std::max(mostDrawCalls, Graphics::LastFrame().drawCalls);
        mostTriangles = std::max(mostTriangles, Graphics::LastFrame().triangles);
    }
}

std::string Statistics::ToJson() const {
    // Read before the samples are copied, so that the copy does not count towards the figure.
    const double resident = ResidentMegabytes();
    // A single 0 stands in when there are no frames, so that the mean has a divisor and the
    // percentiles an element. "frames" counts the original list and still says 0.
    std::vector<float> sorted = frameMilliseconds.empty() ? std::vector{0.0f} : frameMilliseconds;
    std::sort(sorted.begin(), sorted.end());
    // Takes the nearest rank: for 5 samples, 0.5 gives ceil(2.5) - 1 = 2, the middle one, and a
    // share of 1 gives the last.
    const auto percentile = [&](double share) { return Rounded(At(sorted, std::ceil(share * Count(sorted)) - 1)); };
    const double total = std::accumulate(sorted.begin(), sorted.end(), 0.0);
    return Value(Value::Map{
                     {"frames", Count(frameMilliseconds)},
                     {"frame_ms_total", Rounded(total)},
                     {"frame_ms_mean", Rounded(total / Count(sorted))},
                     {"frame_ms_p50", percentile(0.5)},
                     {"frame_ms_p95", percentile(0.95)},
                     {"frame_ms_p999", percentile(0.999)},
                     {"frame_ms_max", percentile(1)},
                     {"draw_calls_max", mostDrawCalls},
                     {"triangles_max", mostTriangles},
                     {"scene_loads", sceneLoads},
                     {"scene_load_ms_max", Rounded(slowestSceneLoad)},
                     {"rss_mb", Rounded(resident)},
                     {"rss_peak_mb", Rounded(PeakResidentMegabytes())},
                     {"objects", ObjectCount()},
                 })
        .ToJson();
}

double Statistics::ResidentMegabytes() {
    double totalPages = 0, residentPages = 0;
    // The first two fields count pages, so the total has to be read to reach the resident one:
    // 25600 pages of 4096 bytes are 100 MB. If the file cannot be opened, the result is 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * getpagesize() / (1 << 20);
}

double Statistics::PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            // The value starts after the six characters of "VmHWM:" and is in kB, hence the 1024.
            // std::stod stops at the unit.
            return std::stod(line.substr(line.find_first_not_of(' ', 6))) / 1024;
        }
    }
    return 0;
}

int Statistics::ObjectCount() {
    return CountObjects(Object::Roots());
}
