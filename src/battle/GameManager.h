#pragma once

#include "battle/CameraManager.h"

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

    void ShakeCamera(float magnitude) {
        if (_cameraManager)
            _cameraManager->ShakeCamera(magnitude);
    }

private:
    Ref<CameraManager> _cameraManager;
    bool _isCustomMap = false;
    int _freeBarricadeCount = 0;
};

} // namespace kestrune
