#pragma once

#include "core/types/MapTypes.h"
#include "map/Grid.h"
#include "map/VisualObject.h"

namespace kestrune {

class BoxCollider;
class ConsumableTrap;
class Decoration;
class Gate;
class Trap;
class Trap_Spawner;
struct TilesetData;

// One cell of the map: its kind, what the level says about it and what stands on it. The terrain itself is
// drawn by the FieldBatcher. The field, the traps and the decorations write the public members.
class Tile : public VisualObject {
public:
    // That of the map being played.
    static inline const TilesetData* Tileset = nullptr;

    void Describe(Fields& fields) override;
    void Start() override;

    int Row() const { return _row; }
    int Col() const { return _col; }
    Cell GetCell() const { return {_row, _col}; }
    // Each also puts the tile on its cell's centre along that axis.
    void SetRow(int row);
    void SetCol(int col);
    int Hash() const { return _col | _row << 8; }

    TileType Type() const { return _type; }
    bool IsHole() const { return _isHole; }
    float BaseHeight() const { return _baseHeight; }

    bool IsPassable(bool flying) const { return _isPassable || (flying && _isHole); }
    bool IsOpen() const { return IsPassable(true) && !_isStartingPoint; }
    bool IsRail() const { return _type == TileType::Rail || _railType != RailType::None; }
    bool IsBuildEnabled() const { return TakesTraps() && !_installedTrap; }
    bool IsConsumableInstallEnabled() const { return TakesTraps() && !InstalledConsumableTrap; }
    bool IsWallTrapInstallable() const { return _type == TileType::Wall || _trapInstallableBarricade; }
    bool IsRallyPointAvailable() const;
    bool IsFilled() const;
    bool HasShadow() const;
    // Whether the sprites of neighbouring walls join up with this cell.
    bool NeedWallLink() const { return _type == TileType::Wall || _isStartingPoint; }

    // Whether a unit at that point is pressed against the spikes rather than stuck in a wall.
    bool IsInStuckIgnoreArea(Vector2 point) const {
        return _useStuckIgnoreArea && _stuckIgnoreArea.Contains(point);
    }
    // How far towards the cell's centre a sinking unit's body is drawn.
    Vector2 CalcFallProjectionOffset(Vector2 unitPosition, float height) const;

    // Ground units may enter.
    bool _isPassable = true;

    // Entrances have the ids 10 to 15 and exits 7 to 9; a portal cell beside an exit has that exit's.
    bool _isStartingPoint = false;
    bool _isFinishPoint = false;
    bool _isNearStartPoint = false;
    bool _isNearFinishPoint = false;
    int _startPointID = -1;
    int _finishPointID = -1;
    int _gateIndex = -1;
    int _sacrificialPitIndex = -1;
    RailType _railType = RailType::None;
    // The way a spiked wall faces.
    kestrune::Direction Direction = kestrune::Direction::Down;

    Ref<Trap> _installedTrap;
    // A barricade that a wall trap may stand on.
    Ref<Trap> _trapInstallableBarricade;
    Ref<ConsumableTrap> InstalledConsumableTrap;
    Ref<Decoration> _installedDecoration;
    // The spawner whose rally point this is.
    Ref<Trap_Spawner> _occupyTrap;
    // The merged collider over this wall or obstacle.
    Ref<BoxCollider> WallCollider;

private:
    bool TakesTraps() const;
    void CheckDecorations();
    void BuildGate();
    void ShapePortal();

    int _row = 0;
    int _col = 0;
    TileType _type = TileType::Count;
    bool _isHole = false;
    float _baseHeight = 0.0f;
    bool _useStuckIgnoreArea = false;
    Rect _stuckIgnoreArea;
    Ref<Sprite> _overlaySprite;
    Ref<Gate> _gate;
};

} // namespace kestrune
