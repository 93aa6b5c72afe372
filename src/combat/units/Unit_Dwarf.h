#pragma once

#include "combat/units/Unit.h"

namespace kestrune {

class Collider;
class Trap_Barricade;

// The barricade breaker. Every half second it looks around for a barricade in plain sight; once it has
// one it runs straight at it and blows itself up there. Knocked so far off that it loses sight of its
// target, it forgets it and walks its route for the rest of its life.
class Unit_Dwarf : public Unit {
public:
    void Start() override;
    void Update_Move(Tile& currentTile) override;

    Trap_Barricade* TargetBarricade() const { return _targetBarricade.Get(); }

protected:
    void OnDead(UnitDeathReason reason) override;

private:
    Routine Coroutine_FindBarricade();
    void FindBarricade();
    // Whether a thin circle cast towards the collider's body meets that collider before anything else.
    bool Sees(const Collider& collider) const;
    // Whether the same cast towards the target meets anything at all.
    bool StillReaches(const Collider& collider) const;
    // The first wall or barricade that a thin circle cast towards the collider's body meets, if any.
    const Collider* FirstWallInSight(const Collider& collider) const;
    void Announce();

    Ref<Trap_Barricade> _targetBarricade;
    Ref<Collider> _targetCollider;
    int _notificationIndex = -1;
};

} // namespace kestrune
