/*
 * Turns queued platform events into the keys, buttons, pointer and touches that a frame sees.
 * BeginFrame clears what lasts for one frame, and each TakeEvent then applies the event at the
 * front of the queue, unless MustWait holds it back. A held event also holds all those behind it,
 * so order is kept and a quick press and release show in separate frames. The first finger doubles
 * as the left mouse button.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace kestrune {
namespace {

using platform::Event;
using platform::EventKind;

bool IsInRange(KeyCode key) {
    return key > KeyCode::None && static_cast<int>(key) < KeyCodeLimit;
}

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

} // namespace

// Only a real change raises a flag, so a key-down that repeats while the key is held is no new
// press. The flags stay up until BeginFrame.
void Input::Switch::Set(bool held) {
    if (held != isHeld)
        (held ? wentDown : wentUp) = true;
    isHeld = held;
}

Input::Switch Input::KeyState(KeyCode key) {
    return IsInRange(key) ? Get()._keys[ToIndex(key)] : Switch();
}

bool Input::IsAnyKeyDown() {
    return std::ranges::any_of(Get()._keys, &Switch::wentDown) ||
           std::ranges::any_of(Get()._buttons, &Switch::wentDown);
}

void Input::BeginFrame() {
    // Only isHeld is carried over, which drops the marks of last frame's changes.
    for (Switch& key : _keys)
        key = {.isHeld = key.isHeld};
    for (Switch& button : _buttons)
        button = {.isHeld = button.isHeld};
    _wheel = 0.0f;

    // A touch that ended or was cancelled stays listed for the rest of its frame, so that its end
    // can be seen, and goes here.
    std::erase_if(_touches, IsOver);
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Resting;
        touch.movement = {};
    }
    // A lifted finger keeps the pointer until its touch is erased, and only then can the mouse
    // move it again.
    if (_pointerFinger && std::ranges::count(_touches, *_pointerFinger, &Touch::finger) == 0)
        _pointerFinger.reset();
}

std::optional<Event> Input::TakeEvent() {
    if (_queue.empty() || MustWait(_queue.front()))
        return std::nullopt;
    const Event event = _queue.front();
    _queue.pop_front();
    Apply(event);
    return event;
}

// Tells whether applying the event now would hide a change that this frame has yet to show. It
// must not change any state, as the same event is asked about again next frame.
bool Input::MustWait(const Event& event) const {
    const bool hasButtonChanged = std::ranges::any_of(_buttons, &Switch::HasChanged);
    switch (event.kind) {
    case EventKind::MouseMove:
    case EventKind::MouseDown:
    case EventKind::MouseUp:
    case EventKind::MouseLeave:
        // Moves wait as well as clicks, so the pointer stays where the button changed for the rest
        // of that frame.
        return hasButtonChanged;
    // One key going down, up and down again takes three frames, while presses of different keys
    // can share one.
    case EventKind::KeyDown:
    case EventKind::KeyUp:
        // A modifier that is let go right after a press must still be held when that press is seen.
        return KeyState(event.key).HasChanged() ||
               (event.kind == EventKind::KeyUp && (hasButtonChanged || IsAnyKeyDown()));
    // The first finger presses the left button, so it also waits while a button change is fresh.
    case EventKind::TouchDown:
        // Two quick taps are not two fingers.
        return std::ranges::any_of(_touches, IsOver) || (hasButtonChanged && _touches.empty());
    case EventKind::TouchMove:
    case EventKind::TouchUp: {
        const auto touch = std::ranges::find(_touches, event.finger, &Touch::finger);
        // The start of a touch has to be seen before it moves or lifts. An unknown finger need not
        // wait, since ContinueTouch ignores it.
        return touch != _touches.end() && (touch->phase == TouchPhase::Began || IsOver(*touch));
    }
    case EventKind::FocusLost:
        // ReleaseEverything wipes the switches and cancels the touches, so a fresh press, click or
        // tap has to be seen first.
        return hasButtonChanged || IsAnyKeyDown() || HasTouchIn(TouchPhase::Began) ||
               HasTouchIn(TouchPhase::Ended);
    default:
        return false;
    }
}

bool Input::HasTouchIn(TouchPhase phase) const {
    return std::ranges::count(_touches, phase, &Touch::phase) > 0;
}

void Input::Apply(const Event& event) {
    switch (event.kind) {
    case EventKind::MouseMove:
    case EventKind::MouseDown:
    case EventKind::MouseUp:
        return ApplyMouse(event);
    case EventKind::MouseLeave:
        _isMousePresent = false;
        return;
    case EventKind::Wheel:
        _wheel += event.wheel;
        return;
    case EventKind::KeyDown:
    case EventKind::KeyUp:
        if (IsInRange(event.key))
            _keys[ToIndex(event.key)].Set(event.kind == EventKind::KeyDown);
        return;
    case EventKind::TouchDown:
        return BeginTouch(event);
    case EventKind::TouchMove:
    case EventKind::TouchUp:
        return ContinueTouch(event);
    case EventKind::FocusLost:
        return ReleaseEverything();
    default:
        return;
    }
}

void Input::ApplyMouse(const Event& event) {
    // A finger has the pointer for as long as it is down.
    if (_pointerFinger)
        return;
    _pointer = {event.x, event.y};
    _isMousePresent = true;
    if (event.kind != EventKind::MouseMove)
        _buttons[ToIndex(event.button)].Set(event.kind == EventKind::MouseDown);
}

void Input::BeginTouch(const Event& event) {
    if (std::ranges::count(_touches, event.finger, &Touch::finger) > 0)
        return;
    const Vector2 position{event.x, event.y};
    // Only a finger that comes down with no other listed takes the pointer. When it lifts, the
    // pointer does not pass to a second finger that is still down.
    if (_touches.empty()) {
        _pointerFinger = event.finger;
        _pointer = position;
        _isMousePresent = false;
        _buttons[ToIndex(MouseButton::Left)].Set(true);
    }
    _touches.push_back({.finger = event.finger, .position = position});
}

void Input::ContinueTouch(const Event& event) {
    const auto touch = std::ranges::find(_touches, event.finger, &Touch::finger);
    if (touch == _touches.end())
        return;
    const Vector2 position{event.x, event.y};
    const bool isLifted = event.kind == EventKind::TouchUp;
    // Several moves can fall in one frame, so they add up: from x 10 to 14 and then 20 gives a
    // movement of 10.
    touch->movement += position - touch->position;
    touch->position = position;
    touch->phase = isLifted ? TouchPhase::Ended : TouchPhase::Moved;
    if (_pointerFinger == event.finger) {
        _pointer = position;
        // A move sets the button to held once more, which Set does not count as a change.
        _buttons[ToIndex(MouseButton::Left)].Set(!isLifted);
    }
}

void Input::ReleaseEverything() {
    // The switches are replaced and not Set to false, so losing focus does not raise wentUp.
    _keys = {};
    _buttons = {};
    // The touches can be seen as Canceled until the next BeginFrame erases them. After that, moves
    // and lifts of the same fingers match nothing and are ignored.
    for (Touch& touch : _touches)
        touch.phase = TouchPhase::Canceled;
    _pointerFinger.reset();
    _isMousePresent = false;
}

} // namespace kestrune
