#pragma once

#include "core/types/MapTypes.h"
#include "core/types/TrapTypes.h"
#include "map/VisualObject.h"

namespace kestrune {

class Collider;
class Tile;

// The base of everything that is installed on a tile.
class Trap : public VisualObject {
public:
    void Describe(Fields& fields) override;

    TrapType Type() const { return _type; }
    int Tier() const { return _tier; }
    void SetTier(int tier) { _tier = tier; }
    kestrune::Direction Direction() const { return _direction; }
    void SetDirection(kestrune::Direction direction) { _direction = direction; }

    int SpentGold() const { return _spentGold; }
    void SetSpentGold(int gold) { _spentGold = gold; }
    void SetSellPriceToZero() { _isFree = true; }

    virtual void OnInstall(Tile& tile);
    // Called just before the trap is removed.
    virtual void OnSell() {}
    // Clips the range at the walls as they stand now.
    virtual void UpdateRangeWithTerrain() {}

    // Placed by the level or the title scene.
    bool IsPrebuilt = false;
    bool _updateRangeWithTerrain = false;
    // Of the wall or barricade that it stands on; its projectiles pass through that.
    Ref<Collider> _parentCollider;

protected:
    TrapType _type = TrapType::Count;
    Ref<Tile> _parentTile;
    kestrune::Direction _direction = kestrune::Direction::Down;
    int _tier = 0;
    int _spentGold = 0;
    bool _isFree = false;
};

} // namespace kestrune
