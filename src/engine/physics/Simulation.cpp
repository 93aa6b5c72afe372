/*
 * Advances the registered bodies and colliders in fixed steps of scaled time and finds what the
 * triggers meet on their way. A step sorts the colliders into lists that hold for that step, hands
 * the solver only the bodies that need it, then sweeps the triggers and sends the contacts
 * gathered in one queue by solver and sweeps alike. The order matters: the choice of bodies reads
 * the lists that the sorting filled, and the sweeps need the ways measured after the solver moved
 * the bodies.
 */
#include "engine/physics/Simulation.h"

#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Prefetch.h"

#include <algorithm>
#include <bit>

namespace kestrune {
namespace {

// Both lists are sorted by serial, since serials only grow.
template <class T>
void EraseBySerial(std::vector<T*>& list, uint64_t T::*serial, const T& item) {
    // The item must be in the list: the search only finds the first serial that is not smaller, so
    // for an absent one a neighbour would go.
    list.erase(std::ranges::lower_bound(list, item.*serial, {}, serial));
}

} // namespace

// Within a step, after the colliders were sorted out.
bool Simulation::AreOfOneBody(const Collider& a, const Collider& b) {
    // Without the null check, any two colliders without a body would count as one body.
    return &a.Owner() == &b.Owner() || (a._stepBody && a._stepBody == b._stepBody);
}

uint64_t Simulation::Add(Body& body) {
    _bodies.push_back(&body);
    // Bodies and colliders share the counter, since the solver keeps the copies of both in one
    // list by serial.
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
    for (size_t i = 0; i < _bodies.size(); ++i) { // NOLINT(modernize-loop-convert)
        PrefetchItem(_bodies, i + PrefetchDistance);
        action(*_bodies[i]);
    }
}

void Simulation::Advance(float seconds) {
    constexpr double StepTime{Physics::StepTime};
    ForEachBody([](Body& body) { body.BeginFrame(); });
    AnchorTriggers();
    // The rest waits for the next call: 0.05 s from nothing runs two steps and leaves 0.01 s, a
    // step fraction of 0.5.
    for (_unspentTime += double{seconds}; _unspentTime >= StepTime; _unspentTime -= StepTime)
        Step();
    const auto stepFraction = static_cast<float>(_unspentTime / StepTime);
    ForEachBody([stepFraction](Body& body) { body.EndFrame(stepFraction); });
}

void Simulation::Step() {
    ForEachBody([](Body& body) { body.BeginStep(); });
    SortOutColliders();
    for (size_t i = 0; i < _bodies.size(); ++i) {
        PrefetchItem(_bodies, i + PrefetchDistance);
        Body* const body = _bodies[i];
        if (NeedsSolver(*body))
            _solver.Include(*body);
    }
    // Needed even when no body was included, as it also destroys the copies of all that this step
    // left out.
    _solver.Step(Physics::StepTime, _gravity);
    ForEachBody([](Body& body) { body.EndStep(Physics::StepTime); });

    MeasureWays();
    for (Collider* trigger : _triggers)
        SweepTrigger(*trigger);
    _contacts.Send();
}

void Simulation::SortOutColliders() {
    _triggers.clear();
    for (Body* body : _bodies)
        body->_colliders.clear();
    for (size_t i = 0; i < _colliders.size(); ++i) {
        PrefetchItem(_colliders, i + PrefetchDistance);
        Collider* const collider = _colliders[i];
        // MeasureWays only sets the ways of triggers and of bodies that moved; an old way left
        // here would shift a resting collider in the sweeps.
        collider->_way = {};
        const bool touchesAnything = _matrix.TouchedBy(collider->Owner().Layer()) != 0;
        collider->_stepBody = collider->GetBody();
        if (Body* body = collider->_stepBody; body && body->IsLive())
            body->_colliders.push_back(collider);
        else if (touchesAnything && !collider->IsTrigger())
            _solver.IncludeObstacle(*collider);

        if (touchesAnything && collider->IsTrigger()) {
            collider->AnchorSweep();
            _triggers.push_back(collider);
        } else {
            collider->_sweepStart.reset();
        }
    }
}

bool Simulation::NeedsSolver(Body& body) {
    if (body.IsInMotion(_gravity))
        return true;
    // A body that is not dynamic matters to the solver only as something to run into, so one solid
    // collider is enough; without colliders it stays out.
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
    _grid.Search(shape, {}, layers, [&](const Collider& other, const Shape& otherShape, uint64_t /*serial*/) {
        touches =
            touches || (!other.IsTrigger() && Overlap(shape, otherShape) && !AreOfOneBody(collider, other));
    });
    return touches;
}

// Also in a frame without a step, so that the display rate does not decide where a trigger's way begins.
void Simulation::AnchorTriggers() {
    for (size_t i = 0; i < _colliders.size(); ++i) {
        PrefetchItem(_colliders, i + PrefetchDistance);
        Collider* const collider = _colliders[i];
        if (collider->IsTrigger())
            collider->AnchorSweep();
    }
}

// A solid's way is only what the solver did to it: a unit that is put elsewhere meets nothing in between.
void Simulation::MeasureWays() {
    _longestWays.fill(0.0f);
    for (size_t i = 0; i < _bodies.size(); ++i) {
        PrefetchItem(_bodies, i + PrefetchDistance);
        const Body* const body = _bodies[i];
        if (body->_pose.position == body->_previous.position)
            continue;
        for (Collider* collider : body->_colliders)
            SetWay(*collider, body->_pose.position - body->_previous.position);
    }
    for (Collider* trigger : _triggers) {
        const Vector2 end = trigger->WorldShape().center;
        // Each end becomes the next start, so the sweeps join without gaps. This replaces the way
        // that a trigger got from its body above.
        SetWay(*trigger, end - std::exchange(trigger->_sweepStart, end).value_or(end));
    }
}

void Simulation::SetWay(Collider& collider, Vector2 way) {
    collider._way = IsUsable(way) ? way : Vector2{};
    float& longest = _longestWays[static_cast<size_t>(collider.Owner().Layer())];
    longest = std::max(longest, collider._way.Length());
}

float Simulation::LongestWayOn(uint32_t layers) const {
    float longest = 0.0f;
    // Clears the lowest set bit each round: for layers 0b1010 it reads entry 1, then entry 3.
    for (uint32_t rest = layers; rest != 0; rest &= rest - 1)
        longest = std::max(longest, _longestWays[static_cast<size_t>(std::countr_zero(rest))]);
    return longest;
}

// Both of a pair go their ways at the same time, so a dart meets a thrown unit where that was just then.
void Simulation::SweepTrigger(Collider& trigger) {
    // Moving the bodies may have switched it off since it was listed.
    if (!trigger.IsLive())
        return;
    const Shape start = trigger.WorldShape().Moved(-trigger._way);
    const uint32_t layers = _matrix.TouchedBy(trigger.Owner().Layer());
    // The grid only knows where the others ended up.
    const Shape surroundings = start.Grown(LongestWayOn(layers));
    _grid.Search(surroundings, trigger._way, layers,
                 [&](Collider& other, const Shape& otherEnd, uint64_t /*serial*/) {
                     // Takes the other as standing still at its start and gives the trigger the
                     // difference of both ways. If the trigger goes from 0 to 3 while the other
                     // goes from 6 to 2, the path is 7 long; circles of radius 0.5 meet after 5/7
                     // of it.
                     const std::optional<float> fraction =
                         Sweep(start, trigger._way - other._way, otherEnd.Moved(-other._way));
                     if (fraction && !AreOfOneBody(trigger, other))
                         _contacts.Add(trigger, other, *fraction);
                 });
}

} // namespace kestrune
