/*
 * Maps a point of the map onto the interface from the camera's position and zoom, which are looked
 * up afresh at each call.
 */
#include "ui/hud/rings/RingPlacement.h"

#include "battle/CameraManager.h"
#include "battle/GameManager.h"
#include "engine/drawing/Camera.h"
#include "ui/hud/GameUIManager.h"

namespace kestrune::RingPlacement {

CameraManager* Cameras() {
    // The display's own reference comes first, and the battle is asked only where that is unset.
    if (const GameUIManager* const hud = GameUIManager::Instance.Get(); hud && hud->_cameraManager)
        return hud->_cameraManager.Get();
    const GameManager* const battle = GameManager::Instance.Get();
    return battle ? battle->GetCameraManager() : nullptr;
}

float Zoom() {
    const CameraManager* const cameras = Cameras();
    return cameras ? cameras->CurrentScale : 1.0f;
}

Vector2 CameraPosition() {
    const GameUIManager* const hud = GameUIManager::Instance.Get();
    const Camera* camera = hud ? hud->FinalCamera() : nullptr;
    if (!camera)
        camera = Camera::Map();
    return camera ? camera->Owner().LocalPosition() : Vector2{};
}

Vector2 ToInterface(Vector2 mapPoint) {
    // With the camera at (2, 1) and a zoom of 1.5, the point (4, 2) lands at (3, 1.5).
    return (mapPoint - CameraPosition()) * Zoom();
}

} // namespace kestrune::RingPlacement
