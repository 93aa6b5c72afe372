/*
 * Passes a tap on a deck slot to the selection manager by slot index: 9 still goes to the trap
 * handler, 10 to the consumable's.
 */
#include "scenes/selection/DeckButton.h"

#include "scenes/selection/SelectionManager.h"

namespace kestrune {

void DeckButton::Describe(Fields& fields) {
    BuildButton::Describe(fields);
    fields.Add("_selectionManager", _selectionManager);
}

void DeckButton::OnClick() {
    if (!_selectionManager)
        return;
    if (Index() <= SelectionManager::LastTrapSlot)
        _selectionManager->OnDeckButton(Index());
    else
        _selectionManager->OnConsumableDeckButton(Index());
}

} // namespace kestrune
