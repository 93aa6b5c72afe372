#pragma once

#include "engine/scene/Object.h"

namespace kestrune {

class SlicedSprite;
class Trap;

// The frame that shows a placed trap's sight rectangle, and for a spawner a cursor on its rally tile. It
// lies under the map rather than the trap, so that it does not turn with it, and starts hidden.
class TrapRange : public Component {
public:
    // "_sprite", the frame; the child "Cursor" marks the rally tile.
    void Describe(Fields& fields) override;
    void Wake() override;

    // Sizes and places the frame for the trap's sight rectangle as it stands now.
    void Init(Trap& trap);
    bool IsVisible() const { return Owner().IsActiveSelf(); }
    void Show();
    void Hide();

    kestrune::Trap* Trap() const;
    SlicedSprite* Frame() const;

private:
    Ref<SlicedSprite> _sprite;
    Ref<kestrune::Trap> _trap;
    Ref<Object> _cursorTransform;
};

} // namespace kestrune
