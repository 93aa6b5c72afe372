/*
 * Points to map events outside the view with blinking icons on the border of a rectangle around
 * the camera's centre. Each notification has an info record and an icon, held in two maps under
 * one index. UpdateNotifications hides or places the icons and raises text warnings through the
 * HUD, while each icon runs its own blink in Update. Wake must come before AddNotification, which
 * needs the loaded template.
 */
#include "ui/hud/alerts/NotificationManager.h"

#include "battle/GameManager.h"
#include "core/GameConstants.h"
#include "engine/drawing/Sprite.h"
#include "engine/math/Math.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "ui/hud/GameUIManager.h"

#include <cmath>

namespace kestrune {
namespace {

constexpr std::string_view IconTemplate = "Prefab/UI/NotificationIcon";

// Half the part of the screen, around the camera's centre, inside which an event counts as seen; the icons
// stand on its border.
constexpr float ViewHalfWidth = 0.85f;
constexpr float ViewHalfHeight = 0.75f;

constexpr Color WarningColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

constexpr std::string_view DwarfSprite = "notification_yellow";
constexpr float ShowFadeTime = 0.3f;
// The blink: out over the one, back in over the other.
constexpr float BlinkOutTime = 0.5f;
constexpr float BlinkInTime = 0.1f;

} // namespace

void NotificationManager::Describe(Fields& fields) {
    fields.Add("_messageCooldown", _messageCooldown);
}

void NotificationManager::Wake() {
    Instance = this;
    _transform = &Owner();
    _notificationPrefab = &Template::Load(IconTemplate);
}

// Answers -1 and makes nothing before the battle has started or in cinematic mode.
int NotificationManager::AddNotification(Vector2 position, NotificationType type, float duration) {
    const GameManager* const battle = GameManager::Instance.Get();
    if (!battle || !battle->IsGameStarted() || GameConstants::IsCinematicMode)
        return -1;

    NotificationInfo info(position, type, battle->PlayingTime(), duration);
    const int index = info.Index;
    NotificationIcon* const icon = _notificationPrefab->Instantiate(_transform.Get()).Get<NotificationIcon>();
    icon->Init(type);
    // Must precede the emplace, which copies the record: a copy without its icon would be skipped
    // by UpdateNotifications.
    info.LinkedIcon = icon;
    _notifications.emplace(index, info);
    _notificationIcons.emplace(index, icon);
    return index;
}

// Restarts the clock as well as the duration: a notification made at 10 for 5 seconds and extended
// at 13 by 5 lasts until 18.
void NotificationManager::ExtendNotification(int index, float duration) {
    const auto found = _notifications.find(index);
    if (found == _notifications.end())
        return;
    if (const GameManager* const battle = GameManager::Instance.Get())
        found->second.Time = battle->PlayingTime();
    found->second.Duration = duration;
}

// Clears both maps; the icon may be gone already, so it is checked before it is destroyed.
void NotificationManager::RemoveNotification(int index) {
    if (const auto found = _notificationIcons.find(index); found != _notificationIcons.end()) {
        if (NotificationIcon* const icon = found->second.Get())
            icon->Owner().Destroy();
        _notificationIcons.erase(found);
    }
    _notifications.erase(index);
}

void NotificationManager::UpdateNotifications(float playingTime, Vector2 cameraCenter) {
    for (auto& [index, info] : _notifications) {
        NotificationIcon* const icon = info.LinkedIcon.Get();
        if (!icon)
            continue;
        // An expired notification is hidden but kept, so ExtendNotification can bring it back
        // until RemoveNotification drops it.
        if (info.Duration < playingTime - info.Time) {
            icon->Hide();
            continue;
        }
        const Vector2 offset = info.Position - cameraCenter;
        if (-ViewHalfWidth < offset.x && offset.x < ViewHalfWidth && -ViewHalfHeight < offset.y &&
            offset.y < ViewHalfHeight) {
            icon->Hide();
            continue;
        }

        // One cooldown serves all notifications, so a warning for one holds back those of the
        // others.
        if (_messageCooldownTimer <= 0.0f) {
            ShowWarning(info.Type);
            _messageCooldownTimer = _messageCooldown;
        } else {
            _messageCooldownTimer -= Time::UnscaledDelta();
        }
        // An offset of (2.0, 0.3) becomes (0.85, 0.3), on the right border at the event's own
        // height.
        icon->SetPosition({Clamp(offset.x, -ViewHalfWidth, ViewHalfWidth),
                           Clamp(offset.y, -ViewHalfHeight, ViewHalfHeight)});
        icon->Show();
    }
}

// Types other than these two raise no text; their icon is the whole alert.
void NotificationManager::ShowWarning(NotificationType type) {
    GameUIManager* const hud = GameUIManager::Instance.Get();
    if (!hud)
        return;
    if (type == NotificationType::Dwarf)
        hud->ShowMessage("@UI_DwarfAttack", WarningColor, GameUIManager::MessageType::Warning);
    else if (type == NotificationType::DoorAttack)
        hud->ShowMessage("@UI_UnderAttack", WarningColor, GameUIManager::MessageType::Warning);
}

void NotificationIcon::Describe(Fields& fields) {
    fields.Add("_backSprite", _backSprite);
}

void NotificationIcon::Wake() {
    _transform = &Owner();
}

// The sprite starts transparent so that the first fade has nothing to hide. Types other than Dwarf
// keep the template's picture.
void NotificationIcon::Init(NotificationType type) {
    // Before the icon is first shown, and so before it wakes.
    _transform = &Owner();
    _backSprite->SetColor(Color::White.WithAlpha(0.0f));
    if (type == NotificationType::Dwarf)
        _backSprite->SetPicture(DwarfSprite);
}

// Moves the whole icon but turns the sprite's object. A position straight to the right gives an
// angle of 0 + 90 = 90 degrees.
void NotificationIcon::SetPosition(Vector2 position) {
    _transform->SetLocalPosition(position);
    // The pointer is drawn pointing down, so it turns a quarter further to point from the centre outwards.
    _backSprite->Owner().SetLocalRotation(std::atan2(position.y, position.x) * RadiansToDegrees + 90.0f);
}

// Called every frame while the event is out of view; the early return keeps the blink from
// starting over each time.
void NotificationIcon::Show() {
    if (_transform->IsActiveSelf())
        return;
    _transform->SetActive(true);
    fadeIn(ShowFadeTime);
}

void NotificationIcon::Hide() {
    if (_transform->IsActiveSelf())
        _transform->SetActive(false);
}

void NotificationIcon::fadeIn(float duration) {
    _backSprite->SetAlpha(0.0f);
    _fadeTimer = 0.0f;
    _fadeDuration = duration;
    // Alpha gained per second: a fade of 0.1 seconds steps by 10.
    _fadeStep = 1.0f / duration;
}

void NotificationIcon::fadeOut(float duration) {
    _fadeTimer = 0.0f;
    _fadeDuration = duration;
    _fadeStep = -_backSprite->Alpha() / duration;
}

// Runs one fade after another for as long as the icon is active. Once a fade's time is up, the
// sign of its step tells which one ended: a rising one is followed by the slow fade out, any other
// by the quick fade in.
void NotificationIcon::Update() {
    if (_fadeTimer <= _fadeDuration) {
        // Scaled, so that the blink stops while the battle is paused.
        const float delta = Time::Delta();
        _fadeTimer += delta;
        _backSprite->SetColor(Color::White.WithAlpha(_backSprite->Alpha() + _fadeStep * delta));
    } else if (_fadeStep <= 0.0f) {
        fadeIn(BlinkInTime);
    } else {
        _fadeTimer = 0.0f;
        _fadeDuration = BlinkOutTime;
        _fadeStep = -_backSprite->Alpha() / BlinkOutTime;
    }
}

} // namespace kestrune
