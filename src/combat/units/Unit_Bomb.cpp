#include "combat/units/Unit_Bomb.h"

#include "combat/units/UnitBlast.h"
#include "combat/units/UnitWalls.h"
#include "core/GameConstants.h"
#include "engine/physics/Collider.h"

namespace kestrune {

void Unit_Bomb::OnContactBegin(Collider& other) {
    // Walking into a wall is harmless; being thrown against one sets the bomb off.
    if (_state == UnitState::Knockback && IsWall(other.Owner()))
        Dead(UnitDeathReason::Damage);
}

void Unit_Bomb::OnDead(UnitDeathReason reason) {
    // A fall, the portal or a crushing barricade takes the bomb with it unexploded.
    if (reason != UnitDeathReason::Damage)
        return;
    UnitBlast::Explode(*this, UnitBlast::Spared::Nobody, [](Unit& victim) {
        victim.Damage(UnitBlast::UnitDamage, AttackType::Physical, DamageType::Once,
                      GameConstants::DamageSourceIndex_None);
    });
}

} // namespace kestrune
