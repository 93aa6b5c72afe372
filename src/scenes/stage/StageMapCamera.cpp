#include "scenes/stage/StageMapCamera.h"

#include "core/GameConstants.h"
#include "engine/controls/Controls.h"
#include "engine/drawing/Camera.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/scene/Time.h"
#include "engine/system/Screen.h"
#include "scenes/stage/StageManager.h"

#include <algorithm>
#include <cmath>

namespace kestrune {
namespace {

constexpr std::string_view ZoomRoutine = "Coroutine_ZoomCameraTo";
constexpr std::string_view PanRoutine = "Coroutine_PanCameraTo";
// Presses on these count as presses on the map, so that a drag may start on a stage.
constexpr std::string_view StageButtonName = "StageButton";
// A finger distance's change over the smaller screen side, times this, is the change of the zoom.
constexpr float PinchSensitivity = 2.0f;
// The rates of the spring and the glide are given per frame at 60 frames a second.
constexpr float ReferenceRate = 60.0f;
// The tweens follow sin(t × 1.57), which ends a hair short of the target.
constexpr float TweenCurve = 1.57f;

int EvenUp(int pixels) {
    return pixels % 2 == 0 ? pixels : pixels + 1;
}

} // namespace

void StageMapCamera::Describe(Fields& fields) {
    fields.Add("_stageManager", _stageManager);
    fields.Add("_stageMapTransform", _stageMapTransform);
    fields.Add("_zoomMin", _sceneZoomMin);
    fields.Add("_zoomMax", _sceneZoomMax);
    fields.Add("_titleVisibleZoomLevel", _titleVisibleZoomLevel);
    fields.Add("_zoomSpringFactor", _zoomSpringFactor);
    fields.Add("_screenWidth", _screenWidth);
    fields.Add("_screenHeight", _screenHeight);
    fields.Add("_mapWidth", _mapWidth);
    fields.Add("_mapHeight", _mapHeight);
    fields.Add("_mouseScrollDecayFactor", _mouseScrollDecayFactor);
}

void StageMapCamera::Wake() {
    FitScreen();
    if (_restoreZoom > 0.0f) {
        _zoomCurrent = _restoreZoom;
        if (_hasRestorePosition)
            Map().SetLocalPosition(_restorePosition);
    } else {
        _zoomCurrent = _zoomMin;
    }
    Map().SetLocalScale(_zoomCurrent);
}

void StageMapCamera::OnScreenResize() {
    // A new shape may show the map's border at the old least zoom.
    FitScreen();
    _zoomCurrent = std::clamp(_zoomCurrent, _zoomMin, _zoomMax + ZoomOvershoot);
    Map().SetLocalScale(_zoomCurrent);
    Map().SetLocalPosition(Clamped(Map().LocalPosition(), _zoomCurrent));
}

// The interface camera shows the base screen's height and more width on a wider screen, or its width and more
// height on a taller one; the least zoom grows by what the screen shows beyond the base on that axis.
void StageMapCamera::FitScreen() {
    // In whole pixels, so that a screen of exactly the base shape keeps the scene's zoom: in floats the two
    // ratios of a 16:9 screen can differ in their last bit.
    const int64_t width = std::max(Screen::Width(), 1);
    const int64_t height = std::max(Screen::Height(), 1);
    const int64_t wide = width * Screen::BaseHeight - height * Screen::BaseWidth;
    int extraWidth = 0;
    int extraHeight = 0;
    if (wide > 0)
        extraWidth = EvenUp(static_cast<int>((wide + Screen::BaseHeight - 1) / Screen::BaseHeight));
    if (wide < 0)
        extraHeight = EvenUp(static_cast<int>((-wide + Screen::BaseWidth - 1) / Screen::BaseWidth));
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);

    _zoomMin = _sceneZoomMin;
    _horizontalZoomMin = 1.0f;
    _verticalZoomMin = 1.0f;
    if (extraHeight < extraWidth) {
        _zoomMin += static_cast<float>(extraWidth) / (w - static_cast<float>(extraWidth));
        _horizontalZoomMin = _zoomMin;
    } else {
        _zoomMin += static_cast<float>(extraHeight) / (h - static_cast<float>(extraHeight));
        _verticalZoomMin = _zoomMin;
    }
    // On a very wide or nearly square screen the least zoom passes the greatest, which would pin the zoom
    // between two limits that cross.
    _zoomMax = std::max(_sceneZoomMax, _zoomMin);
}

void StageMapCamera::Update() {
    if (!_isCameraLocked)
        ReadPointer();
    _zoomCurrent = std::clamp(_zoomCurrent, _zoomMin, _zoomMax + ZoomOvershoot);
    if (_zoomCurrent > _zoomMax && !_isPinching) {
        const float spring =
            Time::UnscaledDelta() * (_zoomCurrent - _zoomMax) * (1.0f - _zoomSpringFactor) * -ReferenceRate;
        _zoomCurrent = std::max(_zoomCurrent + spring, _zoomMax);
    }
    Map().SetLocalScale(_zoomCurrent);

    Drag();
    if (_isCameraLocked)
        return;

    Map().SetLocalPosition(Clamped(Map().LocalPosition() + _mouseDelta, _zoomCurrent));
    // Kept between 0 and 1, so that a long frame or a small decay factor never turns the glide around.
    const float keep =
        Clamp01(1.0f - (1.0f - _mouseScrollDecayFactor) * ReferenceRate * Time::UnscaledDelta());
    _mouseDelta = _mouseDelta * keep;

    _restoreZoom = _zoomCurrent;
    _restorePosition = Map().LocalPosition();
    _hasRestorePosition = true;
    if (_stageManager)
        _stageManager->SetStageIconTitleVisibility(_zoomCurrent >= _titleVisibleZoomLevel);
}

void StageMapCamera::ReadPointer() {
    _isPinching = false;
    const std::span<const Touch> touches = Input::Touches();
    if (touches.size() == 2) {
        _isMouseDown = false;
        const Touch& first = touches[0];
        const Touch& second = touches[1];
        if (!RaycastUI(first.position) && !RaycastUI(second.position)) {
            const float previous =
                Distance(first.position - first.movement, second.position - second.movement);
            const float current = Distance(first.position, second.position);
            const float shortSide =
                static_cast<float>(std::max(std::min(Screen::Width(), Screen::Height()), 1));
            _zoomCurrent -= (previous - current) / shortSide * PinchSensitivity;
        }
        _isPinching = true;
        return;
    }
    if (touches.size() == 1) {
        // A finger in its "began" phase presses, one that has ended lets go; a moving one changes nothing.
        const Touch& touch = touches[0];
        if (touch.phase == TouchPhase::Began && !RaycastUI(touch.position)) {
            _isMouseDown = true;
            _isDragged = false;
            _startMousePosition = _prevMousePosition = touch.position;
        } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            _isMouseDown = false;
        }
        return;
    }
    if (!touches.empty())
        return;
    if (Input::IsButtonDown() && !RaycastUI(Input::PointerPosition())) {
        _isMouseDown = true;
        _isDragged = false;
        _startMousePosition = _prevMousePosition = Input::PointerPosition();
    }
    if (!Input::IsButtonHeld())
        _isMouseDown = false;
}

void StageMapCamera::Drag() {
    if (!_isMouseDown || _isCameraLocked) {
        _isDragging = false;
        return;
    }
    const std::span<const Touch> touches = Input::Touches();
    const Vector2 pointer = touches.empty() ? Input::PointerPosition() : touches[0].position;
    if (!_isDragging &&
        Distance(ScreenToWorld(pointer), ScreenToWorld(_startMousePosition)) > DragThreshold) {
        _prevMousePosition = pointer;
        _isDragged = true;
        _isDragging = true;
    }
    if (_isDragging) {
        _mouseDelta = ScreenToWorld(pointer) - ScreenToWorld(_prevMousePosition);
        _prevMousePosition = pointer;
    }
}

Vector2 StageMapCamera::Bounds(float zoom) const {
    const float x = (_screenWidth * (zoom - _horizontalZoomMin) + (_mapWidth - _screenWidth) * zoom) * 0.5f;
    const float y = (_screenHeight * (zoom - _verticalZoomMin) + (_mapHeight - _screenHeight) * zoom) * 0.5f;
    return {std::max(x, 0.0f), std::max(y, 0.0f)};
}

Vector2 StageMapCamera::Clamped(Vector2 position, float zoom) const {
    const Vector2 bound = Bounds(zoom);
    return {std::clamp(position.x, -bound.x, bound.x), std::clamp(position.y, -bound.y, bound.y)};
}

Vector2 StageMapCamera::ScreenToWorld(Vector2 point) const {
    const Camera* const camera = Camera::Main();
    return camera ? camera->ScreenToWorld(point) : point / PixelsPerUnit;
}

bool StageMapCamera::RaycastUI(Vector2 screenPosition) {
    const Object* const hit = Controls::ObjectAt(screenPosition, GameConstants::UILayer);
    return hit && hit->Name().find(StageButtonName) == std::string::npos;
}

void StageMapCamera::ResetUserInput() {
    _isDragged = false;
    _isDragging = false;
    _isMouseDown = false;
    _isPinching = false;
    _mouseDelta = {};
}

void StageMapCamera::ZoomCameraTo(float targetZoom) {
    StartRoutine(ZoomRoutine, Coroutine_ZoomCameraTo(targetZoom));
}

void StageMapCamera::PanCameraTo(Vector2 position) {
    StartRoutine(PanRoutine, Coroutine_PanCameraTo(position));
}

Routine StageMapCamera::Coroutine_ZoomCameraTo(float targetZoom) {
    _isCameraLocked = true;
    ResetUserInput();
    const float initial = _zoomCurrent;
    for (float t = 0.0f;;) {
        t += Time::UnscaledDelta();
        if (t > TweenTime)
            break;
        _zoomCurrent = initial + (targetZoom - initial) * std::sin(t / TweenTime * TweenCurve);
        co_await NextFrame();
    }
    _isCameraLocked = false;
}

Routine StageMapCamera::Coroutine_PanCameraTo(Vector2 position) {
    _isCameraLocked = true;
    ResetUserInput();
    const Vector2 initial = Map().LocalPosition();
    const Vector2 difference = position - initial;
    for (float t = 0.0f;;) {
        t += Time::UnscaledDelta();
        if (t > TweenTime)
            break;
        const Vector2 next = initial + difference * std::sin(t / TweenTime * TweenCurve);
        // At the zoom the map shows this frame: a zoom tween may already have moved on, and the map takes its
        // scale only in the camera's next update, so its bounds would let the border show for a frame.
        Map().SetLocalPosition(Clamped(next, Map().LocalScale().x));
        co_await NextFrame();
    }
    _isCameraLocked = false;
}

} // namespace kestrune
