#include "engine/physics/Simulation.h"

#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"

#include <algorithm>

namespace kestrune {
namespace {

// Both lists are sorted by serial, since serials only grow.
template <class T>
void EraseBySerial(std::vector<T*>& list, uint64_t T::*serial, const T& item) {
    list.erase(std::ranges::lower_bound(list, item.*serial, {}, serial));
}

bool AreOfOneBody(const Collider& a, const Collider& b) {
    return &a.Owner() == &b.Owner() || (a.GetBody() && a.GetBody() == b.GetBody());
}

} // namespace

uint64_t Simulation::Add(Body& body) {
    _bodies.push_back(&body);
    return ++_lastSerial;
}

uint64_t Simulation::Add(Collider& collider) {
    _colliders.push_back(&collider);
    return ++_lastSerial;
}

void Simulation::Remove(Body& body) {
    EraseBySerial(_bodies, &Body::_serial, body);
}

void Simulation::Remove(Collider& collider) {
    EraseBySerial(_colliders, &Collider::_serial, collider);
    _grid.Remove(collider);
}

void Simulation::SetGravity(Vector2 gravity) {
    if (!IsUsable(gravity) || gravity == _gravity)
        return;
    _gravity = gravity;
    for (Body* body : _bodies) {
        if (body->GravityScale() != 0.0f)
            body->WakeUp();
    }
}

// By index, since moving an object calls its components, which may switch bodies on and off.
void Simulation::ForEachBody(auto&& action) {
    for (size_t i = 0; i < _bodies.size(); ++i) // NOLINT(modernize-loop-convert)
        action(*_bodies[i]);
}

void Simulation::Advance(float seconds) {
    constexpr double StepTime{Physics::StepTime};
    ForEachBody([](Body& body) { body.BeginFrame(); });
    for (_unspentTime += double{seconds}; _unspentTime >= StepTime; _unspentTime -= StepTime)
        Step();
    const auto stepFraction = static_cast<float>(_unspentTime / StepTime);
    ForEachBody([stepFraction](Body& body) { body.EndFrame(stepFraction); });
}

void Simulation::Step() {
    ForEachBody([](Body& body) { body.BeginStep(); });
    SortOutColliders();
    for (Body* body : _bodies) {
        if (NeedsSolver(*body))
            _solver.Include(*body);
    }
    _solver.Step(Physics::StepTime, _gravity);
    ForEachBody([](Body& body) { body.EndStep(Physics::StepTime); });

    for (Collider* trigger : _triggers)
        SweepTrigger(*trigger);
    _contacts.Send();
}

void Simulation::SortOutColliders() {
    _triggers.clear();
    for (Collider* collider : _colliders) {
        const bool touchesAnything = _matrix.TouchedBy(collider->Owner().Layer()) != 0;
        if (Body* body = collider->GetBody(); body && body->IsLive())
            body->_colliders.push_back(collider);
        else if (touchesAnything && !collider->IsTrigger())
            _solver.IncludeObstacle(*collider);

        if (!touchesAnything || !collider->IsTrigger()) {
            collider->_sweepStart.reset();
            continue;
        }
        // Not before its first step, so that being put in place does not count as a way.
        if (!collider->_sweepStart)
            collider->_sweepStart = collider->WorldShape().center;
        _triggers.push_back(collider);
    }
}

bool Simulation::NeedsSolver(Body& body) {
    if (body.IsInMotion(_gravity))
        return true;
    if (!body.IsDynamic())
        return !std::ranges::all_of(body._colliders, &Collider::IsTrigger);
    return std::ranges::any_of(body._colliders, [this](const Collider* own) { return TouchesSolid(*own); });
}

bool Simulation::TouchesSolid(const Collider& collider) {
    const uint32_t layers = _matrix.TouchedBy(collider.Owner().Layer());
    if (layers == 0 || collider.IsTrigger())
        return false;
    const Shape shape = collider.WorldShape().Grown(Solver::ContactDistance);
    bool touches = false;
    _grid.Search(shape, {}, layers, [&](const Collider& other, const Shape& otherShape) {
        touches =
            touches || (!other.IsTrigger() && Overlap(shape, otherShape) && !AreOfOneBody(collider, other));
    });
    return touches;
}

void Simulation::SweepTrigger(Collider& trigger) {
    if (!trigger.IsLive() || !trigger._sweepStart)
        return;
    Shape shape = trigger.WorldShape();
    const Vector2 end = shape.center;
    shape.center = *std::exchange(trigger._sweepStart, end);
    const Vector2 path = end - shape.center;
    const uint32_t layers = _matrix.TouchedBy(trigger.Owner().Layer());
    _grid.Search(shape, path, layers, [&](Collider& other, const Shape& otherShape) {
        const std::optional<float> fraction = Sweep(shape, path, otherShape);
        if (fraction && !AreOfOneBody(trigger, other))
            _contacts.Add(trigger, other, *fraction);
    });
}

} // namespace kestrune
