/*
 * Holds a body's motion and carries its pose to and from the object that owns it. Two poses
 * bracket the latest step, and a third remembers what the owner was last seen to hold; a
 * difference from that third one is a write from outside and overrides the simulation. BeginStep
 * puts the true pose on the owner, EndStep shows the result and judges rest, and EndFrame shows a
 * blend of the two poses until the next step.
 */
#include "engine/physics/Body.h"

#include "engine/math/Math.h"
#include "engine/physics/Simulation.h"

#include <algorithm>

namespace kestrune {
namespace {

// Also keeps the division in AddImpulse away from 0.
constexpr float MinMass = 0.0001f;

// A body falls asleep once it has been slower than this for that long.
constexpr float RestSpeed = 0.01f;
// In degrees per second.
constexpr float RestAngularSpeed = 2.0f;
constexpr float TimeToSleep = 0.5f;

// Written in this many frames in a row, an object is being steered and not just placed.
constexpr int SteeringFrames = 2;

} // namespace

void Body::Describe(Fields& fields) {
    fields.Add("kind", _bodyKind);
    fields.Add("mass", _mass);
    fields.Add("damping", _damping);
    fields.Add("angularDamping", _angularDamping);
    fields.Add("gravityScale", _gravityScale);
    fields.Add("fixedRotation", _isRotationFixed);
}

void Body::Check(const JsonReader& reader) const {
    if (_mass < MinMass)
        reader.Fail("\"mass\" must be positive");
    if (_damping < 0.0f || _angularDamping < 0.0f)
        reader.Fail("damping cannot be negative");
}

void Body::OnEnable() {
    _serial = Simulation::Get().Add(*this);
    // All three start equal, so that nothing is blended from where the object stood before, and
    // its present place does not count as a write.
    _previous = _pose = _shown = ReadPose();
    _framesWrittenInARow = 0;
    WakeUp();
}

void Body::OnDisable() {
    Simulation::Get().Remove(*this);
    Halt();
}

void Body::SetKind(BodyKind kind) {
    _bodyKind = kind;
    if (kind == BodyKind::Static)
        Halt();
    WakeUp();
}

void Body::SetMass(float mass) {
    // Too small a mass is raised here, while Check reports one as an error.
    if (IsUsable(mass))
        _mass = std::max(mass, MinMass);
}

void Body::SetDamping(float damping) {
    if (IsUsable(damping))
        _damping = std::max(damping, 0.0f);
}

void Body::SetAngularDamping(float damping) {
    if (IsUsable(damping))
        _angularDamping = std::max(damping, 0.0f);
}

void Body::SetGravityScale(float scale) {
    if (!IsUsable(scale))
        return;
    _gravityScale = scale;
    WakeUp();
}

void Body::SetFixedRotation(bool isFixed) {
    _isRotationFixed = isFixed;
    if (isFixed)
        _angularVelocity = 0.0f;
}

void Body::SetVelocity(Vector2 velocity) {
    if (_bodyKind == BodyKind::Static || !IsUsable(velocity))
        return;
    _velocity = velocity;
    // Stopping a body does not wake it, so one that is told to stand still in every frame can stay
    // asleep.
    if (velocity != Vector2{})
        WakeUp();
}

void Body::SetAngularVelocity(float degreesPerSecond) {
    if (_bodyKind == BodyKind::Static || _isRotationFixed || !IsUsable(degreesPerSecond))
        return;
    _angularVelocity = degreesPerSecond;
    if (degreesPerSecond != 0.0f)
        WakeUp();
}

void Body::AddForce(Vector2 force) {
    if (!IsDynamic() || !IsUsable(force))
        return;
    // Forces add up until EndStep clears them, so a lasting push has to be added again for each
    // step.
    _force += force;
    WakeUp();
}

void Body::AddTorque(float torque) {
    if (!IsDynamic() || !IsUsable(torque))
        return;
    _torque += torque;
    WakeUp();
}

void Body::AddImpulse(Vector2 impulse) {
    // An impulse of 6 on a mass of 2 adds 3 to the velocity at once. SetVelocity checks the sum
    // and wakes the body.
    if (IsDynamic())
        SetVelocity(_velocity + impulse / _mass);
}

void Body::Sleep() {
    // Pending writes come first, or they would be missed, and they wake the body, so the flag is
    // cleared last. Settling on the shown pose leaves nothing to blend.
    TakeWrites();
    Halt();
    _previous = _pose = _shown;
    _isAwake = false;
}

void Body::WakeUp() {
    _isAwake = true;
    _restTime = 0.0f;
}

bool Body::IsInMotion(Vector2 gravity) const {
    const bool falls = IsDynamic() && gravity * _gravityScale != Vector2{};
    return _isAwake && (falls || _velocity != Vector2{} || _force != Vector2{} || _angularVelocity != 0.0f ||
                        _torque != 0.0f);
}

void Body::Halt() {
    _velocity = _force = {};
    _angularVelocity = _torque = 0.0f;
}

// Compares values, since a change of depth or scale, and the body's own writes, also count as moves.
void Body::TakeWrites() {
    // The flag spares reading the pose when nothing can have changed it.
    if (!std::exchange(_mayBeWritten, false))
        return;
    const Pose written = ReadPose();
    if (written == _shown)
        return;
    // Both ends of the step move together, so that EndFrame does not blend across the jump.
    // Position and rotation are taken apart, so that writing one does not replace the other's true
    // value with a blended one.
    if (written.position != _shown.position) {
        _previous.position = _pose.position = written.position;
        _wasWritten = true;
    }
    if (written.rotation != _shown.rotation)
        _previous.rotation = _pose.rotation = written.rotation;
    _shown = written;
    WakeUp();
}

void Body::Show(const Pose& pose) {
    if (pose == _shown)
        return;
    if (pose.position != _shown.position)
        Owner().SetWorldPosition(pose.position);
    if (pose.rotation != _shown.rotation)
        Owner().SetWorldRotation(pose.rotation);
    // Read back, since the way through a parent's space may round.
    _shown = ReadPose();
}

void Body::BeginFrame() {
    TakeWrites();
    const bool wasWritten = std::exchange(_wasWritten, false);
    // Only position writes count. Two frames in a row reach the limit, and one frame without a
    // write starts again from 0.
    _framesWrittenInARow = wasWritten ? std::min(_framesWrittenInARow + 1, SteeringFrames) : 0;
}

void Body::BeginStep() {
    // Writes are taken before the pose is shown, which would otherwise overwrite them. Showing it
    // then replaces the blend that EndFrame may have left on the owner.
    TakeWrites();
    Show(_pose);
    _previous = _pose;
}

void Body::EndStep(float seconds) {
    if (_pose != _previous)
        Show(_pose);
    _force = {};
    _torque = 0.0f;
    const bool rests =
        _velocity.SquaredLength() < RestSpeed * RestSpeed && std::abs(_angularVelocity) < RestAngularSpeed;
    // One step at speed starts the count again; with steps of 0.02 seconds a body sleeps after
    // about 25 calm ones.
    _restTime = rests ? _restTime + seconds : 0.0f;
    if (_isAwake && _restTime >= TimeToSleep)
        Sleep();
}

void Body::EndFrame(float stepFraction) {
    if (_pose == _previous)
        return;
    TakeWrites();
    // Steering builds on the position it reads, so any part of the step held back would be lost.
    if (_framesWrittenInARow == SteeringFrames)
        _previous.position = _pose.position;
    // At a fraction of 0.25, a step from x = 2 to x = 4 is shown at 2.5. Only the owner gets the
    // blend; the simulated pose stays at 4.
    Show({Lerp(_previous.position, _pose.position, stepFraction),
          Lerp(_previous.rotation, _pose.rotation, stepFraction)});
}

} // namespace kestrune
