#pragma once

#include "core/types/MapTypes.h"
#include "engine/drawing/Atlas.h"
#include "engine/physics/Collider.h"
#include "map/Grid.h"

#include <vector>

namespace kestrune {

class Field;

// Turns the map's cells into two static batches, the floor and the ceiling with its walls, and covers the
// walls with as few box colliders as a greedy cut finds.
class FieldBatcher : public Component {
public:
    void Describe(Fields& fields) override;

    // Once for each cell, and then Commit.
    void AddSprite(TileType type, int row, int col);
    void Commit();

    // The layer and the offset choose the list that a sprite is drawn with.
    void CreateSpriteObject(std::string_view name, int row, int col, int angle, bool isFloor, float zOffset);

private:
    struct BatchedSprite {
        const Picture* picture;
        Vector2 position;
        float angle;
    };
    using Sprites = std::vector<BatchedSprite>;

    void AddFloor(Cell cell);
    void AddBaseFloor(Cell cell);
    void AddWall(Cell cell);
    void AddWallPiece(Cell cell, int wallState, int angle);
    void AddWallCorner(Cell cell, int angle);
    void AddLava(Cell cell);
    void AddRail(Cell cell);
    void AddStation(Cell cell, RailType type);
    void AddSpikedWall(Cell cell);

    void FillBorder();
    void AddBorderCell(Cell cell);
    bool IsWall(Cell cell) const;
    void BuildWallCollider();

    Ref<Field> _field;
    Ref<Object> _floorBatchTransform;
    // Also gets the wall colliders.
    Ref<Object> _ceilBatchTransform;
    Surface _wallMaterial;

    // In drawing order.
    Sprites _floorSprites;
    Sprites _floorDecalSprites;
    Sprites _floorRailSprites;
    Sprites _wallSprites;
    Sprites _wallDecalSprites;
};

} // namespace kestrune
