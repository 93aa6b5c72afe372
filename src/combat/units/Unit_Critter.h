#pragma once

#include "combat/units/Unit.h"

namespace kestrune {

// The harmless animal that a hexed enemy turns into. It never fights and follows no route: it rests a
// moment, hops a short way, and turns well away from its last hop each time. A hexed one of the stronger
// kind glows red and blows up after a few hops.
class Unit_Critter : public Unit {
public:
    // How many have started in this scene and not yet died.
    static inline int CritterCount = 0;

    void Start() override;
    void Update_Idle() override;
    void Update_Move(Tile& currentTile) override;
    void OnContactBegin(Collider& other) override;

    // It blows up at the start of its third or fourth hop from now.
    void SetToExplode();
    // A direction at random, turned more than `minDifferenceRadian` away from the last hop; it becomes the
    // last hop.
    Vector2 CalcNewDirection(float minDifferenceRadian);
    void SetWanderDirection(Vector2 direction);

    int JumpCount() const { return _jumpCount; }
    int JumpCountUntilExplosion() const { return _jumpCountUntilExplosion; }
    Vector2 TargetPoint() const { return _targetPoint; }
    Vector2 LastJumpDirection() const { return _lastJumpDirection; }

protected:
    void OnDead(UnitDeathReason reason) override;

private:
    void Explode();
    void ApplyExplosiveTint();

    float _timer = 0.0f;
    Vector2 _lastJumpDirection;
    int _jumpCountUntilExplosion = 0;
    int _jumpCount = 0;
    Vector2 _targetPoint;
    // The first frame sets the body's colour, which the explosive tint must follow.
    bool _hasStarted = false;
    // Whether it is among the critters counted, which only the living are at their first frame.
    bool _isCounted = false;
};

} // namespace kestrune
