/*
 * Fires harpoons aimed at individual targets, two at once at tier 3. Aiming gives a turn relative
 * to the trap's facing, which the firing step applies to get the flight direction. Each harpoon is
 * started with a reference to this trap, and the pulling methods keep the trap in its attack while
 * a rope holds.
 */
#include "combat/traps/Trap_Harpoon.h"

#include "battle/effects/EffectManager.h"
#include "combat/projectiles/Projectile_Harpoon.h"
#include "combat/units/Unit.h"
#include "core/GameConstants.h"
#include "core/utility/Utility.h"
#include "engine/animation/AnimationClip.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "map/PrefabManager.h"

#include <cmath>

namespace kestrune {
namespace {

constexpr float MuzzleY = -0.12f;
constexpr float TwinOffset = 0.05f;
// The turn of a harpoon that has no one to aim at.
constexpr float Wobble = 0.05f;
constexpr float MuzzleForce = 3.0f;
constexpr int TwinTier = 3;

} // namespace

void Trap_Harpoon::Describe(Fields& fields) {
    Trap::Describe(fields);
    fields.Add("_pullDamage", _pullDamage);
    fields.Add("_pullForcePerSecond", _pullForcePerSecond);
}

void Trap_Harpoon::Load() {
    PlayAnimation("Load");
}

float Trap_Harpoon::AimAt(const Unit& unit) const {
    const Vector2 position = Owner().WorldPosition();
    const Vector2 target = unit.Owner().WorldPosition();
    // `std::fmod` keeps the sign of its input, so -90 stays -90 and becomes 270 below.
    float rotation = std::fmod(Owner().LocalRotation(), 360.0f);
    if (rotation < 0.0f)
        rotation += 360.0f;
    // The turn from the facing, in radians. For an unturned trap, a target straight below gives
    // -90 + 90 = 0 degrees, a shot dead ahead; one to the right gives 0 + 90, a quarter turn.
    return std::atan2(target.y - position.y, target.x - position.x) + (90.0f - rotation) * DegreesToRadians;
}

void Trap_Harpoon::OnSkillAction(Animator& /*animator*/, const AnimationClip& clip, int /*frame*/) {
    // The loading clip raises this action too, and must not fire a harpoon.
    if (clip.name.find("Load") != std::string::npos) {
        GameConstants::PlaySFX("harpoon_reload");
        return;
    }
    // Looked up again at the moment of firing, since the targets may have moved or left since the
    // attack began.
    const std::vector<Unit*> targets = FindTargetUnits();
    if (_tier == TwinTier) {
        if (!targets.empty())
            FireProjectileWithAngle({TwinOffset, MuzzleY}, ProjectileType::Harpoon, AimAt(*targets[0]));
        // With a single target, only the harpoon at +0.05 is aimed; this one flies ahead, within
        // 0.05 radians of the facing.
        const float angle = targets.size() >= 2 ? AimAt(*targets[1]) : Random::Range(-Wobble, Wobble);
        FireProjectileWithAngle({-TwinOffset, MuzzleY}, ProjectileType::Harpoon, angle);
        return;
    }
    const float angle = targets.empty() ? Random::Range(-Wobble, Wobble) : AimAt(*targets[0]);
    FireProjectileWithAngle({0.0f, MuzzleY}, ProjectileType::Harpoon, angle);
}

void Trap_Harpoon::OnTierChanged(int currentTier, int /*oldTier*/) {
    if (currentTier == 1) {
        _pullDamage = 1.0f;
        _pullForcePerSecond = 200.0f;
    } else if (currentTier == 2) {
        _pullDamage = 2.0f;
        _pullForcePerSecond = 400.0f;
    }
}

Projectile_Harpoon* Trap_Harpoon::FireProjectileWithAngle(Vector2 offset, ProjectileType type, float angle) {
    const Vector2 start = Owner().WorldPosition() + TurnOffset(offset);
    const Vector2 direction = TurnVector(FacingVector(), angle);
    auto* const harpoon =
        Utility::Instantiate<Projectile_Harpoon>(PrefabManager::GetProjectilePrefab(type), nullptr);
    if (!harpoon)
        return nullptr;
    harpoon->Init(start, direction, _parentCollider.Get(), _damageSourceIndex, *this);
    harpoon->SetDamage(_damage);
    // The upper bound is exclusive, so 4 or 5 sparks.
    const int sparks = Random::Range(4, 6);
    EffectManager::SpawnMuzzleParticle(start, MuzzleForce, _angle, sparks);
    return harpoon;
}

void Trap_Harpoon::PlayPullingAnimation() {
    PlayAnimation("Pull");
    // The attack lasts while the rope holds, even when the harpoon struck after the attack clip had ended.
    _isUsingSkill = true;
}

void Trap_Harpoon::StopPullingAnimation() {
    PlayAnimation("Idle");
    // Ends the attack that `PlayPullingAnimation` held open.
    _isUsingSkill = false;
}

} // namespace kestrune
