#pragma once

#include "engine/Service.h"
#include "engine/input/KeyCodeCodec.h"
#include "engine/math/Vector2.h"
#include "platform/window/Event.h"

#include <array>
#include <deque>
#include <optional>
#include <span>
#include <vector>

namespace kestrune {

enum class TouchPhase { Began, Moved, Resting, Ended, Canceled };

struct Touch {
    int64_t finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    // Since the previous frame.
    Vector2 movement;
};

// The keyboard, the mouse and the fingers as they stand in this frame. Positions are screen pixels from the
// bottom left. "Down" and "Up" hold in the one frame of the change, "Held" from the down frame until the up.
//
// Nothing changes twice in a frame: a release that arrives together with its press waits for the next one, so
// every press is seen, at the place where it happened. The first finger is also the pointer and its left
// button. Losing the focus lets go of everything without an "Up", so that it never counts as a tap.
class Input : public Service<Input> {
public:
    static bool IsKeyDown(KeyCode key) { return KeyState(key).wentDown; }
    static bool IsKeyHeld(KeyCode key) { return KeyState(key).isHeld; }
    static bool IsKeyUp(KeyCode key) { return KeyState(key).wentUp; }
    // Mouse buttons and the first finger count too.
    static bool IsAnyKeyDown();
    static bool IsShiftHeld() { return IsKeyHeld(KeyCode::LeftShift) || IsKeyHeld(KeyCode::RightShift); }
    static bool IsLeftAltHeld() { return IsKeyHeld(KeyCode::LeftAlt); }

    static bool IsButtonDown(MouseButton button = MouseButton::Left) { return ButtonState(button).wentDown; }
    static bool IsButtonHeld(MouseButton button = MouseButton::Left) { return ButtonState(button).isHeld; }
    static bool IsButtonUp(MouseButton button = MouseButton::Left) { return ButtonState(button).wentUp; }

    // Stays where it was last seen.
    static Vector2 PointerPosition() { return Get()._pointer; }
    // The mouse is over the window, or the first finger is on it.
    static bool IsPointerPresent() { return Get()._isMousePresent || Get()._pointerFinger; }
    // This frame's notches; positive away from the player.
    static float Wheel() { return Get()._wheel; }

    // Oldest first. A touch is listed up to and including the frame in which it ends.
    static std::span<const Touch> Touches() { return Get()._touches; }

    void Queue(const platform::Event& event) { _queue.push_back(event); }
    void BeginFrame();
    // Applies the next event and answers it; none when the rest has to wait for another frame.
    std::optional<platform::Event> TakeEvent();

private:
    struct Switch {
        bool isHeld = false;
        bool wentDown = false;
        bool wentUp = false;

        bool HasChanged() const { return wentDown || wentUp; }
        void Set(bool held);
    };

    static Switch KeyState(KeyCode key);
    static Switch ButtonState(MouseButton button) { return Get()._buttons[ToIndex(button)]; }

    bool MustWait(const platform::Event& event) const;
    bool HasTouchIn(TouchPhase phase) const;
    void Apply(const platform::Event& event);
    void ApplyMouse(const platform::Event& event);
    void BeginTouch(const platform::Event& event);
    void ContinueTouch(const platform::Event& event);
    void ReleaseEverything();

    std::deque<platform::Event> _queue;
    std::array<Switch, KeyCodeLimit> _keys;
    std::array<Switch, ToIndex(MouseButton::Count)> _buttons;
    std::vector<Touch> _touches;
    std::optional<int64_t> _pointerFinger;
    Vector2 _pointer;
    float _wheel = 0.0f;
    bool _isMousePresent = false;
};

} // namespace kestrune
