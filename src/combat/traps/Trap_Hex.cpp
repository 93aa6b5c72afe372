#include "combat/traps/Trap_Hex.h"

#include "battle/effects/EffectManager.h"
#include "combat/units/Unit.h"
#include "combat/units/Unit_Critter.h"
#include "core/GameConstants.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "map/Field.h"

namespace kestrune {
namespace {

// An enemy above this many hit points loses them; one at or below it is turned.
constexpr float HexDamage = 100.0f;
constexpr int ExplodingCritterTier = 1;

// The arcs leave the trap's front edge: from its two corners and from two points near its middle.
constexpr Vector2 LightningAnchor1{0.11f, -0.11f};
constexpr Vector2 LightningAnchor2{-0.11f, -0.11f};
constexpr Vector2 LightningAnchor3{0.04f, -0.11f};
constexpr Vector2 LightningAnchor4{-0.04f, -0.11f};

// Five or six puffs with equal chance: the bound is drawn before each one.
constexpr int SmokeBoundMin = 5;
constexpr int SmokeBoundMax = 7;

} // namespace

void Trap_Hex::Describe(Fields& fields) {
    Trap::Describe(fields);
    fields.Add("_summonedUnitType", _summonedUnitType);
    fields.Add("_summonedUnitTier", _summonedUnitTier);
}

bool Trap_Hex::IsHexable(const Unit& unit) {
    const UnitType type = unit.Type();
    return type != UnitType::Critter && type != UnitType::Boss_Robot && type != UnitType::Boss_Knight;
}

bool Trap_Hex::IsUnitInSight() {
    for (const Collider* const collider : CollidersInRange(GameConstants::GetTargetFilter(_targetType))) {
        const Unit* const unit = collider->Owner().GetInParents<Unit>();
        if (unit && !unit->IsDead() && !unit->IsFalling() && unit->Side() == SideType::Enemy &&
            IsHexable(*unit))
            return true;
    }
    return false;
}

void Trap_Hex::OnSkillAction(Animator& /*animator*/, const AnimationClip& /*clip*/, int /*frame*/) {
    // One unit an attack, however many stand in range.
    for (Unit* const unit : FindTargetUnits()) {
        if (IsHexable(*unit) && unit->Side() != SideType::Player) {
            Transform(*unit);
            return;
        }
    }
}

void Trap_Hex::Transform(Unit& unit) {
    const Vector2 position = unit.Position();
    if (unit.HP() > HexDamage) {
        unit.Damage(HexDamage, AttackType::Physical, DamageType::Once, _damageSourceIndex);
    } else {
        unit.AddDamageSource(_damageSourceIndex);
        unit.Dead(UnitDeathReason::Hex);
        Field* const field = Field::Instance.Get();
        Unit* const summoned = field ? field->SpawnUnit(_summonedUnitType, position, 0) : nullptr;
        // Only a critter can be set to explode; a template of another kind is left as it is.
        if (_summonedUnitTier == ExplodingCritterTier) {
            if (auto* const critter = dynamic_cast<Unit_Critter*>(summoned))
                critter->SetToExplode();
        }
    }
    for (const Vector2 anchor : {_lightningPoint1, _lightningPoint2, _lightningPoint3, _lightningPoint4})
        EffectManager::CreateHexLightning(anchor, position);
    SpawnHexSmoke(position);
}

void Trap_Hex::SpawnHexSmoke(Vector2 position) {
    constexpr float FullTurn = 360.0f;
    constexpr float MinSpeed = 0.5f;
    constexpr float MaxSpeed = 1.0f;
    constexpr float MinDrag = 0.4f;
    constexpr float MaxDrag = 0.6f;
    constexpr float Spin = 200.0f;
    constexpr float MinShrink = 0.3f;
    constexpr float MaxShrink = 1.0f;
    constexpr float MaxShrinkDelay = 0.2f;
    for (int puff = 0; puff < Random::Range(SmokeBoundMin, SmokeBoundMax); ++puff) {
        EffectManager::Smoke smoke{
            .startAngle = 0.0f,
            .endAngle = FullTurn,
            .startHeight = 0.01f,
            .color = Color::White,
            .lifeTime = 2.0f,
            .count = 1,
            .targetScale = 0.0f,
            .positionRandom = 0.1f,
            .vHRandom = 0.2f,
            .vVRandom = 0.0f,
            .lifeRandom = 0.2f,
        };
        // One draw a statement, in the order the puff's values are named.
        smoke.speed = Random::Range(MinSpeed, MaxSpeed);
        smoke.drag = Random::Range(MinDrag, MaxDrag);
        smoke.rotationSpeed = Random::Range(-Spin, Spin);
        smoke.scaleDuration = Random::Range(MinShrink, MaxShrink);
        smoke.scaleBeginDelay = Random::Range(0.0f, MaxShrinkDelay);
        EffectManager::SpawnSmoke(position, smoke);
    }
}

void Trap_Hex::OnInstallAction() {
    Trap::OnInstallAction();
    const Vector2 position = Position();
    _lightningPoint1 = position + convertVectorWithTrapFacing(LightningAnchor1);
    _lightningPoint2 = position + convertVectorWithTrapFacing(LightningAnchor2);
    _lightningPoint3 = position + convertVectorWithTrapFacing(LightningAnchor3);
    _lightningPoint4 = position + convertVectorWithTrapFacing(LightningAnchor4);
}

void Trap_Hex::OnTierChanged(int currentTier, int /*oldTier*/) {
    if (currentTier == 2) {
        _summonedUnitType = UnitType::Critter;
        _summonedUnitTier = ExplodingCritterTier;
    } else if (currentTier == 3) {
        _summonedUnitType = UnitType::Demon;
        _summonedUnitTier = 0;
    }
}

} // namespace kestrune
