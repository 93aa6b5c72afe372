#pragma once

#include "platform/window/KeyCode.h"

#include <cstdint>

namespace kestrune {

enum class MouseButton { Left, Right, Middle, Count };

namespace platform {

enum class EventKind {
    MouseMove,
    MouseDown,
    MouseUp,
    // The mouse has left the window.
    MouseLeave,
    Wheel,
    KeyDown,
    KeyUp,
    TouchDown,
    TouchMove,
    TouchUp,
    FocusGained,
    FocusLost,
    Resize,
    Quit,
};

// One thing that the player or the desktop did. Only the members that belong to its kind mean anything.
struct Event {
    EventKind kind;
    // Of the mouse or the finger, in screen pixels from the bottom left.
    float x = 0.0f;
    float y = 0.0f;
    MouseButton button = MouseButton::Left;
    int64_t finger = 0;
    KeyCode key = KeyCode::None;
    // In notches; positive away from the player.
    float wheel = 0.0f;
    // The new size in pixels.
    int width = 0;
    int height = 0;
};

} // namespace platform
} // namespace kestrune
