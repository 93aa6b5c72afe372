#pragma once

#include "engine/scene/Object.h"

namespace kestrune {

// The battle's head-up display.
class GameUIManager : public Component {
public:
    // None outside a battle.
    static inline Ref<GameUIManager> Instance;
};

} // namespace kestrune
