/*
 * Places the map's camera, scales the picture of the map, and flashes the screen. Drags, eases and
 * shakes all end in Move, which applies the limits for the current zoom, exchanges the old shake
 * for the new one and snaps the result to pixels. The unsnapped position is kept apart, so slow
 * movement is not lost to rounding. SetScreenSize has to come first, since the limits rest on the
 * map's size.
 */
#include "battle/CameraManager.h"

#include "core/GameConstants.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "ui/hud/GameUIManager.h"

#include <algorithm>

namespace kestrune {
namespace {

constexpr Vector2 BaseView{GameConstants::BaseScreenWidth, GameConstants::BaseScreenHeight};
// How far beyond the map the view may reach, and a focus.
constexpr Vector2 MoveMargin{4.0f * GameConstants::TileWidth, 3.0f * GameConstants::TileHeight};
constexpr Vector2 FocusMargin{5.0f * GameConstants::TileWidth, 5.0f * GameConstants::TileHeight};

constexpr float EaseTime = 0.3f;
constexpr float FocusDeadZone = 0.2f;

constexpr std::string_view FlashRoutine = "Coroutine_ScreenFlash";
constexpr std::string_view MomentumRoutine = "Coroutine_ScrollWithMomentum";

// What is left after this frame of something that loses `share` of itself every sixtieth of a second.
float Decay(float share) {
    // A share of 0.1 leaves 0.9 after 1/60 s and 0.8 after 1/30 s; the clamp keeps a very long
    // frame from turning the value negative.
    return Clamp01(1.0f - share * 60.0f * Time::UnscaledDelta());
}

// Keeps the view's centre where the view shows the map and its margin; a smaller map pins it.
float Limit(float center, float map, float view, float margin, float extraRoom) {
    const float extent = map + 2.0f * margin;
    if (extent <= view)
        return Clamp(center, extent / 2.0f - extraRoom, extent / 2.0f + extraRoom);
    // With a map of 20, a view of 10, a margin of 2 and no extra room, the centre stays between 3
    // and 17, so the view reaches from -2 to 22.
    return Clamp(center, view / 2.0f - margin - extraRoom, map - view / 2.0f + margin + extraRoom);
}

float SnapToPixel(float coordinate) {
    // Cuts towards zero instead of rounding.
    return std::trunc(coordinate * PixelsPerUnit) / PixelsPerUnit;
}

float FocusTarget(float point, float from, float max) {
    // Each axis decides for itself: from 3.0, a point at 3.1 leaves the axis where it is, while
    // one at 3.5 moves it.
    return std::abs(point - from) < FocusDeadZone ? from : Clamp(point, 0.0f, max);
}

} // namespace

void CameraManager::Describe(Fields& fields) {
    fields.Add("_screenSprite", _screenSprite);
    fields.Add("_fullscreenFlashSprite", _fullscreenFlashSprite);
    fields.Add("_mouseScrollDecayFactor", _mouseScrollDecayFactor);
}

void CameraManager::SetScreenSize(Vector2 size, float upOffset, float downOffset, float leftOffset,
                                  float rightOffset) {
    _mapSize = size;
    const Vector2 min = Vector2{std::min(size.x, BaseView.x), std::min(size.y, BaseView.y)} / 2.0f;
    _minPosition = min - (FocusMargin + Vector2{leftOffset, downOffset});
    _maxPosition = size - min + (FocusMargin + Vector2{rightOffset, upOffset});
    _realPosition = Owner().LocalPosition();
    // Move divides by the scale and reads the map's size, so both are set before it is called.
    CurrentScale = 1.0f;
    Move((_minPosition + _maxPosition) / 2.0f);
}

float CameraManager::TakeExtraRoom() {
    constexpr float ShrinkShare = 0.4f;
    constexpr float LeastRoom = 0.005f;
    float& room = _extendedMoveRange.x;
    // While a ring is open the full room is given at once. Afterwards it shrinks by 0.4 of itself
    // per 1/60 s, a step for each Move, and drops to zero below 0.005, so the view slides back
    // instead of jumping.
    if (GameUIManager::Instance && GameUIManager::Instance->IsMoveRangeExtended())
        return room = MoveMargin.x;
    room *= Decay(ShrinkShare);
    return room = room < LeastRoom ? 0.0f : room;
}

void CameraManager::Move(Vector2 amount) {
    const Vector2 view = BaseView * (1.0f / CurrentScale);
    const Vector2 wanted = _realPosition - amount;
    _realPosition = {Limit(wanted.x, _mapSize.x, view.x, MoveMargin.x, TakeExtraRoom()),
                     Limit(wanted.y, _mapSize.y, view.y, MoveMargin.y, 0.0f)};
    // Only the change in the shake is added: with 0.2 already in the position and a new offset of
    // 0.5, it adds 0.3. This comes after the limits, so a shake can pass the edge.
    _realPosition += _cameraShakeOffset - std::exchange(_cameraShakePreviousOffset, _cameraShakeOffset);
    Owner().SetLocalPosition({SnapToPixel(_realPosition.x), SnapToPixel(_realPosition.y)});
}

void CameraManager::MoveTo(Vector2 position) {
    _realPosition = position;
    // A move by nothing still applies the limits, the shake and the snapping.
    Move({});
}

void CameraManager::MoveToCenter() {
    MoveTo((_minPosition + _maxPosition) / 2.0f);
}

void CameraManager::MoveToBottom() {
    MoveTo({(_minPosition.x + _maxPosition.x) / 2.0f, _minPosition.y});
}

void CameraManager::FocusPoint(Vector2 point) {
    StartRoutine(Coroutine_FocusPoint(point));
}

Routine CameraManager::Coroutine_FocusPoint(Vector2 point) {
    _isForceMoving = true;
    const Vector2 from = _realPosition;
    const Vector2 target{FocusTarget(point.x, from.x, _maxPosition.x),
                         FocusTarget(point.y, from.y, _maxPosition.y)};
    for (float timer = 0.0f; timer < EaseTime;) {
        // The timer is capped at EaseTime, so the last step lands on the curve's end however long
        // the frame was.
        timer = std::min(timer + Time::UnscaledDelta(), EaseTime);
        MoveTo(Lerp(from, target, PopCurve(timer / EaseTime)));
        co_await NextFrame();
    }
    _isForceMoving = false;
}

void CameraManager::ScrollWithMomentum(Vector2 momentumVector) {
    StartRoutine(MomentumRoutine, Coroutine_ScrollWithMomentum(momentumVector));
}

void CameraManager::StopScrollMomentum() {
    StopRoutine(MomentumRoutine);
}

Routine CameraManager::Coroutine_ScrollWithMomentum(Vector2 momentum) {
    constexpr float LeastMomentum = 0.001f;
    // The momentum shrinks before it is used. A decay factor of 1 would leave it whole, and the
    // routine would run until StopScrollMomentum.
    while ((momentum *= Decay(1.0f - _mouseScrollDecayFactor)).Length() >= LeastMomentum) {
        Move(momentum);
        co_await NextFrame();
    }
}

void CameraManager::SetZoom(float zoom) {
    _screenSprite->SetScale(zoom);
    // The sprite and CurrentScale change together. The limits for the new scale apply from the
    // next Move.
    CurrentScale = zoom;
}

void CameraManager::ToggleZoom() {
    if (_isZoomed)
        SetZoomToDefault();
}

void CameraManager::ZoomIn(Vector2 position) {
    if (_isZoomed)
        StartRoutine(Coroutine_ZoomIn(position - _realPosition));
}

void CameraManager::SetZoomToDefault() {
    // No offset: the view stays centred where it is while the scale eases to 1.
    StartRoutine(Coroutine_ZoomIn({}));
}

Routine CameraManager::Coroutine_ZoomIn(Vector2 zoomInOffset) {
    _isZoomed = false;
    _isForceMoving = true;
    const Vector2 from = _realPosition;
    const Vector2 target{Clamp(from.x + zoomInOffset.x, _minPosition.x, _maxPosition.x),
                         Clamp(from.y + zoomInOffset.y, _minPosition.y, _maxPosition.y)};
    const float startScale = _screenSprite->Scale().x;
    for (float timer = 0.0f; timer < EaseTime;) {
        timer = std::min(timer + Time::UnscaledDelta(), EaseTime);
        const float weight = std::sin(timer / EaseTime * 1.57f);
        // The zoom is set before the move, because Move takes its limits from the current scale.
        SetZoom(Lerp(startScale, 1.0f, weight));
        MoveTo(Lerp(from, target, weight));
        co_await NextFrame();
    }
    _isForceMoving = false;
    // The sine ends a hair below 1, so the exact scale is set at the end.
    SetZoom(1.0f);
}

void CameraManager::ShakeCamera(float magnitude) {
    _screenSprite->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    StartRoutine(Coroutine_ShakeCamera(magnitude));
}

Routine CameraManager::Coroutine_ShakeCamera(float magnitude) {
    constexpr float StepTime = 0.005f;
    constexpr float CalmingPerSecond = 1.2f;
    for (Vector2 last; magnitude > 0.0f;) {
        Vector2 next;
        next.x = Random::Range(-magnitude, magnitude);
        next.y = Random::Range(-magnitude, magnitude);
        // A frame at 60 fps is longer than a step, so the inner loop then runs once. While scaled
        // time stands still, neither the timer nor the magnitude changes, and the shake waits.
        for (float timer = 0.0f; timer < StepTime;) {
            _cameraShakeOffset = Lerp(last, next, timer / StepTime);
            timer += Time::Delta();
            Move({});
            co_await NextFrame();
        }
        last = next;
        magnitude -= CalmingPerSecond * Time::Delta();
        co_await NextFrame();
    }
    // Clearing the offset and moving once takes the rest of the shake out of the position.
    _cameraShakeOffset = {};
    Move({});
}

void CameraManager::RedFlash() {
    Flash({1.0f, 0.0f, 0.0f, 1.0f}, 0.05f);
}

void CameraManager::WhiteFlash() {
    Flash(Color::White, 0.01f);
}

void CameraManager::Flash(Color color, float peakAlpha) {
    // A flash still running is stopped first, so that two routines do not fight over one sprite.
    StopRoutine(FlashRoutine);
    StartRoutine(FlashRoutine, Coroutine_ScreenFlash(color, peakAlpha));
}

Routine CameraManager::Coroutine_ScreenFlash(Color color, float peakAlpha) {
    constexpr float RiseTime = 0.05f;
    constexpr float HoldTime = 0.05f;
    constexpr float FadeTime = 0.3f;
    // The colour may come with full alpha; the loop below overwrites it before the first frame is
    // awaited.
    _fullscreenFlashSprite->SetColor(color);
    _fullscreenFlashSprite->Owner().SetActive(true);
    for (float timer = 0.0f; timer <= RiseTime;) {
        timer += Time::UnscaledDelta();
        const float fraction = Clamp01(timer / RiseTime);
        // Squared, so the flash starts gently: halfway through the rise it has a quarter of its
        // peak.
        _fullscreenFlashSprite->SetAlpha(fraction * fraction * peakAlpha);
        co_await NextFrame();
    }
    co_await Wait(HoldTime);
    for (float timer = 0.0f; timer <= FadeTime;) {
        timer += Time::UnscaledDelta();
        _fullscreenFlashSprite->SetAlpha((1.0f - EaseOut(Clamp01(timer / FadeTime))) * peakAlpha);
        co_await NextFrame();
    }
    _fullscreenFlashSprite->SetColor(Color::White.WithAlpha(0.0f));
    _fullscreenFlashSprite->Owner().SetActive(false);
}

} // namespace kestrune
