/*
 * Keeps one record for each notification under the index that AddNotification hands out, by which
 * the caller later extends or removes it.
 */
#include "ui/hud/NotificationManager.h"

#include "engine/drawing/Sprite.h"

namespace kestrune {

void NotificationManager::Describe(Fields&) {}

void NotificationManager::Wake() {
    Instance = this;
}

// The index comes from the new record itself, and the start time is set to zero.
int NotificationManager::AddNotification(Vector2 position, NotificationType type, float duration) {
    NotificationInfo info(position, type, 0.0f, duration);
    const int index = info.Index;
    _notifications.emplace(index, info);
    return index;
}

// Replaces the duration instead of adding to it; an unknown index changes nothing.
void NotificationManager::ExtendNotification(int index, float duration) {
    const auto found = _notifications.find(index);
    if (found != _notifications.end())
        found->second.Duration = duration;
}

// Erasing an index that is not in the map does nothing.
void NotificationManager::RemoveNotification(int index) {
    _notifications.erase(index);
}

void NotificationManager::UpdateNotifications(float, Vector2) {}

void NotificationIcon::Describe(Fields&) {}
void NotificationIcon::Update() {}
void NotificationIcon::Init(NotificationType) {}
void NotificationIcon::SetPosition(Vector2) {}
void NotificationIcon::Show() {}
void NotificationIcon::Hide() {}
void NotificationIcon::fadeIn(float) {}
void NotificationIcon::fadeOut(float) {}

} // namespace kestrune
