#pragma once

#include "core/types/MapTypes.h"
#include "map/objects/Decoration.h"

namespace kestrune {

class Collider;

// A boulder that blocks its cell until the player taps it; it then rolls off the way it faces, crushing
// the enemies in its way, and the routes open through the cell it leaves.
class Decoration_Boulder : public Decoration {
public:
    void Describe(Fields& fields) override;
    void Init(int row, int col, int rotation) override;
    bool OnClick() override;

    Direction FireDirection() const { return _fireDirection; }
    int Row() const { return _row; }
    int Col() const { return _col; }

private:
    Ref<Collider> _collider;
    // The stone over the rut; it keeps upright when the rut turns.
    Ref<Sprite> _stoneSprite;
    int _row = 0;
    int _col = 0;
    Direction _fireDirection = Direction::Down;
    // What the cell was before the boulder closed it.
    bool _wasPassable = true;
};

} // namespace kestrune
