#pragma once

#include "core/types/UnitTypes.h"
#include "engine/data/Fields.h"

#include <cstdint>
#include <vector>

namespace kestrune {

// The kinds of target search; each indexes a table of Formula. The misspelt name is the one files hold.
enum class SkillTargetFindFunctionType : int32_t {
    NearestEnemyInRange,
    AllEneimesInRange,
    CurrentTarget,
    NearestEnemyInForwardRange,
    DamagedAllyInRange,
    AllAllyInRange,
    Corpse,
    NoTarget,
    AllTrapsInRange,
    Count,
};

// The kinds of skill effect; each indexes a table of Formula.
enum class SkillEffectFunctionType : int32_t {
    PhysicalDamage,
    MagicDamage,
    ShotProjectile,
    Heal,
    Summon,
    Buff,
    SummonWithCorpse,
    Kick,
    EMPShockwave,
    SummonAndKick,
    Count,
};

// One attack or spell of a unit, as its template gives it.
struct UnitSkillInfo {
    SkillTargetFindFunctionType TargetFindFunctionType = SkillTargetFindFunctionType::NearestEnemyInRange;
    SkillEffectFunctionType EffectFunctionType = SkillEffectFunctionType::PhysicalDamage;
    // `Count`: no cast clip, the effect lands at once.
    UnitAnimation Animation = UnitAnimation::Count;
    float MinimumRange = 0.0f;
    float MaximumRange = 0.12f;
    float Cooldown = 3.0f;
    // 0: ready. Beside the cooldown, since every frame reads both.
    float _cooldownTimer = 0.0f;
    bool IsBasicSkill = false;
    // Kinds of things, as floats cut towards zero when used.
    std::vector<float> IntValues;
    std::vector<float> FloatValues;

    void Describe(Fields& fields);

    // One frame of the countdown, scaled time.
    void Update(float attackSpeedMultiplier);
    bool IsUsable() const { return _cooldownTimer <= 0.0f; }
    void Use() { _cooldownTimer = Cooldown; }
};

} // namespace kestrune
