#pragma once

#include "engine/scene/Object.h"

#include <array>

namespace kestrune {

class Material;
class SlicedSprite;
class Sprite;
class Tile;
class Trap;

enum class RangeHighlightType { Spawner };

// The square, three tiles wide, in which the player taps a spawner trap's rally point.
class RangeHighlight : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void LateUpdate() override;

    void Show(Tile* centerTile, RangeHighlightType type, int size);
    void Hide();
    bool IsVisible() const { return Owner().IsActiveSelf(); }
    bool CheckPositionInRange(Vector2 position) const;
    Trap* TargetTrap() const;
    void SetTargetTrap(Trap* trap);
    Tile* TargetTile() const;

    RangeHighlightType Type() const { return _type; }
    int Size() const { return _size; }
    // The frame's node, which lies on the centre tile in the map's space.
    Object* Frame() const { return _transform.Get(); }
    SlicedSprite* FrameSprite() const { return _highlightSprite.Get(); }
    const std::array<Ref<Object>, 8>& OccupiedMarks() const { return _occupiedMarks; }

private:
    // The cover's window and the instruction follow the centre tile on the screen.
    void UpdateCover();

    Ref<Object> _transform;
    int _size = 3;
    Ref<Trap> _targetTrap;
    Ref<SlicedSprite> _highlightSprite;
    RangeHighlightType _type = RangeHighlightType::Spawner;
    Ref<Tile> _targetTile;
    Ref<Object> _blackCover;
    Ref<Object> _descText;
    std::array<Ref<Object>, 8> _occupiedMarks;
    Material* _blackCoverMaterial = nullptr;
};

} // namespace kestrune
