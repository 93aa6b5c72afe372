#pragma once

#include "engine/scene/Object.h"

namespace kestrune {

// The alerts at the screen's edge that point to what happens outside the view.
class NotificationManager : public Component {
public:
    // None outside a battle.
    static inline Ref<NotificationManager> Instance;
};

} // namespace kestrune
