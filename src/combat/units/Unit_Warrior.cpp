#include "combat/units/Unit_Warrior.h"

#include "battle/effects/EffectManager.h"

namespace kestrune {

void Unit_Warrior::OnDamaged(float currentHP, float previousHP) {
    // A killing blow goes through the shield.
    if (currentHP <= 0.0f || _tier != 0)
        return;
    _HP = previousHP;
    // The gauge was drawn with the hit already taken.
    if (_HPBar)
        UpdateGauge();
    _tier = 1;
    // The state's clip starts again from the shieldless set.
    SetState(_state);
    _moveSpeed *= ShieldlessSpeedFactor;
    RecalcStat();
    EffectManager::SpawnWarriorShield(Position());
}

} // namespace kestrune
