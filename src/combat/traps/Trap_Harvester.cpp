/*
 * Marks units in range on a timer of its own and pays gold when a marked soul comes back. Update
 * puts a SoulHarvest buff that names this trap as harvester on each target, and Activate handles
 * the payment, the running total and the clip. The tier sets the bonus and, in one form, widens
 * both searches to falling units, so the two overrides must branch on the same test.
 */
#include "combat/traps/Trap_Harvester.h"

#include "battle/GameManager.h"
#include "battle/effects/EffectManager.h"
#include "combat/units/Unit.h"
#include "core/GameConstants.h"
#include "core/services/AchievementManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "engine/text/Format.h"

namespace kestrune {
namespace {

constexpr int FallingMarkTier = 3;
// A mark outlives one pulse only when the pulse is at most this long, so the templates keep it so.
constexpr float MarkDuration = 1.0f;

} // namespace

void Trap_Harvester::Describe(Fields& fields) {
    Trap::Describe(fields);
    fields.Add("_goldBonus", _goldBonus);
}

bool Trap_Harvester::MarksFallingUnits() const {
    return _tier == FallingMarkTier;
}

// Replaces the base update without calling it, so the stun countdown and the range indicator have
// to be handled here. During a stun the pulse timer stands still.
void Trap_Harvester::Update() {
    if (IsStun()) {
        StunTime -= Time::Delta();
        return;
    }
    // Its own pulse: a boost does not hurry it.
    _cooldownTimer -= Time::Delta();
    if (_cooldownTimer < 0.0f) {
        for (Unit* const unit : FindTargetUnits()) {
            if (unit->Side() == SideType::Player)
                continue;
            Buff mark(*unit, BuffType::SoulHarvest, MarkDuration, Vector3{}, _tier);
            mark.SetHarvester(*this);
            unit->AddBuff(mark);
            unit->AddDamageSource(_damageSourceIndex);
        }
        // Set afresh, not added to: after one long frame there is a single pulse, not several to
        // catch up.
        _cooldownTimer = _cooldown;
    }
    UpdateRangeIndicator();
}

bool Trap_Harvester::IsUnitInSight() {
    if (!MarksFallingUnits())
        return Trap::IsUnitInSight();
    for (const Collider* const collider : CollidersInRange(GameConstants::GetTargetFilter(_targetType))) {
        const Unit* const unit = collider->Owner().GetInParents<Unit>();
        if (unit && !unit->IsDead() && unit->Side() == SideType::Enemy)
            return true;
    }
    return false;
}

// Takes units of either side; Update drops the player's own.
std::vector<Unit*> Trap_Harvester::FindTargetUnits() {
    if (!MarksFallingUnits())
        return Trap::FindTargetUnits();
    std::vector<Unit*> units;
    for (const Collider* const collider : CollidersInRange(GameConstants::GetTargetFilter(_targetType))) {
        Unit* const unit = collider->Owner().GetInParents<Unit>();
        if (unit && !unit->IsDead())
            units.push_back(unit);
    }
    return units;
}

// Tiers 1, 2 and 3 give 8, 10 and 12 gold.
void Trap_Harvester::OnTierChanged(int currentTier, int /*oldTier*/) {
    // The second final form keeps the second tier's bonus.
    if (currentTier >= 1 && currentTier <= FallingMarkTier)
        _goldBonus = 2 * currentTier + 6;
}

void Trap_Harvester::Activate() {
    if (GameManager* const manager = GameManager::Instance.Get())
        manager->SetGold(manager->Gold() + _goldBonus);
    _totalEarnedGold += _goldBonus;
    // The achievement gets the running total, not this one payment.
    AchievementManager::OnHarvestSoul(_totalEarnedGold);
    EffectManager::SpawnTextEffect(Owner().WorldPosition(), Format("${0}", _goldBonus), Color::White);
    PlayAnimation("Attack");
    GameConstants::PlaySFXPool("coinpickup", Position());
}

} // namespace kestrune
