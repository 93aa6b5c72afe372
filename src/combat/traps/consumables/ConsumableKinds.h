#pragma once

#include "combat/traps/consumables/ConsumableTrap.h"

namespace kestrune {

// The consumables that are placed on a tile. Each deals its effect at its attack clip's event frame; at the
// bonus mastery each adds a stronger one.

// Throws every unit near it about, hurts them, and at the bonus mastery sets them alight.
class Consumable_Bomb : public ConsumableTrap {
public:
    void Describe(Fields& fields) override;
    void OnSkillAction(Animator& animator, const AnimationClip& clip, int frame) override;

private:
    float _minHorizontalForceOnImpact = 100.0f;
    float _maxHorizontalForceOnImpact = 150.0f;
    float _minVerticalForceOnImpact = 3.0f;
    float _maxVerticalForceOnImpact = 9.0f;
};

// Frightens the enemies in range, who slow down and turn back for a while.
class Consumable_Fear : public ConsumableTrap {
public:
    void Describe(Fields& fields) override;
    void OnSkillAction(Animator& animator, const AnimationClip& clip, int frame) override;
    float Duration() const { return _duration; }

private:
    float _duration = 2.5f;
};

// Hatches a firebat that fights for the player, at the bonus mastery in a ring of flame.
class Consumable_Firebat : public ConsumableTrap {
public:
    void OnSkillAction(Animator& animator, const AnimationClip& clip, int frame) override;
};

// Freezes every unit near it solid.
class Consumable_Frost : public ConsumableTrap {
public:
    void OnSkillAction(Animator& animator, const AnimationClip& clip, int frame) override;
};

// Turns the nearest enemy to gold for a while: it stands still, and its death pays a bonus.
class Consumable_Midas : public ConsumableTrap {
public:
    void Describe(Fields& fields) override;
    void OnSkillAction(Animator& animator, const AnimationClip& clip, int frame) override;
    float Duration() const { return _duration; }

private:
    float _duration = 5.0f;
};

// Snaps shut on the nearest unit, and at the bonus mastery lames it.
class Consumable_Snare : public ConsumableTrap {
public:
    void OnSkillAction(Animator& animator, const AnimationClip& clip, int frame) override;
};

} // namespace kestrune
