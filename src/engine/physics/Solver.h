#pragma once

#include "engine/math/Vector2.h"

#include <memory>

class b2Body;

namespace kestrune {

class Body;
class Collider;
class ContactQueue;
class LayerMatrix;

// Moves bodies and keeps solid colliders apart, with Box2D. Before each step it is told everything that takes
// part, and brings its copies up to date; what is not named again is dropped. Between steps nothing refers
// to those copies, so game code can never disturb the library.
class Solver {
public:
    // Solid shapes touch from this far apart.
    static constexpr float ContactDistance = 0.02f;

    Solver(const LayerMatrix& matrix, ContactQueue& contacts);
    ~Solver();

    void Include(Body& body);
    void IncludeObstacle(Collider& collider);
    // Leaves the new poses and velocities in the bodies, and the solid contacts in the queue.
    void Step(float seconds, Vector2 gravity);

private:
    struct State;

    // Notes how far the body may move in the coming step.
    void NoteMotion(const Body& body, const b2Body& copy);

    std::unique_ptr<State> _state;
};

} // namespace kestrune
