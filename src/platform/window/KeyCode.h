#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace kestrune {

// A key of the keyboard. Players' key bindings are stored by these numbers, so they never change; a key that
// types a character has that character's lower-case code.
// clang-format off
enum class KeyCode {
    None = 0,
    Backspace = 8, Tab,
    Enter = 13,
    Pause = 19,
    Escape = 27,
    Space = 32,
    Quote = 39,
    Comma = 44, Minus, Period, Slash, Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7,
    Digit8, Digit9,
    Semicolon = 59,
    Equals = 61,
    LeftBracket = 91, Backslash, RightBracket,
    BackQuote = 96, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    Pad0 = 256, Pad1, Pad2, Pad3, Pad4, Pad5, Pad6, Pad7, Pad8, Pad9, PadPeriod, PadDivide, PadMultiply,
    PadMinus, PadPlus, PadEnter,
    Up = 273, Down, Right, Left, Insert, Home, End, PageUp, PageDown, F1, F2, F3, F4, F5, F6, F7, F8, F9,
    F10, F11, F12,
    NumLock = 300, CapsLock, ScrollLock, RightShift, LeftShift, RightCtrl, LeftCtrl, RightAlt, LeftAlt,
};
// clang-format on

// Every key's number is below this.
inline constexpr int KeyCodeLimit = static_cast<int>(KeyCode::LeftAlt) + 1;

// Every key by rising number, without None.
std::span<const KeyCode> AllKeys();

// The name that the player sees; "None" for a number that is no key.
std::string_view KeyName(KeyCode key);
// The key of that name, ignoring case and blanks.
std::optional<KeyCode> ParseKeyName(std::string_view name);

} // namespace kestrune
