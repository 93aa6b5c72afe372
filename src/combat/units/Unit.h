#pragma once

#include "core/types/UnitTypes.h"
#include "map/VisualObject.h"

namespace kestrune {

class Particle;

// A creature on the map: an enemy on its way to a portal, or one of the player's guards.
class Unit : public HittableObject {
public:
    enum class UnitState {
        Move,
        Knockback,
        Drop,
        Casting,
        Follow,
        Stun,
        Dead,
        Idle,
        Chase,
        Battle,
        Return,
        Default,
        Blocked,
        Impaled,
        Count
    };

    void Describe(Fields& fields) override;

    UnitType Type() const { return _type; }
    UnitState State() const { return _state; }
    void SetState(UnitState state) { _state = IsDead() ? _state : state; }
    bool IsDead() const override { return _state == UnitState::Dead; }
    void Dead(UnitDeathReason /*reason*/) { SetState(UnitState::Dead); }

    // The body's speed in the latest frame of a knockback.
    float LastKnockbackVelocity() const { return _lastKnockbackVelocity; }

    // A bolt that sticks in the body.
    void AddAttachedParticle(Particle& particle);
    // The object goes when that buff ends.
    void AddBuffEffect(BuffType linkedBuffType, Object& effect) {
        _buffEffects.at(ToIndex(linkedBuffType)) = &effect;
    }

    // Carries the sprite, and turns with the unit's motion.
    Ref<Object> _bodyTransform;

    // Written by the field right after it has made the unit.
    Vector2 SpawnedPosition;
    int _route = -1;
    int _startPoint = -1;

    // About to be destroyed; the effects that follow it end.
    bool _destroyReserved = false;

protected:
    UnitType _type = UnitType::Count;
    std::vector<Ref<Particle>> _attachedParticles;
    std::array<Ref<Object>, ToIndex(BuffType::Count)> _buffEffects;
    UnitState _state = UnitState::Move;
    float _lastKnockbackVelocity = 0.0f;
};

} // namespace kestrune
