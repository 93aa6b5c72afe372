#pragma once

#include "engine/scene/Object.h"

#include <vector>

namespace kestrune {

class Collider;

// Dynamic bodies obey forces and are stopped by solid colliders; kinematic ones only follow their velocity.
enum class BodyKind { Dynamic, Kinematic, Static };

// Moves its object, keeping the depth. The centre of mass is the object's position.
//
// Game code may write the object's position or rotation at any time: the write holds and wakes the body, and
// the next step pushes it out of walls. Between steps the object is shown on its way from the last step's
// start to its end, so it glides at any display rate. Switching the body off ends its motion.
class Body final : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(const JsonReader& reader) const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { _mayBeWritten = true; }

    BodyKind Kind() const { return _bodyKind; }
    void SetKind(BodyKind kind);
    float Mass() const { return _mass; }
    void SetMass(float mass);
    // Each step divides the velocity by 1 + damping x step time.
    float Damping() const { return _damping; }
    void SetDamping(float damping);
    void SetAngularDamping(float damping);
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    void SetFixedRotation(bool isFixed);

    Vector2 Position() const { return Owner().WorldPosition(); }

    // Here and below, a value that is not a finite number is ignored.
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity);
    // Degrees a second, counter-clockwise.
    float AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(float degreesPerSecond);

    // Forces and torques add up until the next step; an impulse changes the velocity at once.
    void AddForce(Vector2 force);
    void AddTorque(float torque);
    void AddImpulse(Vector2 impulse);

    bool IsSleeping() const { return !_isAwake && Position() == _shown.position; }
    // Stops the body where it is, until it is moved, pushed or hit.
    void Sleep();
    void WakeUp();

private:
    friend class Simulation;
    friend class Solver;

    struct Pose {
        Vector2 position;
        float rotation = 0.0f;

        bool operator==(const Pose&) const = default;
    };

    bool IsDynamic() const { return _bodyKind == BodyKind::Dynamic; }
    bool IsInMotion(Vector2 gravity) const;
    Pose ReadPose() const { return {Owner().WorldPosition(), Owner().WorldRotation()}; }
    void Halt();
    void TakeWrites();
    void Show(const Pose& pose);

    void BeginFrame();
    void BeginStep();
    void EndStep(float seconds);
    void EndFrame(float stepFraction);

    BodyKind _bodyKind = BodyKind::Dynamic;
    float _mass = 1.0f;
    float _damping = 0.0f;
    float _angularDamping = 0.05f;
    float _gravityScale = 1.0f;
    bool _isRotationFixed = false;

    Vector2 _velocity;
    float _angularVelocity = 0.0f;
    Vector2 _force;
    float _torque = 0.0f;
    bool _isAwake = true;
    float _restTime = 0.0f;

    // Before and after the last step, and what the object was last known to have.
    Pose _previous;
    Pose _pose;
    Pose _shown;
    bool _mayBeWritten = false;
    bool _wasWritten = false;
    int _framesWrittenInARow = 0;

    uint64_t _serial = 0;
    // Gathered anew for each step.
    std::vector<Collider*> _colliders;
};

} // namespace kestrune
