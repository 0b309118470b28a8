#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

/// Calls `work(i)` for each i below `count`, on every core. `work` must not throw.
template <class Work>
void InParallel(size_t count, const Work& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers;
    while (workers.size() < std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency()))) {
        workers.emplace_back([&] {
            for (size_t i = next++; i < count; i = next++) {
                work(i);
            }
        });
    }
}
