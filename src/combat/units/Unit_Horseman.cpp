/*
 * Gives a unit a second life: at tier 0 it takes the common route movement, and the blow that
 * would kill it makes it a tier 1 horse instead. From then on a routine and the movement step work
 * together through two shared fields, the target point and the time left for it. The routine picks
 * a new point once the time is up, the movement steers to that point and zeroes the time on
 * arrival, and contact with a wall replaces both.
 */
#include "combat/units/Unit_Horseman.h"

#include "battle/effects/EffectManager.h"
#include "combat/units/UnitWalls.h"
#include "core/GameConstants.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"

#include <cmath>
#include <string>

namespace kestrune {
namespace {

constexpr UnitRider::TrampleRule Trample{.radius = 0.07f,
                                         .blackListTime = 1.0f,
                                         .damage = 2.0f,
                                         .selfDamage = 2.0f,
                                         .minHorizontalForce = 100.0f,
                                         .maxHorizontalForce = 180.0f,
                                         .minVerticalForce = 2.0f,
                                         .maxVerticalForce = 3.0f};
constexpr UnitRider::DustRule Dust{.puffs = 1, .spread = 0.02f};

// Each horse steers a little keener than the next.
constexpr float MinSteeringFactor = 1.0f;
constexpr float MaxSteeringFactor = 1.5f;
constexpr float GallopVolume = 0.7f;
constexpr float GallopPitch = 1.0f;

constexpr float HorseHP = 20.0f;
constexpr float HorseSpeedFactor = 1.5f;
// There is one whine; the range keeps room for more.
constexpr int FirstWhine = 1;
constexpr int WhineCount = 1;

// Closer than this to its target point, the horse picks a new way at once.
constexpr float TargetReach = 0.06f;
constexpr float WanderTurn = Pi / 4.0f;
constexpr float WallTurn = Pi / 2.0f;
constexpr float WallHitDelay = 0.1f;
// One and a half to two tiles, at 0.24 a tile.
constexpr float MinWanderDistance = 0.36f;
constexpr float MaxWanderDistance = 0.48f;
// A limit for a horse that cannot get to its point; arrival ends the time earlier.
constexpr float MinDirectionTime = 3.0f;
constexpr float MaxDirectionTime = 4.0f;
constexpr float NegligibleSpeed = 0.00001f;
constexpr float NegligibleSquared = 1e-10f;

} // namespace

Unit_Horseman::Unit_Horseman() : UnitRider(Trample, Dust) {}

void Unit_Horseman::Start() {
    Unit::Start();
    const float r = Random::Range(MinSteeringFactor, MaxSteeringFactor);
    // One draw scales both, so the ratio between them stays as it was.
    _steeringFactor *= r;
    _maxSteeringForce *= r;
    StartGallop(GallopVolume, GallopPitch);
}

void Unit_Horseman::OnDamaged(float currentHP, float /*previousHP*/) {
    // Only a killing blow at tier 0 goes on; the horse's own death at tier 1 leaves here.
    if (currentHP > 0.0f || _tier != 0)
        return;
    const Vector2 position = Position();
    const int whine = Random::Range(FirstWhine, FirstWhine + WhineCount);
    // The horse's cry is heard wherever the camera is; the rider's fall only near it.
    GameConstants::PlaySFX("horse_whine" + std::to_string(whine));
    GameConstants::PlaySFXPool("fall", position);
    EffectManager::SpawnDeadHorseman(position);
    EffectManager::SpawnBloodExplosion(position);

    // The rider is gone and the horse runs on.
    _maxHP = HorseHP;
    _tier = 1;
    // Life and its maximum are both set before the gauge is drawn, or it would show the rider's.
    _HP = HorseHP;
    if (_HPBar)
        UpdateGauge();
    _moveSpeed *= HorseSpeedFactor;
    RecalcStat();
    // Setting the same state again starts its clip from the tier 1 set, so the tier has to change
    // first.
    SetState(_state);
    // The time left is still zero here, so the routine's first pass picks a point.
    StartRoutine(Coroutine_Wander());
}

void Unit_Horseman::Update_Move(Tile& currentTile) {
    if (_tier == 0) {
        Unit::Update_Move(currentTile);
    } else {
        const Vector2 toTarget = _targetPoint - Position();
        if (toTarget.Length() < TargetReach)
            _directionChangeTime = 0.0f;
        MoveTo(toTarget.Normalized());
        CheckUnitHit();
    }
    UpdateDustTrail();
}

Routine Unit_Horseman::Coroutine_Wander() {
    while (!IsDead()) {
        _wallHitDelay -= Time::Delta();
        if (_directionChangeTime > 0.0f)
            _directionChangeTime -= Time::Delta();
        else
            SetWanderDirection(CalcNewDirection(WanderTurn));
        co_await NextFrame();
    }
}

void Unit_Horseman::OnContactBegin(Collider& other) {
    SmashDoor(other);
    if (_tier == 1 && _wallHitDelay <= 0.0f && !IsDead() && IsWall(other.Owner())) {
        // Drawn before the velocity is cleared below, because the turn is measured from it.
        SetWanderDirection(CalcNewDirection(WallTurn));
        // Further wall contacts are ignored for this long, so two walls met together in a corner
        // turn the horse once.
        _wallHitDelay = WallHitDelay;
        _lastVelocity = {};
    }
}

Vector2 Unit_Horseman::CalcNewDirection(float minDifferenceRadian) const {
    const Vector2 last = _lastVelocity.Length() > NegligibleSpeed ? _lastVelocity.Normalized() : Vector2{};
    // The dot product of two unit vectors is the cosine of the angle between them, so a value at
    // or below the limit means a wide enough turn. For Pi / 4 the limit is about 0.71 and three
    // quarters of the circle pass; for Pi / 2 it is 0 and half passes.
    const float limit = std::cos(minDifferenceRadian);
    while (true) {
        const float angle = Random::Range(0.0f, 2.0f * Pi);
        const Vector2 direction{std::cos(angle), std::sin(angle)};
        // A horse without a last direction takes the first draw; otherwise draws repeat until one
        // fits.
        if (last.SquaredLength() < NegligibleSquared || Dot(last, direction) <= limit)
            return direction;
    }
}

void Unit_Horseman::SetWanderDirection(Vector2 direction) {
    const float distance = Random::Range(MinWanderDistance, MaxWanderDistance);
    _targetPoint = Position() + direction * distance;
    _directionChangeTime = Random::Range(MinDirectionTime, MaxDirectionTime);
}

} // namespace kestrune
