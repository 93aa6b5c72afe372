#include "map/objects/DestructibleObject.h"

#include "battle/GameManager.h"
#include "battle/effects/EffectManager.h"
#include "combat/units/Unit.h"
#include "core/GameConstants.h"
#include "core/services/AchievementManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/scene/Template.h"
#include "map/objects/ProtectionBlink.h"
#include "ui/hud/GameUIManager.h"
#include "ui/hud/alerts/NotificationManager.h"
#include "ui/hud/alerts/ObjectHPBar.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kestrune {
namespace {

constexpr float AlertTime = 3.0f;
constexpr float RepairProtection = 1.5f;
constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};
constexpr int BreakFragments = 6;
constexpr float BreakDustScale = 1.0f;

// The bar never looks quite empty while the door stands, nor overfull.
float BarValue(float hp, float maxHP) {
    return hp / maxHP * 0.81f + 0.1f;
}

// One slow puff that turns and shrinks away where the door stood.
EffectManager::Smoke BreakSmoke() {
    return {.startAngle = 0.0f,
            .endAngle = 360.0f,
            .speed = 1.0f,
            .drag = 0.5f,
            .startHeight = 0.01f,
            .velocityV = 0.0f,
            .gravity = 0.0f,
            .color = White,
            .lifeTime = 2.0f,
            .count = 1,
            .rotationSpeed = 120.0f,
            .targetScale = 0.0f,
            .scaleDuration = 1.0f,
            .scaleBeginDelay = 1.0f,
            .positionRandom = 0.1f,
            .vHRandom = 0.2f,
            .vVRandom = 0.0f,
            .lifeRandom = 0.2f};
}

// Doors stand at whole quarter turns; an odd one runs along a column.
bool IsTurnedAQuarter(float degrees) {
    const float quarterTurns = std::round(degrees / 90.0f);
    return static_cast<int>(std::fmod(std::fabs(quarterTurns), 2.0f)) == 1;
}

} // namespace

void DestructibleObject::Describe(Fields& fields) {
    VisualObject::Describe(fields);
    fields.Add("_animator", _animator);
    fields.Add("_bodies", _bodies);
    fields.Add("_HPBarPrefab", _HPBarPrefab);
    fields.Add("_verticalOffset", _verticalOffset);
    fields.Add("_horizontalOffset", _horizontalOffset);
    fields.Add("_wearSprite", _wearSprite);
    fields.Add("_wearPictures", _wearPictures);
    fields.Add("_remainsPrefab", _remainsPrefab);
    fields.Add("_maxHP", _maxHP);
}

void DestructibleObject::Start() {
    _HP = _maxHP;
    ShowWear();
    if (!_HPBarPrefab)
        return;
    Object& bar = _HPBarPrefab->Instantiate(&Owner());
    bar.SetLocalPosition({}, 0.0f);
    // The offsets are the template's, on the screen: the bar stays level and below the door whichever way
    // the door is turned.
    const Vector2 offset = IsTurnedAQuarter(Owner().WorldRotation()) ? _verticalOffset : _horizontalOffset;
    bar.SetWorldRotation(0.0f);
    bar.SetWorldPosition(Owner().WorldPosition() + offset);
    _HPBar = bar.Get<ObjectHPBar>();
}

void DestructibleObject::Update() {
    const GameUIManager* const hud = GameUIManager::Instance.Get();
    if (hud && hud->IsBottomPanelVisible())
        ShowHealthBar();
}

void DestructibleObject::Damage(float damage, AttackType /*type*/, DamageType /*damageType*/) {
    if (_isDead)
        return;
    const Vector2 position = Position();
    if (!_isProtected) {
        // The title's demonstration has neither alerts nor a battle to tell.
        if (NotificationManager* const alerts = NotificationManager::Instance.Get()) {
            // Before the battle has started the alert is refused, and the next hit asks again.
            if (_notificationIndex == -1)
                _notificationIndex =
                    alerts->AddNotification(position, NotificationType::DoorAttack, AlertTime);
            else
                alerts->ExtendNotification(_notificationIndex, AlertTime);
        }
        if (GameManager* const battle = GameManager::Instance.Get())
            battle->MarkDoorHit();
        SetHP(_HP - damage);
    }
    GameConstants::PlaySFXPool("doorhit", position);
    if (_animator)
        _animator->Play("Damaged");
}

void DestructibleObject::SetHP(float value) {
    if (_isDead)
        return;
    _HP = std::min(value, _maxHP);
    if (_HP <= 0.0f) {
        SpawnDebris();
        _isDead = true;
        StartRoutine(Coroutine_Dead());
    }
    ShowWear();
    if (ObjectHPBar* const bar = _HPBar.Get()) {
        bar->SetValue(BarValue(_HP, _maxHP));
        bar->Show();
    }
}

void DestructibleObject::Repair(bool setProtection) {
    AchievementManager::OnRepairDoor(_HP, _maxHP);
    SetHP(_maxHP);
    if (setProtection)
        Protect(RepairProtection);
}

void DestructibleObject::Protect(float time) {
    // A second protection runs beside the first, and the first to end clears it.
    StartRoutine("Coroutine_Protect", Coroutine_Protect(time));
}

void DestructibleObject::ShowHealthBar() {
    if (ObjectHPBar* const bar = _HPBar.Get())
        bar->Show();
}

Vector2 DestructibleObject::GetNearestHitPoint(const Unit& unit) const {
    Vector2 nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Ref<Body>& body : _bodies) {
        if (!body)
            continue;
        const Vector2 point = body->Position();
        if (const float distance = Distance(point, unit.Position()); distance < nearestDistance) {
            nearest = point;
            nearestDistance = distance;
        }
    }
    return nearest;
}

Routine DestructibleObject::Coroutine_Dead() {
    // One frame for the effects that follow the door to let go of it.
    co_await NextFrame();
    Owner().Destroy();
}

Routine DestructibleObject::Coroutine_Protect(float time) {
    _isProtected = true;
    auto blink = Coroutine_ProtectionBlink(_sprite, time);
    co_await std::move(blink);
    _isProtected = false;
}

void DestructibleObject::ShowWear() {
    Sprite* const wear = _wearSprite.Get();
    if (!wear || _wearPictures.empty())
        return;
    const float lost = 1.0f - std::max(_HP, 0.0f) / _maxHP;
    wear->SetEnabled(lost > 0.0f);
    if (lost <= 0.0f)
        return;
    // Evenly over the lost share: with three pictures, the second from a third lost on.
    const auto count = static_cast<float>(_wearPictures.size());
    const auto index = std::min(static_cast<size_t>(lost * count), _wearPictures.size() - 1);
    wear->SetPicture(_wearPictures[index]);
}

void DestructibleObject::SpawnDebris() const {
    const Vector2 position = Position();
    EffectManager::SpawnDoorFragments(position, BreakFragments);
    EffectManager::SpawnDust(position, BreakDustScale);
    EffectManager::SpawnSmoke(position, BreakSmoke());
    // They outlast the door, under the units that now walk through.
    if (_remainsPrefab) {
        Object& remains = _remainsPrefab->Instantiate();
        remains.SetWorldPosition(Owner().WorldPosition());
        remains.SetWorldRotation(Owner().WorldRotation());
    }
}

} // namespace kestrune
