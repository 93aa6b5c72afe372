#pragma once

#include "engine/drawing/Sprite.h"

namespace kestrune {

// Moves the map's camera, which is on the same object: within limits that follow the zoom, in eases towards a
// point, and in shakes. It also flashes the screen. Only the shake runs on scaled time.
class CameraManager : public Component {
public:
    void Describe(Fields& fields) override;

    // The map's size in world units; the offsets widen the limits of a focus.
    void SetScreenSize(Vector2 size, float upOffset, float downOffset, float leftOffset, float rightOffset);

    // Moves the view against `amount`, so that the map follows a finger.
    void Move(Vector2 amount);
    void MoveToCenter();
    void MoveToBottom();
    void FocusPoint(Vector2 point);
    void ScrollWithMomentum(Vector2 momentumVector);
    void StopScrollMomentum();
    // An ease is running, during which the player cannot move the view.
    bool IsForceMoving() const { return _isForceMoving; }

    // Below 1 the view is zoomed out.
    float CurrentScale = 1.0f;
    void SetZoom(float zoom);
    // Nothing sets this state, so of the three ways back to the normal size only the last one acts.
    bool IsZoomed() const { return _isZoomed; }
    void ToggleZoom();
    void ZoomIn(Vector2 position);
    void SetZoomToDefault();

    void ShakeCamera(float magnitude);
    Vector2 ShakeOffset() const { return _cameraShakeOffset; }
    void RedFlash();
    void WhiteFlash();

private:
    float TakeExtraRoom();
    void MoveTo(Vector2 position);
    void Flash(Color color, float peakAlpha);

    Routine Coroutine_FocusPoint(Vector2 point);
    Routine Coroutine_ZoomIn(Vector2 zoomInOffset);
    Routine Coroutine_ShakeCamera(float magnitude);
    Routine Coroutine_ScreenFlash(Color color, float peakAlpha);
    Routine Coroutine_ScrollWithMomentum(Vector2 momentum);

    // Shows the rendered map; its scale is the zoom.
    Ref<Sprite> _screenSprite;
    Ref<Sprite> _fullscreenFlashSprite;
    float _mouseScrollDecayFactor = 0.9f;

    Vector2 _mapSize;
    Vector2 _minPosition;
    Vector2 _maxPosition;
    // Before it is snapped to whole pixels.
    Vector2 _realPosition;
    Vector2 _cameraShakeOffset;
    // What the position holds of the shake already.
    Vector2 _cameraShakePreviousOffset;
    // The extra room to the sides while a ring is open.
    Vector2 _extendedMoveRange;
    bool _isZoomed = false;
    bool _isForceMoving = false;
};

} // namespace kestrune
