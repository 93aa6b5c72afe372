/*
 * Moves, fades and ends pooled particles that play an animation clip, and ties clips to units.
 * Init clears what an earlier use left behind and the other Init variants call it, so changes to
 * speed, fade or look belong after them. Update fades first, then applies drag, spin, motion and
 * gravity, and lastly puts a particle with a followed unit on that unit. The end of the clip or a
 * lifetime routine leads to Despawn, which hands the object back to the pool.
 */
#include "battle/effects/particles/AnimatedParticle.h"

#include "battle/effects/DrawOrder.h"
#include "battle/effects/particles/Terrain.h"
#include "combat/units/Unit.h"
#include "core/GameConstants.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Time.h"

namespace kestrune {
namespace {

// At each update while it slides.
constexpr float SlideDragGain = 0.1f;
constexpr float SlideSpinFactor = 0.96f;
constexpr float SinkGravityFactor = 0.1f;
constexpr float MaxSpeed = 100000.0f;

} // namespace

void AnimatedParticle::Describe(Fields& fields) {
    VisualObject::Describe(fields);
    fields.Add("_animator", _animator);
}

void AnimatedParticle::Init(Vector2 velocity) {
    // The height is not among these: OnSpawn resets it, so a second Init in the same use keeps it.
    _drag = _velocityV = _gravity = _rotationSpeed = 0.0f;
    _fadeStep = _fadeTimer = _fadeDuration = 0.0f;
    _shouldSlideOnFloor = _isOnHoleTile = _isDespawned = false;
    _sprite->SetSortingOrder(DrawOrder::AboveUnits);
    Owner().SetLocalScale(1.0f);
    _sprite->SetScale(1.0f);
    _sprite->SetColor(Color::White);
    // Cleared first, because a reused object would otherwise gather one more subscription with
    // each Init.
    _animator->clipCompleted.Clear();
    _animator->clipCompleted.Subscribe(*this, &AnimatedParticle::OnAnimationComplete);
    _velocity = velocity;
    _followUnit = nullptr;
}

void AnimatedParticle::InitWithSound(std::string_view soundName) {
    GameConstants::PlaySFX(soundName, Position());
    Init();
}

void AnimatedParticle::InitWithLifetime(float lifetime) {
    // May come before Init only because this Init, unlike Particle's, stops no routines.
    StartRoutine(Coroutine_Lifetime(lifetime));
    Init();
}

void AnimatedParticle::InitWithUnit(Unit& unit) {
    Init();
    _followUnit = &unit;
}

Routine AnimatedParticle::Coroutine_Lifetime(float lifetime) {
    co_await Wait(lifetime);
    Despawn();
}

void AnimatedParticle::OnAnimationComplete(Animator&, const AnimationClip&) {
    // The flag lets just the first completion in a use despawn the object; Init lowers it again.
    if (!std::exchange(_isDespawned, true))
        Despawn();
}

void AnimatedParticle::Despawn() {
    if (Pool* pool = Pool::Find("Game"))
        pool->Despawn(Owner());
}

void AnimatedParticle::fadeIn(float duration) {
    _sprite->SetColor(Color::White.WithAlpha(0.0f));
    _fadeTimer = 0.0f;
    _fadeDuration = duration;
    _fadeStep = 1.0f / duration;
}

void AnimatedParticle::fadeOut(float duration) {
    _fadeTimer = 0.0f;
    _fadeDuration = duration;
    _fadeStep = -_sprite->Alpha() / duration;
}

void AnimatedParticle::fadeOut(float duration, float delay) {
    StartRoutine(Coroutine_FadeOut(duration, delay));
}

Routine AnimatedParticle::Coroutine_FadeOut(float duration, float delay) {
    co_await Wait(delay);
    // Called after the wait, so that the step is worked out from the alpha reached by then, for
    // example at the end of a fade-in.
    fadeOut(duration);
}

void AnimatedParticle::SetHeight(float height) {
    if (_gravity == 0.0f || height == _height)
        return;
    _height = height;
    // Scales the sprite and not its owner, so a scale that a preset gave the owner stays as it is.
    _sprite->SetScale(Terrain::ScaleAtHeight(height));
}

void AnimatedParticle::Update() {
    const float time = Time::Delta();
    // Right after Init both are 0, so this runs with a step of 0 and leaves the alpha unchanged.
    if (_fadeTimer <= _fadeDuration) {
        _fadeTimer += time;
        _sprite->SetColor(Color::White.WithAlpha(_sprite->Alpha() + _fadeStep * time));
    }
    if (_shouldSlideOnFloor && _height <= 0.0f) {
        _drag += SlideDragGain;
        _rotationSpeed *= SlideSpinFactor;
    }
    if (std::abs(_rotationSpeed) > 1.0f)
        Owner().SetLocalRotation(Owner().LocalRotation() + _rotationSpeed * time);
    UpdatePosition(time);
    UpdateGravity(time);
    if (_followUnit)
        SetPosition(_followUnit->Position());
}

void AnimatedParticle::UpdatePosition(float time) {
    // The clamp stops drag at a standstill instead of turning the motion round: speed 2 with drag
    // 4 over 0.1 seconds becomes 1.6.
    _velocity = _velocity.Normalized() * Clamp(_velocity.Length() - _drag * time, 0.0f, MaxSpeed);
    if (_velocity.SquaredLength() < 1e-10f)
        return;
    Vector2 target = Position() + _velocity * time;
    Terrain::BounceOffWall(target, _velocity);
    SetPosition(target);
}

void AnimatedParticle::UpdateGravity(float time) {
    if (_gravity == 0.0f)
        return;
    _velocityV += _gravity * time;
    SetHeight(_height + _velocityV * time);
    // Over a hole gravity drops to a tenth, once, as the flag bars this branch afterwards, and the
    // piece goes on sinking. On floor it is held at 0, and gravity is switched off when it no
    // longer moves. SetHeight has to come before that, since it ignores calls without gravity.
    if (_height <= 0.0f && !_isOnHoleTile) {
        _isOnHoleTile = Terrain::IsHole(Position());
        if (_isOnHoleTile) {
            _gravity *= SinkGravityFactor;
        } else {
            SetHeight(0.0f);
            if (_velocity == Vector2{})
                _gravity = 0.0f;
        }
    }
    _sprite->SetSortingOrder(Terrain::OrderAtHeight(_height));
}

void OnCharacterEffect::Describe(Fields& fields) {
    VisualObject::Describe(fields);
    fields.Add("_animator", _animator);
}

void OnCharacterEffect::Init(Unit& unit, std::string_view effectName, BuffType linkedBuffType) {
    _linkedBuffType = linkedBuffType;
    // Count stands for no buff: the clip's end then destroys the effect. Otherwise the object is
    // registered with the unit under its buff, and the clip's end does nothing here.
    if (_linkedBuffType == BuffType::Count)
        _animator->clipCompleted.Subscribe(*this, &OnCharacterEffect::OnAnimationComplete);
    else
        unit.AddBuffEffect(_linkedBuffType, Owner());
    _animator->Play(effectName);
}

} // namespace kestrune
