#pragma once

#include "combat/units/Unit.h"
#include "engine/physics/Collider.h"
#include "map/tiles/Tile.h"

namespace kestrune {

// A wall that kills the units which are thrown against it hard enough.
class Tile_SpikedWall : public Tile {
public:
    void OnContactBegin(Collider& other) override { Impale(other); }
    void OnContactStay(Collider& other) override { Impale(other); }

private:
    static constexpr float DeadlySpeed = 0.3f;

    static void Impale(Collider& other) {
        Unit* const unit = other.Owner().Get<Unit>();
        if (unit && unit->State() == Unit::UnitState::Knockback &&
            unit->LastKnockbackVelocity() >= DeadlySpeed)
            unit->Dead(UnitDeathReason::ImpaledOnSpikedWall);
    }
};

} // namespace kestrune
