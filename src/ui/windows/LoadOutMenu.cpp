/*
 * Runs the window where the player picks traps and a consumable for the battle. The first
 * OnInitialize builds the grid, the consumable column and the slot row; later ones reuse them.
 * Hovers and clicks fill the description and drive the preview shutter, while deck changes go
 * through GameUIManager, which the highlights ask in turn. Closing saves the deck, and
 * _openUpgradeWindow, set before HideWindow, decides whether the mastery window follows. Pops,
 * shakes and the shutter are coroutines that share members, so each start and end has to keep
 * those members in step.
 */
#include "ui/windows/LoadOutMenu.h"

#include "battle/GameManager.h"
#include "battle/effects/EffectManager.h"
#include "battle/tutorial/TutorialManager.h"
#include "core/GameConstants.h"
#include "core/data/DataManager.h"
#include "core/data/TrapData.h"
#include "core/profile/UserProfile.h"
#include "core/text/TextManager.h"
#include "engine/animation/Animator.h"
#include "engine/controls/ScrollArea.h"
#include "engine/data/Enum.h"
#include "engine/drawing/Renderer.h"
#include "engine/drawing/Sprite.h"
#include "engine/math/Random.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/text/TextMesh.h"
#include "ui/hud/GameUIManager.h"
#include "ui/hud/bar/BuildButton.h"
#include "ui/windows/LoadOutWidget.h"
#include "ui/windows/UpgradeWindow.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace kestrune {
namespace {

// The sine over this range climbs from 0 to 1, fast at first and slow at the end; the column and
// the shutter both ease with it.
constexpr float QuarterTurn = std::numbers::pi_v<float> * 0.5f;

// The grid's order, which groups the kinds by what they do rather than by their numbers.
constexpr std::array GridOrder{
    TrapType::Dart,      TrapType::Harpoon,   TrapType::Bolt,      TrapType::Push,
    TrapType::Spring,    TrapType::Inferno,   TrapType::Wind,      TrapType::Spawner_Demon,
    TrapType::Spike,     TrapType::Barricade, TrapType::Tar,       TrapType::Spin,
    TrapType::Grind,     TrapType::Lightning, TrapType::Harvester, TrapType::Spawner_Necromancer,
    TrapType::Blackhole, TrapType::Hex,
};
constexpr int GridColumns = 8;
constexpr float GridStep = 0.28f;
constexpr Vector2 GridOrigin{0.02f, 0.13f};
// The consumables are drawn as large as the grid's cells, whose parent is scaled instead.
constexpr float ConsumableScale = 1.5f;

// The slot row always shows this many places, those beyond the deck as locked ones.
constexpr int SlotPlaceCount = 9;
constexpr float SlotStep = 0.28f;
constexpr int SlotDummyOrder = 231;
// The slots come from the bar's template, which is drawn below the window's panel.
constexpr int SlotOrderRaise = 30;

constexpr float ConsumableMoveTime = 0.25f;
constexpr Color SpentArrowColor{0.4f, 0.4f, 0.45f, 1.0f};

// The preview's shutter: open above the picture, closed over it.
constexpr float ShutterOpenY = -0.36f;
constexpr float ShutterClosedY = -1.21f;
constexpr float ShutterMoveTime = 0.1f;
constexpr float ShutterClosedStay = 0.15f;

// The pop-in of an equipped button.
constexpr float PopStartScale = 8.0f;
constexpr float PopTime = 0.1f;
// Close to a quarter turn, so that Pop begins at 0 and ends at nearly 1.
constexpr float PopCurveFactor = 1.57f;
constexpr int PopSmokeCount = 21;
constexpr float PopSmokeSpread = 0.1f;
constexpr float PopSmokeMinForce = 0.5f;
constexpr float PopSmokeMaxForce = 0.8f;
constexpr int PopSmokeOrder = 231;
constexpr float PopSmokeScale = 0.4f;
constexpr Vector2 PopFlashScale{0.6f, 0.9f};
constexpr int PopFlashOrder = 233;
constexpr float ShakeTime = 0.1f;
constexpr float ShakeSize = 0.03f;

// The down arrow blinks until the grid is scrolled this far.
constexpr float DownArrowScrollLimit = 0.2f;
constexpr float DownArrowRiseTime = 0.3f;
constexpr float DownArrowFallTime = 0.3f;
constexpr float DownArrowReriseTime = 0.15f;

constexpr float ShowChainPitch = 2.1f;

// The view points into the selected stage's data, so it is meant for use at once and not for
// keeping.
std::string_view StageID() {
    return UserProfile::SelectedStageData ? std::string_view(UserProfile::SelectedStageData->UniqueID)
                                          : std::string_view();
}

// The stage that unlocks a kind already offers it.
bool IsAvailableHere(const TrapUnlockCondition& condition) {
    // Outside a release version every kind counts as available, whatever its condition says.
    return !GameConstants::IsReleaseVersion || condition.IsUnlocked() || condition.Stage == StageID();
}

// Without an upgrade profile the level is 0, so the window can still be filled.
int MasteryLevel(TrapType type) {
    UserUpgradeProfile* const profile = UserProfile::UpgradeProfile();
    return profile ? profile->GetUpgradeLevel(type) : 0;
}

int MasteryLevel(ConsumableTrapType type) {
    UserUpgradeProfile* const profile = UserProfile::UpgradeProfile();
    return profile ? profile->GetUpgradeLevel(type) : 0;
}

// Holds only while a custom map is being tested with a level other than 0. The mastery button is
// then hidden and OnClickUpgradeButton does nothing.
bool IsMasteryForced() {
    return UserProfile::IsTestingCustomMap() && UserProfile::ForceMasteryLevel != 0;
}

void SetText(const Ref<TextMesh>& mesh, std::string_view text) {
    if (mesh)
        mesh->SetText(text);
}

// Sets the order of every renderer on the object and below it, or raises it when `isRaise`.
void SetSortingOrder(Object& object, int order, bool isRaise) {
    for (const auto& component : object.Components()) {
        if (auto* const renderer = component->As<Renderer>())
            renderer->SetSortingOrder(isRaise ? renderer->SortingOrder() + order : order);
    }
    for (Object* const child : object.Children())
        SetSortingOrder(*child, order, isRaise);
}

// Searches the object and everything below it. With no renderer at all it returns the largest int,
// which a caller has to rule out before using the result as an offset.
int LowestSortingOrder(const Object& object) {
    int lowest = std::numeric_limits<int>::max();
    for (const auto& component : object.Components()) {
        if (const auto* const renderer = component->As<Renderer>())
            lowest = std::min(lowest, renderer->SortingOrder());
    }
    for (const Object* const child : object.Children())
        lowest = std::min(lowest, LowestSortingOrder(*child));
    return lowest;
}

// A sine within a sine, which covers most of the way early: Pop(0.5) is about 0.90. A button with
// a rest scale of 1 is therefore down from 8 to about 8 - 7 * 0.90 = 1.7 at half time.
float Pop(float p) {
    return std::sin(std::sin(p * PopCurveFactor) * PopCurveFactor);
}

} // namespace

void LoadOutMenu::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("_uiManager", _uiManager);
    fields.Add("_trapButtonPrefab", _trapButtonPrefab);
    fields.Add("_trapParentTransform", _trapParentTransform);
    fields.Add("_slotButtonPrefab", _slotButtonPrefab);
    fields.Add("_slotDummyPrefab", _slotDummyPrefab);
    fields.Add("_slotButtonGroup", _slotButtonGroup);
    fields.Add("_consumableParentTransform", _consumableParentTransform);
    fields.Add("_consumableUpButton", _consumableUpButton);
    fields.Add("_consumableDownButton", _consumableDownButton);
    fields.Add("_trapDescIconSprite", _trapDescIconSprite);
    fields.Add("_trapDescTitleText", _trapDescTitleText);
    fields.Add("_trapDescLevelText", _trapDescLevelText);
    fields.Add("_trapDescDescText", _trapDescDescText);
    fields.Add("_trapDescPriceText", _trapDescPriceText);
    fields.Add("_trapPreviewCoverSprite", _trapPreviewCoverSprite);
    fields.Add("_trapPreviewAnimator", _trapPreviewAnimator);
    fields.Add("_equipButton", _equipButton);
    fields.Add("_upgradeWindow", _upgradeWindow);
    fields.Add("_trapScrollArea", _trapScrollArea);
    fields.Add("_downArrow", _downArrow);
    fields.Add("_openTrapMasteryButton", _openTrapMasteryButton);
    fields.AddHandler<&LoadOutMenu::OnClickEquipButton>("OnClickEquipButton", *this);
    fields.AddHandler<&LoadOutMenu::OnClickResetButton>("OnClickResetButton", *this);
    fields.AddHandler<&LoadOutMenu::OnClickDoneButton>("OnClickDoneButton", *this);
    fields.AddHandler<&LoadOutMenu::OnClickUpgradeButton>("OnClickUpgradeButton", *this);
    fields.AddHandler<&LoadOutMenu::HideAndShowUpgradeWindow>("HideAndShowUpgradeWindow", *this);
    fields.AddHandler<&LoadOutMenu::OnClickConsumableUp>("OnClickConsumableUp", *this);
    fields.AddHandler<&LoadOutMenu::OnClickConsumableDown>("OnClickConsumableDown", *this);
    fields.AddHandler<&LoadOutMenu::ShowDownArrow>("ShowDownArrow", *this);
    fields.AddHandler<&LoadOutMenu::HideDownArrow>("HideDownArrow", *this);
}

void LoadOutMenu::OnInitialize(bool isFirstTime) {
    // The window lives under the display in the battle scene; a template placed elsewhere finds it still.
    if (!_uiManager)
        _uiManager = GameUIManager::Instance.Get();
    // Comes after the lookup of _uiManager, through which the mastery window is found.
    if (!_upgradeWindow && _uiManager)
        _upgradeWindow = _uiManager->_upgradeWindow.Get();
    if (isFirstTime) {
        // Stored before MakeConsumableColumn moves the column. That method and
        // Coroutine_MoveTransformTo both measure from this height, so a value read later would add
        // the shift twice.
        if (_consumableParentTransform)
            _consumableParentTransformInitialHeight = _consumableParentTransform->LocalPosition().y;
        MakeTrapGrid();
        MakeConsumableColumn();
        MakeSlotRow();
        // While the tutorial points at the first cells, the grid must not move from under the hole.
        if (_trapScrollArea && TutorialManager::IsWatchingTutorial &&
            TutorialManager::CurrentTutorialIndex == TutorialType::OpenLoadOut_Trap)
            _trapScrollArea->SetEnabled(false);
    }

    if (GameManager::Instance)
        GameManager::Instance->SetPlayerHasOpenedLoadoutMenu(true);
    // Cleared on each opening, or a plain close after a visit to the mastery window would lead
    // there again.
    _openUpgradeWindow = false;
    TutorialManager::HideTutorial(TutorialType::OpenLoadOut_Trap, Owner().Parent());
    // Starts with the first cell described. A first cell that is not available carries the type
    // Count and has nothing to describe.
    if (!_trapButtons.empty() && _trapButtons.front() && _trapButtons.front()->Type() != TrapType::Count)
        OnHoverTrapButton(_trapButtons.front()->Type());
    if (_openTrapMasteryButton && IsMasteryForced())
        _openTrapMasteryButton->SetActive(false);
    // The cells are made only once, so levels gained since the last opening reach them here.
    RefreshLevels();
}

// Serves both the grid and the consumable column, which differ in parent, place and scale. It
// returns null without a template or when the made object has no AvailableTrapButton, and both
// callers then leave that entry out of their lists.
AvailableTrapButton* LoadOutMenu::MakeGridButton(Object& parent, Vector2 place, float scale) {
    if (!_trapButtonPrefab)
        return nullptr;
    Object& object = _trapButtonPrefab->Instantiate(&parent);
    object.SetLocalScale(scale);
    object.SetLocalPosition(place);
    AvailableTrapButton* const button = object.Get<AvailableTrapButton>();
    if (button)
        button->SetLoadOutMenu(this);
    return button;
}

void LoadOutMenu::MakeTrapGrid() {
    if (!_trapParentTransform)
        return;
    // Counts the cells laid out, not the entries of GridOrder, so a kind without data or with a
    // parent trap leaves no gap. Index 10, for example, gives column 2 and row 1, hence x = 2 *
    // 0.28 + 0.02 = 0.58 and y = 0.13 - 0.28 = -0.15.
    int index = 0;
    for (const TrapType type : GridOrder) {
        const TrapData* const data = DataManager::GetTrapData(type);
        if (!data || data->ParentTrap != TrapType::Count)
            continue;
        // Eight to a row, row by row downwards.
        const int column = index % GridColumns;
        const int row = index / GridColumns;
        const Vector2 place{static_cast<float>(column) * GridStep + GridOrigin.x,
                            GridOrigin.y - static_cast<float>(row) * GridStep};
        ++index;
        AvailableTrapButton* const button = MakeGridButton(*_trapParentTransform, place, 1.0f);
        if (!button)
            continue;
        button->Owner().SetName(fmt::format("LoadOutTrap_{}", EnumName(type)));
        // A kind that is not available keeps its cell but goes in as Count with level 0, so the
        // cells after it do not move up. Code that walks _trapButtons has to expect Count.
        const TrapType shown = IsAvailableHere(data->UnlockCondition) ? type : TrapType::Count;
        button->SetType(shown);
        button->SetLevel(shown == TrapType::Count ? 0 : MasteryLevel(type));
        _trapButtons.emplace_back(button);
    }
    UpdateHighlight();

    // The last two kinds fill the third row, below the view.
    const auto unlocked = [](TrapType type) {
        const TrapData* const data = DataManager::GetTrapData(type);
        return data && data->UnlockCondition.IsUnlocked();
    };
    if (unlocked(TrapType::Blackhole) || unlocked(TrapType::Hex))
        ShowDownArrow();
    else
        HideDownArrow();
}

void LoadOutMenu::MakeConsumableColumn() {
    if (!_consumableParentTransform)
        return;
    UserStageProfile* const profile = UserProfile::StageProfile();
    for (int i = 0; i < static_cast<int>(ConsumableTrapType::Count); ++i) {
        const auto type = static_cast<ConsumableTrapType>(i);
        const ConsumableTrapData* const data = DataManager::GetConsumableTrapData(type);
        if (!data || !IsAvailableHere(data->UnlockCondition))
            continue;
        // Taken from the list's size rather than from i, so that consumables left out leave no
        // hole in the column and the cursor can index the list directly.
        const int index = static_cast<int>(_consumableButtons.size());
        AvailableTrapButton* const button = MakeGridButton(
            *_consumableParentTransform,
            {0.0f, -_distanceBetweenConsumableButtons * static_cast<float>(index)}, ConsumableScale);
        if (!button)
            continue;
        button->Owner().SetName(fmt::format("LoadOutConsumable_{}", EnumName(type)));
        button->SetType(type);
        button->SetLevel(MasteryLevel(type));
        _consumableButtons.emplace_back(button);
        // Puts the cursor on the consumable the profile already has, so the column opens there.
        if (profile && profile->ConsumableDeck == type)
            _consumableCursor = index;
    }
    // Button n hangs n steps below the column's origin, so raising the column by as many steps as
    // the cursor brings the chosen one to the fixed place. With the cursor at 2, the button at -2
    // steps is lifted by 2.
    const Vector2 column = _consumableParentTransform->LocalPosition();
    _consumableParentTransform->SetLocalPosition(
        {column.x, _consumableParentTransformInitialHeight +
                       _distanceBetweenConsumableButtons * static_cast<float>(_consumableCursor)});
    // With no consumable chosen yet, the first one on offer is equipped, so that the deck agrees
    // with what the column shows.
    if (profile && profile->ConsumableDeck == ConsumableTrapType::Count && !_consumableButtons.empty() &&
        _uiManager) {
        _consumableCursor = 0;
        _uiManager->SetConsumableDeck(_consumableButtons.front()->ConsumableType());
    }
    RefreshConsumableArrows();
}

void LoadOutMenu::MakeSlotRow() {
    if (!_slotButtonGroup)
        return;
    UserStageProfile* const profile = UserProfile::StageProfile();
    // Places below the deck size become slots and the rest locked dummies: a size of 5 gives slots
    // at 0 to 4 and dummies at 5 to 8. Without a profile all nine are dummies.
    const int size = profile ? profile->DeckSize() : 0;
    for (int i = 0; i < SlotPlaceCount; ++i) {
        const Vector2 place{SlotStep * static_cast<float>(i), 0.0f};
        if (i >= size) {
            if (!_slotDummyPrefab)
                continue;
            Object& dummy = _slotDummyPrefab->Instantiate(_slotButtonGroup.Get());
            dummy.SetLocalPosition(place);
            // Its lowest layer takes the place's order, and the layers above keep theirs over it.
            if (const int lowest = LowestSortingOrder(dummy); lowest != std::numeric_limits<int>::max())
                SetSortingOrder(dummy, SlotDummyOrder - lowest, true);
            continue;
        }
        if (!_slotButtonPrefab)
            continue;
        TrapType type = TrapType::Count;
        // The deck's list may be shorter than its size; the places past its end stay Count and
        // show as empty slots.
        if (profile && static_cast<size_t>(i) < profile->Deck().size())
            type = profile->Deck()[static_cast<size_t>(i)];
        const TrapData* const data = type == TrapType::Count ? nullptr : DataManager::GetTrapData(type);
        // Only the slot shown is emptied for a kind that is not available here; the profile's deck
        // is not changed by this.
        if (!data || !IsAvailableHere(data->UnlockCondition))
            type = TrapType::Count;
        Object& object = _slotButtonPrefab->Instantiate(_slotButtonGroup.Get());
        object.SetName(fmt::format("BuildButton_{}", i + 1));
        object.SetLocalPosition(place);
        SetSortingOrder(object, SlotOrderRaise, true);
        BuildButton* const slot = object.Get<BuildButton>();
        if (!slot)
            continue;
        slot->SetType(type);
        slot->SetGameUIManager(GameUIManager::Instance.Get());
        // Kept in the order of the places, since ShowEquippedTrapButtonOnBottomBelt finds a slot
        // by its index.
        _slotButtons.emplace_back(slot);
    }
}

void LoadOutMenu::RefreshLevels() {
    for (const Ref<AvailableTrapButton>& button : _trapButtons) {
        if (button)
            button->SetLevel(button->Type() == TrapType::Count ? 0 : MasteryLevel(button->Type()));
    }
}

// Also called by UpdateHighlight for the kind already on display, to bring its texts up to date. A
// type without data leaves the description as it was.
void LoadOutMenu::OnHoverTrapButton(TrapType type) {
    const TrapData* const data = DataManager::GetTrapData(type);
    if (!data)
        return;
    if (_trapDescIconSprite)
        _trapDescIconSprite->SetPicture(data->Icon);
    SetText(_trapDescTitleText, TextManager::GetText(data->Name));
    SetText(_trapDescDescText, TextManager::GetText(data->Desc));
    SetText(_trapDescLevelText,
            fmt::format("{} {}", TextManager::GetLocalizedText("@UI_Level"), MasteryLevel(type)));
    SetText(_trapDescPriceText, fmt::format("${}", DataManager::GetTrapPrice(type)));
    // The preview restarts only for a different kind, or each refresh through UpdateHighlight
    // would shut the shutter again. The running routine is stopped first, so that two never pull
    // at the shutter together.
    if (type != _currentTrapType) {
        _previewName = std::string(EnumName(type));
        StopRoutine("Coroutine_ChangePreview");
        StartRoutine("Coroutine_ChangePreview", Coroutine_ChangePreview());
    }
    _currentTrapType = type;
}

void LoadOutMenu::OnHoverTrapButton(ConsumableTrapType type) {
    const ConsumableTrapData* const data = DataManager::GetConsumableTrapData(type);
    if (!data)
        return;
    if (_trapDescIconSprite)
        _trapDescIconSprite->SetPicture(data->Icon);
    SetText(_trapDescTitleText, TextManager::GetText(data->Name));
    SetText(_trapDescDescText, TextManager::GetText(data->Desc));
    SetText(_trapDescLevelText,
            fmt::format("{} {}", TextManager::GetLocalizedText("@UI_Level"), MasteryLevel(type)));
    SetText(_trapDescPriceText, "");
    // Count marks that no trap is on display: the equip button then does nothing, UpdateHighlight
    // leaves this description alone, and the next trap hovered restarts the preview even if it was
    // the last one shown.
    _currentTrapType = TrapType::Count;
    _previewName = std::string(EnumName(type));
    StopRoutine("Coroutine_ChangePreview");
    StartRoutine("Coroutine_ChangePreview", Coroutine_ChangePreview());
}

void LoadOutMenu::OnClickTrapButton(TrapType type) {
    GameConstants::PlaySFX("Dart_hit_1");
    OnHoverTrapButton(type);
    UpdateHighlight();
    if (_uiManager)
        _uiManager->AddTrapToDeck(type);
}

// A click here only describes the consumable. Equipping goes by the cursor, through the arrows and
// EquipConsumableAtCursor.
void LoadOutMenu::OnClickTrapButton(ConsumableTrapType type) {
    GameConstants::PlaySFX("Dart_hit_1");
    OnHoverTrapButton(type);
    UpdateHighlight();
}

// Works as a toggle on the trap last described. After a consumable the current type is Count, and
// the button has no effect.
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
    if (IsMasteryForced())
        return;
    HideAndShowUpgradeWindow();
}

void LoadOutMenu::HideAndShowUpgradeWindow() {
    // Set before HideWindow, because OnHideStarted reads it to decide about the loadout widget and
    // OnHideFinished to open the mastery window.
    _openUpgradeWindow = true;
    HideWindow();
}

// Asks the UI manager afresh for each cell, so it can be called after any change of the deck.
// While the window is not visible it does nothing.
void LoadOutMenu::UpdateHighlight() {
    if (!IsWindowVisible())
        return;
    for (const Ref<AvailableTrapButton>& button : _trapButtons) {
        if (button)
            button->SetHighlight(button->Type() != TrapType::Count && _uiManager &&
                                 _uiManager->IsTrapEquipped(button->Type()));
    }
    // Repeats the description of the current trap for its level and price; the type is unchanged,
    // so the shutter stays put.
    if (_currentTrapType != TrapType::Count)
        OnHoverTrapButton(_currentTrapType);
}

void LoadOutMenu::EquipConsumableAtCursor() {
    if (_consumableCursor < 0 || static_cast<size_t>(_consumableCursor) >= _consumableButtons.size())
        return;
    const Ref<AvailableTrapButton>& button = _consumableButtons[static_cast<size_t>(_consumableCursor)];
    if (!button)
        return;
    if (_uiManager)
        _uiManager->SetConsumableDeck(button->ConsumableType());
    OnHoverTrapButton(button->ConsumableType());
}

// Steps past either end are dropped rather than wrapped: with three buttons and the cursor at 2, a
// step of 1 asks for 3 and nothing happens, not even the sound.
void LoadOutMenu::MoveConsumableCursor(int step) {
    const int target = _consumableCursor + step;
    if (target < 0 || target >= static_cast<int>(_consumableButtons.size()))
        return;
    GameConstants::PlaySFX("metal_lock");
    // The cursor has to be set before the rest, since the arrows, the move's target and the
    // equipping all read it.
    _consumableCursor = target;
    RefreshConsumableArrows();
    StopRoutine("Coroutine_MoveTransformTo");
    StartRoutine("Coroutine_MoveTransformTo", Coroutine_MoveTransformTo());
    EquipConsumableAtCursor();
}

// Only the tint changes. A greyed arrow still takes clicks, which MoveConsumableCursor ignores at
// the ends. An empty list makes `last` -1, which greys the down arrow.
void LoadOutMenu::RefreshConsumableArrows() {
    const int last = static_cast<int>(_consumableButtons.size()) - 1;
    const auto paint = [](const Ref<Object>& arrow, bool isOpen) {
        if (!arrow)
            return;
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
    // Starts from where the column stands, so a click during a move carries on from there without
    // a jump. The target is worked out from the cursor and the stored height, so broken-off moves
    // add up to no error.
    const float from = column.LocalPosition().y;
    const float to = _consumableParentTransformInitialHeight +
                     _distanceBetweenConsumableButtons * static_cast<float>(_consumableCursor);
    for (float t = 0.0f; t < ConsumableMoveTime;) {
        t += Time::UnscaledDelta();
        // Half the time already covers about 0.71 of the way, the sine of an eighth turn.
        const float p = std::sin(std::min(t, ConsumableMoveTime) / ConsumableMoveTime * QuarterTurn);
        column.SetLocalPosition({column.LocalPosition().x, from + (to - from) * p});
        co_await NextFrame();
    }
    column.SetLocalPosition({column.LocalPosition().x, to});
}

Routine LoadOutMenu::Coroutine_ChangePreview() {
    if (!_trapPreviewCoverSprite)
        co_return;
    Object& shutter = _trapPreviewCoverSprite->Owner();
    const auto shutterTo = [&shutter](float y) { shutter.SetLocalPosition({shutter.LocalPosition().x, y}); };

    // Closing goes on from where the shutter stands, so that a quick change of kind never makes it jump. The
    // ratio is clamped, since a shutter placed beyond its way would ask for the arc sine of more than one.
    const float ratio =
        std::clamp((shutter.LocalPosition().y - ShutterOpenY) / (ShutterClosedY - ShutterOpenY), 0.0f, 1.0f);
    // Turns the easing round to find the time that belongs to the present height. At -0.785 the
    // ratio is 0.5, whose arc sine is a third of a quarter turn, so closing starts at a third of
    // its 0.1 seconds. A closed shutter has next to nothing left to do.
    float t = std::asin(ratio) / QuarterTurn * ShutterMoveTime;
    while (t < ShutterMoveTime) {
        t = std::min(t + Time::Delta(), ShutterMoveTime);
        shutterTo(ShutterOpenY +
                  (ShutterClosedY - ShutterOpenY) * std::sin(t / ShutterMoveTime * QuarterTurn));
        co_await NextFrame();
    }
    shutterTo(ShutterClosedY);

    // Without a clip of that name the shutter stays closed, rather than opening on the previous
    // kind's picture.
    if (!_trapPreviewAnimator || !_trapPreviewAnimator->HasClip(_previewName))
        co_return;
    // The clip changes only behind the closed shutter. _previewName is read here and not at the
    // start, and each change of it restarts the routine.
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

void LoadOutMenu::ShowEquippedTrapButtonOnBottomBelt(int index) {
    if (index < 0 || static_cast<size_t>(index) >= _slotButtons.size() ||
        !_slotButtons[static_cast<size_t>(index)])
        return;
    // Started without a name, so pops of several buttons, or of one button twice, can overlap.
    // BeginPop and the shake counter allow for that.
    StartRoutine(Coroutine_ShowButton(&_slotButtons[static_cast<size_t>(index)]->Owner()));
}

void LoadOutMenu::ShowEquippedConsumableTrapButtonOnBottomBelt() {
    if (!_uiManager || _uiManager->_consumableButtons.empty() || !_uiManager->_consumableButtons.front())
        return;
    StartRoutine(Coroutine_ShowButton(&_uiManager->_consumableButtons.front()->Owner()));
}

// Returns the scale the button has at rest. A second pop that starts during the first would
// otherwise read a scale blown up towards 8 and leave the button at it, so later pops only raise
// the count and get the stored value.
Vector2 LoadOutMenu::BeginPop(Object& button) {
    for (PopIn& pop : _pops) {
        if (pop.button.Get() == &button) {
            ++pop.count;
            return pop.restScale;
        }
    }
    _pops.push_back({&button, button.LocalScale(), 1});
    return button.LocalScale();
}

// The entry goes with the last of the button's pops, so its scale is read anew next time. A button
// without an entry, as after EndPopsAndShakes, is passed over.
void LoadOutMenu::EndPop(const Object& button) {
    std::erase_if(_pops, [&button](PopIn& pop) { return pop.button.Get() == &button && --pop.count == 0; });
}

Routine LoadOutMenu::Coroutine_ShowButton(Ref<Object> button) {
    button->SetActive(true);
    const Vector2 scale = BeginPop(*button);
    const Vector2 start{PopStartScale, PopStartScale};
    // The button is tested again after each wait, since it may be gone by the next frame.
    for (float t = 0.0f; t < PopTime && button;) {
        button->SetLocalScale(start - (start - scale) * Pop(t / PopTime));
        co_await NextFrame();
        t += Time::UnscaledDelta();
    }
    if (!button)
        co_return;
    // The loop ends without drawing its final step, so the exact rest scale is set here.
    button->SetLocalScale(scale);
    EndPop(*button);

    const Vector2 centre = button->WorldPosition();
    for (int i = 0; i < PopSmokeCount; ++i) {
        const float dx = Random::Range(-PopSmokeSpread, PopSmokeSpread);
        const float dy = Random::Range(-PopSmokeSpread, PopSmokeSpread);
        const float force = Random::Range(PopSmokeMinForce, PopSmokeMaxForce);
        const Vector2 offset{dx, dy};
        // Each puff starts off the centre and is pushed along that same offset, so the smoke
        // bursts outwards.
        EffectManager::SpawnUISmoke(centre + offset, force, offset.Normalized(), 1, PopSmokeOrder,
                                    PopSmokeScale);
    }
    EffectManager::SpawnUIFlasher(centre, "hud_nextwavebutton_flash", PopFlashScale, PopFlashOrder);
    GameConstants::PlaySFX("boulder_smash");
    auto shake = Coroutine_Shake(ShakeTime, ShakeSize);
    co_await std::move(shake);
}

Routine LoadOutMenu::Coroutine_Shake(float duration, float size) {
    // On the real clock, so that the window shakes alike in a paused battle and at any speed.
    const Ref<Object> target = _contentsWindow ? _contentsWindow.Get() : &Owner();
    // Only the first of several overlapping shakes stores the place. A later one would find the
    // window already displaced, and it would come to rest there.
    if (_runningShakes++ == 0)
        _shakeOrigin = target->LocalPosition();
    const double start = Time::RealNow();
    while (Time::RealNow() - start < static_cast<double>(duration)) {
        const float dx = Random::Range(-size, size);
        const float dy = Random::Range(-size, size);
        // Each offset is taken from the stored origin and not from the last position, so the
        // window cannot wander off.
        target->SetLocalPosition({_shakeOrigin.x + dx, _shakeOrigin.y + dy});
        co_await NextFrame();
    }
    // The last shake to end puts the window back; earlier ones leave it to those still running.
    if (--_runningShakes == 0)
        target->SetLocalPosition(_shakeOrigin);
}

void LoadOutMenu::OnDisable() {
    UIWindow::OnDisable();
    EndPopsAndShakes();
}

// Restores what unfinished pops and shakes have altered, so that the window does not reopen with
// swollen buttons or out of place. The scales are put back before the list that holds them is
// cleared.
void LoadOutMenu::EndPopsAndShakes() {
    for (const PopIn& pop : _pops) {
        if (pop.button)
            pop.button->SetLocalScale(pop.restScale);
    }
    _pops.clear();
    if (_runningShakes > 0) {
        Object* const target = _contentsWindow ? _contentsWindow.Get() : &Owner();
        target->SetLocalPosition(_shakeOrigin);
        _runningShakes = 0;
    }
}

void LoadOutMenu::Update() {
    UpdateDownArrow();
}

void LoadOutMenu::SetDownArrowAlpha(float alpha) {
    if (!_downArrow)
        return;
    if (auto* const sprite = _downArrow->Get<Sprite>())
        sprite->SetAlpha(alpha);
}

void LoadOutMenu::UpdateDownArrow() {
    if (!_downArrow || !_downArrow->IsActiveSelf())
        return;
    // Once hidden here the arrow is inactive, so the check above ends each later Update early.
    // Scrolling back does not revive it; ShowDownArrow does.
    if (_trapScrollArea && _trapScrollArea->Value() >= DownArrowScrollLimit) {
        HideDownArrow();
        return;
    }
    auto* const sprite = _downArrow->Get<Sprite>();
    if (!sprite)
        return;
    // One fade runs until its timer passes the duration, then the opposite one begins. The last
    // frame may overshoot, hence the clamp of the alpha.
    if (_fadeTimer <= _fadeDuration) {
        _fadeTimer += Time::Delta();
        sprite->SetAlpha(std::clamp(sprite->Alpha() + _fadeStep * Time::Delta(), 0.0f, 1.0f));
        return;
    }
    if (_isFadingIn)
        fadeOut(DownArrowFallTime);
    else
        fadeIn(DownArrowReriseTime);
}

void LoadOutMenu::fadeIn(float duration) {
    SetDownArrowAlpha(0.0f);
    _fadeStep = 1.0f / duration;
    _fadeTimer = 0.0f;
    _fadeDuration = duration;
    _isFadingIn = true;
}

void LoadOutMenu::fadeOut(float duration) {
    const auto* const sprite = _downArrow ? _downArrow->Get<Sprite>() : nullptr;
    // The rate comes from the alpha the arrow has now, so it reaches 0 on time from any start: 0.9
    // over 0.3 seconds falls by 3 per second.
    _fadeStep = -(sprite ? sprite->Alpha() : 1.0f) / duration;
    _fadeTimer = 0.0f;
    _fadeDuration = duration;
    _isFadingIn = false;
}

void LoadOutMenu::ShowDownArrow() {
    if (!_downArrow)
        return;
    if (!_downArrow->IsActiveSelf())
        _downArrow->SetActive(true);
    fadeIn(DownArrowRiseTime);
}

void LoadOutMenu::HideDownArrow() {
    if (_downArrow)
        _downArrow->SetActive(false);
}

void LoadOutMenu::OnShowStarted() {
    GameConstants::PlaySFX("UI_Chain", ShowChainPitch);
}

void LoadOutMenu::OnShowFinished() {
    TutorialManager::HideTutorial(TutorialType::BlackScreen1);
}

void LoadOutMenu::OnHideStarted() {
    GameConstants::PlaySFX("UI_Chain");
    // Both ways out, done and mastery, pass through here, so the deck is saved whichever the
    // player takes.
    if (_uiManager)
        _uiManager->SaveDeck();
    // The widget stays away when the mastery window is about to follow.
    if (!_openUpgradeWindow && _uiManager && _uiManager->_loadOutWidget)
        _uiManager->_loadOutWidget->Show(false);
    // Once the battle runs, the next-wave button stands where the start button was.
    if (_uiManager && _uiManager->_startButton && !_uiManager->IsGameStarted())
        _uiManager->_startButton->SetActive(true);
    TutorialManager::HideTutorial(TutorialType::CloseLoadOut_Trap);
}

void LoadOutMenu::OnHideFinished() {
    TutorialManager::ShowTutorial(TutorialType::BuildTrap1, Owner().Parent());
    // Waits for the end of the hiding, so that the two windows are not on display together.
    if (_openUpgradeWindow && _upgradeWindow)
        _upgradeWindow->Show();
}

} // namespace kestrune
