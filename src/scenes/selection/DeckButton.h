#pragma once

#include "ui/hud/bar/BuildButton.h"

namespace kestrune {

class SelectionManager;

// A slot of the deck in the deck selection scene: a tap empties it. Slots 0 to 9 hold traps, those above
// the consumable.
class DeckButton : public BuildButton {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;

private:
    Ref<SelectionManager> _selectionManager;
};

} // namespace kestrune
