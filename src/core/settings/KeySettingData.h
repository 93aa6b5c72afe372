#pragma once

#include "engine/data/Fields.h"
#include "engine/input/KeyCodeCodec.h"

#include <array>
#include <span>

namespace kestrune {

// The actions that keys can be bound to.
enum class GameKeyType {
    ScrollUp,
    ScrollDown,
    ScrollLeft,
    ScrollRight,
    Trap,
    Consumable,
    Pause,
    GameSpeed,
    CallNextWave,
    Cancel,
    Menu,
    RestoreLastSetup,
    Mute,
    Zoom,
    None,
};

// The keys of every action. It is stored as JSON under these names; what a stored record lacks keeps its
// default.
class KeySettingData {
public:
    void Describe(Fields& fields);

    // An action with one key ignores `index`. A slot that does not exist holds no key and takes none.
    KeyCode GetKeyCode(GameKeyType type, int index) const;
    void SetKeyCode(GameKeyType type, int index, KeyCode code);

    // Whether any slot of any action holds the key.
    bool Contains(KeyCode code) const;
    KeySettingData Duplicate() const { return *this; }

    bool operator==(const KeySettingData&) const = default;

    std::array<KeyCode, 2> ScrollUp{KeyCode::W, KeyCode::Up};
    std::array<KeyCode, 2> ScrollDown{KeyCode::S, KeyCode::Down};
    std::array<KeyCode, 2> ScrollLeft{KeyCode::A, KeyCode::Left};
    std::array<KeyCode, 2> ScrollRight{KeyCode::D, KeyCode::Right};
    std::array<KeyCode, 10> BuildTrap{KeyCode::Digit1, KeyCode::Digit2, KeyCode::Digit3, KeyCode::Digit4,
                                      KeyCode::Digit5, KeyCode::Digit6, KeyCode::Digit7, KeyCode::Digit8,
                                      KeyCode::Digit9, KeyCode::Digit0};
    std::array<KeyCode, 2> UseConsumable{KeyCode::BackQuote, KeyCode::Q};
    std::array<KeyCode, 2> Pause{KeyCode::P, KeyCode::Tab};
    KeyCode GameSpeed = KeyCode::Space;
    KeyCode CallNextWave = KeyCode::E;
    KeyCode Cancel = KeyCode::Escape;
    KeyCode Menu = KeyCode::F10;
    KeyCode RestoreLastSetup = KeyCode::Insert;
    KeyCode Mute = KeyCode::M;
    KeyCode Zoom = KeyCode::R;

private:
    std::span<const KeyCode> Slots(GameKeyType type) const;
    const KeyCode* FindSlot(GameKeyType type, int index) const;
};

} // namespace kestrune
