#include "combat/traps/Trap_Spin.h"

#include "battle/effects/EffectManager.h"
#include "combat/projectiles/Projectile.h"
#include "combat/units/Unit.h"
#include "core/GameConstants.h"
#include "core/utility/Utility.h"
#include "engine/animation/Animator.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "map/PrefabManager.h"

#include <algorithm>
#include <cmath>

namespace kestrune {
namespace {

// Whoever stands this close to the pillar's centre is thrown by the pop-up and touched by the spin.
constexpr float ContactRadius = 0.13f;
constexpr float PopupForceMinimum = 50.0f;
constexpr float PopupForceMaximum = 65.0f;
constexpr float PopupLift = 4.0f;
constexpr float ContactForceMinimum = 40.0f;
constexpr float ContactForceMaximum = 50.0f;
constexpr float ContactLift = 3.0f;
// Flyers and units thrown in the air pass over the spinning pillar.
constexpr float HighestTouchedUnit = 0.4f;
// Each cut brakes the pillar by this much, so a crowd keeps it slow.
constexpr float CutBraking = 1000.0f;
// Near its top speed the pillar checks its contacts twice as often.
constexpr float FastContactMargin = 400.0f;

// The rise and the sink, in steps of the pillar's scale.
constexpr int GrowSteps = 10;
constexpr float GrowStepTime = 0.02f;
constexpr int SinkSteps = 10;
constexpr float SinkStepTime = 0.05f;
// The sink's fifth step, 0.2 s in, stops the spin and closes the hatch.
constexpr int SinkCloseStep = 5;

constexpr int BleedingTier = 3;
constexpr int DartTier = 4;
constexpr float BleedingTime = 3.6f;
constexpr float BleedingTick = 0.5f;
constexpr float BleedingDamage = 0.5f;
constexpr float TierThreeExtraAcceleration = 1000.0f;
constexpr float TierThreeCuttingSpeed = 300.0f;

// The dart cross turns at this share of the pillar's rotation.
constexpr float DartCrossTurnShare = 0.66f;
constexpr int DartsInCross = 4;
constexpr float DartCrossStep = 1.57f;
constexpr float DartDamage = 2.0f;
// Darts of that tier knock back.
constexpr int DartProjectileTier = 3;
constexpr float DartMuzzleForce = 2.5f;
constexpr float RadiansToDegreesApprox = 57.29578f;
constexpr float FullTurn = 360.0f;

// From the trap to the unit, of length 1, or zero when they stand on one point.
Vector2 AwayFrom(Vector2 centre, const Unit& unit) {
    return (unit.Owner().WorldPosition() - centre).Normalized();
}

void SetSpriteScale(const Ref<Object>& object, float scale) {
    if (Object* const owner = object.Get()) {
        if (Sprite* const sprite = owner->Get<Sprite>())
            sprite->SetScale(scale);
    }
}

void SetSpritePicture(const Ref<Object>& object, std::string_view name) {
    if (Object* const owner = object.Get()) {
        if (Sprite* const sprite = owner->Get<Sprite>())
            sprite->SetPicture(name);
    }
}

} // namespace

void Trap_Spin::Describe(Fields& fields) {
    Trap::Describe(fields);
    fields.Add("_pillar", _pillar);
    fields.Add("_blade", _blade);
    fields.Add("_pillarTransform", _pillarTransform);
    fields.Add("_spinDuration", _spinDuration);
    fields.Add("_spinDamagingSpeed", _spinDamagingSpeed);
    fields.Add("_spinMaxSpeed", _spinMaxSpeed);
    fields.Add("_spinAcceleration", _spinAcceleration);
    fields.Add("_targetSearchCooldown", _targetSearchCooldown);
    fields.Add("_dartFireCooldown", _dartFireCooldown);
}

void Trap_Spin::OnInstallAction() {
    if (_animator)
        _animator->eventFrameReached.Subscribe(*this, &Trap_Spin::OnOpenAction);
    _isDamaging = false;
    _isSpinning = false;
    _isOperating = false;
}

void Trap_Spin::OnOpenAction(Animator& /*animator*/, const AnimationClip& /*clip*/, int /*frame*/) {
    StartRoutine("Coroutine_Popup", Coroutine_Popup());
}

void Trap_Spin::Update() {
    Trap::Update();
    if (!_isSpinning)
        return;
    const float delta = Time::Delta();
    _spinSpeed = std::clamp(_spinSpeed + _spinAcceleration * delta, 0.0f, _spinMaxSpeed);
    _targetSearchCooldownTimer += delta;
    if (_tier == DartTier) {
        _dartFireCooldownTimer += delta;
        if (_dartFireCooldownTimer > _dartFireCooldown) {
            FireDartsWithAngle(PillarRotation() * Pi / 180.0f * DartCrossTurnShare);
            _dartFireCooldownTimer = 0.0f;
        }
    }
    if (_targetSearchCooldownTimer > _targetSearchCooldown) {
        CheckContacts();
        _targetSearchCooldownTimer = 0.0f;
    } else if (_spinSpeed + FastContactMargin > _spinMaxSpeed) {
        _targetSearchCooldownTimer += delta;
    }
    if (Object* const pillar = _pillarTransform.Get())
        pillar->SetLocalRotation(pillar->LocalRotation() + _spinSpeed * delta);
}

float Trap_Spin::PillarRotation() const {
    const Object* const pillar = _pillarTransform.Get();
    if (!pillar)
        return 0.0f;
    // The pillar's turns add up without end; its rotation is where it points now.
    const float rotation = std::fmod(pillar->LocalRotation(), FullTurn);
    return rotation < 0.0f ? rotation + FullTurn : rotation;
}

void Trap_Spin::CheckContacts() {
    const Vector2 centre = Owner().WorldPosition();
    for (const Collider* const collider :
         Physics::OverlapCircle(centre, ContactRadius, GameConstants::UnitLayer)) {
        Unit* const unit = collider->Owner().GetInParents<Unit>();
        if (!unit || unit->Height() > HighestTouchedUnit)
            continue;
        unit->Knockback(AwayFrom(centre, *unit), Random::Range(ContactForceMinimum, ContactForceMaximum),
                        ContactLift);
        if (_spinSpeed <= _spinDamagingSpeed)
            continue;
        unit->Damage(_damage, AttackType::Physical, DamageType::Tick, _damageSourceIndex);
        if (_tier == BleedingTier) {
            unit->AddBuff(Buff(*unit, BuffType::Bleeding, BleedingTime, 0)
                              .SetDamageOverTime(BleedingTick, BleedingDamage, -1));
        }
        EffectManager::SpawnBlood(unit->Position(), 0.0f, 360.0f);
        // It may fall below 0; the next spin-up lifts it back.
        _spinSpeed -= CutBraking;
    }
}

void Trap_Spin::FireDartsWithAngle(float angle) {
    GameConstants::PlaySFX("Dart");
    const Vector2 start = Owner().WorldPosition();
    for (int dart = 0; dart < DartsInCross; ++dart) {
        auto* const projectile = Utility::Instantiate<Projectile>(
            PrefabManager::GetProjectilePrefab(ProjectileType::Dart), nullptr);
        if (projectile) {
            // The diagonal (1, 1) turned by the angle; the projectile makes it of length 1.
            const Vector2 direction{std::cos(angle) - std::sin(angle), std::sin(angle) + std::cos(angle)};
            projectile->Init(start, direction, _parentCollider.Get(), _damageSourceIndex);
            projectile->SetDamage(DartDamage);
            projectile->SetTier(DartProjectileTier);
        }
        const int sparks = Random::Range(1, 3);
        EffectManager::SpawnMuzzleParticle(start, DartMuzzleForce, angle * RadiansToDegreesApprox, sparks);
        angle += DartCrossStep;
    }
}

void Trap_Spin::SetPillarScale(float scale) {
    SetSpriteScale(_pillar, scale);
    SetSpriteScale(_blade, scale);
}

Routine Trap_Spin::Coroutine_Popup() {
    _isOperating = true;
    if (_pillar)
        _pillar->SetActive(true);
    const Vector2 centre = Owner().WorldPosition();
    for (const Collider* const collider :
         Physics::OverlapCircle(centre, ContactRadius, GameConstants::UnitLayer)) {
        if (Unit* const unit = collider->Owner().GetInParents<Unit>()) {
            const float force = Random::Range(PopupForceMinimum, PopupForceMaximum);
            unit->Knockback(AwayFrom(centre, *unit), force, PopupLift);
        }
    }

    // Rise: 0, 0.1 ... 1.
    for (int step = 0; step <= GrowSteps; ++step) {
        SetPillarScale(static_cast<float>(step) / static_cast<float>(GrowSteps));
        co_await Wait(GrowStepTime);
    }

    // Spin; a stun cuts the time short.
    _isSpinning = true;
    _waitTimer = _spinDuration;
    while (_waitTimer > 0.0f) {
        _waitTimer -= Time::Delta();
        co_await NextFrame();
    }

    // Sink: 1, 0.9 ... 0.1. The spin stops part of the way down, as the hatch closes over the pillar.
    for (int step = 0; step < SinkSteps; ++step) {
        SetPillarScale(1.0f - static_cast<float>(step) / static_cast<float>(SinkSteps));
        if (step + 1 == SinkCloseStep && _isSpinning) {
            _isSpinning = false;
            _spinSpeed = 0.0f;
            PlayAnimation("Close");
        }
        co_await Wait(SinkStepTime);
    }
    if (_pillar)
        _pillar->SetActive(false);
    _isOperating = false;
}

void Trap_Spin::Stun(float time) {
    Trap::Stun(time);
    // A spinning pillar starts to sink in the next frame; one that is still rising spins its full time.
    _waitTimer = 0.0f;
}

void Trap_Spin::OnTierChanged(int currentTier, int /*oldTier*/) {
    if (currentTier == BleedingTier) {
        SetSpritePicture(_pillar, "spintrap_cylinder_tier4");
        SetSpritePicture(_blade, "spintrap_blade_tier4");
        _spinAcceleration += TierThreeExtraAcceleration;
        _spinDamagingSpeed = TierThreeCuttingSpeed;
    } else if (currentTier == DartTier) {
        SetSpritePicture(_pillar, "spintrap_cylinder_tier5");
        SetSpritePicture(_blade, "spintrap_blade_tier5");
    }
}

} // namespace kestrune
