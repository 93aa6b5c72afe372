#include "combat/traps/Trap_Spawner.h"

#include "battle/effects/EffectManager.h"
#include "combat/units/Unit.h"
#include "core/services/AchievementManager.h"
#include "engine/math/Random.h"
#include "map/Field.h"
#include "map/tiles/Tile.h"
#include "ui/hud/rings/TrapRange.h"

#include <cstdlib>

namespace kestrune {
namespace {

// Units come out a little apart, so that a squad does not stand in one spot.
constexpr float SpawnScatter = 0.08f;
// From this tier on the squad is one stronger.
constexpr int LargerSquadTier = 2;
constexpr int PentagramOrder = 9;
// The rally tile is one of the eight around the den.
constexpr int RallyReach = 1;

} // namespace

void Trap_Spawner::Describe(Fields& fields) {
    Trap::Describe(fields);
    fields.Add("_spawnUnit", _spawnUnit);
    fields.Add("MaxUnitCount", MaxUnitCount);
}

bool Trap_Spawner::IsSkillUsable() {
    // A unit taken off the map without dying leaves no call behind; its place in the squad is free again.
    std::erase_if(_spawnedUnits, [](const Ref<Unit>& ref) { return !ref; });
    return _isLoaded && AliveUnitCount() < MaxUnitCount && _rallyPointTile;
}

void Trap_Spawner::OnSkillAction(Animator& /*animator*/, const AnimationClip& /*clip*/, int /*frame*/) {
    const Tile* const rally = _rallyPointTile.Get();
    Field* const field = Field::Instance.Get();
    if (!rally || !field)
        return;
    const float x = Random::Range(-SpawnScatter, SpawnScatter);
    const float y = Random::Range(-SpawnScatter, SpawnScatter);
    const Vector2 position = rally->Position() + Vector2{x, y};
    Unit* const unit = field->SpawnUnit(_spawnUnit, position, 0);
    if (!unit)
        return;
    unit->SetSpawnerTrap(this);
    _spawnedUnits.emplace_back(unit);
    EffectManager::SpawnDemonSummonEffect(position);
    AchievementManager::OnSpawnUnit(_spawnUnit);
}

void Trap_Spawner::OnClickAction(Vector2 position) {
    const Field* const field = Field::Instance.Get();
    Tile* const tile = field ? field->GetTile(position.x, position.y) : nullptr;
    const Tile* const home = _parentTile.Get();
    if (!tile || !tile->IsPassable(false) || tile->_occupyTrap)
        return;
    if (home) {
        const int rows = std::abs(tile->Row() - home->Row());
        const int cols = std::abs(tile->Col() - home->Col());
        if (rows + cols > 0 && rows <= RallyReach && cols <= RallyReach) {
            ReleaseRallyTile();
            _rallyPointTile = tile;
            tile->_occupyTrap = this;
            ClearUnits();
        }
    }
    const Tile* const rally = _rallyPointTile.Get();
    if (!rally)
        return;
    if (TrapRange* const indicator = RangeIndicator())
        indicator->Init(*this);
    EffectManager::SpawnPentagram(rally->Position(), PentagramOrder);
}

void Trap_Spawner::ReleaseRallyTile() {
    // A tile that another den took since is left to that den.
    if (Tile* const old = _rallyPointTile.Get(); old && old->_occupyTrap.Get() == this)
        old->_occupyTrap = nullptr;
}

void Trap_Spawner::ClearUnits() {
    // Dying for this reason does not call back here, so the list stays whole while it is walked.
    const std::vector<Ref<Unit>> units = std::move(_spawnedUnits);
    _spawnedUnits.clear();
    for (const Ref<Unit>& ref : units) {
        if (Unit* const unit = ref.Get(); unit && !unit->IsDead())
            unit->Dead(UnitDeathReason::SpawnerRemoved);
    }
}

void Trap_Spawner::OnUnitDead(Unit& unit) {
    std::erase_if(_spawnedUnits, [&unit](const Ref<Unit>& ref) { return !ref || ref.Get() == &unit; });
}

void Trap_Spawner::OnTierChanged(int currentTier, int /*oldTier*/) {
    if (currentTier == LargerSquadTier)
        ++MaxUnitCount;
}

void Trap_Spawner::OnSell() {
    Trap::OnSell();
    ReleaseRallyTile();
    _rallyPointTile = nullptr;
    ClearUnits();
}

} // namespace kestrune
