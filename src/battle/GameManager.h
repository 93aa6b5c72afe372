#pragma once

#include "engine/scene/Object.h"

namespace kestrune {

// The hub of the battle scene.
class GameManager : public Component {
public:
    // None outside a battle.
    static inline Ref<GameManager> Instance;
};

} // namespace kestrune
