/*
 * Turns SDL's events into the game's own, one at a time and without keeping state. TranslateEvent
 * picks a helper by type, and an empty result means that the event is to be skipped. Positions
 * from mouse and finger both become fractions of the window and then pass through EventAt, which
 * scales them to pixels and turns the vertical axis over. Keys are looked up by place, then by
 * typed character, then by place again.
 */
#include "platform/window/EventTranslation.h"

#include <SDL.h>

#include <algorithm>

namespace kestrune::platform {
namespace {

struct PlacedKey {
    SDL_Scancode place;
    KeyCode key;
    // So many keys follow each other in both numberings.
    int count = 1;
};

// The keys that mean the same on every layout. The digit row is among them, since some layouts type its
// digits only with Shift.
constexpr PlacedKey FixedKeys[] = {
    {SDL_SCANCODE_1, KeyCode::Digit1, 9},
    {SDL_SCANCODE_0, KeyCode::Digit0},
    {SDL_SCANCODE_F1, KeyCode::F1, 12},
    {SDL_SCANCODE_KP_1, KeyCode::Pad1, 9},
    {SDL_SCANCODE_KP_0, KeyCode::Pad0},
    {SDL_SCANCODE_KP_PERIOD, KeyCode::PadPeriod},
    {SDL_SCANCODE_KP_DIVIDE, KeyCode::PadDivide, 5},
    {SDL_SCANCODE_UP, KeyCode::Up},
    {SDL_SCANCODE_DOWN, KeyCode::Down},
    {SDL_SCANCODE_RIGHT, KeyCode::Right, 2},
    {SDL_SCANCODE_INSERT, KeyCode::Insert, 2},
    {SDL_SCANCODE_END, KeyCode::End},
    {SDL_SCANCODE_PAGEUP, KeyCode::PageUp},
    {SDL_SCANCODE_PAGEDOWN, KeyCode::PageDown},
    {SDL_SCANCODE_PAUSE, KeyCode::Pause},
    {SDL_SCANCODE_NUMLOCKCLEAR, KeyCode::NumLock},
    {SDL_SCANCODE_SCROLLLOCK, KeyCode::ScrollLock},
    {SDL_SCANCODE_RSHIFT, KeyCode::RightShift},
    {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
    {SDL_SCANCODE_RCTRL, KeyCode::RightCtrl},
    {SDL_SCANCODE_LCTRL, KeyCode::LeftCtrl},
    {SDL_SCANCODE_RALT, KeyCode::RightAlt},
    {SDL_SCANCODE_LALT, KeyCode::LeftAlt},
};

// For keys whose character we have no code for, as on a Cyrillic layout.
constexpr PlacedKey FallbackKeys[] = {
    {SDL_SCANCODE_A, KeyCode::A, 26},
    {SDL_SCANCODE_GRAVE, KeyCode::BackQuote},
    {SDL_SCANCODE_CAPSLOCK, KeyCode::CapsLock},
};

// Finds the run that holds the place and carries the offset over to our numbering: keypad 3 lies 2
// after keypad 1, so it gives Pad1 + 2 = Pad3. A run is right only if both numberings go on in the
// same order for its whole count.
std::optional<KeyCode> KeyAt(SDL_Scancode place, std::span<const PlacedKey> keys) {
    for (const PlacedKey& run : keys) {
        const int offset = place - run.place;
        if (offset >= 0 && offset < run.count)
            return static_cast<KeyCode>(static_cast<int>(run.key) + offset);
    }
    return std::nullopt;
}

// The order matters: were the character asked first, the digit row of a layout that needs Shift
// for digits would give whatever it types without Shift.
std::optional<KeyCode> KeyOf(const SDL_Keysym& symbol) {
    if (const std::optional<KeyCode> key = KeyAt(symbol.scancode, FixedKeys))
        return key;
    const auto typed = static_cast<KeyCode>(symbol.sym);
    // Character codes and our numbers agree only up to Delete. Beyond it they clash: the letter
    // U+0101 has the code 257, which is our Pad1. The binary search relies on AllKeys being in
    // rising order.
    if (typed <= KeyCode::Delete && std::ranges::binary_search(AllKeys(), typed))
        return typed;
    return KeyAt(symbol.scancode, FallbackKeys);
}

std::optional<Event> KeyEvent(EventKind kind, const SDL_KeyboardEvent& native) {
    const std::optional<KeyCode> key = KeyOf(native.keysym);
    // A held key sends repeated key-downs; only the first gets through.
    if (!key || native.repeat)
        return std::nullopt;
    return Event{.kind = kind, .key = *key};
}

// From fractions of the window, counted from its top left.
Event EventAt(EventKind kind, float right, float down, Resolution pixels) {
    // SDL counts down from the top and the game up from the bottom, hence the 1 - down.
    return {.kind = kind,
            .x = right * static_cast<float>(pixels.width),
            .y = (1.0f - down) * static_cast<float>(pixels.height)};
}

// The mouse points at the middle of a pixel.
Event MouseEvent(EventKind kind, int x, int y, Resolution points, Resolution pixels) {
    // The half is added in points, before scaling. With 1440 points across 2880 pixels, x = 0
    // gives 0.5 / 1440 * 2880 = 1, the middle of the two pixels that the point covers.
    return EventAt(kind, (static_cast<float>(x) + 0.5f) / static_cast<float>(points.width),
                   (static_cast<float>(y) + 0.5f) / static_cast<float>(points.height), pixels);
}

std::optional<Event> ButtonEvent(EventKind kind, const SDL_MouseButtonEvent& native, Resolution points,
                                 Resolution pixels) {
    // Drops clicks that SDL makes up from touches, which arrive as finger events too, and the
    // extra buttons, whose numbers come after the right one.
    if (native.which == SDL_TOUCH_MOUSEID || native.button > SDL_BUTTON_RIGHT)
        return std::nullopt;
    Event event = MouseEvent(kind, native.x, native.y, points, pixels);
    if (native.button != SDL_BUTTON_LEFT)
        event.button = native.button == SDL_BUTTON_RIGHT ? MouseButton::Right : MouseButton::Middle;
    return event;
}

std::optional<Event> TouchEvent(EventKind kind, const SDL_TouchFingerEvent& native, Resolution pixels) {
    // Fingers on a touch pad are not on the screen.
    if (SDL_GetTouchDeviceType(native.touchId) > SDL_TOUCH_DEVICE_DIRECT)
        return std::nullopt;
    Event event = EventAt(kind, native.x, native.y, pixels);
    event.finger = native.fingerId;
    return event;
}

std::optional<Event> WindowEvent(const SDL_WindowEvent& native, Resolution pixels) {
    switch (native.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // The size comes from the drawable and not from the event, which gives it in points.
        return Event{.kind = EventKind::Resize, .width = pixels.width, .height = pixels.height};
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return Event{.kind = EventKind::FocusGained};
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return Event{.kind = EventKind::FocusLost};
    case SDL_WINDOWEVENT_LEAVE:
        return Event{.kind = EventKind::MouseLeave};
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<Event> TranslateEvent(const SDL_Event& native, Resolution points, Resolution pixels) {
    switch (native.type) {
    case SDL_MOUSEMOTION:
        if (native.motion.which == SDL_TOUCH_MOUSEID)
            return std::nullopt;
        return MouseEvent(EventKind::MouseMove, native.motion.x, native.motion.y, points, pixels);
    case SDL_MOUSEBUTTONDOWN:
        return ButtonEvent(EventKind::MouseDown, native.button, points, pixels);
    case SDL_MOUSEBUTTONUP:
        return ButtonEvent(EventKind::MouseUp, native.button, points, pixels);
    case SDL_MOUSEWHEEL:
        // preciseY keeps the fractions of a notch that smooth wheels and touch pads report.
        return Event{.kind = EventKind::Wheel, .wheel = native.wheel.preciseY};
    case SDL_KEYDOWN:
        return KeyEvent(EventKind::KeyDown, native.key);
    case SDL_KEYUP:
        return KeyEvent(EventKind::KeyUp, native.key);
    case SDL_FINGERDOWN:
        return TouchEvent(EventKind::TouchDown, native.tfinger, pixels);
    case SDL_FINGERMOTION:
        return TouchEvent(EventKind::TouchMove, native.tfinger, pixels);
    case SDL_FINGERUP:
        return TouchEvent(EventKind::TouchUp, native.tfinger, pixels);
    case SDL_WINDOWEVENT:
        return WindowEvent(native.window, pixels);
    case SDL_QUIT:
        return Event{.kind = EventKind::Quit};
    default:
        return std::nullopt;
    }
}

} // namespace kestrune::platform
