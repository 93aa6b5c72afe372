/*
 * Maps each action to the key slots that hold its bindings. Slots is the single place that ties an
 * action to its field, and lookups, changes and the search for a key all go through it. An action
 * therefore needs a case there as well as an entry in Describe to be both usable and stored.
 */
#include "core/settings/KeySettingData.h"

#include <algorithm>

namespace kestrune {

void KeySettingData::Describe(Fields& fields) {
    // These names are the stored format: under a changed name, an older record's binding is no
    // longer found and the default stays.
    fields.Add("ScrollUp", ScrollUp);
    fields.Add("ScrollDown", ScrollDown);
    fields.Add("ScrollLeft", ScrollLeft);
    fields.Add("ScrollRight", ScrollRight);
    fields.Add("BuildTrap", BuildTrap);
    fields.Add("UseConsumable", UseConsumable);
    fields.Add("Pause", Pause);
    fields.Add("GameSpeed", GameSpeed);
    fields.Add("CallNextWave", CallNextWave);
    fields.Add("Cancel", Cancel);
    fields.Add("Menu", Menu);
    fields.Add("RestoreLastSetup", RestoreLastSetup);
    fields.Add("Mute", Mute);
    fields.Add("Zoom", Zoom);
}

KeyCode KeySettingData::GetKeyCode(GameKeyType type, int index) const {
    const KeyCode* slot = FindSlot(type, index);
    return slot ? *slot : KeyCode::None;
}

void KeySettingData::SetKeyCode(GameKeyType type, int index, KeyCode code) {
    // The cast is sound because this method is not const, so the slot belongs to an object that
    // may be changed.
    if (const KeyCode* slot = FindSlot(type, index))
        *const_cast<KeyCode*>(slot) = code;
}

bool KeySettingData::Contains(KeyCode code) const {
    return std::ranges::any_of(EnumValues<GameKeyType>(),
                               [&](GameKeyType type) { return std::ranges::count(Slots(type), code) > 0; });
}

std::span<const KeyCode> KeySettingData::Slots(GameKeyType type) const {
    switch (type) {
    case GameKeyType::ScrollUp:
        return ScrollUp;
    case GameKeyType::ScrollDown:
        return ScrollDown;
    case GameKeyType::ScrollLeft:
        return ScrollLeft;
    case GameKeyType::ScrollRight:
        return ScrollRight;
    case GameKeyType::Trap:
        return BuildTrap;
    case GameKeyType::Consumable:
        return UseConsumable;
    case GameKeyType::Pause:
        return Pause;
    case GameKeyType::GameSpeed:
        return {&GameSpeed, 1};
    case GameKeyType::CallNextWave:
        return {&CallNextWave, 1};
    case GameKeyType::Cancel:
        return {&Cancel, 1};
    case GameKeyType::Menu:
        return {&Menu, 1};
    case GameKeyType::RestoreLastSetup:
        return {&RestoreLastSetup, 1};
    case GameKeyType::Mute:
        return {&Mute, 1};
    case GameKeyType::Zoom:
        return {&Zoom, 1};
    case GameKeyType::None:
        break;
    }
    return {};
}

const KeyCode* KeySettingData::FindSlot(GameKeyType type, int index) const {
    const std::span<const KeyCode> slots = Slots(type);
    // For Pause, index 1 is the second key and 2 finds nothing; for Zoom, 2 still gives its one
    // key. An index of -1 turns into a huge size_t and fails the bound check.
    const size_t slot = slots.size() == 1 ? 0 : static_cast<size_t>(index);
    return slot < slots.size() ? &slots[slot] : nullptr;
}

} // namespace kestrune
