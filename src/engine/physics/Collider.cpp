/*
 * Ties a collider's life to the simulation: enabling registers it under a serial, and disabling
 * removes it. Changes that alter its shape or its grid go through MarkStale.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Body.h"
#include "engine/physics/Simulation.h"

#include <utility>

namespace kestrune {

void Surface::Describe(Fields& fields) {
    fields.Add("friction", friction);
    fields.Add("bounce", bounce);
}

void Collider::Describe(Fields& fields) {
    fields.Add("offset", _offset);
    fields.Add("trigger", _isTrigger);
    fields.Add("surface", _surface);
    fields.Add("usedByEffector", _isUsedByEffector);
}

void Collider::OnEnable() {
    _serial = Simulation::Get().Add(*this);
    // A new life must not sweep from where the last one ended.
    _sweepStart.reset();
    MarkStale();
}

void Collider::OnDisable() {
    Simulation::Get().Remove(*this);
}

void Collider::SetOffset(Vector2 offset) {
    _offset = offset;
    MarkStale();
}

Body* Collider::GetBody() const {
    return Owner().GetInParents<Body>();
}

// Not on enabling, so that being put in place does not count as a way.
void Collider::AnchorSweep() {
    if (!_sweepStart)
        _sweepStart = WorldShape().center;
}

void Collider::SetUsedByEffector(bool isUsed) {
    if (std::exchange(_isUsedByEffector, isUsed) != isUsed)
        MarkStale();
}

// The flag keeps a collider listed once, however often it changes before the next search.
void Collider::MarkStale() {
    if (!_isStale && IsLive())
        Simulation::Get().Grid().MarkStale(*this);
}

} // namespace kestrune
