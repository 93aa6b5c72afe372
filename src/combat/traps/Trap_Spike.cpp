/*
 * One skill action drives everything here: it collects the targets, living and dead, damages each
 * and, at one tier, sets them burning. Spike particles follow only when something was hit. The
 * light's flash runs as a coroutine after every action, hit or miss.
 */
#include "combat/traps/Trap_Spike.h"

#include "battle/effects/EffectManager.h"
#include "combat/units/Unit.h"
#include "core/GameConstants.h"
#include "engine/drawing/Sprite.h"
#include "engine/physics/Collider.h"

namespace kestrune {
namespace {

// The layer that a unit's object moves to when it dies.
constexpr uint32_t CorpseLayer = 1U;
constexpr float FlashStep = 0.02f;
constexpr float FlashTime = 0.1f;
constexpr int FlashSteps = 6;
constexpr float BurnTime = 4.0f;
constexpr float BurnTick = 0.333f;
constexpr Vector3 BurnColour{0.15f, 0.05f, 0.0f};
constexpr int BurningTier = 3;
constexpr int ShortSpikesTier = 4;

} // namespace

void Trap_Spike::Describe(Fields& fields) {
    Trap::Describe(fields);
    fields.Add("_lightSprite", _lightSprite);
}

std::vector<Unit*> Trap_Spike::FindTargetUnits() {
    std::vector<Unit*> units;
    // A dead unit has left its old layer, so the target filter alone would miss it. Colliders with
    // no Unit on their own object are skipped, as are falling units.
    for (const Collider* const collider :
         CollidersInRange(GameConstants::GetTargetFilter(_targetType) | CorpseLayer)) {
        Unit* const unit = collider->Owner().Get<Unit>();
        if (unit && !unit->IsFalling())
            units.push_back(unit);
    }
    return units;
}

void Trap_Spike::OnSkillAction(Animator& /*animator*/, const AnimationClip& /*clip*/, int /*frame*/) {
    const std::vector<Unit*> targets = FindTargetUnits();
    for (Unit* const unit : targets) {
        unit->Damage(_damage, AttackType::SpikeTrap, DamageType::Once, _damageSourceIndex);
        EffectManager::SpawnBlood(unit->Position(), 0.0f, 360.0f);
        // Tested for equality, so tier 4 does not burn. BurnTick is both interval and damage:
        // 0.333 every 0.333 s, about 1 per second for 4 s.
        if (_tier == BurningTier) {
            unit->AddBuff(Buff(*unit, BuffType::Flame, BurnTime, BurnColour, 0)
                              .SetDamageOverTime(BurnTick, BurnTick, _damageSourceIndex));
        }
    }
    if (!targets.empty())
        SpawnParticleEffects();
    StartRoutine(Coroutine_Flash());
}

void Trap_Spike::SpawnParticleEffects() {
    EffectManager::SpawnSpikeTrapSpikes(Position(), _tier == ShortSpikesTier);
}

Routine Trap_Spike::Coroutine_Flash() {
    // 3.0, 2.8 ... 2.0, where it stays.
    for (int step = 0; step < FlashSteps; ++step) {
        // Step 5 gives 0.1, which brings the added part to 0; with fewer steps the sprite would be
        // left larger than 2.
        const float elapsed = FlashStep * static_cast<float>(step);
        if (_lightSprite)
            _lightSprite->SetScale(2.0f + (FlashTime - elapsed) / FlashTime);
        co_await Wait(FlashStep);
    }
}

} // namespace kestrune
