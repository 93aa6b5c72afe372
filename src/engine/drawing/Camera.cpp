#include "engine/drawing/Camera.h"

#include "engine/drawing/Canvas.h"
#include "engine/drawing/MapView.h"
#include "engine/drawing/Scenery.h"
#include "engine/drawing/Texture.h"
#include "engine/system/Screen.h"

#include <algorithm>

namespace kestrune {
namespace {

Vector2 ScreenSize() {
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

// On a whole pixel, like the canvas's.
Vector2 ScreenMiddle() {
    return {std::floor(ScreenSize().x * 0.5f), std::floor(ScreenSize().y * 0.5f)};
}

// The texels that cover a length of the screen at the smallest zoom. A multiple of four has its middle on a
// texel's edge and shrinks evenly for bloom. The cap only matters to a window pulled into a thin strip.
int TexelsToCover(float screenPixels) {
    constexpr float Step = 4.0f;
    constexpr float MaxTexels = 4096.0f;
    const float texels = screenPixels / (Screen::PixelScale() * Camera::MinZoom);
    return static_cast<int>(std::min(MaxTexels, (std::floor(texels / Step) + 1.0f) * Step));
}

} // namespace

Camera* Camera::Interface() {
    return Newest(CameraKind::Interface);
}

Camera* Camera::Map() {
    return Newest(CameraKind::Map);
}

Camera* Camera::Main() {
    return Map() ? Map() : Interface();
}

Camera* Camera::Newest(CameraKind kind) {
    Camera* newest = nullptr;
    for (Camera* camera : Scenery::Get()._cameras) {
        if (camera->_cameraKind == kind)
            newest = camera;
    }
    return newest;
}

void Camera::Describe(Fields& fields) {
    fields.Add("kind", _cameraKind);
    fields.Add("layers", _layers);
    fields.Add("background", _background);
    fields.Add("bloom", _hasBloom);
}

void Camera::OnEnable() {
    Scenery::Get()._cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Scenery::Get()._cameras, this);
}

float Camera::ScreenPixelsPerUnit() const {
    return Screen::PixelScale() * PixelsPerUnit * (_cameraKind == CameraKind::Map ? MapView::Zoom() : 1.0f);
}

Vector2 Camera::ScreenToWorld(Vector2 point) const {
    return Owner().WorldPosition() + (point - ScreenMiddle()) / ScreenPixelsPerUnit();
}

Vector2 Camera::WorldToScreen(Vector2 point) const {
    return ScreenMiddle() + (point - Owner().WorldPosition()) * ScreenPixelsPerUnit();
}

Rect Camera::View() const {
    return Rect::FromCorners(ScreenToWorld({}), ScreenToWorld(ScreenSize()));
}

void Camera::Draw(Canvas& canvas) {
    const Vector2 center = Owner().WorldPosition();
    if (_cameraKind == CameraKind::Map)
        canvas.Begin(Target().Width(), Target().Height(), center, 1.0f, _background);
    else
        canvas.Begin(Screen::Width(), Screen::Height(), center, Screen::PixelScale(), _background);
    Scenery::Get().Draw(canvas, _layers.mask);
}

const Texture& Camera::Target() {
    const int width = TexelsToCover(ScreenSize().x);
    const int height = TexelsToCover(ScreenSize().y);
    if (!_target || _target->Width() != width || _target->Height() != height)
        _target = std::make_shared<Texture>(Image{width, height});
    return *_target;
}

} // namespace kestrune
