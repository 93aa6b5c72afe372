/*
 * Fires a single dart per attack action and changes barrels after each shot. The dart is
 * instantiated here directly, started along a direction drawn at random around the facing, and
 * then given its damage and tier.
 */
#include "combat/traps/Trap_Dart.h"

#include "battle/effects/EffectManager.h"
#include "combat/projectiles/Projectile.h"
#include "core/utility/Utility.h"
#include "engine/math/Random.h"
#include "map/PrefabManager.h"

namespace kestrune {
namespace {

constexpr float BarrelOffset = 0.02f;
constexpr float MuzzleY = -0.12f;
constexpr float Spread = 0.1f;
constexpr float MuzzleForce = 2.5f;
// Its darts knock back.
constexpr int HeavyTier = 3;

} // namespace

void Trap_Dart::Load() {
    PlayAnimation("Load");
}

void Trap_Dart::OnSkillAction(Animator& /*animator*/, const AnimationClip& /*clip*/, int /*frame*/) {
    const float x = alternatingFireBoolean ? -BarrelOffset : BarrelOffset;
    // Flips even when no dart could be made. The first shot leaves at +0.02, the second at -0.02.
    alternatingFireBoolean = !alternatingFireBoolean;
    FireProjectileWithRandomizedAngle({x, MuzzleY}, ProjectileType::Dart, Spread);
}

Projectile* Trap_Dart::FireProjectileWithRandomizedAngle(Vector2 offset, ProjectileType type,
                                                         float angleRange) {
    const Vector2 start = Owner().WorldPosition() + TurnOffset(offset);
    auto* const projectile =
        Utility::Instantiate<Projectile>(PrefabManager::GetProjectilePrefab(type), nullptr);
    if (!projectile)
        return nullptr;
    const float angle = Random::Range(-angleRange, angleRange);
    // A spread of 0.1 radians turns the dart by at most about 5.7 degrees to either side.
    projectile->Init(start, TurnVector(FacingVector(), angle), _parentCollider.Get(), _damageSourceIndex);
    projectile->SetDamage(_damage);
    // Tiers other than 3 are passed as 0, so a tier 4 trap fires ordinary darts.
    projectile->SetTier(_tier == HeavyTier ? HeavyTier : 0);
    const int sparks = Random::Range(1, 4);
    EffectManager::SpawnMuzzleParticle(start, MuzzleForce, _angle, sparks);
    return projectile;
}

} // namespace kestrune
