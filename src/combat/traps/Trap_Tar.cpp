/*
 * Everything runs from Update, which does not call the base version and so counts down the stun
 * and refreshes the range indicator itself. Each pulse puts a new short buff on the units found,
 * as strong as the last tier change made it.
 */
#include "combat/traps/Trap_Tar.h"

#include "battle/GameManager.h"
#include "combat/units/Unit.h"
#include "engine/scene/Time.h"

namespace kestrune {
namespace {

constexpr int BurningTier = 3;
constexpr float BurnTick = 0.2f;
constexpr float BurnDamage = 0.5f;

} // namespace

void Trap_Tar::Describe(Fields& fields) {
    Trap::Describe(fields);
    fields.Add("_duration", _duration);
    fields.Add("_speedMultiplier", _speedMultiplier);
}

void Trap_Tar::Update() {
    // A stunned frame ends here, so the pulse timer stands still and later resumes where it was.
    if (IsStun()) {
        StunTime -= Time::Delta();
        return;
    }
    // Its own pulse: a boost does not hurry it.
    _cooldownTimer -= Time::Delta();
    if (_cooldownTimer < 0.0f) {
        const std::vector<Unit*> targets = FindTargetUnits();
        for (Unit* const unit : targets) {
            Buff buff(*unit, BuffType::Tar, _duration, _tier);
            buff.SetStatBonus(_speedMultiplier, 1.0f, 1.0f);
            // The burn carries -1 as its source; the trap's own index reaches the unit through
            // AddDamageSource.
            if (_tier == BurningTier)
                buff.SetDamageOverTime(BurnTick, BurnDamage, -1);
            unit->AddBuff(buff);
            unit->AddDamageSource(_damageSourceIndex);
        }
        if (!targets.empty()) {
            if (const GameManager* const manager = GameManager::Instance.Get())
                LastActivateTime = manager->PlayingTime();
        }
        _cooldownTimer = _cooldown;
    }
    UpdateRangeIndicator();
}

// Values are set outright, not multiplied: 0.65, then 0.55, then 0.45, which tier 3 leaves as it
// is.
void Trap_Tar::OnTierChanged(int currentTier, int /*oldTier*/) {
    if (currentTier == 1)
        _speedMultiplier = 0.55f;
    else if (currentTier == 2)
        _speedMultiplier = 0.45f;
}

} // namespace kestrune
