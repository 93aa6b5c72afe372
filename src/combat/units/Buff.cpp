/*
 * Runs a timed condition on a unit. Init starts the clocks and the builders switch on the optional
 * parts. Each Update first counts down the lifetime, then deals damage ticks, then spreads copies
 * to nearby units through SpreadAround and Duplicate. The order matters, since a damage tick can
 * kill the owner before the spread.
 */
#include "combat/units/Buff.h"

#include "combat/traps/Trap_Harvester.h"
#include "combat/units/Formula.h"
#include "combat/units/Unit.h"
#include "core/GameConstants.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"

namespace kestrune {

void Buff::Init(Unit& owner, BuffType type, float lifeTime, Vector3 unitColorFix, int tier) {
    _owner = &owner;
    Type = type;
    // Copies made by Duplicate also pass through here, so each gets an index of its own.
    _index = hashCode++;
    _lifeTime = _remainLifeTime = lifeTime;
    _unitColorFix = unitColorFix;
    _tier = tier;
}

Buff& Buff::SetStatBonus(float moveSpeedMultiplier, float attackSpeedMultiplier,
                         float receivedDamageMultiplier) {
    MoveSpeedMultiplier = moveSpeedMultiplier;
    AttackSpeedMultiplier = attackSpeedMultiplier;
    ReceivedDamageMultiplier = receivedDamageMultiplier;
    return *this;
}

Buff& Buff::SetDamageOverTime(float tickTime, float damagePerTick, int damageSourceIndex) {
    TickTime = tickTime;
    _tickTimer = tickTime;
    DamagePerTick = damagePerTick;
    _damageSourceIndex = damageSourceIndex;
    return *this;
}

Buff& Buff::SetSpread(float spreadTickTime, float spreadRange, float spreadLifeTimeMultiplier,
                      float minimumSpreadLifeTime) {
    SpreadTickTime = spreadTickTime;
    _spreadTickTimer = spreadTickTime;
    _spreadRange = spreadRange;
    _spreadLifeTimeMultiplier = spreadLifeTimeMultiplier;
    _minimumSpreadLifeTime = minimumSpreadLifeTime;
    return *this;
}

Buff& Buff::SetHarvester(Trap_Harvester& harvester) {
    Harvester = &harvester;
    return *this;
}

bool Buff::Update() {
    const float dt = Time::Delta();
    _remainLifeTime -= dt;
    // An ending buff deals no tick in its last frame.
    if (_remainLifeTime < 0.0f)
        return false;

    Unit* const owner = _owner.Get();
    const bool isOwnerAlive = owner && !owner->IsDead();
    if (DamagePerTick != 0.0f) {
        _tickTimer -= dt;
        // At most one tick falls in a frame, and the timer restarts from the full interval. With a
        // TickTime of 0.5 and frames of 0.2 it runs 0.3, 0.1, -0.1, so the tick comes in the third
        // frame.
        if (_tickTimer < 0.0f) {
            if (isOwnerAlive)
                owner->Damage(DamagePerTick, AttackType::Magic, DamageType::Tick, _damageSourceIndex);
            _tickTimer = TickTime;
        }
    }
    if (_spreadRange != 0.0f) {
        _spreadTickTimer -= dt;
        // The test uses the full lifetime, not what remains. Since copies live shorter, the chain
        // ends: with the default 0.8 and 1 second, a buff of 2 seconds gives copies of 1.6, 1.28,
        // 1.024 and 0.819, and the last spreads no further.
        if (_spreadTickTimer < 0.0f) {
            // The owner may have died of the tick above.
            if (owner && !owner->IsDead() && _lifeTime > _minimumSpreadLifeTime)
                SpreadAround(*owner);
            _spreadTickTimer = SpreadTickTime;
        }
    }
    return true;
}

void Buff::SpreadAround(Unit& owner) const {
    const auto found = Physics::OverlapCircle(owner.Position(), _spreadRange, GameConstants::UnitLayer,
                                              Formula::_castBuffer);
    // Adding a buff may recompute stats but never moves a collider, so the buffer stays valid.
    for (Collider* const collider : found) {
        Unit* const unit = collider->Owner().Get<Unit>();
        // The circle is centred on the owner, so its own collider can be among those found.
        if (unit && unit != &owner)
            unit->AddDuplicatedBuff(Duplicate(*unit, _spreadLifeTimeMultiplier));
    }
}

Buff Buff::Duplicate(Unit& owner, float lifeTimeMultiplier) const {
    // The copy's time comes from the original's full lifetime, however little of that is left.
    Buff copy(owner, Type, _lifeTime * lifeTimeMultiplier, _unitColorFix, 0);
    copy.MoveSpeedMultiplier = MoveSpeedMultiplier;
    copy.AttackSpeedMultiplier = AttackSpeedMultiplier;
    copy._fear = _fear;
    copy.SetDamageOverTime(TickTime, DamagePerTick, _damageSourceIndex);
    copy.SpreadTickTime = SpreadTickTime;
    // Starting from a full interval keeps the copy from spreading on its very first update.
    copy._spreadTickTimer = SpreadTickTime;
    copy._spreadRange = _spreadRange;
    return copy;
}

} // namespace kestrune
