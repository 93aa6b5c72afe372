#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Object.h"

#include <map>

namespace kestrune {

class NotificationIcon;
class Sprite;
class Template;

enum class NotificationType { WaveBegin, DoorAttack, Dwarf, Count };

// One event outside the view.
struct NotificationInfo {
    // The next index; it only grows, across battles too.
    static inline int _index = 0;

    NotificationInfo(Vector2 position, NotificationType type, float time, float duration)
        : Index(_index++), Position(position), Type(type), Time(time), Duration(duration) {}

    int Index;
    Vector2 Position;
    NotificationType Type;
    // The battle's playing time when it started or was last extended.
    float Time;
    float Duration;
    Ref<NotificationIcon> LinkedIcon;
};

// The alerts at the screen's edge that point to what happens outside the view, with a warning line at most
// once every 2 seconds. The icons stand on the border of the central part of the map's view, which the
// template's scale stretches to the screen's edges; each icon's own scale undoes it.
class NotificationManager : public Component {
public:
    // None outside a battle.
    static inline Ref<NotificationManager> Instance;

    void Describe(Fields& fields) override;
    void Wake() override;

    // -1 before the battle has started and in cinematic mode.
    int AddNotification(Vector2 position, NotificationType type, float duration);
    void ExtendNotification(int index, float duration);
    void RemoveNotification(int index);
    void UpdateNotifications(float playingTime, Vector2 cameraCenter);

    const std::map<int, NotificationInfo>& Notifications() const { return _notifications; }

private:
    void ShowWarning(NotificationType type);

    Ref<Object> _transform;
    std::map<int, NotificationInfo> _notifications;
    std::map<int, Ref<NotificationIcon>> _notificationIcons;
    const Template* _notificationPrefab = nullptr;
    float _messageCooldown = 2.0f;
    float _messageCooldownTimer = 0.0f;
};

// The blinking pointer of one notification.
class NotificationIcon : public Component {
public:
    // "_backSprite", the pointer; its object turns, the icon's own object moves.
    void Describe(Fields& fields) override;
    void Wake() override;
    void Update() override;

    void Init(NotificationType type);
    void SetPosition(Vector2 position);
    void Show();
    void Hide();
    void fadeIn(float duration);
    void fadeOut(float duration);

private:
    Ref<Object> _transform;
    Ref<Sprite> _backSprite;
    float _fadeTimer = 0.0f;
    float _fadeDuration = 0.0f;
    float _fadeStep = 0.0f;
};

} // namespace kestrune
