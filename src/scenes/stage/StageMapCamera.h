#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"

#include <limits>

namespace kestrune {

class StageManager;

// Lets the player look around the stage map. Nothing moves the camera: this scales and moves the map object
// so that it fills the screen at any shape. One pointer pans with a glide, two fingers zoom with a springy
// upper limit; presses that start on the interface leave the map alone. It also flies the view on request,
// shows the stage titles from a zoom on, and keeps the view for the next visit.
class StageMapCamera : public Component {
public:
    // Beyond this many world units from where it was pressed, a press has become a drag.
    static constexpr float DragThreshold = 0.03f;
    // How far a pinch may take the zoom past its greatest value before it springs back.
    static constexpr float ZoomOvershoot = 0.3f;
    static constexpr float TweenTime = 1.0f;

    void Describe(Fields& fields) override;
    void Wake() override;
    void OnScreenResize() override;
    void Update() override;

    float ZoomCurrent() const { return _zoomCurrent; }
    float ZoomMin() const { return _zoomMin; }
    float ZoomMax() const { return _zoomMax; }
    // A press became a drag, or a pinch is going on: a release over a stage chooses nothing.
    bool IsInputMasked() const { return _isDragged || _isPinching; }
    bool IsLocked() const { return _isCameraLocked; }

    void ZoomCameraTo(float targetZoom);
    // The target is the map object's local position: (-zoom × x, -zoom × y) centres the map's point (x, y).
    void PanCameraTo(Vector2 position);
    void ResetUserInput();
    // Whether an interface control other than a stage button lies under that screen point.
    static bool RaycastUI(Vector2 screenPosition);

    // How far the map may move from the centre on each axis at a zoom.
    Vector2 Bounds(float zoom) const;
    // Forgets the view kept between visits, as at the program's start.
    static void ForgetView() {
        _restoreZoom = 0.0f;
        _restorePosition = {};
        _hasRestorePosition = false;
    }

private:
    void FitScreen();
    void ReadPointer();
    void Drag();
    Vector2 Clamped(Vector2 position, float zoom) const;
    Vector2 ScreenToWorld(Vector2 point) const;
    Object& Map() const { return *_stageMapTransform; }

    Routine Coroutine_ZoomCameraTo(float targetZoom);
    Routine Coroutine_PanCameraTo(Vector2 position);

    Ref<StageManager> _stageManager;
    Ref<Object> _stageMapTransform;
    float _zoomMin = 1.0f;
    float _zoomMax = 1.5f;
    float _titleVisibleZoomLevel = 1.3f;
    float _zoomSpringFactor = 0.9f;
    float _screenWidth = 4.8f;
    float _screenHeight = 2.7f;
    float _mapWidth = 5.6f;
    float _mapHeight = 3.5f;
    float _mouseScrollDecayFactor = 0.9f;

    // As the scene stores them, before the screen's shape raises them.
    float _sceneZoomMin = 1.0f;
    float _sceneZoomMax = 1.5f;

    float _zoomCurrent = 1.0f;
    float _horizontalZoomMin = 1.0f;
    float _verticalZoomMin = 1.0f;
    Vector2 _startMousePosition;
    Vector2 _prevMousePosition;
    Vector2 _mouseDelta;
    bool _isMouseDown = false;
    bool _isDragged = false;
    bool _isDragging = false;
    bool _isPinching = false;
    bool _isCameraLocked = false;

    // The view between visits; no zoom means that none is kept.
    static inline float _restoreZoom = 0.0f;
    static inline Vector2 _restorePosition;
    static inline bool _hasRestorePosition = false;
};

} // namespace kestrune
