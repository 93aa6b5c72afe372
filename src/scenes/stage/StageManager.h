#pragma once

#include "engine/scene/Object.h"

namespace kestrune {

// The stage map, from which every battle starts.
class StageManager : public Component {
public:
    // While it holds, the map shows every unlocked stage at once, without revealing them one by one.
    static bool IsFirstRun() { return _isFirstRun; }
    static void SetFirstRun() { _isFirstRun = true; }

private:
    static inline bool _isFirstRun = true;
};

} // namespace kestrune
