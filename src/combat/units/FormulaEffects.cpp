// The skill effects.
#include "battle/GameManager.h"
#include "battle/effects/EffectManager.h"
#include "combat/projectiles/Projectile.h"
#include "combat/traps/Trap.h"
#include "combat/units/Formula.h"
#include "combat/units/Unit.h"
#include "core/GameConstants.h"
#include "core/utility/Utility.h"
#include "map/Field.h"
#include "map/PrefabManager.h"
#include "platform/base/DataError.h"

#include <string>

namespace kestrune {

namespace {

// Carries out what a skill does once its targets are chosen: damage, shots, heals, buffs, summons,
// kicks and trap stuns. DoSkillEffect picks the function from a table that InitEffects fills, so
// Formula::Init has to run first; until then the entries are null and a call does nothing. Effects
// draw on the caster's stats or read the skill's IntValues and FloatValues by position, where a
// list that is too short throws DataError. Target entries may be null or no unit at all, so an
// effect tests an entry before using it, and some ask only whether the list is empty.
constexpr float HealPerIntelligence = 2.0f;
// Summoned units appear one tile in front of their caster.
constexpr float SummonDistance = GameConstants::TileWidth;
constexpr int SummonSmokeCount = 6;
// A unit raised from a corpse walks this route, not the one the corpse was on; if the field lacks
// it, nothing is raised.
constexpr int CorpseRoute = 0;

// A parameter by position; a template that lacks it is broken.
float Parameter(const std::vector<float>& values, size_t index, std::string_view list,
                const UnitSkillInfo& skill) {
    // Checked when the effect runs, not when the template is loaded, so a short list shows only
    // once the skill is used.
    if (index >= values.size())
        throw DataError("A skill with the effect " + std::string(EnumName(skill.EffectFunctionType)) +
                        " needs " + std::string(list) + "[" + std::to_string(index) + "]");
    return values[index];
}

template <class Kind>
Kind KindParameter(const UnitSkillInfo& skill) {
    // IntValues holds floats, so the number is first cut to a whole one: 3.0 becomes 3 and then
    // the enumerator with that value.
    return static_cast<Kind>(static_cast<int>(Parameter(skill.IntValues, 0, "IntValues", skill)));
}

float FloatParameter(const UnitSkillInfo& skill, size_t index) {
    return Parameter(skill.FloatValues, index, "FloatValues", skill);
}

// Gives null for a null entry as well as for a target that is no unit, such as a door body, so
// callers need a single test.
Unit* AsUnit(HittableObject* target) {
    return dynamic_cast<Unit*>(target);
}

// Damage and shots keep the battle from ending for lack of trap activity.
void StampActivity() {
    // With no battle running there is no clock to read, and the last stamp stays.
    if (const GameManager* const manager = GameManager::Instance.Get())
        Trap::LastActivateTime = manager->PlayingTime();
}

// Raises the count of living enemies by hand for a summoned enemy; a unit of the player's leaves
// it alone.
void CountSummon(const Unit& summoned) {
    if (GameManager* const manager = GameManager::Instance.Get();
        manager && summoned.Side() == SideType::Enemy)
        manager->AliveEnemyUnitCount += 1;
}

// A unit one tile in front of the caster, on its route and past its checkpoint when the caster is.
Unit* SummonInFront(Unit& caster, const UnitSkillInfo& skill) {
    Field* const field = Field::Instance.Get();
    // A unit off every route, such as one of the player's, has nowhere to send what it calls.
    if (!field || !field->RouteInfos().contains(caster._route))
        return nullptr;
    // One tile from the caster's centre along its facing: a caster at (3, 2) with the front (0,
    // -1) calls to a spot one tile width below (3, 2).
    const Vector2 position = caster.Position() + caster.FrontVector() * SummonDistance;
    Unit* const summoned = field->SpawnUnit(KindParameter<UnitType>(skill), position, caster._route);
    if (!summoned)
        return nullptr;
    // Copied so that a caster already past its checkpoint does not call a unit that still has the
    // checkpoint ahead of it.
    summoned->SetPassCheckpoint(caster.PassCheckpoint());
    // Comes after the null test, so a spawn that failed is not counted.
    CountSummon(*summoned);
    return summoned;
}

void Damage(const Formula::Targets& targets, float damage, AttackType type, int damageSource) {
    for (HittableObject* const target : targets) {
        // NoTarget and AllTrapsInRange answer with null entries, which stand for a number of
        // things and cannot be hurt.
        if (target)
            target->Damage(damage, type, DamageType::Once, damageSource);
    }
    // Stamped once a call, even if no entry was a real target.
    StampActivity();
}

void SkillEffect_PhysicalDamage(const Formula::Targets& targets, Vector2 /*position*/, Unit& unit,
                                const UnitSkillInfo& /*skillInfo*/) {
    Damage(targets, unit.Strength(), AttackType::Physical, unit.DamageSourceIndex());
}

void SkillEffect_MagicDamage(const Formula::Targets& targets, Vector2 /*position*/, Unit& unit,
                             const UnitSkillInfo& /*skillInfo*/) {
    Damage(targets, unit.Intelligence(), AttackType::Magic, unit.DamageSourceIndex());
}

void SkillEffect_ShotProjectile(const Formula::Targets& targets, Vector2 position, Unit& unit,
                                const UnitSkillInfo& skillInfo) {
    // Tested before the parameter is read, so a skill that found nothing never throws for a short
    // list.
    if (targets.empty())
        return;
    const auto type = KindParameter<ProjectileType>(skillInfo);
    auto* const projectile =
        Utility::Instantiate<Projectile>(PrefabManager::GetProjectilePrefab(type), nullptr);
    if (!projectile)
        return;
    // Only the first target sets the aim, from the firing position and not from the unit's centre.
    // A null first entry leaves a zero vector.
    const Vector2 aim = targets.front() ? targets.front()->Position() - position : Vector2{};
    projectile->Init(position, aim.Normalized(), nullptr, unit.DamageSourceIndex());
    // Opponent is resolved against the shooter here: a shot by an enemy looks for Player, one by
    // the player's unit for Enemy.
    projectile->SetTargetSide(Formula::CalcSideType(unit.Side(), SideType::Opponent));
    StampActivity();
}

void SkillEffect_Heal(const Formula::Targets& targets, Vector2 /*position*/, Unit& unit,
                      const UnitSkillInfo& /*skillInfo*/) {
    for (HittableObject* const target : targets) {
        if (Unit* const ally = AsUnit(target)) {
            // Each ally gets the full amount, not a share: with an intelligence of 10, three
            // allies are given 20 HP each.
            ally->SetHP(ally->HP() + HealPerIntelligence * unit.Intelligence());
            EffectManager::AddEffectOnUnit(ally, "Heal", BuffType::Count);
        }
    }
}

void SkillEffect_Summon(const Formula::Targets& targets, Vector2 /*position*/, Unit& unit,
                        const UnitSkillInfo& skillInfo) {
    // The targets serve only as a condition; a list with a single null entry, as NoTarget gives,
    // is enough to summon.
    if (targets.empty())
        return;
    if (Unit* const summoned = SummonInFront(unit, skillInfo))
        EffectManager::SpawnSimpleSmoke(summoned->Position(), SummonSmokeCount);
}

void SkillEffect_Buff(const Formula::Targets& targets, Vector2 /*position*/, Unit& /*unit*/,
                      const UnitSkillInfo& skillInfo) {
    for (HittableObject* const target : targets) {
        Unit* const ally = AsUnit(target);
        if (!ally)
            continue;
        // Read inside the loop, so the template's lists are needed only when a unit is there to
        // take the buff: one entry in IntValues and three in FloatValues.
        const auto type = KindParameter<BuffType>(skillInfo);
        ally->AddBuff(Buff(*ally, type, FloatParameter(skillInfo, 0), 0)
                          .SetStatBonus(FloatParameter(skillInfo, 1), FloatParameter(skillInfo, 2), 1.0f));
        EffectManager::AddEffectOnUnit(ally, "Cheer", BuffType::Count);
    }
}

void SkillEffect_SummonWithCorpse(const Formula::Targets& targets, Vector2 /*position*/, Unit& /*unit*/,
                                  const UnitSkillInfo& skillInfo) {
    // Only the first corpse found is used, so one cast raises one unit however many lie in range.
    Unit* const corpse = targets.empty() ? nullptr : AsUnit(targets.front());
    Field* const field = Field::Instance.Get();
    if (!corpse || !field || !field->RouteInfos().contains(CorpseRoute))
        return;
    Unit* const summoned =
        field->SpawnUnit(KindParameter<UnitType>(skillInfo), corpse->Position(), CorpseRoute);
    if (summoned)
        CountSummon(*summoned);
    // Must come last, since the spawn reads the corpse's position. It also runs when the spawn
    // gave nothing, so the corpse is used up either way.
    corpse->SafeDestroy();
}

void SkillEffect_Kick(const Formula::Targets& targets, Vector2 /*position*/, Unit& unit,
                      const UnitSkillInfo& skillInfo) {
    for (HittableObject* const target : targets) {
        if (Unit* const victim = AsUnit(target)) {
            // Points from the caster to the victim, so the victim is pushed away from it.
            const Vector2 direction = (victim->Position() - unit.Position()).Normalized();
            victim->Knockback(direction, FloatParameter(skillInfo, 0), FloatParameter(skillInfo, 1));
        }
    }
}

void SkillEffect_EMPShockwave(const Formula::Targets& /*targets*/, Vector2 /*position*/, Unit& unit,
                              const UnitSkillInfo& skillInfo) {
    // Read before the traps are walked, so a missing value throws even with no trap in range.
    const float stunTime = FloatParameter(skillInfo, 0);
    // Walks the tiles itself because the trap search yields only null entries, whose number
    // decides whether the skill fires. Barricades are passed over there.
    Formula::ForEachTrapInRange(unit.Position(), skillInfo.MaximumRange,
                                [&](Trap& trap) { trap.Stun(stunTime); });
}

void SkillEffect_SummonAndKick(const Formula::Targets& targets, Vector2 /*position*/, Unit& unit,
                               const UnitSkillInfo& skillInfo) {
    if (targets.empty())
        return;
    if (Unit* const summoned = SummonInFront(unit, skillInfo)) {
        // The newcomer stands in front of the caster, so it is thrown onward in the direction the
        // caster faces.
        const Vector2 direction = (summoned->Position() - unit.Position()).Normalized();
        summoned->ReserveKnockback(direction, FloatParameter(skillInfo, 0), FloatParameter(skillInfo, 1));
    }
}

} // namespace

void Formula::InitEffects() {
    // The order must match the enumerators of SkillEffectFunctionType, as the kind is the index.
    // An entry left off the end stays null, and its skill then has no effect.
    _skillEffectFunctions = {
        SkillEffect_PhysicalDamage, SkillEffect_MagicDamage,   SkillEffect_ShotProjectile,   SkillEffect_Heal,
        SkillEffect_Summon,         SkillEffect_Buff,          SkillEffect_SummonWithCorpse, SkillEffect_Kick,
        SkillEffect_EMPShockwave,   SkillEffect_SummonAndKick,
    };
}

void Formula::DoSkillEffect(SkillEffectFunctionType type, const Targets& targets, Vector2 position,
                            Unit& unit, const UnitSkillInfo& skillInfo) {
    // A kind outside the table, such as Count, makes at() throw std::out_of_range.
    const SkillEffectFunctionDelegate effect = _skillEffectFunctions.at(ToIndex(type));
    if (effect)
        effect(targets, position, unit, skillInfo);
}

} // namespace kestrune
