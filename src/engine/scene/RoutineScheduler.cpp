/*
 * Runs coroutines as stacks of nested calls, where only the innermost is resumed. Start takes the
 * first step itself; after that ResumeAll steps whatever is due, and stopping only clears a run's
 * owner. DropStopped then frees such runs, and must not be called from inside a step, which still
 * works on its run.
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/scene/Component.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace kestrune {
namespace {

Routine WaitForEnd(RoutineHandle other) {
    while (other.IsRunning())
        co_await NextFrame();
}

} // namespace

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& other) {
    return await_transform(WaitForEnd(other));
}

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && run->owner;
}

void RoutineHandle::Stop() const {
    if (const auto run = _run.lock())
        run->Stop();
}

void RoutineRun::Stop() {
    if (owner)
        std::erase(std::exchange(owner, nullptr)->_routines, this);
}

RoutineHandle RoutineScheduler::Start(Component& owner, std::string_view name, Routine routine) {
    if (!routine._coroutine)
        return {};
    const auto run = std::make_shared<RoutineRun>();
    run->owner = &owner;
    run->name = name;
    run->stack.push_back(std::move(routine));
    owner._routines.push_back(run.get());
    _runs.push_back(run);
    Step(*run);
    return RoutineHandle(run);
}

void RoutineScheduler::ResumeAll() {
    const uint64_t frame = Time::Frame();
    const double now = Time::Now();
    // By index, since a step may start more routines; those have had their step for this frame.
    for (size_t i = 0, count = _runs.size(); i < count; ++i) {
        RoutineRun& run = *_runs[i];
        if (run.owner && run.lastStepFrame < frame && run.wakeTime <= now)
            Step(run);
    }
}

void RoutineScheduler::DropStopped() {
    // Stop has already taken these runs out of their owners' lists, so no raw pointer to them is
    // left there.
    std::erase_if(_runs, [](const auto& run) { return !run->owner; });
}

void RoutineScheduler::Step(RoutineRun& run) {
    const Component& owner = *run.owner;
    run.lastStepFrame = Time::Frame();
    while (run.owner) {
        const Routine::Coroutine coroutine = run.stack.back()._coroutine;
        Routine::promise_type& promise = coroutine.promise();
        // Otherwise a NextFrame after a Wait would wait that long again.
        promise.seconds = 0.0f;
        coroutine.resume();

        if (coroutine.done()) {
            if (promise.exception)
                World::Get().ReportException(owner.Owner(), promise.exception);
            // The parent goes on in the same step, even after a child that threw.
            run.stack.pop_back();
            if (run.stack.empty())
                run.Stop();
        } else if (promise.child._coroutine) {
            run.stack.push_back(std::move(promise.child));
        } else {
            // Wait(2) at time 10 gives 12; NextFrame gives 10, and lastStepFrame alone holds it
            // back until the next frame.
            run.wakeTime = Time::Now() + double{promise.seconds};
            return;
        }
    }
}

} // namespace kestrune
