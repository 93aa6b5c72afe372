/*
 * Lays out the deck selection scene once and then turns its clicks into changes of the stage
 * profile. Start places the slots and grids and fills the upgrade strip, and the click handlers
 * take over from there. Trap choices go straight into the profile's deck, where TrapType::Count
 * marks an empty slot. A chosen consumable stays in its button until OnClickNext copies it to the
 * profile, saves and loads the battle.
 */
#include "scenes/selection/SelectionManager.h"

#include "core/data/DataManager.h"
#include "core/data/TrapData.h"
#include "core/profile/UserProfile.h"
#include "engine/controls/Clickable.h"
#include "engine/controls/ScrollArea.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/sound/Sound.h"
#include "ui/hud/bar/BuildButton.h"

#include <algorithm>
#include <string>
#include <utility>

namespace kestrune {
namespace {

constexpr std::string_view BattleScene = "GamePlay";
constexpr std::string_view ChooseSound = "metal_lock";
// Count is both the number of kinds and the mark for "none", so a loop from 0 up to it meets the
// real kinds alone.
constexpr int TrapKindCount = static_cast<int>(TrapType::Count);
constexpr int ConsumableKindCount = static_cast<int>(ConsumableTrapType::Count);
// The upgrade strip's cells, and where the first one's middle stands.
constexpr float UpgradeCellSpacing = 0.3f;
constexpr float UpgradeFirstCell = 0.12f;
// Their names count on from the slots' and the grids', so that no cell takes another's index.
constexpr int UpgradeCellIndexBase = 100;
constexpr Vector2 UpgradePanelShown{1.2f, 0.8f};
constexpr float UpgradePanelShownZ = -1.0f;

// The cell that a grid's button stands for, or -1 for a button that is not in the grid.
int IndexIn(const std::vector<Ref<BuildButton>>& grid, const Clickable& sender) {
    // The sender and the grid's entry are held as different component types, so they are matched
    // by the object that owns them.
    const auto found = std::ranges::find_if(
        grid, [&](const Ref<BuildButton>& button) { return button && &button->Owner() == &sender.Owner(); });
    return found == grid.end() ? -1 : static_cast<int>(found - grid.begin());
}

} // namespace

void SelectionManager::Describe(Fields& fields) {
    fields.Add("_selectedDeckButtons", _selectedDeckButtons);
    fields.Add("_consumableDeckButtons", _consumableDeckButtons);
    fields.Add("_availableTrapButtons", _availableTrapButtons);
    fields.Add("_availableConsumableTrapButtons", _availableConsumableTrapButtons);
    fields.Add("_upgradePanelTransform", _upgradePanelTransform);
    fields.Add("_availableTrapButtonPrefab", _availableTrapButtonPrefab);
    fields.Add("_upgradeContentArea", _upgradeContentArea);
    fields.Add("_upgradeContentAreaTransform", _upgradeContentAreaTransform);
    fields.AddHandler<&SelectionManager::OnClickNext>("OnClickNext", *this);
    fields.AddHandler<&SelectionManager::OnClickUpgrade>("OnClickUpgrade", *this);
    fields.AddHandler<&SelectionManager::OnClickTrapGridButton>("OnClickTrapGridButton", *this);
    fields.AddHandler<&SelectionManager::OnClickConsumableGridButton>("OnClickConsumableGridButton", *this);
}

// A trap is a base trap when its data names no parent, which ParentTrap says with Count. Kinds
// without data are left out.
std::vector<TrapType> SelectionManager::BaseTraps() {
    std::vector<TrapType> traps;
    for (int kind = 0; kind < TrapKindCount; ++kind) {
        const auto type = static_cast<TrapType>(kind);
        const TrapData* const data = DataManager::GetTrapData(type);
        if (data && data->ParentTrap == TrapType::Count)
            traps.push_back(type);
    }
    return traps;
}

void SelectionManager::Start() {
    // Both come first, because the steps below read the trap data and the stage profile.
    DataManager::Init();
    UserProfile::Init();
    PlaceDeckSlots();

    // The order of this list is also the order of the grid's cells, which lets
    // OnAvailableTrapClick turn a cell's index back into a trap.
    _baseTraps = BaseTraps();
    PlaceGrid(_availableTrapButtons, static_cast<int>(_baseTraps.size()));
    for (size_t k = 0; k < _availableTrapButtons.size() && k < _baseTraps.size(); ++k) {
        if (_availableTrapButtons[k])
            _availableTrapButtons[k]->SetType(_baseTraps[k]);
    }
    PlaceGrid(_availableConsumableTrapButtons, ConsumableKindCount);
    for (int k = 0;
         k < std::min(ConsumableKindCount, static_cast<int>(_availableConsumableTrapButtons.size())); ++k) {
        if (const Ref<BuildButton>& button = _availableConsumableTrapButtons[static_cast<size_t>(k)])
            button->SetType(static_cast<ConsumableTrapType>(k));
    }
    InitUpgradeMenu();
}

// The row is centred on the slots that the player has; the deck list may be shorter than the row, and its
// missing entries show as empty slots.
void SelectionManager::PlaceDeckSlots() {
    UserStageProfile& profile = *UserProfile::StageProfile();
    const int slotCount = profile.DeckSize();
    const std::vector<TrapType>& deck = profile.Deck();
    // With 6 slots x starts at 1.35 - (1.8 + 0.5) / 2 = 0.2, so the slots move by 0.2, 0.5 and so
    // on up to 1.7. These are offsets added to where each button already stands, so a second call
    // would shift the row again.
    float x = DeckRowCentre - (SlotSpacing * static_cast<float>(slotCount) + DeckRowMargin) / 2.0f;
    for (size_t i = 0; i < _selectedDeckButtons.size(); ++i) {
        BuildButton* const button = _selectedDeckButtons[i].Get();
        if (!button)
            continue;
        if (std::cmp_less(i, slotCount)) {
            button->Owner().SetLocalPosition(button->Owner().LocalPosition() + Vector2{x, 0.0f});
            button->SetType(i < deck.size() ? deck[i] : TrapType::Count);
            x += SlotSpacing;
        } else {
            button->Owner().SetActive(false);
        }
    }
    for (const Ref<BuildButton>& button : _consumableDeckButtons) {
        if (!button)
            continue;
        // By now x is one spacing past the last slot shown. In the example of 6 slots that is 2.0,
        // and the consumable moves by 2.2.
        button->Owner().SetLocalPosition(button->Owner().LocalPosition() +
                                         Vector2{x + ConsumableSlotGap, 0.0f});
        button->SetType(profile.ConsumableDeck);
    }
}

// Spreads the buttons out by adding each cell's offset to its present position, so it must run
// just once for a grid. Buttons from shownCount on are placed too, but switched off.
void SelectionManager::PlaceGrid(const std::vector<Ref<BuildButton>>& buttons, int shownCount) {
    for (size_t k = 0; k < buttons.size(); ++k) {
        BuildButton* const button = buttons[k].Get();
        if (!button)
            continue;
        // Cell 23 falls in row 2, column 3, and so moves by 0.72 to the right and 0.48 down.
        const int cell = static_cast<int>(k);
        const int row = cell / GridColumns;
        const int column = cell % GridColumns;
        const Vector2 offset{static_cast<float>(column) * GridSpacing,
                             -static_cast<float>(row) * GridSpacing};
        button->Owner().SetLocalPosition(button->Owner().LocalPosition() + offset);
        if (cell >= shownCount)
            button->Owner().SetActive(false);
    }
}

// The strip has a cell for each trap kind, not just the base traps. Kind 3 stands at 3 * 0.3 +
// 0.12 = 1.02 and is named "UpgradeGroupButton_103".
void SelectionManager::InitUpgradeMenu() {
    if (!_availableTrapButtonPrefab || !_upgradeContentAreaTransform)
        return;
    for (int kind = 0; kind < TrapKindCount; ++kind) {
        Object& cell = _availableTrapButtonPrefab->Instantiate(_upgradeContentAreaTransform.Get());
        cell.SetLocalPosition({static_cast<float>(kind) * UpgradeCellSpacing + UpgradeFirstCell, 0.0f});
        cell.SetName("UpgradeGroupButton_" + std::to_string(kind + UpgradeCellIndexBase));
        if (auto* const button = cell.Get<BuildButton>())
            button->SetType(static_cast<TrapType>(kind));
    }
    // Comes after the loop, since the cells it has just added are part of the content to measure.
    if (_upgradeContentArea)
        _upgradeContentArea->SetContentLength(_upgradeContentArea->MeasureContent());
}

// Null stands for an index outside the row as well as for an entry that is not set. Callers change
// the deck first and then skip the redraw on null, so the deck does not depend on the buttons.
BuildButton* SelectionManager::SlotButton(int slot) const {
    if (slot < 0 || std::cmp_greater_equal(slot, _selectedDeckButtons.size()))
        return nullptr;
    return _selectedDeckButtons[static_cast<size_t>(slot)].Get();
}

// Walks the slots from the front and stops at the first that is free or already holds this trap.
// With three slots and a deck of {A, Count}, a click on B fills slot 1, and another click on B
// stops there and changes nothing. When the walk finds neither, the click has no effect and makes
// no sound.
void SelectionManager::OnAvailableTrapClick(int index) {
    if (index < 0 || std::cmp_greater_equal(index, _baseTraps.size()))
        return;
    const TrapType trap = _baseTraps[static_cast<size_t>(index)];
    UserStageProfile& profile = *UserProfile::StageProfile();
    std::vector<TrapType>& deck = profile.Deck();
    for (int slot = 0; slot < profile.DeckSize(); ++slot) {
        const auto at = static_cast<size_t>(slot);
        // This test must stay first, because deck[at] would read past the end here. The list grows
        // by one entry at most, as the walk ends after the push.
        if (at == deck.size()) {
            deck.push_back(trap);
        } else if (deck[at] == trap) {
            return;
        } else if (deck[at] == TrapType::Count) {
            deck[at] = trap;
        } else {
            continue;
        }
        // Reached only when the deck has changed; the other branches return or go on to the next
        // slot.
        Sound::Play(ChooseSound);
        if (BuildButton* const button = SlotButton(slot))
            button->SetType(trap);
        return;
    }
}

// A slot past the end of the deck list is as empty as one that holds no trap.
void SelectionManager::OnDeckButton(int index) {
    std::vector<TrapType>& deck = UserProfile::StageProfile()->Deck();
    if (index < 0 || std::cmp_greater_equal(index, deck.size()))
        return;
    TrapType& slot = deck[static_cast<size_t>(index)];
    if (slot == TrapType::Count)
        return;
    // The entry is overwritten, not erased, so that the traps behind it keep their slots.
    // OnClickNext closes the gaps later.
    slot = TrapType::Count;
    Sound::Play(ChooseSound);
    if (BuildButton* const button = SlotButton(index))
        button->SetType(TrapType::Count);
}

// The profile keeps its consumable until Next.
void SelectionManager::OnConsumableTrapClick(int index) {
    // An index of -1, from a button outside the grid, is dropped here. The choice is kept in the
    // first consumable button, so without that button there is nothing to choose into.
    if (index < 0 || index >= ConsumableKindCount || _consumableDeckButtons.empty() ||
        !_consumableDeckButtons[0])
        return;
    Sound::Play(ChooseSound);
    _consumableDeckButtons[0]->SetType(static_cast<ConsumableTrapType>(index));
}

// Emptying reaches the profile at once, unlike choosing. The index is ignored because the profile
// holds a single consumable.
void SelectionManager::OnConsumableDeckButton(int /*index*/) {
    UserProfile::StageProfile()->ConsumableDeck = ConsumableTrapType::Count;
    if (!_consumableDeckButtons.empty() && _consumableDeckButtons[0])
        _consumableDeckButtons[0]->SetType(ConsumableTrapType::Count);
}

// IndexIn gives -1 for a button it does not find, and the handler's range check then ignores the
// click.
void SelectionManager::OnClickTrapGridButton(Clickable& sender) {
    OnAvailableTrapClick(IndexIn(_availableTrapButtons, sender));
}

void SelectionManager::OnClickConsumableGridButton(Clickable& sender) {
    OnConsumableTrapClick(IndexIn(_availableConsumableTrapButtons, sender));
}

void SelectionManager::OnClickNext() {
    UserStageProfile& profile = *UserProfile::StageProfile();
    // Has to be a copy, since the profile's own deck is cleared and rebuilt from it: {A, Count, B}
    // is added back as A, then B.
    const std::vector<TrapType> chosen = profile.Deck();
    profile.ClearTrap();
    for (const TrapType trap : chosen) {
        if (trap != TrapType::Count)
            profile.AddTrap(trap);
    }
    // Must come before Save, or the consumable chosen on this screen would be missing from what is
    // stored. Without a button the profile's value is left as it is.
    if (!_consumableDeckButtons.empty() && _consumableDeckButtons[0])
        profile.ConsumableDeck = _consumableDeckButtons[0]->ConsumableType();
    UserProfile::Instance->Save();
    // Straight into the battle: this road clears nothing that a transition would.
    World::LoadScene(BattleScene);
}

// Just moves the panel into view; its cells have been there since InitUpgradeMenu ran.
void SelectionManager::OnClickUpgrade() {
    if (_upgradePanelTransform)
        _upgradePanelTransform->SetLocalPosition(UpgradePanelShown, UpgradePanelShownZ);
}

} // namespace kestrune
