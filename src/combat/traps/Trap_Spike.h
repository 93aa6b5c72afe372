#pragma once

#include "combat/traps/Trap.h"

namespace kestrune {

// Stabs every unit on it, corpses too, and at tier 3 sets them burning.
class Trap_Spike : public Trap {
public:
    void Describe(Fields& fields) override;
    // Also the corpses lying in range.
    std::vector<Unit*> FindTargetUnits() override;
    void OnSkillAction(Animator& animator, const AnimationClip& clip, int frame) override;

    void SpawnParticleEffects();

private:
    Routine Coroutine_Flash();

    Ref<Sprite> _lightSprite;
};

} // namespace kestrune
