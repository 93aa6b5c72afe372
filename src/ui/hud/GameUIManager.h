#pragma once

#include "engine/scene/Object.h"

namespace kestrune {

// The battle's head-up display.
class GameUIManager : public Component {
public:
    // None outside a battle.
    static inline Ref<GameUIManager> Instance;

    // A ring is open, for which the camera may move further to the sides.
    bool IsMoveRangeExtended() const { return _isMoveRangeExtended; }

private:
    bool _isMoveRangeExtended = false;
};

} // namespace kestrune
