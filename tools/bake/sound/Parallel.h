#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace kestrune::bake::sound {

// Calls `work(index)` for every index below `count`, on all cores. Of several failures the one with the
// lowest index is thrown, so that the message does not depend on timing.
template <class Work>
void InParallel(size_t count, const Work& work) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<size_t> next = 0;
    const auto drain = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                failures[index] = std::current_exception();
            }
        }
    };
    std::vector<std::jthread> workers;
    while (workers.size() + 1 < std::min<size_t>(count, std::thread::hardware_concurrency()))
        workers.emplace_back(drain);
    drain();
    workers.clear();

    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

} // namespace kestrune::bake::sound
