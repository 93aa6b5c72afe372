/*
 * Carries one pooled particle through its life, from Init to Despawn. Update ages it first and
 * ends it when its time is up; otherwise it scales it, gives it either spin or fade, moves it and
 * applies gravity. Height and scaling both write the owner's scale, and gravity comes later, so a
 * changing height overrides a scaling in progress. Delayed spin and scaling run as routines that
 * Init stops, so they have to be requested after Init, as do the fade, the unit and the sorting
 * order.
 */
#include "battle/effects/particles/Particle.h"

#include "battle/effects/DrawOrder.h"
#include "battle/effects/particles/ParticleManager.h"
#include "battle/effects/particles/Terrain.h"
#include "combat/units/Unit.h"
#include "core/GameConstants.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace kestrune {
namespace {

// While a piece slides, at each of its spin's turns.
constexpr float RotationDragFactor = 0.8f;
constexpr float SlideDragGain = 0.1f;

// Replaces the falling speed over a hole. A sliding piece's scale, height + 1, then shrinks from 1
// to 0 in about 1 / 1.3 = 0.77 seconds.
constexpr float SinkSpeed = -1.3f;
constexpr float SinkGravity = -0.01f;

// Stays finite for a duration of 0.
float RateOf(float change, float duration) {
    // A change of 1 over a duration of 0 gives a rate of 10000 a second, which completes it in
    // practically one step.
    return change / std::max(duration, 1e-4f);
}

} // namespace

void Particle::Describe(Fields& fields) {
    VisualObject::Describe(fields);
    fields.Add("_ownerPool", _ownerPool);
}

void Particle::Init(Color color, Vector2 velocityH, float drag, float startHeight, float velocityV,
                    float gravity, float lifeTime, bool /*usePhysics*/) {
    _sprite->SetColor(color);
    _velocityH = velocityH * GameConstants::MoveMultiplier;
    _drag = drag;
    _velocityV = velocityV * GameConstants::MoveMultiplier;
    // Set before SetHeight below, which ignores a piece without gravity.
    _gravity = gravity;
    setSortingOrder(DrawOrder::BelowUnits);
    SetHeight(startHeight);

    _rotationSpeed = _scaleTimer = _scaleDuration = _scaleStep = 0.0f;
    _fadeWaitTime = _fadeTimer = _fadeDuration = _fadeStep = 0.0f;
    _waitingFade = _isOnHoleTile = _shouldSlideOnFloor = _shouldIgnoreTimeScale = false;
    _shouldCollideWithWall = true;
    _constantForce = {};
    Owner().SetLocalScale(1.0f);
    Owner().SetWorldRotation(0.0f);

    _lifeTime = lifeTime;
    _aliveTime = 0.0f;
    // Otherwise a delayed spin or scaling from the previous use would strike the new one.
    StopAllRoutines();
    _followUnit = nullptr;
    _isOnUnitEffect = false;
}

void Particle::InitFloorDecal(float lifeTime) {
    // The position must already be set, since it decides the life. A life of 0 makes the first
    // Update despawn the mark.
    Init(Color::White, {}, 0.0f, 0.0f, 0.0f, 0.0f, Terrain::IsHole(Position()) ? 0.0f : lifeTime);
    setSortingOrder(DrawOrder::Decal);
}

void Particle::Despawn() {
    // A managed particle goes back through the manager, which must also strike it from its list of
    // live ones.
    if (_isManagedParticle)
        ParticleManager::DespawnParticle(*this);
    else if (Pool* pool = Pool::Find(_ownerPool))
        pool->Despawn(Owner());
}

void Particle::SetHeight(float height) {
    if (_gravity == 0.0f || height == _height)
        return;
    _height = height;
    Owner().SetLocalScale(Terrain::ScaleAtHeight(height));
}

void Particle::setRotationSpeed(float rotationSpeed, float delay) {
    StartRoutine(Coroutine_SetRotationSpeed(rotationSpeed, delay));
}

Routine Particle::Coroutine_SetRotationSpeed(float rotationSpeed, float delay) {
    co_await Wait(delay);
    setRotationSpeed(rotationSpeed);
}

void Particle::scaleToTargetWithDuration(float targetScale, float duration) {
    _scaleTimer = 0.0f;
    _scaleDuration = duration;
    // A steady rate from the present scale: from 1 to 0.5 in 2 seconds is -0.25 a second.
    _scaleStep = RateOf(targetScale - Owner().LocalScale().x, duration);
}

void Particle::scaleToTargetWithDuration(float targetScale, float duration, float delay) {
    StartRoutine(Coroutine_Scale(targetScale, duration, delay));
}

Routine Particle::Coroutine_Scale(float targetScale, float duration, float delay) {
    co_await Wait(delay);
    // The rate is worked out after the wait, from the scale the piece has by then.
    scaleToTargetWithDuration(targetScale, duration);
}

void Particle::fadeOut(float duration) {
    _fadeTimer = 0.0f;
    _fadeDuration = duration;
    _fadeStep = RateOf(-_sprite->Alpha(), duration);
}

void Particle::fadeOut(float duration, float delay) {
    // The rate is fixed now, from the present alpha, and not when the wait ends. The call also
    // clears the timer, so the wait is set up after it.
    fadeOut(duration);
    _waitingFade = true;
    _fadeWaitTime = delay;
}

void Particle::SetUnit(Unit& unit) {
    _followUnit = &unit;
    // Tells a particle whose unit has gone, and which must end, from one that never had a unit.
    // The position is not tied to the unit.
    _isOnUnitEffect = true;
}

void Particle::Update() {
    const float time = _shouldIgnoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
    _aliveTime += time;
    // Leaves at once, since the object is back in its pool and must not be moved any more.
    if (_aliveTime >= _lifeTime)
        return Despawn();
    if (_aliveTime >= _fadeWaitTime)
        _waitingFade = false;
    // A piece that has landed lies still, unscaled and unfaded, until its life ends.
    if (_gravity != 0.0f && _height <= 0.0f && !_shouldSlideOnFloor)
        return;

    UpdateScale(time);
    // The exchange yields the old flag and stores its opposite. With updates of 0.02 seconds, spin
    // and fade each get 0.04 every other time, so their rates hold.
    if (std::exchange(_skipCheck, !_skipCheck))
        UpdateSpin(2.0f * time);
    else
        UpdateFade(2.0f * time);
    UpdatePosition(time);
    UpdateGravity(time);
    if (_isOnUnitEffect && (!_followUnit || _followUnit->_destroyReserved))
        Despawn();
}

void Particle::UpdateScale(float time) {
    if (_scaleStep == 0.0f || _scaleTimer > _scaleDuration)
        return;
    _scaleTimer += time;
    Owner().SetLocalScale(std::max(0.0f, Owner().LocalScale().x + time * _scaleStep));
}

void Particle::UpdateSpin(float time) {
    if (_shouldSlideOnFloor && _height <= 0.0f) {
        // Scales the loss with the step: 1/60 of a second keeps 0.8 of the spin, 1/30 keeps 0.6.
        // From 1/12 on the clamp gives 0, so a long step cannot reverse the spin.
        _rotationSpeed *= Clamp01(1.0f - (1.0f - RotationDragFactor) * 60.0f * time);
        _drag += SlideDragGain;
    }
    if (std::abs(_rotationSpeed) > 1.0f)
        Owner().SetLocalRotation(Owner().LocalRotation() + time * _rotationSpeed);
}

void Particle::UpdateFade(float time) {
    if (_waitingFade || _fadeStep == 0.0f || _fadeTimer > _fadeDuration)
        return;
    _fadeTimer += time;
    _sprite->SetAlpha(_sprite->Alpha() + time * _fadeStep);
}

void Particle::UpdatePosition(float time) {
    // The test keeps a resting piece from dividing by 0, and the maximum keeps drag from reversing
    // the motion. Speed 2 with drag 4 over 0.1 seconds is multiplied by 0.8.
    if (const float speed = _velocityH.Length(); speed > 0.0f)
        _velocityH *= std::max(0.0f, (speed - _drag * time) / speed);
    // Added after the drag, so that the force can also set a resting piece in motion.
    _velocityH += _constantForce * time;
    if (_velocityH.SquaredLength() < 1e-10f)
        return;
    Vector2 target = Position() + _velocityH * time;
    if (_shouldCollideWithWall)
        Terrain::BounceOffWall(target, _velocityH);
    SetPosition(target);
}

void Particle::UpdateGravity(float time) {
    if (_gravity == 0.0f)
        return;
    _velocityV += _gravity * time;
    SetHeight(_height + _velocityV * time);
    if (_height <= 0.0f && !_isOnHoleTile) {
        _isOnHoleTile = Terrain::IsHole(Position());
        if (_isOnHoleTile) {
            _velocityV = SinkSpeed;
            _gravity = SinkGravity;
        } else {
            // Must precede the change of gravity, because SetHeight does nothing once gravity is
            // 0.
            SetHeight(0.0f);
            // Drag multiplies the velocity by exactly 0 in the end, so this equality can come
            // true. Without gravity, Update no longer returns early for the piece, and it goes on
            // scaling and fading.
            if (_velocityH == Vector2{})
                _gravity = 0.0f;
        }
    }
    setSortingOrder(Terrain::OrderAtHeight(_height));
}

} // namespace kestrune
