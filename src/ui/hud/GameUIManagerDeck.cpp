// The bottom bar's deck: made at the start from the profile, edited by the load-out window, and saved back.
#include "ui/hud/GameUIManager.h"

#include "battle/GameManager.h"
#include "battle/tutorial/TutorialManager.h"
#include "core/GameConstants.h"
#include "core/data/CampaignData.h"
#include "core/data/DataManager.h"
#include "core/data/TrapData.h"
#include "core/profile/UserProfile.h"
#include "engine/scene/Template.h"
#include "engine/system/Screen.h"
#include "ui/hud/bar/BottomPanel.h"
#include "ui/hud/bar/BuildButton.h"
#include "ui/windows/loadout/LoadOutMenu.h"
#include "ui/windows/loadout/LoadOutWidget.h"

#include <fmt/core.h>

namespace kestrune {
namespace {

// The bar always shows this many places, the empty ones as dummies.
constexpr int BarPlaceCount = 9;
// The ninth place stands at -1.12 + 8 * 0.28 = 1.12, so the row is centred on the panel's origin.
// A change of the step or the count needs a new first x to keep it so.
constexpr float FirstPlaceX = -1.12f;
constexpr float PlaceStep = 0.28f;
constexpr float PlaceY = -0.03f;
constexpr float ButtonZ = -0.01f;
constexpr Vector2 ConsumablePlace{0.01f, 0.0f};
// The first stage teaches the load-out itself, so the window never opens there by itself.
constexpr std::string_view TutorialStage = "FirstBlood";
constexpr float LoadOutOfferDelay = 0.5f;
// The trap kinds that a deck can hold, and the consumables.
constexpr int TrapKindCount = static_cast<int>(TrapType::Hex) + 1;
// Count also stands for "no consumable", so it closes the loop over the real kinds and is not
// itself looked up.
constexpr int ConsumableKindCount = static_cast<int>(ConsumableTrapType::Count);

// Answers a view into the selected stage's own data, so it is compared at once and not kept.
// Without a selected stage the view is empty.
std::string_view StageID() {
    return UserProfile::SelectedStageData ? std::string_view(UserProfile::SelectedStageData->UniqueID)
                                          : std::string_view();
}

bool IsUnlockedHere(const TrapUnlockCondition& condition) {
    return condition.IsUnlocked() || condition.Stage == StageID();
}

// Unlocked by this very stage: the player meets it here first.
bool IsNewHere(const TrapUnlockCondition& condition) {
    return !condition.IsUnlocked() && condition.Stage == StageID();
}

// A locked kind is offered only by the stage that unlocks it; a kind without a record is no kind at all.
TrapType UsableHere(TrapType type) {
    // Count marks an empty place and passes through unchanged, before the data manager is asked
    // for a record.
    if (type == TrapType::Count)
        return type;
    const TrapData* const data = DataManager::GetTrapData(type);
    if (!data)
        return TrapType::Count;
    // The lock applies in release versions alone; elsewhere a record is enough to make the kind
    // usable.
    if (GameConstants::IsReleaseVersion && !IsUnlockedHere(data->UnlockCondition))
        return TrapType::Count;
    return type;
}

// The same rules for consumables, whose empty value is their own Count.
ConsumableTrapType UsableHere(ConsumableTrapType type) {
    if (type == ConsumableTrapType::Count)
        return type;
    const ConsumableTrapData* const data = DataManager::GetConsumableTrapData(type);
    if (!data)
        return ConsumableTrapType::Count;
    if (GameConstants::IsReleaseVersion && !IsUnlockedHere(data->UnlockCondition))
        return ConsumableTrapType::Count;
    return type;
}

// Counts from zero: index 4 gives -1.12 + 4 * 0.28 = 0, the middle of the nine places.
Vector2 PlacePosition(int index) {
    return {FirstPlaceX + PlaceStep * static_cast<float>(index), PlaceY};
}

} // namespace

// Builds one button for each slot of the profile's deck, then fills the rest of the row with
// dummies. The count it answers is what OfferLoadOut weighs; without a profile or a panel it comes
// back as it was constructed.
GameUIManager::DeckCount GameUIManager::MakeDeckButtons() {
    DeckCount count;
    UserStageProfile* const profile = UserProfile::StageProfile();
    if (!profile || !_bottomPanel)
        return count;
    const int size = profile->DeckSize();
    const std::vector<TrapType>& deck = profile->Deck();
    // The deck size may exceed the saved list: with five slots and three saved traps, the last two
    // become empty buttons.
    for (int i = 0; i < size; ++i) {
        const TrapType kind =
            UsableHere(static_cast<size_t>(i) < deck.size() ? deck[static_cast<size_t>(i)] : TrapType::Count);
        // Counted before the prefab is checked, so the result covers the whole deck even when no
        // button can be made. A saved trap that is not usable here counts as empty.
        ++(kind == TrapType::Count ? count.empty : count.filled);
        if (!_buildButtonPrefab)
            continue;
        Object& object = _buildButtonPrefab->Instantiate(&_bottomPanel->Owner());
        object.SetName(fmt::format("BuildButton_{}", i + 1));
        object.SetLocalPosition(PlacePosition(i), ButtonZ);
        BuildButton* const button = object.Get<BuildButton>();
        if (!button)
            continue;
        button->SetType(kind);
        button->SetGameUIManager(this);
        button->TooltipOnly = true;
        // Slot order matters: AddTrapToDeck uses the same index for the window's slot buttons, and
        // SaveDeck writes the deck in this order.
        _availableButtons.emplace_back(button);
    }
    if (_buildButtonDummyPrefab) {
        // Places count from one here, hence the minus one for the position. A deck of five gets
        // dummies 6 to 9; a deck of nine or more gets none.
        for (int place = size + 1; place <= BarPlaceCount; ++place) {
            Object& dummy = _buildButtonDummyPrefab->Instantiate(&_bottomPanel->Owner());
            dummy.SetName(fmt::format("BuildButtonDummy_{}", place));
            dummy.SetLocalPosition(PlacePosition(place - 1), ButtonZ);
        }
    }
    return count;
}

// Makes a single button; SetConsumableDeck and SaveDeck work on the front of the list.
void GameUIManager::MakeConsumableButton() {
    const UserStageProfile* const profile = UserProfile::StageProfile();
    if (!profile || !_consumableButtonPrefab || !_consumableGroup)
        return;
    Object& object = _consumableButtonPrefab->Instantiate(_consumableGroup.Get());
    object.SetName("ConsumableButton_1");
    object.SetLocalPosition(ConsumablePlace, ButtonZ);
    BuildButton* const button = object.Get<BuildButton>();
    if (!button)
        return;
    button->SetType(UsableHere(profile->ConsumableDeck));
    button->SetGameUIManager(this);
    button->TooltipOnly = true;
    _consumableButtons.emplace_back(button);
}

// Decides between opening the load-out window and showing its widget. With four usable traps,
// three placed and two slots empty, 4 - 3 = 1 trap is left over and the window opens. With three
// usable and three placed nothing could be added, so the widget is shown instead.
void GameUIManager::OfferLoadOut(DeckCount deck) {
    int available = 0;
    bool hasNew = false;
    for (int i = 0; i < TrapKindCount; ++i) {
        const auto type = static_cast<TrapType>(i);
        const TrapData* const data = DataManager::GetTrapData(type);
        // A kind with a parent trap counts neither as available nor as new.
        if (!data || data->ParentTrap != TrapType::Count)
            continue;
        if (UsableHere(type) != TrapType::Count)
            ++available;
        hasNew = hasNew || IsNewHere(data->UnlockCondition);
    }
    // Consumables can make the widget announce something new, but they stay out of the available
    // count, because the deck count covers trap slots alone.
    for (int i = 0; i < ConsumableKindCount; ++i) {
        const ConsumableTrapData* const data =
            DataManager::GetConsumableTrapData(static_cast<ConsumableTrapType>(i));
        hasNew = hasNew || (data && IsNewHere(data->UnlockCondition));
    }
    // Empty slots and traps to fill them with: the player is asked at once.
    if (available - deck.filled > 0 && deck.empty > 0 && StageID() != TutorialStage && _loadOutMenu)
        _loadOutMenu->ShowWindow(LoadOutOfferDelay, true);
    else if (_loadOutWidget)
        _loadOutWidget->Show(hasNew);
}

// Asks the bar's buttons and not the saved profile, so it reflects edits that SaveDeck has not
// written yet.
bool GameUIManager::IsTrapEquipped(TrapType type) const {
    for (const Ref<BuildButton>& button : _availableButtons) {
        if (button && button->Type() == type)
            return true;
    }
    return false;
}

// Looks at the first two slots, not at any two. AddTrapToDeck fills the first empty slot, so two
// picks into an empty deck land exactly there.
void GameUIManager::HideSelectTrapsWhenTwoAreChosen() {
    const auto holdsTrap = [&](size_t index) {
        return index < _availableButtons.size() && _availableButtons[index] &&
               _availableButtons[index]->Type() != TrapType::Count;
    };
    if (holdsTrap(0) && holdsTrap(1))
        TutorialManager::HideTutorial(TutorialType::SelectTraps);
}

// Works as a toggle: a trap already in the deck is taken out, another goes into the first empty
// slot. With a full deck the loop finds no place and the deck stays as it is.
void GameUIManager::AddTrapToDeck(TrapType type) {
    // Asked before the step can end: on a replay the saved deck holds the tutorial's traps already, and a
    // click that took one out would leave the step waiting for good.
    const bool isChoosingTutorialTraps = TutorialManager::IsWatchingTutorial &&
                                         TutorialManager::CurrentTutorialIndex == TutorialType::SelectTraps;
    // Ends the step for a deck that held two traps before this click; the call at the end covers
    // the trap that this click adds.
    HideSelectTrapsWhenTwoAreChosen();
    if (IsTrapEquipped(type)) {
        if (!isChoosingTutorialTraps)
            RemoveTrapFromDeck(type);
        return;
    }
    for (size_t i = 0; i < _availableButtons.size(); ++i) {
        if (!_availableButtons[i] || _availableButtons[i]->Type() != TrapType::Count)
            continue;
        _availableButtons[i]->SetType(type);
        // The window's slots mirror the bar by index, and the window may have fewer of them, hence
        // the bounds check.
        if (_loadOutMenu && i < _loadOutMenu->_slotButtons.size() && _loadOutMenu->_slotButtons[i])
            _loadOutMenu->_slotButtons[i]->SetType(type);
        GameConstants::PlaySFX("UI_IngameUpgrade");
        if (_loadOutMenu)
            _loadOutMenu->ShowEquippedTrapButtonOnBottomBelt(static_cast<int>(i));
        break;
    }
    HideSelectTrapsWhenTwoAreChosen();
    if (_loadOutMenu)
        _loadOutMenu->UpdateHighlight();
}

// Empties the slot without closing the gap. From A, B, C, removing B leaves A, empty, C, and the
// next trap added takes the middle slot.
void GameUIManager::RemoveTrapFromDeck(TrapType type) {
    if (!IsTrapEquipped(type))
        return;
    for (const Ref<BuildButton>& button : _availableButtons) {
        if (button && button->Type() == type)
            button->SetType(TrapType::Count);
    }
    // The window's slots are matched by type, not by index, so its row is cleared on its own
    // terms.
    if (_loadOutMenu) {
        for (const Ref<BuildButton>& slot : _loadOutMenu->_slotButtons) {
            if (slot && slot->Type() == type)
                slot->SetType(TrapType::Count);
        }
        _loadOutMenu->UpdateHighlight();
    }
}

// Clears the bar and the window's slots. The consumable stays, and the profile keeps its old deck
// until SaveDeck runs.
void GameUIManager::ResetDeck() {
    for (const Ref<BuildButton>& button : _availableButtons) {
        if (button)
            button->SetType(TrapType::Count);
    }
    if (!_loadOutMenu)
        return;
    for (const Ref<BuildButton>& slot : _loadOutMenu->_slotButtons) {
        if (slot)
            slot->SetType(TrapType::Count);
    }
}

// Replaces the consumable on the bar; Count empties the place. The profile and the battle learn of
// it in SaveDeck.
void GameUIManager::SetConsumableDeck(ConsumableTrapType type) {
    if (_consumableButtons.empty() || !_consumableButtons.front())
        return;
    _consumableButtons.front()->SetType(type);
    // Wider screens show the bar's consumable beside the window, where the pop-in would go unseen.
    const bool isNarrow = static_cast<float>(Screen::Height()) * 1.5f >= static_cast<float>(Screen::Width());
    // At 1440 by 1080, 1080 * 1.5 = 1620 reaches the width and the pop-in plays; at 1920 by 1080
    // it does not.
    if (isNarrow && _loadOutMenu)
        _loadOutMenu->ShowEquippedConsumableTrapButtonOnBottomBelt();
}

// Writes the bar's present state to the profile, then hands the consumable to the running battle,
// if there is one.
void GameUIManager::SaveDeck() {
    UserStageProfile* const profile = UserProfile::StageProfile();
    if (!profile)
        return;
    // The list is rebuilt from nothing. Empty slots are written too, as Count, so that each trap
    // returns to its own place when MakeDeckButtons reads the deck by index.
    profile->ClearTrap();
    for (const Ref<BuildButton>& button : _availableButtons)
        profile->AddTrap(button ? button->Type() : TrapType::Count);
    const ConsumableTrapType consumable = !_consumableButtons.empty() && _consumableButtons.front()
                                              ? _consumableButtons.front()->ConsumableType()
                                              : ConsumableTrapType::Count;
    profile->ConsumableDeck = consumable;
    UserProfile::Instance->Save();
    // The empty choice is saved by now; the battle's consumable skill is left untouched.
    if (consumable == ConsumableTrapType::Count)
        return;
    if (GameManager::Instance)
        GameManager::Instance->SetConsumableSkill(consumable);
    // Needs no check of its own: a consumable other than Count can have come from this button
    // alone.
    _consumableButtons.front()->SetType(consumable);
}

} // namespace kestrune
