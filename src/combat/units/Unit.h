#pragma once

#include "core/types/UnitTypes.h"
#include "map/VisualObject.h"

namespace kestrune {

// A creature on the map: an enemy on its way to a portal, or one of the player's guards.
class Unit : public HittableObject {
public:
    enum class UnitState {
        Move, Knockback, Drop, Casting, Follow, Stun, Dead, Idle, Chase, Battle, Return, Default, Blocked, Impaled, Count
    };

    UnitState State() const { return _state; }
    void SetState(UnitState state) { _state = IsDead() ? _state : state; }
    bool IsDead() const override { return _state == UnitState::Dead; }
    void Dead(UnitDeathReason /*reason*/) { SetState(UnitState::Dead); }

    // The body's speed in the latest frame of a knockback.
    float LastKnockbackVelocity() const { return _lastKnockbackVelocity; }

    // Written by the field right after it has made the unit.
    Vector2 SpawnedPosition;
    int _route = -1;
    int _startPoint = -1;

    // About to be destroyed; the effects that follow it end.
    bool _destroyReserved = false;

protected:
    UnitState _state = UnitState::Move;
    float _lastKnockbackVelocity = 0.0f;
};

} // namespace kestrune
