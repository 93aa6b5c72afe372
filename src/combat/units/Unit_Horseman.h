#pragma once

#include "combat/units/UnitRider.h"

namespace kestrune {

// A rider on his route. Slay the rider and the horse bolts: riderless, faster and with a little life of
// its own, it wanders off its route at random, shies away from the walls it runs into and tramples
// whoever stands in its way, hurting itself on each of them.
class Unit_Horseman : public UnitRider {
public:
    Unit_Horseman();

    void Start() override;
    void Update_Move(Tile& currentTile) override;
    void OnContactBegin(Collider& other) override;

    // A direction at random, turned more than `minDifferenceRadian` away from the way the horse went last.
    Vector2 CalcNewDirection(float minDifferenceRadian) const;
    void SetWanderDirection(Vector2 direction);

    Vector2 TargetPoint() const { return _targetPoint; }

protected:
    void OnDamaged(float currentHP, float previousHP) override;

private:
    Routine Coroutine_Wander();

    float _wallHitDelay = 0.0f;
    float _directionChangeTime = 0.0f;
};

} // namespace kestrune
