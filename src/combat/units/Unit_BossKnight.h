#pragma once

#include "combat/units/UnitRider.h"

namespace kestrune {

// The champion of the knights: a heavy rider who keeps to his route, fights whatever bars it, and runs
// down every unit he rides over, his own men among them, and every door he rides into. Only a mighty
// blow tears pieces off his armour.
class Unit_BossKnight : public UnitRider {
public:
    Unit_BossKnight();

    void Start() override;
    void Update_Move(Tile& currentTile) override;
    void OnContactBegin(Collider& other) override;

protected:
    void OnDamaged(float currentHP, float previousHP) override;

private:
    void ThrowGore();
};

} // namespace kestrune
