#pragma once

#include "engine/math/Vector2.h"
#include "platform/window/Event.h"
#include "support/TestEngine.h"

namespace kestrune {

enum class PointerKind { Mouse, Finger };

// Plays through the engine's real event queue. Points are in the interface camera's world, and each action
// runs the frames that it takes to be seen.
class TestPlayer {
public:
    explicit TestPlayer(TestEngine& engine, PointerKind pointer = PointerKind::Mouse)
        : _engine(engine), _pointer(pointer) {}

    void MoveTo(Vector2 point);
    void Press(Vector2 point);
    // Where the pointer last was.
    void Release();
    void Tap(Vector2 point);
    // At the middle of the object's hit box; whatever is in front of it takes the tap.
    void Tap(const Object& control);
    // Lets go while still moving.
    void Drag(Vector2 from, Vector2 to, int frames = 10);
    void TurnWheel(float notches);
    void Type(KeyCode key);

private:
    void SendPointer(platform::EventKind forMouse, platform::EventKind forFinger);
    void Send(const platform::Event& event);

    TestEngine& _engine;
    PointerKind _pointer;
    Vector2 _screenPoint;
};

} // namespace kestrune
