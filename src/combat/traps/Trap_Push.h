#pragma once

#include "combat/traps/Trap.h"

namespace kestrune {

// Shoves units along its facing, and hurts them when a wall waits two tiles ahead.
class Trap_Push : public Trap {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void OnSkillAction(Animator& animator, const AnimationClip& clip, int frame) override;
    void OnTierChanged(int currentTier, int oldTier) override;
    // Also decides anew whether the pushes hurt.
    void UpdateRangeWithTerrain() override;
    using Trap::UpdateRangeWithTerrain;

    // Whether something solid stands two tiles ahead; beyond the map's edge the answer stays as it was.
    void UpdateDoDamage();

    float PushForce() const { return _pushForce; }
    bool DoesDamage() const { return _doDamage; }
    float SkillDelay() const { return _skillDelay; }

private:
    // Drawn by the template; the push itself does not use it.
    Ref<Sprite> _lightSprite;
    float _pushForce = 200.0f;
    bool _doDamage = false;
};

} // namespace kestrune
