#pragma once

#include "core/types/CombatTypes.h"
#include "core/types/UnitTypes.h"
#include "engine/animation/Animator.h"
#include "map/VisualObject.h"

namespace kestrune {

class Unit;

// Plays one clip at a point or on a unit, and moves much as a Particle does. It returns to the pool "Game"
// when its clip ends or a lifetime that it was given runs out.
class AnimatedParticle : public VisualObject {
public:
    void Describe(Fields& fields) override;
    void OnSpawn() override { _height = 0.0f; }
    void Update() override;

    void Play(std::string_view clip) { _animator->Play(clip); }

    void Init(Vector2 velocity = {});
    void InitWithSound(std::string_view soundName);
    void InitWithLifetime(float lifetime);
    void InitWithUnit(Unit& unit);

    void fadeIn(float duration);
    void fadeOut(float duration);
    void fadeOut(float duration, float delay);

    float Height() const { return _height; }
    void SetHeight(float height);

    // The presets write these after Init.
    float _drag = 0.0f;
    float _rotationSpeed = 0.0f;
    float _velocityV = 0.0f;
    float _gravity = 0.0f;
    bool _shouldSlideOnFloor = false;

protected:
    virtual void OnAnimationComplete(Animator& animator, const AnimationClip& clip);

private:
    void Despawn();
    void UpdatePosition(float time);
    void UpdateGravity(float time);

    Routine Coroutine_Lifetime(float lifetime);
    Routine Coroutine_FadeOut(float duration, float delay);

    Ref<Animator> _animator;
    Vector2 _velocity;
    float _height = 0.0f;
    float _fadeTimer = 0.0f;
    float _fadeDuration = 0.0f;
    float _fadeStep = 0.0f;
    bool _isOnHoleTile = false;
    bool _isDespawned = false;
    Ref<Unit> _followUnit;
};

// A clip that sits on a unit: until it ends or, when it is linked to a buff, until that buff does.
class OnCharacterEffect : public VisualObject {
public:
    void Describe(Fields& fields) override;
    void Init(Unit& unit, std::string_view effectName, BuffType linkedBuffType);

protected:
    virtual void OnAnimationComplete(Animator&, const AnimationClip&) { Owner().Destroy(); }

private:
    Ref<Animator> _animator;
    BuffType _linkedBuffType = BuffType::Count;
};

} // namespace kestrune
