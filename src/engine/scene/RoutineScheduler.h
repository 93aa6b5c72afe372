#pragma once

#include "engine/Service.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

class Component;

// One started routine with the children it is waiting for, innermost last.
struct RoutineRun {
    // Null once the run has ended or was stopped.
    Component* owner = nullptr;
    std::string name;
    std::vector<Routine> stack;
    uint64_t lastStepFrame = 0;
    double wakeTime = 0.0;

    // A step in progress runs on to its next wait; the coroutines are destroyed later, by the scheduler.
    void Stop();
};

// Resumes every routine once a frame, in the order they were started.
class RoutineScheduler : public Service<RoutineScheduler> {
public:
    RoutineHandle Start(Component& owner, std::string_view name, Routine routine);
    void ResumeAll();
    void DropStopped();

private:
    static void Step(RoutineRun& run);

    std::vector<std::shared_ptr<RoutineRun>> _runs;
};

} // namespace kestrune
