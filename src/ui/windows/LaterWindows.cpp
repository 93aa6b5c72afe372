// The load-out window and tab, the options window and the mastery window, with the least that the battle asks
// of them for now.
#include "ui/windows/LoadOutMenu.h"
#include "ui/windows/LoadOutWidget.h"
#include "ui/windows/OptionsMenu.h"
#include "ui/windows/UpgradeWindow.h"

#include "battle/GameManager.h"
#include "battle/tutorial/TutorialManager.h"
#include "core/GameConstants.h"
#include "core/profile/UserProfile.h"
#include "engine/drawing/Renderer.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "ui/hud/GameUIManager.h"
#include "ui/hud/bar/BuildButton.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrune {
namespace {

// The tab's way between its place above the edge and its place in view.
constexpr float TabSlideDistance = 0.41f;
constexpr float TabShowTime = 0.15f;
constexpr float TabHideTime = 0.08f;
constexpr float LoadOutShowDelay = 0.1f;
// The slot row always shows this many places, those beyond the deck as locked ones.
constexpr int SlotPlaceCount = 9;
constexpr float SlotStep = 0.28f;
// The slots come from the bar's templates, which are drawn below the window's panel.
constexpr int SlotOrderRaise = 30;

GameUIManager* Display() {
    return GameUIManager::Instance.Get();
}

void RaiseSortingOrder(Object& object, int raise) {
    for (const auto& component : object.Components()) {
        if (auto* const renderer = component->As<Renderer>())
            renderer->SetSortingOrder(renderer->SortingOrder() + raise);
    }
    for (Object* const child : object.Children())
        RaiseSortingOrder(*child, raise);
}

} // namespace

void LoadOutMenu::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("_slotButtonPrefab", _slotButtonPrefab);
    fields.Add("_slotDummyPrefab", _slotDummyPrefab);
    fields.Add("_slotButtonGroup", _slotButtonGroup);
    fields.AddHandler<&LoadOutMenu::OnClickDoneButton>("OnClickDoneButton", *this);
}

void LoadOutMenu::OnInitialize(bool isFirstTime) {
    if (isFirstTime)
        MakeSlotRow();
    if (GameManager::Instance)
        GameManager::Instance->SetPlayerHasOpenedLoadoutMenu(true);
    TutorialManager::HideTutorial(TutorialType::OpenLoadOut_Trap);
}

// The slots mirror the display's deck buttons, index by index.
void LoadOutMenu::MakeSlotRow() {
    if (!_slotButtonGroup)
        return;
    const GameUIManager* const display = Display();
    const UserStageProfile* const profile = UserProfile::StageProfile();
    const int size = profile ? profile->DeckSize() : 0;
    for (int i = 0; i < SlotPlaceCount; ++i) {
        const Vector2 place{SlotStep * static_cast<float>(i), 0.0f};
        if (i >= size) {
            if (!_slotDummyPrefab)
                continue;
            Object& dummy = _slotDummyPrefab->Instantiate(_slotButtonGroup.Get());
            dummy.SetLocalPosition(place);
            RaiseSortingOrder(dummy, SlotOrderRaise);
            continue;
        }
        if (!_slotButtonPrefab)
            continue;
        Object& object = _slotButtonPrefab->Instantiate(_slotButtonGroup.Get());
        object.SetName(fmt::format("BuildButton_{}", i + 1));
        object.SetLocalPosition(place);
        RaiseSortingOrder(object, SlotOrderRaise);
        BuildButton* const slot = object.Get<BuildButton>();
        if (!slot)
            continue;
        const auto index = static_cast<size_t>(i);
        const bool hasButton = display && index < display->AvailableTrapButtons().size() &&
                               display->AvailableTrapButtons()[index];
        slot->SetType(hasButton ? display->AvailableTrapButtons()[index]->Type() : TrapType::Count);
        slot->SetGameUIManager(GameUIManager::Instance.Get());
        _slotButtons.emplace_back(slot);
    }
}

void LoadOutMenu::ShowEquippedTrapButtonOnBottomBelt(int) {}
void LoadOutMenu::ShowEquippedConsumableTrapButtonOnBottomBelt() {}
void LoadOutMenu::UpdateHighlight() {}
void LoadOutMenu::OnClickTrapButton(TrapType) {}
void LoadOutMenu::OnClickTrapButton(ConsumableTrapType) {}
void LoadOutMenu::OnHoverTrapButton(TrapType) {}
void LoadOutMenu::OnHoverTrapButton(ConsumableTrapType) {}
void LoadOutMenu::OnShowStarted() {}

void LoadOutMenu::OnClickDoneButton() {
    GameConstants::PlaySFX("Dart_hit_1");
    HideWindow();
}

void LoadOutMenu::OnHideStarted() {
    GameUIManager* const display = Display();
    if (!display)
        return;
    display->SaveDeck();
    if (display->_loadOutWidget)
        display->_loadOutWidget->Show(false);
    if (display->_startButton && !display->IsGameStarted())
        display->_startButton->SetActive(true);
    TutorialManager::HideTutorial(TutorialType::CloseLoadOut_Trap);
}

void LoadOutMenu::OnHideFinished() {
    if (TutorialManager::CurrentTutorialIndex == TutorialType::BuildTrap1)
        TutorialManager::ShowTutorial(TutorialType::BuildTrap1);
}

void LoadOutWidget::Describe(Fields& fields) {
    fields.Add("_newMark", _newMark);
    fields.AddHandler<&LoadOutWidget::OnClick>("OnClick", *this);
}

void LoadOutWidget::Wake() {
    _hiddenY = Owner().LocalPosition().y;
}

void LoadOutWidget::Shift(float dy) {
    _hiddenY += dy;
    const Vector2 position = Owner().LocalPosition();
    Owner().SetLocalPosition({position.x, position.y + dy});
}

void LoadOutWidget::Show(bool hasNew) {
    Owner().SetActive(true);
    if (_newMark)
        _newMark->SetActive(hasNew);
    StopRoutine("Coroutine_Slide");
    StartRoutine("Coroutine_Slide", Coroutine_Slide(_hiddenY - TabSlideDistance, TabShowTime, false));
}

void LoadOutWidget::Hide() {
    if (!Owner().IsActiveSelf())
        return;
    StopRoutine("Coroutine_Slide");
    StartRoutine("Coroutine_Slide", Coroutine_Slide(_hiddenY, TabHideTime, true));
}

Routine LoadOutWidget::Coroutine_Slide(float targetY, float duration, bool deactivateAtEnd) {
    const float fromY = Owner().LocalPosition().y;
    for (float t = 0.0f; t < duration;) {
        t += Time::Delta();
        const float p = std::sin(std::min(t, duration) / duration * std::numbers::pi_v<float> * 0.5f);
        Owner().SetLocalPosition({Owner().LocalPosition().x, fromY + (targetY - fromY) * p});
        co_await NextFrame();
    }
    Owner().SetLocalPosition({Owner().LocalPosition().x, targetY});
    if (deactivateAtEnd)
        Owner().SetActive(false);
}

void LoadOutWidget::OnClick() {
    GameUIManager* const display = Display();
    if (!GameManager::Instance || !GameManager::Instance->IsLoadOutEnabled() || !display)
        return;
    GameConstants::PlaySFX("Dart_hit_1");
    display->OnClickCancel();
    if (display->_loadOutMenu)
        display->_loadOutMenu->ShowWindow(LoadOutShowDelay, true);
    display->HideWaveTooltip();
    Hide();
}

void OptionsMenu::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.AddHandler<&OptionsMenu::OnClickCloseButton>("OnClickCloseButton", *this);
}
void OptionsMenu::OnInitialize(bool) {}
void OptionsMenu::OnClickCloseButton() {
    GameConstants::PlaySFX("metal_lock");
    HideWindow();
}

void UpgradeWindow::Describe(Fields&) {}
void UpgradeWindow::Show() {
    Owner().SetActive(true);
}
void UpgradeWindow::Hide() {
    Owner().SetActive(false);
}
void UpgradeWindow::OnClickTrapButton(TrapType) {}
void UpgradeWindow::OnClickTrapButton(ConsumableTrapType) {}
void UpgradeWindow::OnClickTrapButton(ScalableUpgradeType) {}

} // namespace kestrune
