/*
 * Turns points, keys and wheel turns into platform events, sends them to the engine and runs one
 * frame after each. Moves and presses store their screen point first, which is how a release
 * without a point lands where the pointer last was.
 */
#include "support/TestPlayer.h"

#include "engine/controls/HitBox.h"
#include "engine/drawing/Camera.h"
#include "engine/math/Math.h"

#include <stdexcept>

namespace kestrune {
namespace {

using enum platform::EventKind;

// Pointer events carry screen coordinates, so a point needs the interface camera to convert it;
// without one the test stops with an exception.
Vector2 OnScreen(Vector2 point) {
    const Camera* camera = Camera::Interface();
    if (!camera)
        throw std::logic_error("the scene has no interface camera");
    return camera->WorldToScreen(point);
}

} // namespace

void TestPlayer::MoveTo(Vector2 point) {
    _screenPoint = OnScreen(point);
    SendPointer(MouseMove, TouchMove);
}

void TestPlayer::Press(Vector2 point) {
    _screenPoint = OnScreen(point);
    SendPointer(MouseDown, TouchDown);
}

void TestPlayer::Release() {
    SendPointer(MouseUp, TouchUp);
}

void TestPlayer::Tap(Vector2 point) {
    Press(point);
    Release();
}

void TestPlayer::Tap(const Object& control) {
    const HitBox* box = control.Get<HitBox>();
    if (!box)
        throw std::logic_error(control.Path() + " has no hit box");
    Tap(box->WorldCenter());
}

void TestPlayer::Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    // Counting from 1 makes the last fraction 1, so the drag ends on `to`; with 10 frames the
    // first move covers a tenth of the way. With 0 frames the release follows at `from`.
    for (int frame = 1; frame <= frames; ++frame)
        MoveTo(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Release();
}

void TestPlayer::TurnWheel(float notches) {
    Send({.kind = Wheel, .wheel = notches});
}

void TestPlayer::Type(KeyCode key) {
    Send({.kind = KeyDown, .key = key});
    Send({.kind = KeyUp, .key = key});
}

void TestPlayer::SendPointer(platform::EventKind forMouse, platform::EventKind forFinger) {
    Send({.kind = _pointer == PointerKind::Mouse ? forMouse : forFinger,
          .x = _screenPoint.x,
          .y = _screenPoint.y});
}

void TestPlayer::Send(const platform::Event& event) {
    _engine->Send(event);
    // A tap therefore takes two frames, and the press is handled before the release is sent.
    _engine.RunFrames();
}

} // namespace kestrune
