#pragma once

#include "core/types/TrapTypes.h"
#include "engine/scene/Object.h"

#include <vector>

namespace kestrune {

class BuildButton;
class Clickable;
class ScrollArea;
class Template;

// The script of the deck selection scene, a way into battle of its own that no other scene leads to: the
// player puts the deck and the consumable together from grids of every base trap and every consumable, and
// goes into battle with them.
class SelectionManager : public Component {
public:
    // The deck's row is centred about this x, its slots this far apart; the consumable's slot keeps a gap.
    static constexpr float DeckRowCentre = 1.35f;
    static constexpr float SlotSpacing = 0.3f;
    static constexpr float DeckRowMargin = 0.5f;
    static constexpr float ConsumableSlotGap = 0.2f;
    // The grids' cells, ten to a row.
    static constexpr float GridSpacing = 0.24f;
    static constexpr int GridColumns = 10;
    // Slots above this index hold the consumable.
    static constexpr int LastTrapSlot = 9;

    void Describe(Fields& fields) override;
    void Start() override;

    void InitUpgradeMenu();

    void OnAvailableTrapClick(int index);
    void OnConsumableTrapClick(int index);
    // A slot that holds a trap is emptied.
    void OnDeckButton(int index);
    void OnConsumableDeckButton(int index);
    // Saves the deck with its traps moved together to the front, and loads the battle at once.
    void OnClickNext();
    void OnClickUpgrade();

    // The grids' buttons tell which cell they are by where they stand in their grid.
    void OnClickTrapGridButton(Clickable& sender);
    void OnClickConsumableGridButton(Clickable& sender);

    // Every base trap, in the order of its kind.
    static std::vector<TrapType> BaseTraps();
    const std::vector<TrapType>& ShownTraps() const { return _baseTraps; }

private:
    void PlaceDeckSlots();
    void PlaceGrid(const std::vector<Ref<BuildButton>>& buttons, int shownCount);
    BuildButton* SlotButton(int slot) const;

    std::vector<Ref<BuildButton>> _selectedDeckButtons;
    std::vector<Ref<BuildButton>> _consumableDeckButtons;
    std::vector<Ref<BuildButton>> _availableTrapButtons;
    std::vector<Ref<BuildButton>> _availableConsumableTrapButtons;
    Ref<Object> _upgradePanelTransform;
    const Template* _availableTrapButtonPrefab = nullptr;
    Ref<ScrollArea> _upgradeContentArea;
    Ref<Object> _upgradeContentAreaTransform;

    std::vector<TrapType> _baseTraps;
};

} // namespace kestrune
