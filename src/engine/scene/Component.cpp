#include "engine/scene/Component.h"

#include "engine/scene/Object.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/World.h"

namespace kestrune {

size_t ComponentKind::NextIndex() {
    static size_t next = 0;
    return next++;
}

Component::~Component() {
    StopAllRoutines();
}

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    UpdateLiveness();
}

void Component::WakeOnce() {
    if (_isAwake || !_owner->IsActive())
        return;
    _isAwake = true;
    World::Guard(*this, [this] { Wake(); });
}

// Compares with the present state instead of being told the change, so that a callback may switch objects
// on and off while others are still waiting to hear of an earlier switch.
void Component::UpdateLiveness() {
    const bool isLive = _isAwake && _isEnabled && _owner->IsActive();
    if (isLive == _isLive)
        return;
    _isLive = isLive;
    if (isLive && !_hasStarted)
        World::Get().QueueStart(*this);
    World::Guard(*this, [this, isLive] { isLive ? OnEnable() : OnDisable(); });
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return StartRoutine({}, std::move(routine));
}

RoutineHandle Component::StartRoutine(std::string_view name, Routine routine) {
    if (!_owner->IsActive())
        return {};
    return RoutineScheduler::Get().Start(*this, name, std::move(routine));
}

void Component::StopRoutine(std::string_view name) {
    // From the back, since a run takes itself off the list.
    for (size_t i = _routines.size(); i-- > 0;) {
        if (_routines[i]->name == name)
            _routines[i]->Stop();
    }
}

void Component::StopAllRoutines() {
    while (!_routines.empty())
        _routines.back()->Stop();
}

} // namespace kestrune
