#include "map/objects/Beam.h"

#include "battle/effects/EffectManager.h"
#include "combat/units/Unit.h"
#include "core/GameConstants.h"
#include "engine/drawing/TiledSprite.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrune {
namespace {

constexpr float HalfPi = std::numbers::pi_v<float> / 2.0f;
// The beam's position lies this far from its start, on the far side of the target.
constexpr float Reach = 10.0f;
constexpr float LeastDistance = 0.00001f;

constexpr float GatherTime = 0.5f;
constexpr float WidenTime = 0.06f;
constexpr float ThinWidth = 2.0f;
constexpr float FullWidth = 16.0f;
constexpr float StrikeDelay = 0.1f;
constexpr float NarrowTime = 0.3f;

constexpr float SweepRadius = 0.35f;
constexpr float SweepLength = 15.0f;
constexpr uint32_t SweepLayers = GameConstants::UnitLayer | GameConstants::AirLayer;

// Layer i streams at (0.5 i + 1) times this many pixels a second.
constexpr float StreamSpeed = 200.0f;
constexpr float StrikeShake = 0.2f;
constexpr float StrikeFlashScale = 1.5f;

} // namespace

void Beam::Describe(Fields& fields) {
    VisualObject::Describe(fields);
    fields.Add("_beamSprites", _beamSprites);
}

void Beam::Init(Vector2 startPosition, Vector2 targetPosition) {
    EffectManager::SpawnPortalVortex(startPosition);
    const Vector2 toTarget = targetPosition - startPosition;
    const Vector2 direction = toTarget.Length() < LeastDistance ? Vector2{} : toTarget / toTarget.Length();
    SetPosition(startPosition + direction * Reach);

    _targetPosition = startPosition;
    _strikePosition = targetPosition;
    _beamOffsets.assign(_beamSprites.size(), 0.0f);
    SetWidth(_beamWidth);

    // The sprites run up their own y axis, from the beam's position back to the start.
    const Vector2 back = startPosition - targetPosition;
    Owner().SetLocalRotation(std::atan2(back.y, back.x) * RadiansToDegrees - 90.0f);
    StartRoutine("Coroutine_Kuwawa", Coroutine_Kuwawa());
}

void Beam::Update() {
    const float dt = Time::Delta();
    for (size_t i = 0; i < _beamSprites.size() && i < _beamOffsets.size(); ++i) {
        TiledSprite* const sprite = _beamSprites[i].Get();
        if (!sprite)
            continue;
        const float advance = (0.5f * static_cast<float>(i) + 1.0f) * StreamSpeed * dt;
        Object& layer = sprite->Owner();
        layer.SetLocalPosition(layer.LocalPosition() - Vector2{0.0f, advance / PixelsPerUnit});
        _beamOffsets[i] += advance;
        sprite->SetSize({_beamWidth, _beamOffsets[i] + BaseLength});
    }
}

void Beam::SetWidth(float width) {
    _beamWidth = width;
    for (size_t i = 0; i < _beamSprites.size(); ++i) {
        if (TiledSprite* const sprite = _beamSprites[i].Get())
            sprite->SetSize({_beamWidth, _beamOffsets[i] + BaseLength});
    }
}

Routine Beam::Coroutine_Kuwawa() {
    co_await Wait(GatherTime);

    // Heard where it lands, not at its far-off start, which may lie beyond the view.
    GameConstants::PlaySFX("beam_strike", _strikePosition);
    for (float t = 0.0f;; t += Time::Delta()) {
        SetWidth(ThinWidth + (FullWidth - ThinWidth) * std::sin(std::min(t / WidenTime, 1.0f) * HalfPi));
        if (t >= WidenTime)
            break;
        co_await NextFrame();
    }
    co_await Wait(StrikeDelay);

    // Those on the line now are struck a moment later, if they are still there to be struck.
    const Vector2 toTarget = _targetPosition - Position();
    const Vector2 direction = toTarget.Length() < LeastDistance ? Vector2{} : toTarget / toTarget.Length();
    std::vector<Ref<Unit>> struck;
    for (const CastHit& hit :
         Physics::CastCircleAll(Position(), SweepRadius, direction, SweepLength, SweepLayers)) {
        Unit* const unit = hit.collider->Owner().GetInParents<Unit>();
        // A unit with several colliders is struck once.
        if (unit && std::ranges::none_of(struck, [unit](const Ref<Unit>& seen) { return seen == unit; }))
            struck.emplace_back(unit);
    }
    co_await Wait(StrikeDelay);
    EffectManager::ShakeCamera(StrikeShake);
    EffectManager::SpawnImpact(_strikePosition, StrikeFlashScale);
    EffectManager::SpawnDust(_strikePosition, StrikeFlashScale);
    for (const Ref<Unit>& unit : struck) {
        if (unit)
            unit->Damage(Damage, AttackType::Physical, DamageType::Once,
                         GameConstants::DamageSourceIndex_None);
    }

    for (float t = 0.0f;; t += Time::Delta()) {
        SetWidth(FullWidth * (1.0f - std::sin(std::min(t / NarrowTime, 1.0f) * HalfPi)));
        if (t >= NarrowTime)
            break;
        co_await NextFrame();
    }
    Owner().Destroy();
}

} // namespace kestrune
