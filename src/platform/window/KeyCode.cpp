/*
 * Maps keys to the names shown to players and back, all from one constant table. AllKeys hands out
 * the table's keys without their names, and KeyName and ParseKeyName search it from the start. Its
 * rows must stay in rising order of key number, because the translation of key events does a
 * binary search on AllKeys.
 */
#include "platform/window/KeyCode.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace kestrune {
namespace {

using enum KeyCode;

struct NamedKey {
    KeyCode key;
    std::string_view name;
};

// clang-format off
constexpr NamedKey NamedKeys[] = {
    {Backspace, "Backspace"}, {Tab, "Tab"}, {Enter, "Enter"}, {Pause, "Pause"}, {Escape, "Escape"},
    {Space, "Space"}, {Quote, "'"}, {Comma, ","}, {Minus, "-"}, {Period, "."}, {Slash, "/"}, {Digit0, "0"},
    {Digit1, "1"}, {Digit2, "2"}, {Digit3, "3"}, {Digit4, "4"}, {Digit5, "5"}, {Digit6, "6"}, {Digit7, "7"},
    {Digit8, "8"}, {Digit9, "9"}, {Semicolon, ";"}, {Equals, "="}, {LeftBracket, "["}, {Backslash, "\\"},
    {RightBracket, "]"}, {BackQuote, "`"}, {A, "A"}, {B, "B"}, {C, "C"}, {D, "D"}, {E, "E"}, {F, "F"},
    {G, "G"}, {H, "H"}, {I, "I"}, {J, "J"}, {K, "K"}, {L, "L"}, {M, "M"}, {N, "N"}, {O, "O"}, {P, "P"},
    {Q, "Q"}, {R, "R"}, {S, "S"}, {T, "T"}, {U, "U"}, {V, "V"}, {W, "W"}, {X, "X"}, {Y, "Y"}, {Z, "Z"},
    {Delete, "Delete"}, {Pad0, "Pad 0"}, {Pad1, "Pad 1"}, {Pad2, "Pad 2"}, {Pad3, "Pad 3"}, {Pad4, "Pad 4"},
    {Pad5, "Pad 5"}, {Pad6, "Pad 6"}, {Pad7, "Pad 7"}, {Pad8, "Pad 8"}, {Pad9, "Pad 9"},
    {PadPeriod, "Pad ."}, {PadDivide, "Pad /"}, {PadMultiply, "Pad *"}, {PadMinus, "Pad -"},
    {PadPlus, "Pad +"}, {PadEnter, "Pad Enter"}, {Up, "Up"}, {Down, "Down"}, {Right, "Right"},
    {Left, "Left"}, {Insert, "Insert"}, {Home, "Home"}, {End, "End"}, {PageUp, "Page Up"},
    {PageDown, "Page Down"}, {F1, "F1"}, {F2, "F2"}, {F3, "F3"}, {F4, "F4"}, {F5, "F5"}, {F6, "F6"},
    {F7, "F7"}, {F8, "F8"}, {F9, "F9"}, {F10, "F10"}, {F11, "F11"}, {F12, "F12"}, {NumLock, "Num Lock"},
    {CapsLock, "Caps Lock"}, {ScrollLock, "Scroll Lock"}, {RightShift, "Right Shift"},
    {LeftShift, "Left Shift"}, {RightCtrl, "Right Ctrl"}, {LeftCtrl, "Left Ctrl"}, {RightAlt, "Right Alt"},
    {LeftAlt, "Left Alt"},
};
// clang-format on

constexpr auto Keys = [] {
    // Built at compile time from the table, so a key added there appears here too, in the same
    // position.
    std::array<KeyCode, std::size(NamedKeys)> keys{};
    std::ranges::transform(NamedKeys, keys.begin(), &NamedKey::key);
    return keys;
}();

// Makes "Page Up", "pageup" and "PAGE UP" all equal "pageup". The cast to unsigned char is needed
// because tolower is undefined for negative values, which a plain char can hold in non-ASCII text.
std::string Simplified(std::string_view name) {
    std::string simple;
    for (const char letter : name) {
        if (letter != ' ')
            simple += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return simple;
}

} // namespace

std::span<const KeyCode> AllKeys() {
    return Keys;
}

std::string_view KeyName(KeyCode key) {
    const auto* found = std::ranges::find(NamedKeys, key, &NamedKey::key);
    // The names are string literals, so the returned view stays valid for the whole run.
    return found == std::end(NamedKeys) ? "None" : found->name;
}

std::optional<KeyCode> ParseKeyName(std::string_view name) {
    // "None" and an empty name match no row and give no key. "7" finds the digit row's key and
    // "pad7" the keypad's.
    const std::string wanted = Simplified(name);
    for (const NamedKey& named : NamedKeys) {
        if (Simplified(named.name) == wanted)
            return named.key;
    }
    return std::nullopt;
}

} // namespace kestrune
