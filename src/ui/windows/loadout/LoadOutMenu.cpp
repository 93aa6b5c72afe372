/*
 * Builds the load-out window and runs what happens as it opens and closes. The first opening makes
 * the trap grid, the consumable column and the slot row from the trap data and the profile; later
 * openings keep those buttons and renew only the grid's mastery levels. The choices themselves are
 * held by the display, reached through _uiManager, which is told to save the deck as soon as
 * hiding starts. The flag _openUpgradeWindow decides what follows: the load-out widget when hiding
 * starts, or the upgrade window when it has finished.
 */
#include "ui/windows/loadout/LoadOutMenu.h"

#include "battle/GameManager.h"
#include "battle/tutorial/TutorialManager.h"
#include "core/GameConstants.h"
#include "core/data/DataManager.h"
#include "core/data/TrapData.h"
#include "core/profile/UserProfile.h"
#include "engine/animation/Animator.h"
#include "engine/controls/ScrollArea.h"
#include "engine/data/Enum.h"
#include "engine/drawing/Renderer.h"
#include "engine/scene/Template.h"
#include "engine/text/TextMesh.h"
#include "ui/hud/GameUIManager.h"
#include "ui/hud/bar/BuildButton.h"
#include "ui/windows/loadout/LoadOutWidget.h"
#include "ui/windows/mastery/UpgradeWindow.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <limits>

namespace kestrune {
namespace {

// The grid's order, which groups the kinds by what they do rather than by their numbers.
constexpr std::array GridOrder{
    TrapType::Dart,      TrapType::Harpoon,   TrapType::Bolt,      TrapType::Push,
    TrapType::Spring,    TrapType::Inferno,   TrapType::Wind,      TrapType::Spawner_Demon,
    TrapType::Spike,     TrapType::Barricade, TrapType::Tar,       TrapType::Spin,
    TrapType::Grind,     TrapType::Lightning, TrapType::Harvester, TrapType::Spawner_Necromancer,
    TrapType::Blackhole, TrapType::Hex,
};
// Both the column and the row of a cell come from this number, so changing it moves the kinds to
// other rows, and with them the ones the down arrow hints at.
constexpr int GridColumns = 8;
constexpr float GridStep = 0.28f;
constexpr Vector2 GridOrigin{0.02f, 0.13f};
// The consumables are drawn as large as the grid's cells, whose parent is scaled instead.
constexpr float ConsumableScale = 1.5f;

// The slot row always shows this many places, those beyond the deck as locked ones.
constexpr int SlotPlaceCount = 9;
// The distance from one place to the next, used alike for real slots and locked ones so that they
// form one even row.
constexpr float SlotStep = 0.28f;
constexpr int SlotDummyOrder = 231;
// The slots come from the bar's template, which is drawn below the window's panel.
constexpr int SlotOrderRaise = 30;

constexpr float ShowChainPitch = 2.1f;

// Gives a view of the selected stage's id without copying it, or an empty view when no stage is
// selected. Use it at once and don't keep it, as it refers to data owned elsewhere.
std::string_view StageID() {
    return UserProfile::SelectedStageData ? std::string_view(UserProfile::SelectedStageData->UniqueID)
                                          : std::string_view();
}

// The stage that unlocks a kind already offers it.
bool IsAvailableHere(const TrapUnlockCondition& condition) {
    // Outside a release version everything is offered. In a release version a kind must be
    // unlocked already, or be the one that the selected stage unlocks.
    return !GameConstants::IsReleaseVersion || condition.IsUnlocked() || condition.Stage == StageID();
}

// Sets the order of every renderer on the object and below it, or raises it when `isRaise`.
void SetSortingOrder(Object& object, int order, bool isRaise) {
    // With `isRaise` the order is an amount added to each renderer, which keeps the layers of one
    // object in their relation to each other. Without it they all end up with the same order.
    for (const auto& component : object.Components()) {
        if (auto* const renderer = component->As<Renderer>())
            renderer->SetSortingOrder(isRaise ? renderer->SortingOrder() + order : order);
    }
    for (Object* const child : object.Children())
        SetSortingOrder(*child, order, isRaise);
}

// Searches the object and everything below it. The result is the largest int when there is no
// renderer at all, and callers must test for that before they calculate with it. For a locked
// place with layers at 5 and 8 it gives 5; raising by 231 - 5 = 226 then puts them at 231 and 234.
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

} // namespace

// Ties the names a template uses to the members and handlers, with the base window's fields first.
// A name changed here must be changed in the templates too. The display and the upgrade window may
// be left unset, since OnInitialize looks them up.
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

// Buttons are made only when `isFirstTime` is set; a second run of the three Make methods would
// add another set beside the first. The rest of the method runs at each opening.
void LoadOutMenu::OnInitialize(bool isFirstTime) {
    // The window lives under the display in the battle scene; a template placed elsewhere finds it still.
    if (!_uiManager)
        _uiManager = GameUIManager::Instance.Get();
    // This lookup goes through the display, so it has to come after the display has been found.
    if (!_upgradeWindow && _uiManager)
        _upgradeWindow = _uiManager->_upgradeWindow.Get();
    if (isFirstTime) {
        // The resting height must be read before MakeConsumableColumn shifts the column to the
        // equipped consumable. Read later, it would already contain that shift, and each later
        // move would be off by it.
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
    // Cleared at each opening, so that an earlier trip to the upgrade window doesn't send the next
    // plain closing there again.
    _openUpgradeWindow = false;
    TutorialManager::HideTutorial(TutorialType::OpenLoadOut_Trap, Owner().Parent());
    // Fills the description with the first cell's kind. If that cell is not available its type is
    // Count, and the panel is left as it is.
    if (!_trapButtons.empty() && _trapButtons.front() && _trapButtons.front()->Type() != TrapType::Count)
        OnHoverTrapButton(_trapButtons.front()->Type());
    if (_openTrapMasteryButton && UserProfile::IsMasteryForced())
        _openTrapMasteryButton->SetActive(false);
    // The buttons outlive a closing, and mastery levels may have risen in the meantime.
    RefreshLevels();
}

// Makes one cell for the grid or for the consumable column. The result is null when there is no
// template or the template carries no AvailableTrapButton, so callers must check it before use.
AvailableTrapButton* LoadOutMenu::MakeGridButton(Object& parent, Vector2 place, float scale) {
    if (!_trapButtonPrefab)
        return nullptr;
    Object& object = _trapButtonPrefab->Instantiate(&parent);
    object.SetLocalScale(scale);
    object.SetLocalPosition(place);
    AvailableTrapButton* const button = object.Get<AvailableTrapButton>();
    // The button needs its way back to this window in order to report to it.
    if (button)
        button->SetLoadOutMenu(this);
    return button;
}

void LoadOutMenu::MakeTrapGrid() {
    if (!_trapParentTransform)
        return;
    // Counts the places given out, not the steps through GridOrder, so a kind that is skipped
    // leaves no gap.
    int index = 0;
    for (const TrapType type : GridOrder) {
        const TrapData* const data = DataManager::GetTrapData(type);
        // Kinds that have a parent trap get no cell of their own, nor do kinds without a record.
        if (!data || data->ParentTrap != TrapType::Count)
            continue;
        // Eight to a row, row by row downwards.
        const int column = index % GridColumns;
        const int row = index / GridColumns;
        // The tenth place after the first, index 10, is column 2 of row 1: x is 2 * 0.28 + 0.02 =
        // 0.58 and y is 0.13 - 0.28 = -0.15.
        const Vector2 place{static_cast<float>(column) * GridStep + GridOrigin.x,
                            GridOrigin.y - static_cast<float>(row) * GridStep};
        ++index;
        AvailableTrapButton* const button = MakeGridButton(*_trapParentTransform, place, 1.0f);
        if (!button)
            continue;
        button->Owner().SetName(fmt::format("LoadOutTrap_{}", EnumName(type)));
        // A kind that isn't available keeps its cell, so the grid's shape stays the same, but the
        // button carries Count. The other methods read Count as a cell with no kind: level 0, no
        // highlight and no description.
        const TrapType shown = IsAvailableHere(data->UnlockCondition) ? type : TrapType::Count;
        button->SetType(shown);
        button->SetLevel(shown == TrapType::Count ? 0 : UserProfile::MasteryLevel(type));
        _trapButtons.emplace_back(button);
    }
    UpdateHighlight();

    // The last two kinds fill the third row, below the view.
    const auto unlocked = [](TrapType type) {
        // The arrow asks for the unlock itself, which is stricter than IsAvailableHere: a kind
        // offered only because of the selected stage doesn't bring the arrow up.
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
    // Without a profile the column is still built; the cursor then stays where it was and no
    // consumable is chosen.
    UserStageProfile* const profile = UserProfile::StageProfile();
    for (int i = 0; i < static_cast<int>(ConsumableTrapType::Count); ++i) {
        const auto type = static_cast<ConsumableTrapType>(i);
        const ConsumableTrapData* const data = DataManager::GetConsumableTrapData(type);
        if (!data || !IsAvailableHere(data->UnlockCondition))
            continue;
        // Taken from the buttons made so far, so consumables that are skipped leave no gap and the
        // index is also the button's place in _consumableButtons, which the cursor relies on.
        const int index = static_cast<int>(_consumableButtons.size());
        AvailableTrapButton* const button = MakeGridButton(
            *_consumableParentTransform,
            {0.0f, -_distanceBetweenConsumableButtons * static_cast<float>(index)}, ConsumableScale);
        if (!button)
            continue;
        button->Owner().SetName(fmt::format("LoadOutConsumable_{}", EnumName(type)));
        button->SetType(type);
        button->SetLevel(UserProfile::MasteryLevel(type));
        _consumableButtons.emplace_back(button);
        // The consumable saved in the profile becomes the cursor's place. If it isn't among the
        // buttons, the cursor keeps its old value.
        if (profile && profile->ConsumableDeck == type)
            _consumableCursor = index;
    }
    // The column is lifted by one spacing for each place of the cursor, which brings the chosen
    // button to the height where the first one rests. Button 2 lies at -0.93 in the column, and
    // cursor 2 lifts the column by 0.93.
    const Vector2 column = _consumableParentTransform->LocalPosition();
    _consumableParentTransform->SetLocalPosition(
        {column.x, _consumableParentTransformInitialHeight +
                       _distanceBetweenConsumableButtons * static_cast<float>(_consumableCursor)});
    // A profile that has no consumable yet gets the first one on offer, set through the display
    // just as a choice by the player would be.
    if (profile && profile->ConsumableDeck == ConsumableTrapType::Count && !_consumableButtons.empty() &&
        _uiManager) {
        _consumableCursor = 0;
        _uiManager->SetConsumableDeck(_consumableButtons.front()->ConsumableType());
    }
    // Comes last because the arrows depend on both the cursor and the final number of buttons.
    RefreshConsumableArrows();
}

void LoadOutMenu::MakeSlotRow() {
    if (!_slotButtonGroup)
        return;
    UserStageProfile* const profile = UserProfile::StageProfile();
    // With no profile the deck has size 0, and all the places become locked ones.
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
        // Count stands for an empty slot, and it remains so when the deck's list is shorter than
        // its size.
        TrapType type = TrapType::Count;
        if (profile && static_cast<size_t>(i) < profile->Deck().size())
            type = profile->Deck()[static_cast<size_t>(i)];
        // A trap that has no record or isn't available here is shown as an empty slot. The
        // profile's deck itself is not changed by this.
        const TrapData* const data = type == TrapType::Count ? nullptr : DataManager::GetTrapData(type);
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
        // The slots are added in the order of their places, and ShowEquippedTrapButtonOnBottomBelt
        // later picks one by that index.
        _slotButtons.emplace_back(slot);
    }
}

// Reads the levels of the trap cells from the profile again. Cells without an available kind stay
// at level 0, and the consumables keep the level they were made with.
void LoadOutMenu::RefreshLevels() {
    for (const Ref<AvailableTrapButton>& button : _trapButtons) {
        if (button)
            button->SetLevel(button->Type() == TrapType::Count ? 0
                                                               : UserProfile::MasteryLevel(button->Type()));
    }
}

void LoadOutMenu::OnShowStarted() {
    GameConstants::PlaySFX("UI_Chain", ShowChainPitch);
}

void LoadOutMenu::OnShowFinished() {
    TutorialManager::HideTutorial(TutorialType::BlackScreen1);
}

void LoadOutMenu::OnHideStarted() {
    GameConstants::PlaySFX("UI_Chain");
    // The deck is saved at the start of hiding, before the widget or the start button can be used
    // again.
    if (_uiManager)
        _uiManager->SaveDeck();
    // The widget comes back only on a plain closing; when the upgrade window is to follow, it
    // stays away.
    if (!_openUpgradeWindow && _uiManager && _uiManager->_loadOutWidget)
        _uiManager->_loadOutWidget->Show(false);
    // Once the battle runs, the next-wave button stands where the start button was.
    if (_uiManager && _uiManager->_startButton && !_uiManager->IsGameStarted())
        _uiManager->_startButton->SetActive(true);
    TutorialManager::HideTutorial(TutorialType::CloseLoadOut_Trap);
}

void LoadOutMenu::OnHideFinished() {
    TutorialManager::ShowTutorial(TutorialType::BuildTrap1, Owner().Parent());
    // Waits for the end of hiding, so that the upgrade window doesn't open over a load-out that is
    // still moving.
    if (_openUpgradeWindow && _upgradeWindow)
        _upgradeWindow->Show();
}

} // namespace kestrune
