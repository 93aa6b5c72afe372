#pragma once

#include "combat/traps/Trap.h"
#include "core/types/UnitTypes.h"

#include <vector>

namespace kestrune {

class Unit;

// A den in the wall that keeps a small squad of the player's own units on guard at a rally tile beside it,
// and sends a new one whenever one falls. The player chooses the tile as the den is built, and may move it
// later: the old squad dies and a new one gathers there. Selling the den ends its squad too.
class Trap_Spawner : public Trap {
public:
    void Describe(Fields& fields) override;
    bool IsManualSkillUsable() override { return true; }
    // Loaded, short of units, and with a rally tile.
    bool IsSkillUsable() override;
    // It never waits for an enemy.
    bool IsUnitInSight() override { return true; }
    void OnSkillAction(Animator& animator, const AnimationClip& clip, int frame) override;
    // Chooses the rally tile at that world point, if it is one of the eight around the den and free.
    void OnClickAction(Vector2 position) override;
    void OnTierChanged(int currentTier, int oldTier) override;
    void OnSell() override;

    int AliveUnitCount() const { return static_cast<int>(_spawnedUnits.size()); }
    UnitType SpawnUnitType() const { return _spawnUnit; }
    const std::vector<Ref<Unit>>& SpawnedUnits() const { return _spawnedUnits; }
    // Every unit of the squad dies, and the list is emptied.
    void ClearUnits();
    // One of its units died.
    void OnUnitDead(Unit& unit);

    int MaxUnitCount = 2;
    Ref<Tile> _rallyPointTile;

private:
    void ReleaseRallyTile();

    UnitType _spawnUnit = UnitType::Warrior;
    std::vector<Ref<Unit>> _spawnedUnits;
};

} // namespace kestrune
