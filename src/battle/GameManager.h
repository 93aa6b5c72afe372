#pragma once

#include "engine/scene/Object.h"

namespace kestrune {

// The hub of the battle scene.
class GameManager : public Component {
public:
    // None outside a battle.
    static inline Ref<GameManager> Instance;

    bool IsCustomMap() const { return _isCustomMap; }

    // The barricades that may still be built for nothing.
    int FreeBarricadeCount() const { return _freeBarricadeCount; }
    void SetFreeBarricadeCount(int count) { _freeBarricadeCount = count; }

private:
    bool _isCustomMap = false;
    int _freeBarricadeCount = 0;
};

} // namespace kestrune
