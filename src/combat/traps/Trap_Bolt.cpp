/*
 * Fires a volley of parallel bolts on the attack clip's action frame, then settles the trap's
 * state as the clips end. The end of an attack frees the trap and, on a lucky draw, makes it ready
 * at once; otherwise the end of the loading clip does so. Each bolt goes through the overridden
 * factory, which gives it a muzzle flash of its own.
 */
#include "combat/traps/Trap_Bolt.h"

#include "battle/effects/EffectManager.h"
#include "combat/projectiles/Projectile.h"
#include "engine/animation/AnimationClip.h"
#include "engine/math/Random.h"

#include <array>

namespace kestrune {
namespace {

constexpr float MuzzleY = -0.12f;
constexpr float MuzzleForce = 2.5f;
constexpr int WideTier = 3;
constexpr std::array WideRow{-0.07f, 0.0f, 0.07f, -0.03f, 0.03f};
constexpr std::array Row{-0.06f, 0.0f, 0.06f};

} // namespace

void Trap_Bolt::Describe(Fields& fields) {
    Trap::Describe(fields);
    fields.Add("_instantRechargeChance", _instantRechargeChance);
}

void Trap_Bolt::Load() {
    PlayAnimation("Load");
}

void Trap_Bolt::OnSkillComplete(Animator& /*animator*/, const AnimationClip& clip) {
    const std::string_view name = clip.name;
    if (name.starts_with("Attack")) {
        _isUsingSkill = false;
        // A chance of 0 never wins, since no draw lies below 0; at 0.25 about one attack in four
        // skips the reload.
        if (_instantRechargeChance > Random::Range(0.0f, 1.0f)) {
            _cooldownTimer = 0.0f;
            _isLoaded = true;
            PlayAnimation("Idle");
        }
    } else if (name.starts_with("Load")) {
        _isLoaded = true;
        _isUsingSkill = false;
    }
}

void Trap_Bolt::OnSkillAction(Animator& /*animator*/, const AnimationClip& /*clip*/, int /*frame*/) {
    EffectManager::SpawnSpark(Position(), Color{1.0f, 1.0f, 1.0f, 1.0f});
    const auto fire = [this](float x) {
        if (Projectile* const bolt =
                CreateProjectile({x, MuzzleY}, ProjectileType::BoltSmall, _damageSourceIndex))
            bolt->SetDamage(_damage);
    };
    // Each bolt carries the full `_damage`, so a volley holds five times that at tier 3 and three
    // times at the other tiers.
    if (_tier == WideTier) {
        for (const float x : WideRow)
            fire(x);
    } else {
        for (const float x : Row)
            fire(x);
    }
}

Projectile* Trap_Bolt::CreateProjectile(Vector2 offset, ProjectileType type, int damageSource) {
    Projectile* const bolt = Trap::CreateProjectile(offset, type, damageSource);
    // The upper bound is exclusive for whole numbers: 1 to 3 sparks.
    const int sparks = Random::Range(1, 4);
    EffectManager::SpawnMuzzleParticle(Owner().WorldPosition() + TurnOffset(offset), MuzzleForce, _angle,
                                       sparks);
    return bolt;
}

} // namespace kestrune
