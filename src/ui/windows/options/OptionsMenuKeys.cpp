// The options window's key-binding panel. It edits a copy of the bindings, which only Save hands back.
#include "ui/windows/options/OptionsMenu.h"

#include "core/settings/OptionManager.h"
#include "engine/controls/Clickable.h"
#include "engine/data/Enum.h"
#include "engine/drawing/SlicedSprite.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/text/TextMesh.h"

#include <charconv>
#include <functional>

namespace kestrune {
namespace {

constexpr std::string_view GroupPrefix = "Group_";
constexpr std::string_view SlotPrefix = "Button_Assign_";
// The binding mark sits this far from the slot it marks.
constexpr Vector2 CursorOffset{-0.31f, -0.09f};
// A refused key blinks the mark on the slot that holds it.
constexpr int OverlapBlinks = 3;
constexpr float OverlapBlinkTime = 0.15f;

const Color Unchanged{1.0f, 1.0f, 1.0f, 1.0f};
const Color Changed{0.0f, 1.0f, 0.0f, 1.0f};

// The part of a name after its first underscore.
std::string_view AfterFirstUnderscore(std::string_view name) {
    const size_t cut = name.find('_');
    return cut == std::string_view::npos ? std::string_view() : name.substr(cut + 1);
}

// The third part of "Button_Assign_N"; 0 where it is missing or no number.
int SlotNumber(std::string_view name) {
    const size_t first = name.find('_');
    const size_t second = first == std::string_view::npos ? first : name.find('_', first + 1);
    if (second == std::string_view::npos)
        return 0;
    const std::string_view part = name.substr(second + 1);
    int number = 0;
    std::from_chars(part.data(), part.data() + part.size(), number);
    return number;
}

GameKeyType ActionOf(const Object& group) {
    return ParseEnum<GameKeyType>(AfterFirstUnderscore(group.Name())).value_or(GameKeyType::None);
}

// Every text mesh under the object, hidden ones too.
void CollectTexts(const Object& object, std::vector<Ref<TextMesh>>& texts) {
    for (const auto& component : object.Components()) {
        if (auto* text = component->As<TextMesh>())
            texts.emplace_back(text);
    }
    for (const Object* child : object.Children())
        CollectTexts(*child, texts);
}

// Whether the key is one that a binding may take: mice and pads are not.
bool IsBindable(KeyCode key) {
    const std::string_view name = KeyName(key);
    return name.find("Mouse") == std::string_view::npos && name.find("Joystick") == std::string_view::npos;
}

} // namespace

void OptionsMenu::FindKeySlots() {
    _keySlots.clear();
    if (!_keySettingWindow)
        return;
    const std::function<void(const Object&)> visit = [&](const Object& object) {
        for (Object* child : object.Children()) {
            if (child->Name().starts_with(GroupPrefix)) {
                const GameKeyType type = ActionOf(*child);
                for (Object* button : child->Children()) {
                    if (!button->Name().starts_with(SlotPrefix))
                        continue;
                    KeySlot slot{.type = type, .index = SlotNumber(button->Name()), .button = button};
                    CollectTexts(*button, slot.texts);
                    _keySlots.push_back(std::move(slot));
                }
            } else {
                visit(*child);
            }
        }
    };
    visit(*_keySettingWindow);
}

void OptionsMenu::OnClickInput() {
    _lastKeySettingData = OptionManager::KeySettingData();
    _currentKeySettingData = OptionManager::KeySettingData();
    InitKeySettingWindow();
    if (_keySettingWindow)
        _keySettingWindow->SetActive(true);
    HideKeyCursors();
}

void OptionsMenu::InitKeySettingWindow() {
    for (const KeySlot& slot : _keySlots) {
        const KeyCode key = _currentKeySettingData.GetKeyCode(slot.type, slot.index);
        const bool isUnchanged = key == _lastKeySettingData.GetKeyCode(slot.type, slot.index);
        for (const Ref<TextMesh>& text : slot.texts) {
            if (!text)
                continue;
            text->SetText(KeyName(key));
            text->SetColor(isUnchanged ? Unchanged : Changed);
        }
    }
}

void OptionsMenu::HideKeyCursors() {
    StopRoutine("Coroutine_BlinkOverlapCursor");
    for (SlicedSprite* cursor : {_keyBindingCursor.Get(), _keyOverlapCursor.Get()}) {
        if (cursor)
            cursor->Owner().SetActive(false);
    }
}

void OptionsMenu::OnClickBindingButton(Clickable& item) {
    StopRoutine("Coroutine_Binding");
    StartRoutine("Coroutine_Binding", Coroutine_Binding(&item.Owner()));
}

Routine OptionsMenu::Coroutine_Binding(Ref<Object> item) {
    const GameKeyType type = item->Parent() ? ActionOf(*item->Parent()) : GameKeyType::None;
    const int index = SlotNumber(item->Name());
    if (_keyBindingCursor) {
        _keyBindingCursor->Owner().SetActive(true);
        _keyBindingCursor->Owner().SetWorldPosition(item->WorldPosition() + CursorOffset);
    }
    // The press that chose the slot may have gone down in this very frame; the wait starts with the next.
    do {
        co_await NextFrame();
    } while (!Input::IsAnyKeyDown());

    for (const KeyCode key : AllKeys()) {
        if (!IsBindable(key) || !Input::IsKeyDown(key))
            continue;
        if (_currentKeySettingData.Contains(key))
            ShowOverlapCursor(key);
        else
            _currentKeySettingData.SetKeyCode(type, index, key);
        break;
    }
    // A click ends the wait as well, and leaves the slot as it was.
    InitKeySettingWindow();
    if (_keyBindingCursor)
        _keyBindingCursor->Owner().SetActive(false);
}

void OptionsMenu::ShowOverlapCursor(KeyCode code) {
    // Points at the slot that already holds the key, so that the player sees why it was refused.
    for (const KeySlot& slot : _keySlots) {
        if (slot.button && _currentKeySettingData.GetKeyCode(slot.type, slot.index) == code) {
            StopRoutine("Coroutine_BlinkOverlapCursor");
            StartRoutine("Coroutine_BlinkOverlapCursor",
                         Coroutine_BlinkOverlapCursor(slot.button->WorldPosition() + CursorOffset));
            return;
        }
    }
}

Routine OptionsMenu::Coroutine_BlinkOverlapCursor(Vector2 position) {
    if (!_keyOverlapCursor)
        co_return;
    Object& cursor = _keyOverlapCursor->Owner();
    cursor.SetWorldPosition(position);
    for (int i = 0; i < OverlapBlinks; ++i) {
        cursor.SetActive(true);
        for (float t = 0.0f; t < OverlapBlinkTime; t += Time::UnscaledDelta())
            co_await NextFrame();
        cursor.SetActive(false);
        for (float t = 0.0f; t < OverlapBlinkTime; t += Time::UnscaledDelta())
            co_await NextFrame();
    }
}

void OptionsMenu::OnClickKeySettingSave() {
    StopRoutine("Coroutine_Binding");
    OptionManager::SetKeySettingData(_currentKeySettingData);
    _lastKeySettingData = _currentKeySettingData;
    if (_keySettingWindow)
        _keySettingWindow->SetActive(false);
    HideKeyCursors();
}

void OptionsMenu::OnClickKeySettingCancel() {
    StopRoutine("Coroutine_Binding");
    _currentKeySettingData = _lastKeySettingData;
    if (_keySettingWindow)
        _keySettingWindow->SetActive(false);
    HideKeyCursors();
}

void OptionsMenu::OnClickKeySettingDefault() {
    StopRoutine("Coroutine_Binding");
    HideKeyCursors();
    _currentKeySettingData = {};
    InitKeySettingWindow();
}

} // namespace kestrune
