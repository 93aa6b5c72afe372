#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Object.h"

#include <vector>

namespace kestrune {

enum class NotificationType { WaveBegin, DoorAttack, Dwarf, Count };

// The alerts at the screen's edge that point to what happens outside the view.
class NotificationManager : public Component {
public:
    // None outside a battle.
    static inline Ref<NotificationManager> Instance;

    void Wake() override { Instance = this; }

    struct Notification {
        Vector2 Position;
        NotificationType Type = NotificationType::Count;
        float Duration = 0.0f;
        int ExtendCount = 0;
    };

    // Points at a place on the map for `duration` seconds; answers the alert's index.
    int AddNotification(Vector2 position, NotificationType type, float duration) {
        _notifications.push_back({position, type, duration});
        return static_cast<int>(_notifications.size()) - 1;
    }
    // Starts the alert of that index anew with the new duration; nothing for an unknown index.
    void ExtendNotification(int index, float duration) {
        if (index >= 0 && index < static_cast<int>(_notifications.size())) {
            Notification& notification = _notifications[static_cast<size_t>(index)];
            notification.Duration = duration;
            ++notification.ExtendCount;
        }
    }
    const std::vector<Notification>& Notifications() const { return _notifications; }

private:
    std::vector<Notification> _notifications;
};

} // namespace kestrune
