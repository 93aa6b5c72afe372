#pragma once

#include "combat/traps/Trap.h"

namespace kestrune {

// A single-use trap that the battle's consumable places on a floor tile: it waits for an enemy, fires once
// and removes itself when its attack ends. The consumables that act at once on a tile, the boost of a trap
// and the repair of a barricade or a door, are the static ProcessInstantEffect.
class ConsumableTrap : public Trap {
public:
    // The mastery level from which every kind adds its stronger effect.
    static constexpr int BonusMasteryLevel = 10;

    void Describe(Fields& fields) override;
    // The trap's set-up without a range indicator, then the consumable's own damage source.
    void Start() override;
    // The consumable's mastery raises its damage; no upgrade group means no bonus.
    void InitUpgrade() override;
    void OnSkillComplete(Animator& animator, const AnimationClip& clip) override;

    ConsumableTrapType ConsumableType() const { return _consumableType; }

    // True when the kind acts on that tile, and then, unless `checkOnly`, it has acted. Otherwise false, with
    // a warning where the player aimed at something that cannot take it (also when only checking).
    static bool ProcessInstantEffect(ConsumableTrapType type, Tile* tile, bool checkOnly);
    // Whether a boost speeds up a trap of that kind; true for no kind.
    static bool IsBoostApplicableTrap(TrapType type);
    // The player's mastery of that consumable; 1 without a profile.
    static int MasteryLevel(ConsumableTrapType type);

protected:
    bool HasMasteryBonus() const { return MasteryLevel(_consumableType) >= BonusMasteryLevel; }

    ConsumableTrapType _consumableType = ConsumableTrapType::Count;
};

} // namespace kestrune
