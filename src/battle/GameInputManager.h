#pragma once

#include "core/types/UnitTypes.h"
#include "engine/scene/Object.h"

namespace kestrune {

class Camera;
class CameraManager;
class FilledSprite;
class GameManager;
class GameUIManager;
class Tile;

// Turns fingers, the mouse and a few bound keys into the battle's map actions: a drag scrolls the camera and
// glides on after the release, a pinch zooms and springs back, a tap builds, opens a trap's ring or talks to
// the display, and a finger held still on a tile uses the consumable there. What lands on the interface is
// left to the interface. It counts on unscaled time, so it answers while the battle is paused or slowed.
class GameInputManager : public Component {
public:
    // In map units: a press that moves further is a drag.
    static constexpr float MIN_SCROLL_DISTANCE = 0.05f;

    void Describe(Fields& fields) override;
    void Update() override;

    // The camera's zoom toggle, then everything pending is cancelled.
    void ToggleZoom();

    // The per-frame pointer input: a press, its release, and the pinch.
    void Update_Input();
    bool IsConsumableApplicableTile(Tile* tile);
    void TapHoldStart(Tile* tile);
    // True when a running tap-hold was ended.
    bool TapHoldEnd();
    void TapHoldCheck(Tile* tile);
    // Whether the interface takes a press at that screen point.
    bool RaycastUI(Vector2 screenPosition) const;
    // True when the touch only closed the wave tooltip, and so presses nothing.
    bool OnTouchDown(Vector2 touchPosition);
    void OnTouchUp(Vector2 touchPosition);
    // From screen pixels to the map point under them, as the map is shown now.
    Vector2 MousePositionToGamePosition(Vector2 mousePosition) const;
    // The other way: where the map point is on the screen.
    Vector2 GamePositionToMousePosition(Vector2 gamePosition) const;
    // The tile under a map point; none beyond the map's edges.
    static Tile* TileAt(Vector2 gamePosition);

    // The requested zoom: 1 normal, more when pinched in.
    float ZoomCurrent() const { return _zoomCurrent; }
    bool IsPressing() const { return _isMouseDown; }
    bool IsTapHolding() const { return _tapHoldBegan; }
    // The camera's movement of this frame, which goes on gliding after a release.
    Vector2 MouseDelta() const { return _mouseDelta; }

private:
    void ProcessKeys();
    void UpdateZoom();
    void UpdatePress();
    void UpdateScroll();
    void BeginPress(Vector2 screenPosition);
    void Pinch();
    void HideRings();
    bool IsScrollForbidden() const;
    Routine Coroutine_TapHold();

    Ref<Camera> _finalCamera;
    Ref<Camera> _HUDCamera;
    Ref<GameManager> _gameManager;
    Ref<GameUIManager> _uiManager;
    Ref<CameraManager> _cameraManager;
    // Debug: a unit of this kind is made at each tap; Count makes none.
    UnitType _forceCreationType = UnitType::Count;

    float _tapHoldTimer = 0.0f;
    static constexpr float _tapHoldDelayUntilCounting = 0.2f;
    static constexpr float _tapHoldTimeToInstallConsumable = 0.3f;
    bool _tapHoldBegan = false;
    Ref<Tile> _tapHoldTile;
    Ref<FilledSprite> _tapHoldCircularProgressBar;

    float _zoomMax = 1.0f;
    float _zoomMin = 0.75f;
    float _zoomCurrent = 1.0f;
    static constexpr float _zoomSpeed = 1.5f;
    float _zoomSpringFactor = 0.9f;
    float _mouseScrollDecayFactor = 0.9f;

    bool _isPinching = false;
    bool _isDragged = false;
    bool _isDragging = false;
    Vector2 _startMousePosition;
    Vector2 _prevMousePosition;
    bool _isMouseDown = false;
    Vector2 _mouseDelta;
    int _lastTouchCount = 0;
};

} // namespace kestrune
