/*
 * Carries out what the bomb, fear totem, firebat egg, ice mine, golden curse and snare do when
 * their skill action runs. The bomb and the mine gather their victims with UnitsAround, a circle
 * that takes either side; the totem, the curse and the snare ask FindTargetUnits, and the last two
 * keep just the nearest. Each action checks HasMasteryBonus for its stronger form and passes
 * _damageSourceIndex on with its effect. The kinds share no state, and only the totem and the
 * curse change a field of their own, _duration.
 */
#include "combat/traps/consumables/ConsumableKinds.h"

#include "battle/effects/EffectManager.h"
#include "combat/projectiles/Projectile.h"
#include "combat/units/Unit.h"
#include "core/GameConstants.h"
#include "core/services/AchievementManager.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Pool.h"
#include "map/Field.h"
#include "map/PrefabManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace kestrune {
namespace {

constexpr float FullTurn = 360.0f;

// Every living unit whose collider lies within `radius` on the ground units' layer, of either side. Taken
// before anyone is hurt: deaths nest, and a dying unit leaves the layer.
std::vector<Ref<Unit>> UnitsAround(Vector2 center, float radius) {
    // Held by Ref, not by bare pointer, because a unit may be gone by the time the caller's loop
    // comes to it; callers must test Get() for null.
    std::vector<Ref<Unit>> units;
    for (Collider* const collider : Physics::OverlapCircle(center, radius, GameConstants::UnitLayer)) {
        // The collider may sit on a child of the unit, so the search goes up through the parents.
        // Two colliders of one unit lead to the same Unit, and the search of the list keeps it
        // from being hit twice.
        Unit* const unit = collider->Owner().GetInParents<Unit>();
        if (unit && !unit->IsDead() && std::ranges::find(units, Ref<Unit>(unit)) == units.end())
            units.emplace_back(unit);
    }
    return units;
}

// The curse and the snare both test the result for null before they use it.
Unit* Nearest(const std::vector<Unit*>& units, Vector2 position) {
    return GameConstants::GetNearestUnit(units, position);
}

} // namespace

// The bomb.

namespace {
constexpr float BombRadius = 0.36f;
constexpr int BombSortingOrder = 12;
// The bonus burn.
constexpr float BombBurnTime = 4.0f;
constexpr Vector3 BurnTint{0.15f, 0.05f, 0.0f};
constexpr float BombBurnTick = 0.333f;
constexpr float BombBurnDamage = 0.333f;
// A unit nearer than this to the centre is thrown straight up.
constexpr float MinimumDirectionLength = 0.00001f;
} // namespace

void Consumable_Bomb::Describe(Fields& fields) {
    ConsumableTrap::Describe(fields);
    fields.Add("_minHorizontalForceOnImpact", _minHorizontalForceOnImpact);
    fields.Add("_maxHorizontalForceOnImpact", _maxHorizontalForceOnImpact);
    fields.Add("_minVerticalForceOnImpact", _minVerticalForceOnImpact);
    fields.Add("_maxVerticalForceOnImpact", _maxVerticalForceOnImpact);
}

// Works through a list fixed before the first hit. For each unit the order is throw, hurt, then
// burn, and the kills are added up for the achievements, which are told even when there were none.
void Consumable_Bomb::OnSkillAction(Animator& /*animator*/, const AnimationClip& /*clip*/, int /*frame*/) {
    const Vector2 center = Position();
    const bool burns = HasMasteryBonus();
    int kills = 0;
    for (const Ref<Unit>& victim : UnitsAround(center, BombRadius)) {
        Unit* const unit = victim.Get();
        // Checked again although UnitsAround took only the living: the death of an earlier victim
        // in this loop can kill or remove a later one.
        if (!unit || unit->IsDead())
            continue;
        const Vector2 away = unit->Position() - center;
        const Vector2 direction = away.Length() < MinimumDirectionLength ? Vector2{} : away.Normalized();
        // One share splits the blast: a unit thrown far is thrown low.
        const float share = Random::Range(0.0f, 1.0f);
        // With the default forces, a share of 0.2 gives 100 + 0.2 * 50 = 110 sideways and 3 + 0.8
        // * 6 = 7.8 upwards; a share of 1 gives 150 and 3.
        const float forceH =
            _minHorizontalForceOnImpact + share * (_maxHorizontalForceOnImpact - _minHorizontalForceOnImpact);
        const float forceV = _minVerticalForceOnImpact +
                             (1.0f - share) * (_maxVerticalForceOnImpact - _minVerticalForceOnImpact);
        unit->Knockback(direction, forceH, forceV);
        // Damage returns true when the hit killed the unit, which is what the count relies on.
        if (unit->Damage(_damage, AttackType::Physical, DamageType::Once, _damageSourceIndex))
            ++kills;
        // Only survivors of the blast are set alight.
        if (burns && !unit->IsDead()) {
            Buff burn(*unit, BuffType::Flame, BombBurnTime, BurnTint, 0);
            burn.SetDamageOverTime(BombBurnTick, BombBurnDamage, _damageSourceIndex);
            unit->AddBuff(burn);
        }
    }
    EffectManager::SpawnExplosion(center, BombSortingOrder);
    AchievementManager::OnBombDestroyed(kills);
}

// The fear totem.

namespace {
constexpr float BonusFearDuration = 5.0f;
constexpr Vector3 FearTint{0.25f, 0.0f, 0.25f};
constexpr float FearMoveSpeedMultiplier = 0.5f;
constexpr float FearEmoteTime = 1.2f;
} // namespace

void Consumable_Fear::Describe(Fields& fields) {
    ConsumableTrap::Describe(fields);
    fields.Add("_duration", _duration);
}

void Consumable_Fear::OnSkillAction(Animator& /*animator*/, const AnimationClip& /*clip*/, int /*frame*/) {
    // The bonus is written into the field, so Duration() gives the longer time only once the totem
    // has gone off.
    if (HasMasteryBonus())
        _duration = BonusFearDuration;
    for (Unit* const unit : FindTargetUnits()) {
        // FindTargetUnits can return the player's own units as well, and those must not be
        // frightened.
        if (unit->Side() == SideType::Player)
            continue;
        Buff fear(*unit, BuffType::Fear, _duration, FearTint, 0);
        // Walking speed is halved; attack speed and damage taken stay as they are at 1.
        fear.SetStatBonus(FearMoveSpeedMultiplier, 1.0f, 1.0f);
        fear._fear = true;
        unit->AddBuff(fear);
        unit->AddDamageSource(_damageSourceIndex);
        EffectManager::SpawnEmoteOnUnit(*unit, "emote_fear", FearEmoteTime);
    }
    // Played once at the totem, even if nobody was in range.
    EffectManager::SpawnFearTotemEffect(Position());
}

// The firebat egg.

namespace {
constexpr int BonusFlameCount = 15;
constexpr float BonusFlameSpeedMultiplier = 0.35f;
constexpr float BonusFlameScatter = 0.05f;
} // namespace

void Consumable_Firebat::OnSkillAction(Animator& /*animator*/, const AnimationClip& /*clip*/, int /*frame*/) {
    const Vector2 position = Position();
    // Without a field no firebat hatches, but the summoning effect and the bonus flames still
    // follow.
    if (Field* const field = Field::Instance.Get())
        field->SpawnUnit(UnitType::Firebat, position, 0);
    EffectManager::SpawnDemonSummonEffect(position);
    if (!HasMasteryBonus())
        return;
    Pool* const pool = Pool::Find("Projectile");
    const Template* const flame = PrefabManager::GetProjectilePrefab(ProjectileType::Flame);
    if (!pool || !flame)
        return;
    for (int i = 0; i < BonusFlameCount; ++i) {
        Object* const item = pool->Spawn(*flame);
        auto* const projectile = item ? item->Get<Projectile>() : nullptr;
        // A flame that could not be had from the pool is left out, and the ring is that much
        // thinner.
        if (!projectile)
            continue;
        projectile->SetMoveSpeed(projectile->MoveSpeed() * BonusFlameSpeedMultiplier);
        // Each flame draws its own angle, so the ring is uneven and differs from egg to egg.
        const float angle = Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
        const Vector2 heading{std::cos(angle), std::sin(angle)};
        const float scatter = Random::Range(0.0f, BonusFlameScatter);
        // The offset and the flight use the same heading, so a flame starts up to 0.05 from the
        // egg and flies straight away from it.
        projectile->Init(position + heading * scatter, heading, _parentCollider.Get(), _damageSourceIndex);
    }
}

// The ice mine.

namespace {
constexpr float FrostRadius = 0.24f;
constexpr float FrostDuration = 3.5f;
constexpr float BonusFrostDuration = 7.0f;
constexpr Vector3 IceTint{0.0f, 0.3f, 0.6f};
constexpr int MinShards = 4;
constexpr int MaxShards = 6;
constexpr float MinShardSpeed = 0.5f;
constexpr float MaxShardSpeed = 1.5f;
} // namespace

void Consumable_Frost::OnSkillAction(Animator& /*animator*/, const AnimationClip& /*clip*/, int /*frame*/) {
    const Vector2 position = Position();
    // Held in a local, unlike the totem's and the curse's durations, as this class has no duration
    // field to report.
    const float duration = HasMasteryBonus() ? BonusFrostDuration : FrostDuration;
    EffectManager::SpawnIcyExplosion(position);
    // Units of the player in the circle are frozen too; there is no test of side here.
    for (const Ref<Unit>& frozen : UnitsAround(position, FrostRadius)) {
        Unit* const unit = frozen.Get();
        if (!unit)
            continue;
        unit->AddBuff(Buff(*unit, BuffType::Ice, duration, IceTint, 0));
        unit->AddDamageSource(_damageSourceIndex);
        // Given the same length as the ice buff, so that the unit stands still for as long as it
        // is iced.
        unit->SetStunTime(duration);
    }
    // The freeze is heard in full wherever the mine stands; only its shatter fades with the distance.
    GameConstants::PlaySFX("freeze");
    const int shards = Random::Range(MinShards, MaxShards);
    const float speed = Random::Range(MinShardSpeed, MaxShardSpeed);
    EffectManager::SpawnIce(position, 0.0f, FullTurn, speed, shards);
    GameConstants::PlaySFXPool("shatter", position);
}

// The golden curse.

namespace {
constexpr float BonusMidasDuration = 10.0f;
constexpr Vector3 GoldTint{0.75f, 0.6f, 0.0f};
} // namespace

void Consumable_Midas::Describe(Fields& fields) {
    ConsumableTrap::Describe(fields);
    fields.Add("_duration", _duration);
}

void Consumable_Midas::OnSkillAction(Animator& /*animator*/, const AnimationClip& /*clip*/, int /*frame*/) {
    const Vector2 position = Position();
    // The nearest is picked before its side is looked at: a player's unit at 0.1 takes the curse
    // from an enemy at 0.2.
    Unit* const unit = Nearest(FindTargetUnits(), position);
    // Set ahead of the return below, so Duration() shows the bonus time even when the curse
    // strikes nobody.
    if (HasMasteryBonus())
        _duration = BonusMidasDuration;
    // Only an enemy is worth gold: on one of the player's own the curse is spent for nothing.
    if (!unit || unit->Side() == SideType::Player)
        return;
    unit->AddBuff(Buff(*unit, BuffType::Midas, _duration, GoldTint, 0));
    unit->AddDamageSource(_damageSourceIndex);
    unit->SetStunTime(_duration);
    EffectManager::CreateHexLightning(position, unit->Position());
}

// The snare.

namespace {
constexpr float BonusSnareDamageMultiplier = 2.0f;
constexpr float LameTime = 10.0f;
constexpr Vector3 LameTint{0.1f, 0.0f, 0.0f};
constexpr float LameMultiplier = 0.2f;
constexpr float BloodPoolScale = 1.2f;
constexpr float MinGoreSpeed = 0.5f;
constexpr float MaxGoreSpeed = 1.5f;
// The jaws' own splinters of iron.
constexpr int GorePieces = 4;
} // namespace

// Bites one unit of either side, the nearest. With nobody in range it returns at once, without
// damage, blood or gore.
void Consumable_Snare::OnSkillAction(Animator& /*animator*/, const AnimationClip& /*clip*/, int /*frame*/) {
    const Vector2 position = Position();
    Unit* const unit = Nearest(FindTargetUnits(), position);
    if (!unit)
        return;
    // Read before the bite, because the hit may kill the unit and the blood is drawn after it.
    // Nothing below the damage branches touches the unit again.
    const Vector2 unitPosition = unit->Position();
    if (!HasMasteryBonus()) {
        unit->Damage(_damage, AttackType::Physical, DamageType::Once, _damageSourceIndex);
    } else {
        // A _damage of 10 bites for 20 here. The result decides whether anyone is left to lame.
        const bool killed = unit->Damage(BonusSnareDamageMultiplier * _damage, AttackType::Physical,
                                         DamageType::Once, _damageSourceIndex);
        if (!killed) {
            Buff lame(*unit, BuffType::SnareSlow, LameTime, LameTint, 0);
            // Survivors walk and strike at a fifth of their speed for ten seconds; the damage they
            // take is unchanged.
            lame.SetStatBonus(LameMultiplier, LameMultiplier, 1.0f);
            unit->AddBuff(lame);
        }
    }
    EffectManager::SpawnBlood(unitPosition, 0.0f, FullTurn);
    // The spray above comes from the unit, while the burst, the pool and the splinters belong to
    // the snare's own place.
    EffectManager::SpawnBloodExplosion(position);
    EffectManager::SpawnBloodPool(position, BloodPoolScale);
    const float speed = Random::Range(MinGoreSpeed, MaxGoreSpeed);
    EffectManager::SpawnCharacterSpecificGore(position, speed, "gore_bossrobot_", GorePieces);
}

} // namespace kestrune
