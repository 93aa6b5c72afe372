#pragma once

#include "ui/hud/bar/BuildButton.h"

namespace kestrune {

// A slot of the deck in the deck selection scene.
class DeckButton : public BuildButton {
public:
    void Describe(Fields& fields) override;
};

} // namespace kestrune
