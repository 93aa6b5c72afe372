#pragma once

#include "engine/scene/Object.h"

namespace kestrune {

// The script of the deck selection scene, a way into battle of its own that no other scene leads to yet:
// the player puts the deck together and goes into battle with it.
class SelectionManager : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    // Saves the deck with its traps moved together to the front, and loads the battle at once.
    void OnClickNext();
};

} // namespace kestrune
