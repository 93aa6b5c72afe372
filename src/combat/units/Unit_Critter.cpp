#include "combat/units/Unit_Critter.h"

#include "battle/effects/EffectManager.h"
#include "combat/units/UnitBlast.h"
#include "combat/units/UnitWalls.h"
#include "core/GameConstants.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kestrune {
namespace {

constexpr float MinRestTime = 0.75f;
constexpr float MaxRestTime = 1.25f;
constexpr float MinHopTime = 0.3f;
constexpr float MaxHopTime = 0.35f;
constexpr float MinHopDistance = 0.36f;
constexpr float MaxHopDistance = 0.48f;
// Each hop turns by more than this from the last.
constexpr float HopTurn = Pi / 2.0f;
// A small animal darts where a man would turn.
constexpr float SteeringBoost = 2.0f;
constexpr float NegligibleSquared = 1e-10f;

// It explodes at the start of hop 3 or 4.
constexpr int MinExplosionHop = 3;
constexpr int MaxExplosionHop = 5;
const Vector3 ExplosiveTint{0.5f, 0.0f, 0.0f};
constexpr int ExplosionSortingOrder = 12;
constexpr float BlastRadius = 0.36f;
constexpr float BlastDamage = 2.0f;

} // namespace

void Unit_Critter::Start() {
    Unit::Start();
    _hasStarted = true;
    _timer = Random::Range(MinRestTime, MaxRestTime);
    SetState(UnitState::Idle);
    _steeringFactor *= SteeringBoost;
    _maxSteeringForce *= SteeringBoost;
    // One slain before its first frame is never counted.
    if (!IsDead()) {
        ++CritterCount;
        _isCounted = true;
    }
    // A critter told to explode before its first frame keeps its tint, which the first frame would reset.
    if (_jumpCountUntilExplosion > 0)
        ApplyExplosiveTint();
}

void Unit_Critter::Update_Idle() {
    _timer -= Time::Delta();
    if (_timer > 0.0f)
        return;
    _timer = Random::Range(MinHopTime, MaxHopTime);
    SetWanderDirection(CalcNewDirection(HopTurn));
    SetState(UnitState::Move);
    if (_jumpCountUntilExplosion > 0) {
        ++_jumpCount;
        if (_jumpCount >= _jumpCountUntilExplosion)
            Dead(UnitDeathReason::Damage);
    }
}

void Unit_Critter::Update_Move(Tile& /*currentTile*/) {
    _timer -= Time::Delta();
    if (_timer < 0.0f) {
        SetState(UnitState::Idle);
        _timer = Random::Range(MinRestTime, MaxRestTime);
        return;
    }
    MoveTo((_targetPoint - Position()).Normalized());
}

void Unit_Critter::OnContactBegin(Collider& other) {
    // A hop into a wall ends there.
    if (_state == UnitState::Move && IsWall(other.Owner()))
        _timer = 0.0f;
}

Vector2 Unit_Critter::CalcNewDirection(float minDifferenceRadian) {
    const float limit = std::cos(minDifferenceRadian);
    while (true) {
        const float angle = Random::Range(-Pi, Pi);
        const Vector2 direction{std::cos(angle), std::sin(angle)};
        if (_lastJumpDirection.SquaredLength() < NegligibleSquared ||
            Dot(_lastJumpDirection, direction) <= limit) {
            _lastJumpDirection = direction;
            return direction;
        }
    }
}

void Unit_Critter::SetWanderDirection(Vector2 direction) {
    const float distance = Random::Range(MinHopDistance, MaxHopDistance);
    _targetPoint = Position() + direction * distance;
}

void Unit_Critter::SetToExplode() {
    _jumpCountUntilExplosion = Random::Range(MinExplosionHop, MaxExplosionHop);
    if (_hasStarted)
        ApplyExplosiveTint();
}

void Unit_Critter::ApplyExplosiveTint() {
    _baseColor = ExplosiveTint;
    RecalcStat();
}

void Unit_Critter::OnDead(UnitDeathReason reason) {
    if (_isCounted)
        --CritterCount;
    if (reason == UnitDeathReason::Damage && _jumpCountUntilExplosion > 0)
        Explode();
}

void Unit_Critter::Explode() {
    const Vector2 center = Position();
    EffectManager::SpawnExplosion(center, ExplosionSortingOrder);
    // Every unit in the circle is hit, the critter's own body and those that the blast has killed meanwhile
    // among them.
    const std::vector<Ref<Unit>> victims =
        UnitBlast::Victims(*this, center, BlastRadius, UnitBlast::Spared::Nobody);
    for (const Ref<Unit>& victim : victims) {
        if (victim)
            victim->Damage(BlastDamage, AttackType::Physical, DamageType::Once,
                           GameConstants::DamageSourceIndex_None);
    }
}

} // namespace kestrune
