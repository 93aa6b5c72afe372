#pragma once

#include "combat/traps/Trap.h"
#include "core/types/UnitTypes.h"

namespace kestrune {

// Strikes one enemy an attack with four arcs from its front edge: a strong one loses a fixed share of its
// hit points, a weak one vanishes and a summoned creature takes its place, a critter that in the later forms
// blows up after a few hops, or in one final form a demon that fights for the player.
class Trap_Hex : public Trap {
public:
    void Describe(Fields& fields) override;
    bool IsUnitInSight() override;
    void OnSkillAction(Animator& animator, const AnimationClip& clip, int frame) override;
    void OnInstallAction() override;
    void OnTierChanged(int currentTier, int oldTier) override;

    // A vector given for a trap facing down, turned to this one's facing.
    Vector2 convertVectorWithTrapFacing(Vector2 vector) const { return TurnOffset(vector); }

    UnitType SummonedUnitType() const { return _summonedUnitType; }
    int SummonedUnitTier() const { return _summonedUnitTier; }

private:
    // Neither the bosses nor a critter, which would only become a critter again.
    static bool IsHexable(const Unit& unit);
    void Transform(Unit& unit);
    static void SpawnHexSmoke(Vector2 position);

    UnitType _summonedUnitType = UnitType::Critter;
    // 1: the critter is set to explode.
    int _summonedUnitTier = 0;
    Vector2 _lightningPoint1;
    Vector2 _lightningPoint2;
    Vector2 _lightningPoint3;
    Vector2 _lightningPoint4;
};

} // namespace kestrune
