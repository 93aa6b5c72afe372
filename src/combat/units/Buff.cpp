// Stand-in bodies, to be replaced.
#include "combat/units/Buff.h"

#include "combat/traps/Trap_Harvester.h"
#include "combat/units/Unit.h"

namespace kestrune {

void Buff::Init(Unit& owner, BuffType type, float lifeTime, Vector3 unitColorFix, int tier) {
    _owner = &owner;
    Type = type;
    _index = hashCode++;
    _lifeTime = _remainLifeTime = lifeTime;
    _unitColorFix = unitColorFix;
    _tier = tier;
}
Buff& Buff::SetStatBonus(float, float, float) {
    return *this;
}
Buff& Buff::SetDamageOverTime(float, float, int) {
    return *this;
}
Buff& Buff::SetSpread(float, float, float, float) {
    return *this;
}
Buff& Buff::SetHarvester(Trap_Harvester& harvester) {
    Harvester = &harvester;
    return *this;
}
bool Buff::Update() {
    return false;
}
Buff Buff::Duplicate(Unit& owner, float lifeTimeMultiplier) const {
    return Buff(owner, Type, _lifeTime * lifeTimeMultiplier, 0);
}

} // namespace kestrune
