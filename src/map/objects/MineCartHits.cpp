/*
 * Settles what a contact or a shot does to the cart and to the units round it. OnTriggerBegin
 * filters contacts and passes the rest to RunOver, while Damage takes the projectiles; both draw
 * on the same _health, and at zero, or at once for a bomb, the cart breaks apart. KnockAway serves
 * single hits and the blast alike. Explode has to run before DestroyWithParticle, because the
 * latter sets _isDead and Explode does nothing on a dead cart.
 */
#include "battle/GameManager.h"
#include "battle/effects/EffectManager.h"
#include "combat/traps/Trap_Barricade.h"
#include "combat/units/Unit.h"
#include "core/GameConstants.h"
#include "core/services/AchievementManager.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "map/objects/MineCart.h"

#include <algorithm>

namespace kestrune {
namespace {

constexpr int MinHitChips = 1;
constexpr int HitChipsTop = 3;
constexpr int GoldPerRunOver = 1;
constexpr int ExplosionOrder = 12;
constexpr float ExplosionRadius = 0.36f;
constexpr float ExplosionDamage = 5.0f;
constexpr int ExplosionBarricadeDamage = 1;
constexpr uint32_t BarricadeLayers = GameConstants::WallLayer | GameConstants::ObjectLayer;
constexpr int BreakChips = 10;
constexpr int BreakFragments = 7;
constexpr float BreakImpactScale = 0.5f;
constexpr int BreakSparks = 10;
constexpr float BreakSparkForce = 1.0f;

} // namespace

bool MineCart::HasHit(const Unit& unit) const {
    return std::ranges::find(_blackList, &unit, [](const Ref<Unit>& hit) { return hit.Get(); }) !=
           _blackList.end();
}

void MineCart::OnTriggerBegin(Collider& other) {
    // Fliers are on a layer of their own and pass over the rails.
    if (!other.Owner().IsOnLayers(GameConstants::UnitLayer))
        return;
    // A unit already being knocked back is passed over without being listed, so a later contact
    // can still hit it.
    Unit* const unit = other.Owner().Get<Unit>();
    // A broken cart runs nobody over in the frame before it is gone.
    if (!unit || _isDead || unit->State() == Unit::UnitState::Knockback || HasHit(*unit))
        return;
    RunOver(*unit);
}

void MineCart::KnockAway(Unit& unit) const {
    const Vector2 direction = (unit.Position() - Position()).Normalized();
    // One draw is split between the two forces, so a far throw is a low one: a share of 0.25 gives
    // 100 + 0.25 * 150 = 137.5 across and 3 + 0.75 * 6 = 7.5 up.
    const float share = Random::Range(0.0f, 1.0f);
    const float forceH =
        _minHorizontalForceOnImpact + share * (_maxHorizontalForceOnImpact - _minHorizontalForceOnImpact);
    const float forceV =
        _minVerticalForceOnImpact + (1.0f - share) * (_maxVerticalForceOnImpact - _minVerticalForceOnImpact);
    unit.Knockback(direction, forceH, forceV);
}

void MineCart::RunOver(Unit& unit) {
    const Vector2 position = Position();
    const Vector2 direction = (unit.Position() - position).Normalized();
    // Held by a Ref: the blow may kill the unit, and its death may set off more.
    const Ref<Unit> victim(&unit);
    KnockAway(unit);
    unit.Damage(_damage, AttackType::Physical, DamageType::Once, GameConstants::DamageSourceIndex_MineCart);
    if (victim)
        _blackList.push_back(victim);
    EffectManager::SpawnWoodchips(position, Random::Range(MinHitChips, HitChipsTop));
    GameConstants::PlaySFXPool("smack", position);

    if (_type == MineCartType::Gold) {
        EffectManager::SpawnCoinExplosion(position, GoldPerRunOver);
        if (GameManager* const battle = GameManager::Instance.Get())
            battle->SetGold(battle->Gold() + GoldPerRunOver);
    }
    // The blast does not look at _blackList, so a unit still within ExplosionRadius takes the
    // contact's _damage and then the 5 points of the explosion.
    if (_type == MineCartType::Bomb) {
        Explode();
        _health = -1.0f;
        DestroyWithParticle(direction);
        return;
    }
    // One health for each unit run over, whatever _damage is. With 3 left, a projectile of 2
    // leaves 1, and the next unit breaks the cart.
    _health -= 1.0f;
    if (_health <= 0.0f)
        DestroyWithParticle(direction);
}

// Hits may still arrive in the frame after the cart breaks; they throw chips, but Explode and
// DestroyWithParticle then return at once.
void MineCart::Damage(float damage, Vector2 sourcePosition) {
    _health -= damage;
    const Vector2 position = Position();
    EffectManager::SpawnWoodchips(position, Random::Range(MinHitChips, HitChipsTop));
    // A bomb goes off at any hit, however small. Its health is zeroed so that the check below also
    // breaks it.
    if (_type == MineCartType::Bomb) {
        Explode();
        _health = 0.0f;
    }
    if (_health <= 0.0f)
        DestroyWithParticle((sourcePosition - position).Normalized());
}

void MineCart::Explode() {
    if (_isDead)
        return;
    const Vector2 position = Position();
    EffectManager::SpawnExplosion(position, ExplosionOrder);

    // Gathered first: a unit that dies may burst and reach into the world in turn.
    std::vector<Ref<Unit>> victims;
    for (Collider* const collider :
         Physics::OverlapCircle(position, ExplosionRadius, GameConstants::UnitLayer)) {
        Unit* const unit = collider->Owner().Get<Unit>();
        // A unit with several colliders in the circle is listed once, so it takes one blow.
        if (unit && std::ranges::find(victims, Ref<Unit>(unit)) == victims.end())
            victims.emplace_back(unit);
    }
    int killCount = 0;
    for (const Ref<Unit>& victim : victims) {
        // The death of an earlier victim may have removed this one.
        if (!victim)
            continue;
        KnockAway(*victim);
        if (victim->Damage(ExplosionDamage, AttackType::Physical, DamageType::Once,
                           GameConstants::DamageSourceIndex_MineCart))
            ++killCount;
        AchievementManager::OnCartDestroyed(killCount);
    }

    // Barricades stand among the objects, with the doors, rather than in the walls.
    std::vector<Ref<Trap_Barricade>> barricades;
    for (Collider* const collider : Physics::OverlapCircle(position, ExplosionRadius, BarricadeLayers)) {
        auto* const barricade = collider->Owner().Get<Trap_Barricade>();
        if (barricade && std::ranges::find(barricades, Ref<Trap_Barricade>(barricade)) == barricades.end())
            barricades.emplace_back(barricade);
    }
    for (const Ref<Trap_Barricade>& barricade : barricades) {
        if (barricade)
            barricade->Damage(ExplosionBarricadeDamage);
    }
}

void MineCart::DestroyWithParticle(Vector2 direction) {
    if (_isDead)
        return;
    // Set before the effects and SafeDestroy, so that a second fatal hit in the same frame does
    // not repeat them and OnTriggerBegin turns units away from now on.
    _isDead = true;
    const Vector2 position = Position();
    GameConstants::PlaySFXPool("woodsmash", position);
    EffectManager::SpawnWoodchips(position, BreakChips);
    EffectManager::SpawnMinecartFragments(position, BreakFragments, direction);
    EffectManager::SpawnImpact(position, BreakImpactScale);
    EffectManager::SpawnImpactDust(position, BreakSparkForce, direction, BreakSparks);
    SafeDestroy();
}

} // namespace kestrune
