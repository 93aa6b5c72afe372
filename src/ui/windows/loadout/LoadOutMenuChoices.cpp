// The load-out's choices: the description of the kind under the pointer, equipping and the consumable column.
#include "core/GameConstants.h"
#include "core/data/DataManager.h"
#include "core/data/TrapData.h"
#include "core/profile/UserProfile.h"
#include "core/text/TextManager.h"
#include "engine/animation/Animator.h"
#include "engine/data/Enum.h"
#include "engine/drawing/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/text/TextMesh.h"
#include "ui/hud/GameUIManager.h"
#include "ui/hud/bar/BuildButton.h"
#include "ui/windows/loadout/LoadOutMenu.h"
#include "ui/windows/loadout/LoadOutWidget.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrune {
namespace {

// The sine over a quarter turn goes from 0 to 1, fast at first and slowing towards the end, which
// gives the column and the shutter their soft stop.
constexpr float QuarterTurn = std::numbers::pi_v<float> * 0.5f;

constexpr float ConsumableMoveTime = 0.25f;
constexpr Color SpentArrowColor{0.4f, 0.4f, 0.45f, 1.0f};

// The preview's shutter: open above the picture, closed over it.
constexpr float ShutterOpenY = -0.36f;
// Closed is the lower of the two heights, so the shutter travels 0.85 downwards to close.
constexpr float ShutterClosedY = -1.21f;
constexpr float ShutterMoveTime = 0.1f;
// The time the shutter stays shut after the new clip has started.
constexpr float ShutterClosedStay = 0.15f;

void SetText(const Ref<TextMesh>& mesh, std::string_view text) {
    if (mesh)
        mesh->SetText(text);
}

} // namespace

// Serves both sorts of trap, as long as the record has Icon, Name and Desc and
// UserProfile::MasteryLevel accepts the kind. The body is visible in this source file alone, so
// calls from other files would not link unless it moved to the header.
template <class Kind, class Data>
void LoadOutMenu::ShowDescription(Kind type, const Data& data, std::string_view price) {
    if (_trapDescIconSprite)
        _trapDescIconSprite->SetPicture(data.Icon);
    SetText(_trapDescTitleText, TextManager::GetText(data.Name));
    SetText(_trapDescDescText, TextManager::GetText(data.Desc));
    SetText(_trapDescLevelText, fmt::format("{} {}", TextManager::GetLocalizedText("@UI_Level"),
                                            UserProfile::MasteryLevel(type)));
    SetText(_trapDescPriceText, price);
}

// The name is stored first because the routine reads it only when the shutter has closed. The
// running routine is stopped before a new one starts, so that two never move the shutter against
// each other.
void LoadOutMenu::ChangePreview(std::string_view clip) {
    _previewName = std::string(clip);
    StopRoutine("Coroutine_ChangePreview");
    StartRoutine("Coroutine_ChangePreview", Coroutine_ChangePreview());
}

void LoadOutMenu::OnHoverTrapButton(TrapType type) {
    const TrapData* const data = DataManager::GetTrapData(type);
    if (!data)
        return;
    ShowDescription(type, *data, fmt::format("${}", DataManager::GetTrapPrice(type)));
    // The preview restarts only when the kind changes. UpdateHighlight calls this method again
    // with the current kind to renew the text, and without the test the shutter would close each
    // time.
    if (type != _currentTrapType)
        ChangePreview(EnumName(type));
    _currentTrapType = type;
}

void LoadOutMenu::OnHoverTrapButton(ConsumableTrapType type) {
    const ConsumableTrapData* const data = DataManager::GetConsumableTrapData(type);
    if (!data)
        return;
    ShowDescription(type, *data, "");
    // Count tells the equip button that no deck trap is selected, and makes the next trap pointed
    // at restart the preview, even if it is the one shown before the consumable.
    _currentTrapType = TrapType::Count;
    ChangePreview(EnumName(type));
}

void LoadOutMenu::OnClickTrapButton(TrapType type) {
    GameConstants::PlaySFX("Dart_hit_1");
    OnHoverTrapButton(type);
    UpdateHighlight();
    if (_uiManager)
        _uiManager->AddTrapToDeck(type);
}

// A click on a consumable only describes it; the choice itself is made by moving the cursor.
void LoadOutMenu::OnClickTrapButton(ConsumableTrapType type) {
    GameConstants::PlaySFX("Dart_hit_1");
    OnHoverTrapButton(type);
    UpdateHighlight();
}

// Works as a switch for the trap described last: in the deck it is taken out, otherwise it is
// added. While a consumable is described it does nothing.
void LoadOutMenu::OnClickEquipButton() {
    if (!_uiManager || _currentTrapType == TrapType::Count)
        return;
    if (_uiManager->IsTrapEquipped(_currentTrapType))
        _uiManager->RemoveTrapFromDeck(_currentTrapType);
    else
        _uiManager->AddTrapToDeck(_currentTrapType);
}

void LoadOutMenu::OnClickResetButton() {
    GameConstants::PlaySFX("Dart_hit_1");
    if (_uiManager)
        _uiManager->ResetDeck();
    UpdateHighlight();
}

void LoadOutMenu::OnClickDoneButton() {
    GameConstants::PlaySFX("Dart_hit_1");
    HideWindow();
}

void LoadOutMenu::OnClickUpgradeButton() {
    if (UserProfile::IsMasteryForced())
        return;
    HideAndShowUpgradeWindow();
}

void LoadOutMenu::HideAndShowUpgradeWindow() {
    // Must be set before hiding begins, since OnHideStarted and OnHideFinished both read it.
    _openUpgradeWindow = true;
    HideWindow();
}

void LoadOutMenu::UpdateHighlight() {
    // A hidden window is skipped, and with it the renewal of the description below.
    if (!IsWindowVisible())
        return;
    for (const Ref<AvailableTrapButton>& button : _trapButtons) {
        if (button)
            button->SetHighlight(button->Type() != TrapType::Count && _uiManager &&
                                 _uiManager->IsTrapEquipped(button->Type()));
    }
    // Describes the current trap again, so that its level and price are up to date.
    if (_currentTrapType != TrapType::Count)
        OnHoverTrapButton(_currentTrapType);
}

void LoadOutMenu::EquipConsumableAtCursor() {
    // Also covers a column without buttons, where the cursor is 0 and the size is 0 too.
    if (_consumableCursor < 0 || static_cast<size_t>(_consumableCursor) >= _consumableButtons.size())
        return;
    const Ref<AvailableTrapButton>& button = _consumableButtons[static_cast<size_t>(_consumableCursor)];
    if (!button)
        return;
    if (_uiManager)
        _uiManager->SetConsumableDeck(button->ConsumableType());
    OnHoverTrapButton(button->ConsumableType());
}

void LoadOutMenu::MoveConsumableCursor(int step) {
    const int target = _consumableCursor + step;
    // The cursor doesn't wrap round: a step past either end is dropped without sound or movement.
    if (target < 0 || target >= static_cast<int>(_consumableButtons.size()))
        return;
    GameConstants::PlaySFX("metal_lock");
    // The routine works out its target from the cursor, so the cursor has to be moved before the
    // routine starts.
    _consumableCursor = target;
    RefreshConsumableArrows();
    StopRoutine("Coroutine_MoveTransformTo");
    StartRoutine("Coroutine_MoveTransformTo", Coroutine_MoveTransformTo());
    EquipConsumableAtCursor();
}

void LoadOutMenu::RefreshConsumableArrows() {
    // With no buttons this is -1 and with one it is 0; in both cases the cursor at 0 dims both
    // arrows.
    const int last = static_cast<int>(_consumableButtons.size()) - 1;
    const auto paint = [](const Ref<Object>& arrow, bool isOpen) {
        if (!arrow)
            return;
        // The colour goes to the sprites of the arrow's direct children, not to one on the arrow
        // itself.
        for (Object* const face : arrow->Children()) {
            if (auto* const sprite = face->Get<Sprite>())
                sprite->SetColor(isOpen ? Color::White : SpentArrowColor);
        }
    };
    paint(_consumableUpButton, _consumableCursor > 0);
    paint(_consumableDownButton, _consumableCursor < last);
}

void LoadOutMenu::OnClickConsumableUp() {
    MoveConsumableCursor(-1);
}

void LoadOutMenu::OnClickConsumableDown() {
    MoveConsumableCursor(1);
}

Routine LoadOutMenu::Coroutine_MoveTransformTo() {
    if (!_consumableParentTransform)
        co_return;
    Object& column = *_consumableParentTransform;
    // Starts from where the column is now, so a second click during a move carries on without a
    // jump.
    const float from = column.LocalPosition().y;
    const float to = _consumableParentTransformInitialHeight +
                     _distanceBetweenConsumableButtons * static_cast<float>(_consumableCursor);
    for (float t = 0.0f; t < ConsumableMoveTime;) {
        t += Time::UnscaledDelta();
        // The time is capped so that the last step lands on 1. Halfway, at 0.125 s, the sine of an
        // eighth turn gives about 0.71 of the way.
        const float p = std::sin(std::min(t, ConsumableMoveTime) / ConsumableMoveTime * QuarterTurn);
        column.SetLocalPosition({column.LocalPosition().x, from + (to - from) * p});
        co_await NextFrame();
    }
    column.SetLocalPosition({column.LocalPosition().x, to});
}

// Closes the shutter, changes the clip behind it and opens it again. The clip is switched only
// once the picture is covered.
Routine LoadOutMenu::Coroutine_ChangePreview() {
    if (!_trapPreviewCoverSprite)
        co_return;
    Object& shutter = _trapPreviewCoverSprite->Owner();
    const auto shutterTo = [&shutter](float y) { shutter.SetLocalPosition({shutter.LocalPosition().x, y}); };

    // Closing goes on from where the shutter stands, so that a quick change of kind never makes it jump. The
    // ratio is clamped, since a shutter placed beyond its way would ask for the arc sine of more than one.
    const float ratio =
        std::clamp((shutter.LocalPosition().y - ShutterOpenY) / (ShutterClosedY - ShutterOpenY), 0.0f, 1.0f);
    // Turns the closing curve round to find the time that fits the present height. A shutter
    // halfway down, at -0.785, has ratio 0.5; its arc sine is a third of a quarter turn, so t
    // starts at about 0.033 s and 0.067 s remain.
    float t = std::asin(ratio) / QuarterTurn * ShutterMoveTime;
    while (t < ShutterMoveTime) {
        t = std::min(t + Time::Delta(), ShutterMoveTime);
        shutterTo(ShutterOpenY +
                  (ShutterClosedY - ShutterOpenY) * std::sin(t / ShutterMoveTime * QuarterTurn));
        co_await NextFrame();
    }
    shutterTo(ShutterClosedY);

    // Without an animator or a clip of that name the routine ends here, and the shutter stays
    // closed over the old picture.
    if (!_trapPreviewAnimator || !_trapPreviewAnimator->HasClip(_previewName))
        co_return;
    _trapPreviewAnimator->Play(_previewName);
    co_await Wait(ShutterClosedStay);
    GameConstants::PlaySFX("swoosh");
    for (float u = 0.0f; u < ShutterMoveTime;) {
        u = std::min(u + Time::Delta(), ShutterMoveTime);
        shutterTo(ShutterClosedY +
                  (ShutterOpenY - ShutterClosedY) * std::sin(u / ShutterMoveTime * QuarterTurn));
        co_await NextFrame();
    }
    shutterTo(ShutterOpenY);
}

} // namespace kestrune
